// SPDX-License-Identifier: MIT
#pragma once
// Glyphs of the preview window's find and thumbnail buttons, drawn at 1x
// and 2x when first asked for.
#include <QIcon>

QIcon FindGlyph();
QIcon ThumbnailsGlyph();
