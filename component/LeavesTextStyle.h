// SPDX-License-Identifier: MIT
#pragma once
// The settings text is written with: font, alignment, spacing, indent and tab stops.
#include <leaves/Font.h>
#include <leaves/Leaves.h>
#include <array>

namespace leaves {

struct TTextStyle {
    TFont Font;
    TTextAlign TextAlign = TTextAlign::taLeft;
    TBiDiMode BiDiMode = TBiDiMode::bdLeftToRight;
    // The paragraph being written runs right to left (BiDiMode, resolved for its text).
    bool RightToLeft = false;
    TLineSpacing LineSpacing = TLineSpacing::lsSingle;
    int HangIndent = 0;
    std::array<int, 20> TabStops{};
    int TabCount = 0;
};

}  // namespace leaves
