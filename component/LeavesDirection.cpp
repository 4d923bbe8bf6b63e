// SPDX-License-Identifier: MIT
// Paragraph direction: BiDiMode resolved for a paragraph's text, and the
// mirrored frame that a right-to-left wrapped line is laid out in.
#include "base/Rounding.h"
#include "component/LeavesPrivate.h"
#include "text/BidiOrder.h"
#include <leaves/Leaves.h>

namespace leaves {

TBiDiMode TLeaves::BiDiMode() const { return d->Style.BiDiMode; }
void TLeaves::SetBiDiMode(TBiDiMode v) { d->Style.BiDiMode = v; }

bool TLeavesPrivate::ResolvesRightToLeft(QStringView text) const {
    return Style.BiDiMode == TBiDiMode::bdRightToLeft || FirstStrongIsRightToLeft(text);
}

void TLeavesPrivate::DrawMirroredSegment(int x, QStringView text, int64_t width, bool hyphenAtEnd) {
    int left, right;
    GetTextArea(left, right);
    if (width < 0) width = int64_t{Pages.Canvas->TextWidth(text)} + (hyphenAtEnd ? Pages.Canvas->TextWidth(u"-") : 0);
    CheckAndDraw(SaturateInt(int64_t{left} + right - x - width), text, hyphenAtEnd);
}

int64_t TLeavesPrivate::TabStopShift() const {
    if (!Style.RightToLeft) return 0;
    // A stop V from the sheet's right edge is at PageWidth - V on the page,
    // and at Left + Right less that in the mirrored frame.
    int left, right;
    GetTextArea(left, right);
    return int64_t{left} + right - Device.Metrics.PageWidth;
}

}  // namespace leaves
