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

void TLeavesPrivate::DrawLineSegment(int x, QStringView text, int64_t width) {
    if (!Style.RightToLeft) {
        CheckAndDraw(x, text);
        return;
    }
    int left, right;
    GetTextArea(left, right);
    if (width < 0) width = Pages.Canvas->TextWidth(text);
    CheckAndDraw(SaturateInt(int64_t{left} + right - x - width), text);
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
