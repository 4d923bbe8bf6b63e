// SPDX-License-Identifier: MIT
// Page header and footer: drawn through the same line writer as body text,
// single-spaced and without page breaks, with the body style saved around them.
#include "base/Rounding.h"
#include "component/LeavesPrivate.h"
#include "component/StyleWord.h"
#include <leaves/Exception.h>
#include <leaves/Leaves.h>
#include <QCoreApplication>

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

THdrFtrEntry TLeavesPrivate::NewHdrFtrEntry(const QString& text, int extraFlags) const {
    return {text,
            {EncodeStyle() | extraFlags, Style.Font.Name(), Cursor.LeftMargin, Cursor.RightMargin, Style.BiDiMode}};
}

void TLeaves::AddHeaderText(const QString& text) { d->HeaderFooter.Header.push_back(d->NewHdrFtrEntry(text, 0)); }

void TLeaves::AddHeaderTextAt(const QString& text, int xMm) {
    // Only the low 16 bits fit the style word; 0 leaves an ordinary line.
    const int position =
        static_cast<int>((static_cast<unsigned>(xMm) & StyleWord::PositionMask) << StyleWord::PositionShift);
    d->HeaderFooter.Header.push_back(d->NewHdrFtrEntry(text, position));
}

void TLeaves::AddHeaderLine(bool isDouble) {
    d->HeaderFooter.Header.push_back(d->NewHdrFtrEntry(QString(), d->RuleFlag(isDouble)));
}

void TLeaves::AddFooterText(const QString& text) { d->AddFooterEntry(d->NewHdrFtrEntry(text, 0)); }

void TLeaves::AddFooterLine(bool isDouble) { d->AddFooterEntry(d->NewHdrFtrEntry(QString(), d->RuleFlag(isDouble))); }

int TLeavesPrivate::RuleFlag(bool isDouble) { return isDouble ? StyleWord::DoubleRule : StyleWord::SingleRule; }

void TLeavesPrivate::AddFooterEntry(THdrFtrEntry entry) {
    if (HeaderFooter.Footer.empty()) InitFooterGap();
    HeaderFooter.Footer.push_back(std::move(entry));
    // Each entry reserves one line at the spacing in force now.
    HeaderFooter.FooterHeight = SaturateInt(int64_t{HeaderFooter.FooterHeight} + LineHeight());
}

void TLeavesPrivate::InitFooterGap() {
    LineHeight();  // measures the base line height of the current font
    HeaderFooter.FooterGap = Cursor.BaseLineHeight / 4;
    HeaderFooter.FooterHeight = HeaderFooter.FooterGap;
}

void TLeaves::ClearHeader() { d->HeaderFooter.Header.clear(); }

void TLeaves::ClearFooter() {
    d->HeaderFooter.Footer.clear();
    // The reserve belongs to the entries: a document without a footer keeps no
    // blank band at the bottom of its pages.
    d->HeaderFooter.FooterHeight = 0;
    d->HeaderFooter.FooterGap = 0;
}

void TLeavesPrivate::SaveStyle() {
    HeaderFooter.SavedStyle = EncodeStyle();
    HeaderFooter.SavedFontName = Style.Font.Name();
    HeaderFooter.SavedTextAlign = Style.TextAlign;
    HeaderFooter.SavedBiDiMode = Style.BiDiMode;
    HeaderFooter.SavedRightToLeft = Style.RightToLeft;  // of a paragraph that a page break cuts
    HeaderFooter.SavedLeftMargin = Cursor.LeftMargin;
    HeaderFooter.SavedRightMargin = Cursor.RightMargin;
}

void TLeavesPrivate::RestoreStyle() {
    DecodeStyle(HeaderFooter.SavedStyle);
    Style.Font.SetName(HeaderFooter.SavedFontName);
    Style.TextAlign = HeaderFooter.SavedTextAlign;
    Style.BiDiMode = HeaderFooter.SavedBiDiMode;
    Style.RightToLeft = HeaderFooter.SavedRightToLeft;
    Cursor.LeftMargin = HeaderFooter.SavedLeftMargin;
    Cursor.RightMargin = HeaderFooter.SavedRightMargin;
}

void TLeavesPrivate::DrawPageHeader() {
    RequireRoomForText();
    // The header's words wait until the page is sure to begin.
    const TRecordingMark mark = Pages.Canvas->Mark();
    const int start = Cursor.YPos;
    const size_t held = Words.Held.size();
    bool roomy = true;
    {
        Words.Hold = true;
        TOnExit release{[&] {
            Words.Hold = false;
            if (!roomy) Words.Held.resize(held);
            ListHeldUnknownWords(held);
        }};
        DrawHeaderEntries();
        roomy = int64_t{Cursor.BodyTop} + LineHeight() < ContentLimit();
    }
    if (roomy) return;
    // Undone, so that the caller can make room and write on.
    Pages.Canvas->TakeSince(mark);
    Cursor.YPos = start;
    Cursor.PageBegun = false;
    throw Exception(QCoreApplication::translate("Leaves", "Header and footer leave no room for text"));
}

void TLeavesPrivate::DrawHeaderEntries() {
    Cursor.PageBegun = true;  // first, so that line advances inside the header do not start it again
    const int start = Cursor.YPos;
    TOnExit bodyTop{[&] { Cursor.BodyTop = SaturateInt(int64_t{Cursor.TopMargin} + Cursor.YPos - start); }};
    if (HeaderFooter.Header.empty()) return;
    const TContentScope header(*this, Artifact(TArtifactKind::akHeader));
    SaveStyle();
    TOnExit restore{[this] { RestoreStyle(); }};  // also when an entry or a handler raises
    Fire(Events.StartPageHeader, &TLeaves::startPageHeader);
    DrawHeaderFooterLines(HeaderFooter.Header);
    Fire(Events.EndPageHeader, &TLeaves::endPageHeader);
    Cursor.YPos = SaturateInt(Cursor.YPos + int64_t{Cursor.BaseLineHeight / 2});
}

void TLeavesPrivate::DrawPageFooter() {
    if (HeaderFooter.Footer.empty()) return;
    const TContentScope footer(*this, Artifact(TArtifactKind::akFooter));
    SaveStyle();
    TOnExit restore{[this] { RestoreStyle(); }};
    Cursor.YPos = SaturateInt(int64_t{ContentLimit()} + HeaderFooter.FooterGap);
    Fire(Events.StartPageFooter, &TLeaves::startPageFooter);
    DrawHeaderFooterLines(HeaderFooter.Footer);
    Fire(Events.EndPageFooter, &TLeaves::endPageFooter);
}

void TLeavesPrivate::DrawHeaderFooterLines(const std::vector<THdrFtrEntry>& list) {
    TOnExit reset{[this] { HeaderFooter.InHeaderFooter = false; }};
    HeaderFooter.InHeaderFooter = true;
    for (const THdrFtrEntry& entry : list) {
        Style.Font.SetName(entry.Rec.FontName);  // reaches the open canvas through the font notification
        Cursor.LeftMargin = entry.Rec.LeftMargin;
        Cursor.RightMargin = entry.Rec.RightMargin;
        Style.BiDiMode = entry.Rec.BiDiMode;
        WriteLineItem(entry.Text, entry.Rec.Flags);
    }
}

}  // namespace leaves
