// SPDX-License-Identifier: MIT
#pragma once
// Characters that take no room and show nothing: format controls, joiners,
// direction marks and embeddings, variation selectors, fillers and tags (the
// Default_Ignorable_Code_Point property). A font that draws a control glyph
// for one of them is never asked.
#include <QChar>

namespace leaves {

inline bool IsDefaultIgnorable(char32_t ch) {
    if (ch < 0x00ad) return false;
    if (ch < 0x2000)
        return ch == 0x00ad || ch == 0x034f || ch == 0x061c || ch == 0x115f || ch == 0x1160 || ch == 0x17b4 ||
               ch == 0x17b5 || (ch >= 0x180b && ch <= 0x180f);
    if (ch < 0xe000)
        return (ch >= 0x200b && ch <= 0x200f) || (ch >= 0x202a && ch <= 0x202e) || (ch >= 0x2060 && ch <= 0x206f) ||
               ch == 0x3164;
    if (ch < 0x10000)
        return (ch >= 0xfe00 && ch <= 0xfe0f) || ch == 0xfeff || ch == 0xffa0 || (ch >= 0xfff0 && ch <= 0xfff8);
    return (ch >= 0x1bca0 && ch <= 0x1bca3) || (ch >= 0x1d173 && ch <= 0x1d17a) || (ch >= 0xe0000 && ch <= 0xe0fff);
}

// Whether a UTF-16 unit may start a combining mark: a quick look that rules
// out Latin, Greek and Cyrillic letters, kana, ideographs, Yi and Hangul.
inline bool MayStartMark(char16_t unit) {
    if (unit < 0x0300) return false;
    if (unit < 0x0590) return unit <= 0x036f || (unit >= 0x0483 && unit <= 0x0489);
    return !(unit >= 0x3100 && unit < 0xa66f) && !(unit >= 0xac00 && unit < 0xd800);
}

// Combining marks: they attach to the letter before them.
inline bool IsMark(char32_t ch) {
    if (ch < 0x10000 && !MayStartMark(static_cast<char16_t>(ch))) return false;
    if (ch < 0x0590) return true;
    if (ch >= 0x3000 && ch < 0x3100) return (ch >= 0x302a && ch <= 0x302f) || ch == 0x3099 || ch == 0x309a;
    const auto category = QChar::category(ch);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

}  // namespace leaves
