// SPDX-License-Identifier: MIT
// Page header and footer: drawn through the same line writer as body text,
// single-spaced and without page breaks, with the body style saved around them.
#include "base/Rounding.h"
#include "component/LeavesPrivate.h"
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
    return {text, {EncodeStyle() | extraFlags, d->Style.Font.Name(), d->Cursor.LeftMargin, d->Cursor.RightMargin}};
}

void TLeaves::AddHeaderText(const QString& text) { d->HeaderFooter.Header.push_back(NewHdrFtrEntry(text, 0)); }

void TLeaves::AddHeaderTextAt(const QString& text, int xMm) {
    // Only the low 16 bits fit the style word; 0 leaves an ordinary line.
    const int position =
        static_cast<int>((static_cast<unsigned>(xMm) & StyleWord::PositionMask) << StyleWord::PositionShift);
    d->HeaderFooter.Header.push_back(NewHdrFtrEntry(text, position));
}

void TLeaves::AddHeaderLine(bool isDouble) {
    d->HeaderFooter.Header.push_back(NewHdrFtrEntry(QString(), RuleFlag(isDouble)));
}

void TLeaves::AddFooterText(const QString& text) { AddFooterEntry(NewHdrFtrEntry(text, 0)); }

void TLeaves::AddFooterLine(bool isDouble) { AddFooterEntry(NewHdrFtrEntry(QString(), RuleFlag(isDouble))); }

int TLeaves::RuleFlag(bool isDouble) { return isDouble ? StyleWord::DoubleRule : StyleWord::SingleRule; }

void TLeaves::AddFooterEntry(THdrFtrEntry entry) {
    if (d->HeaderFooter.Footer.empty()) InitFooterGap();
    d->HeaderFooter.Footer.push_back(std::move(entry));
    // Each entry reserves one line at the spacing in force now.
    d->HeaderFooter.FooterHeight = SaturateInt(int64_t{d->HeaderFooter.FooterHeight} + d->LineHeight());
}

void TLeaves::InitFooterGap() {
    d->LineHeight();  // measures the base line height of the current font
    d->HeaderFooter.FooterGap = d->Cursor.BaseLineHeight / 4;
    d->HeaderFooter.FooterHeight = d->HeaderFooter.FooterGap;
}

void TLeaves::ClearHeader() { d->HeaderFooter.Header.clear(); }

void TLeaves::ClearFooter() {
    d->HeaderFooter.Footer.clear();
    // The reserve belongs to the entries: a document without a footer keeps no
    // blank band at the bottom of its pages.
    d->HeaderFooter.FooterHeight = 0;
    d->HeaderFooter.FooterGap = 0;
}

void TLeaves::SaveStyle() {
    d->HeaderFooter.SavedStyle = EncodeStyle();
    d->HeaderFooter.SavedFontName = d->Style.Font.Name();
    d->HeaderFooter.SavedTextAlign = d->Style.TextAlign;
    d->HeaderFooter.SavedLeftMargin = d->Cursor.LeftMargin;
    d->HeaderFooter.SavedRightMargin = d->Cursor.RightMargin;
}

void TLeaves::RestoreStyle() {
    DecodeStyle(d->HeaderFooter.SavedStyle);
    d->Style.Font.SetName(d->HeaderFooter.SavedFontName);
    d->Style.TextAlign = d->HeaderFooter.SavedTextAlign;
    d->Cursor.LeftMargin = d->HeaderFooter.SavedLeftMargin;
    d->Cursor.RightMargin = d->HeaderFooter.SavedRightMargin;
}

void TLeaves::DrawPageHeader() {
    RequireRoomForText();
    // The header's words wait until the page is sure to begin.
    const TRecordingMark mark = d->Pages.Canvas->Mark();
    const int start = d->Cursor.YPos;
    const size_t held = d->Words.Held.size();
    bool roomy = true;
    {
        d->Words.Hold = true;
        TOnExit release{[&] {
            d->Words.Hold = false;
            if (!roomy) d->Words.Held.resize(held);
            ListHeldUnknownWords(held);
        }};
        DrawHeaderEntries();
        roomy = int64_t{d->Cursor.BodyTop} + d->LineHeight() < d->ContentLimit();
    }
    if (roomy) return;
    // Undone, so that the caller can make room and write on.
    d->Pages.Canvas->TakeSince(mark);
    d->Cursor.YPos = start;
    d->Cursor.PageBegun = false;
    throw Exception(QStringLiteral("Header and footer leave no room for text"));
}

void TLeaves::DrawHeaderEntries() {
    d->Cursor.PageBegun = true;  // first, so that line advances inside the header do not start it again
    const int start = d->Cursor.YPos;
    TOnExit bodyTop{[&] { d->Cursor.BodyTop = SaturateInt(int64_t{d->Cursor.TopMargin} + d->Cursor.YPos - start); }};
    if (d->HeaderFooter.Header.empty()) return;
    SaveStyle();
    TOnExit restore{[this] { RestoreStyle(); }};  // also when an entry or a handler raises
    d->Fire(d->Events.StartPageHeader, &TLeaves::startPageHeader);
    DrawHeaderFooterLines(d->HeaderFooter.Header);
    d->Fire(d->Events.EndPageHeader, &TLeaves::endPageHeader);
    d->Cursor.YPos = SaturateInt(d->Cursor.YPos + int64_t{d->Cursor.BaseLineHeight / 2});
}

void TLeaves::DrawPageFooter() {
    if (d->HeaderFooter.Footer.empty()) return;
    SaveStyle();
    TOnExit restore{[this] { RestoreStyle(); }};
    d->Cursor.YPos = SaturateInt(int64_t{d->ContentLimit()} + d->HeaderFooter.FooterGap);
    d->Fire(d->Events.StartPageFooter, &TLeaves::startPageFooter);
    DrawHeaderFooterLines(d->HeaderFooter.Footer);
    d->Fire(d->Events.EndPageFooter, &TLeaves::endPageFooter);
}

void TLeaves::DrawHeaderFooterLines(const std::vector<THdrFtrEntry>& list) {
    TOnExit reset{[this] { d->HeaderFooter.InHeaderFooter = false; }};
    d->HeaderFooter.InHeaderFooter = true;
    for (const THdrFtrEntry& entry : list) {
        d->Style.Font.SetName(entry.Rec.FontName);  // reaches the open canvas through the font notification
        d->Cursor.LeftMargin = entry.Rec.LeftMargin;
        d->Cursor.RightMargin = entry.Rec.RightMargin;
        WriteLineItem(entry.Text, entry.Rec.Flags);
    }
}

}  // namespace leaves
