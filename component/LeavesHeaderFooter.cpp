// SPDX-License-Identifier: MIT
// Page header and footer: drawn through the same line writer as body text,
// single-spaced and without page breaks, with the body style saved around them.
#include "base/Rounding.h"
#include "component/StyleWord.h"
#include <leaves/Exception.h>
#include <leaves/Leaves.h>

namespace leaves {

namespace {
// Runs an action when the scope is left, by return or by exception.
template <class F>
struct TOnExit {
    F Action;
    ~TOnExit() { Action(); }
};
template <class F>
TOnExit(F) -> TOnExit<F>;
}  // namespace

THdrFtrEntry TLeaves::NewHdrFtrEntry(const QString& text, int extraFlags) const {
    return {text, {EncodeStyle() | extraFlags, FFont.Name(), FLeftMargin, FRightMargin}};
}

void TLeaves::AddHeaderText(const QString& text) { FHeaderList.push_back(NewHdrFtrEntry(text, 0)); }

void TLeaves::AddHeaderTextAt(const QString& text, int xMm) {
    // Only the low 16 bits fit the style word; 0 leaves an ordinary line.
    const int position =
        static_cast<int>((static_cast<unsigned>(xMm) & StyleWord::PositionMask) << StyleWord::PositionShift);
    FHeaderList.push_back(NewHdrFtrEntry(text, position));
}

void TLeaves::AddHeaderLine(bool isDouble) { FHeaderList.push_back(NewHdrFtrEntry(QString(), RuleFlag(isDouble))); }

void TLeaves::AddFooterText(const QString& text) { AddFooterEntry(NewHdrFtrEntry(text, 0)); }

void TLeaves::AddFooterLine(bool isDouble) { AddFooterEntry(NewHdrFtrEntry(QString(), RuleFlag(isDouble))); }

int TLeaves::RuleFlag(bool isDouble) { return isDouble ? StyleWord::DoubleRule : StyleWord::SingleRule; }

void TLeaves::AddFooterEntry(THdrFtrEntry entry) {
    if (FFooterList.empty()) InitFooterGap();
    FFooterList.push_back(std::move(entry));
    // Each entry reserves one line at the spacing in force now.
    FFooterHeight = SaturateInt(int64_t{FFooterHeight} + LineHeight());
}

void TLeaves::InitFooterGap() {
    LineHeight();  // measures the base line height of the current font
    FFooterGap = FBaseLineHeight / 4;
    FFooterHeight = FFooterGap;
}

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
    RequireRoomForText();
    // The header's words wait until the page is sure to begin.
    const TRecordingMark mark = FPageCanvas->Mark();
    const int start = FYPos;
    const size_t held = FHeldUnknownWords.size();
    bool roomy = true;
    {
        FHoldUnknownWords = true;
        TOnExit release{[&] {
            FHoldUnknownWords = false;
            if (!roomy) FHeldUnknownWords.resize(held);
            ListHeldUnknownWords(held);
        }};
        DrawHeaderEntries();
        roomy = int64_t{FBodyTop} + LineHeight() < ContentLimit();
    }
    if (roomy) return;
    // Undone, so that the caller can make room and write on.
    FPageCanvas->TakeSince(mark);
    FYPos = start;
    FPageBegun = false;
    throw Exception(QStringLiteral("Header and footer leave no room for text"));
}

void TLeaves::DrawHeaderEntries() {
    FPageBegun = true;  // first, so that line advances inside the header do not start it again
    const int start = FYPos;
    TOnExit bodyTop{[&] { FBodyTop = SaturateInt(int64_t{FTopMargin} + FYPos - start); }};
    if (FHeaderList.empty()) return;
    SaveStyle();
    TOnExit restore{[this] { RestoreStyle(); }};  // also when an entry or a handler raises
    if (OnStartPageHeader) OnStartPageHeader(this);
    DrawHeaderFooterLines(FHeaderList);
    if (OnEndPageHeader) OnEndPageHeader(this);
    FYPos = SaturateInt(FYPos + int64_t{FBaseLineHeight / 2});
}

void TLeaves::DrawPageFooter() {
    if (FFooterList.empty()) return;
    SaveStyle();
    TOnExit restore{[this] { RestoreStyle(); }};
    FYPos = SaturateInt(int64_t{ContentLimit()} + FFooterGap);
    if (OnStartPageFooter) OnStartPageFooter(this);
    DrawHeaderFooterLines(FFooterList);
    if (OnEndPageFooter) OnEndPageFooter(this);
}

void TLeaves::DrawHeaderFooterLines(const std::vector<THdrFtrEntry>& list) {
    TOnExit reset{[this] { FInHeaderFooter = false; }};
    FInHeaderFooter = true;
    for (const THdrFtrEntry& entry : list) {
        FFont.SetName(entry.Rec.FontName);  // reaches the open canvas through the font notification
        FLeftMargin = entry.Rec.LeftMargin;
        FRightMargin = entry.Rec.RightMargin;
        WriteLineItem(entry.Text, entry.Rec.Flags);
    }
}

}  // namespace leaves
