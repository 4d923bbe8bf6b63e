// Page header and footer: drawn through the same line writer as body text,
// single-spaced and without page breaks, with the body style saved around them.
#include "Leaves.h"

void TLeaves::ClearHeader() { FHeaderList.clear(); }

void TLeaves::ClearFooter() {
    FFooterList.clear();
    // The reserve belongs to the entries: a document without a footer keeps no
    // blank band at the bottom of its pages.
    FFooterHeight = 0;
    FFooterGap = 0;
}

void TLeaves::SaveStyle() {
    FSavedStyle = EncodeStyle();
    FSavedFontName = FFont.Name();
    FSavedTextAlign = FTextAlign;
    FSavedLeftMargin = FLeftMargin;
    FSavedRightMargin = FRightMargin;
}

void TLeaves::RestoreStyle() {
    DecodeStyle(FSavedStyle);
    FFont.SetName(FSavedFontName);
    FTextAlign = FSavedTextAlign;
    FLeftMargin = FSavedLeftMargin;
    FRightMargin = FSavedRightMargin;
}

void TLeaves::DrawPageHeader() {
    FPageBegun = true;  // first, so that line advances inside the header do not start it again
    if (FHeaderList.empty()) return;
    SaveStyle();
    if (OnStartPageHeader) OnStartPageHeader(this);
    DrawHeaderFooterLines(FHeaderList);
    if (OnEndPageHeader) OnEndPageHeader(this);
    FYPos += FBaseLineHeight / 2;
    RestoreStyle();
}

void TLeaves::DrawPageFooter() {
    if (FFooterList.empty()) return;
    SaveStyle();
    FYPos = FPageHeight - FBottomMargin - FFooterHeight + FFooterGap;
    if (OnStartPageFooter) OnStartPageFooter(this);
    DrawHeaderFooterLines(FFooterList);
    if (OnEndPageFooter) OnEndPageFooter(this);
    RestoreStyle();
}

void TLeaves::DrawHeaderFooterLines(const std::vector<THdrFtrEntry>& list) {
    struct Guard {
        bool& Flag;
        ~Guard() { Flag = false; }
    } guard{FInHeaderFooter};
    FInHeaderFooter = true;
    for (const THdrFtrEntry& entry : list) {
        FFont.SetName(entry.Rec.FontName);  // reaches the open canvas through the font notification
        FLeftMargin = entry.Rec.LeftMargin;
        FRightMargin = entry.Rec.RightMargin;
        WriteLineItem(entry.Text, entry.Rec.Flags);
    }
}
