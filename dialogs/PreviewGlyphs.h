// SPDX-License-Identifier: MIT
#pragma once
// Glyphs of the preview window's find and thumbnail buttons, drawn at 1x
// and 2x when first asked for.
#include <QIcon>

namespace leaves {
QIcon FindGlyph();
QIcon ThumbnailsGlyph();

}  // namespace leaves
