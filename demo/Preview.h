// SPDX-License-Identifier: MIT
#pragma once
// The demo's preview window: the library's preview dialog in the demo's
// look (its title, pixel font, glyphs and magnifier cursor), over Owner.
#include <leaves/PreviewDialog.h>
#include <memory>

std::unique_ptr<leaves::TPreviewDialog> CreatePreviewForm(QWidget* owner);
