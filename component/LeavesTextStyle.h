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
    TLineSpacing LineSpacing = TLineSpacing::lsSingle;
    int HangIndent = 0;
    std::array<int, 20> TabStops{};
    int TabCount = 0;
};

}  // namespace leaves
