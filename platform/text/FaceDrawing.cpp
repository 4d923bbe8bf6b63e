// SPDX-License-Identifier: MIT
#include "text/FaceDrawing.h"
#include <algorithm>

namespace leaves {

// Draws underline and strike-out as filled bars in the pen's colour, at least one pixel thick,
// from x 0 in the painter's frame; the strike-out's top lies 0.3 of the ascent above the baseline.
void DrawDecorations(QPainter& painter, TFontStyles style, int baseline, double width, int ascent,
                     const TDecorationMetrics& lines) {
    const double t = std::max(1.0, lines.Thickness);
    if (HasStyle(style, TFontStyle::fsUnderline))
        painter.fillRect(QRectF(0, baseline + lines.UnderlineOffset, width, t), painter.pen().color());
    if (HasStyle(style, TFontStyle::fsStrikeOut))
        painter.fillRect(QRectF(0, baseline - ascent * 0.3, width, t), painter.pen().color());
}

}  // namespace leaves
