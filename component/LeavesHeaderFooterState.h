// SPDX-License-Identifier: MIT
#pragma once
// The page header and footer: their entries, the footer's reserve, and the
// style saved around drawing them.
#include <leaves/Leaves.h>
#include <QString>
#include <vector>

namespace leaves {

/// A header or footer entry: its style word, font name and the margins in force
/// when it was added.
struct THdrFtrRec {
    int Flags = 0;        ///< The style word: font size, alignment, style, rule or position.
    QString FontName;     ///< The font's face name.
    int LeftMargin = 0;   ///< The left margin, device pixels.
    int RightMargin = 0;  ///< The right margin, device pixels.
    TBiDiMode BiDiMode = TBiDiMode::bdLeftToRight;  ///< The paragraph direction.
};

/// A header or footer line: its text and how it is drawn.
struct THdrFtrEntry {
    QString Text;    ///< The text ("<<pagenumber>>" becomes the page's number).
    THdrFtrRec Rec;  ///< How it is drawn.
};

struct THeaderFooterState {
    std::vector<THdrFtrEntry> Header;
    std::vector<THdrFtrEntry> Footer;
    int FooterHeight = 0;
    int FooterGap = 0;
    bool InHeaderFooter = false;
    int SavedStyle = 0;
    QString SavedFontName;
    TTextAlign SavedTextAlign = TTextAlign::taLeft;
    TBiDiMode SavedBiDiMode = TBiDiMode::bdLeftToRight;
    bool SavedRightToLeft = false;
    int SavedLeftMargin = 0;
    int SavedRightMargin = 0;
};

}  // namespace leaves
