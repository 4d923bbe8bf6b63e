// SPDX-License-Identifier: MIT
#pragma once
// The page header and footer: their entries, the footer's reserve, and the
// style saved around drawing them.
#include <leaves/Leaves.h>
#include <QString>
#include <vector>

namespace leaves {

struct THeaderFooterState {
    std::vector<THdrFtrEntry> Header;
    std::vector<THdrFtrEntry> Footer;
    int FooterHeight = 0;
    int FooterGap = 0;
    bool InHeaderFooter = false;
    int SavedStyle = 0;
    QString SavedFontName;
    TTextAlign SavedTextAlign = TTextAlign::taLeft;
    int SavedLeftMargin = 0;
    int SavedRightMargin = 0;
};

}  // namespace leaves
