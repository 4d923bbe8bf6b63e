// SPDX-License-Identifier: MIT
// The document: page images, the open recording canvas, the current vertical
// position, the line height and the page break.
#include "base/Rounding.h"
#include "component/LeavesPrivate.h"
#include "component/PageTextIndex.h"
#include "component/PreviewBox.h"
#include "component/ShownPage.h"
#include <leaves/Exception.h>
#include <leaves/Leaves.h>
#include <leaves/Screen.h>
#include <QCoreApplication>
#include <algorithm>

namespace leaves {

namespace {
QString NoRoomForText() { return QCoreApplication::translate("Leaves", "Margins leave no room for text"); }
}  // namespace

void TLeavesPrivate::RequireDocument() const {
    if (!Pages.Canvas)
        throw Exception(QCoreApplication::translate("Leaves", "No document is open: call BeginDoc first."));
}

void TLeaves::BeginDoc() {
    // The metrics are read before the old document goes, so that a printer
    // that fails here leaves the previous document intact, and the default
    // tab stops are converted with the new document's resolution.
    d->LoadPrinterMetrics();
    // The default margins may leave no room on a small sheet: a caller sets
    // its own before the first output, which is where the room is checked.
    d->Device.LaidOutFor = d->Device.Metrics;
    d->ClearDocument();
    d->Style.HangIndent = 0;
    d->Style.TextAlign = TTextAlign::taLeft;
    d->Structure.Role = TStructureRole::srParagraph;
    SetMargins({10, 10, 10, 10});
    d->Cursor.PageNumber = 0;
    d->Words.Check = d->Words.Unknown && d->Words.Dictionary;
    if (d->Words.Check) d->Words.Unknown->Clear();
    // The events waiting in the queue are handled before page 1 begins: the
    // preview, its old pages gone, repaints empty, and a window shown or
    // resized just before is laid out, so the zoom applied below sees the
    // client size it settled at.
    QCoreApplication::processEvents();
    d->BreakPage();
    d->ApplyZoomMode();
}

void TLeavesPrivate::ClearDocument() {
    Pages.Canvas.reset();
    Group.Metafile.reset();
    // The document's entries and links go; whether headings make entries stays.
    Links.Bookmarks.clear();
    Links.Links.clear();
    Words.Held.clear();
    // What a line cut short by an exception left.
    Words.Broken = {};
    Words.InLine = Words.EndsInWord = false;
    Pages.List.clear();
    Pages.TokenTexts.clear();
    Structure.Elements.clear();
    Structure.PageMarks.clear();
    Structure.GroupMarks.clear();
    Structure.Current = {};
    Structure.Table = -1;
    Structure.TableHeadings = false;
    Preview.Shown.reset();
    Find.TextIndex.reset();
    q->ClearMatches();
    q->ClearHeader();
    q->ClearFooter();
    q->ClearColumns();
    q->SetTabstops({20});
}

void TLeaves::NewPage() {
    d->RequireDocument();
    d->BreakPage();
}

void TLeavesPrivate::BreakPage() {
    // A group that began at the top of its page's body would gain no room on
    // the next page: it stays where it is and the page breaks under it.
    if (Group.Metafile && Group.Top <= Cursor.BodyTop) q->EndGroup();
    // Otherwise the group leaves its page: the footer goes on the page, the
    // group does not, and from here on no group is open, so that the footer,
    // a new-page handler and the headings break and fit as on any page.
    std::unique_ptr<TMetafile> carried;
    const int carriedHeight = Cursor.YPos;
    // Headings the group drew are the current ones unless a row was added since.
    const bool headingsCurrent = Columns.HeaderDone;
    if (Group.Metafile) {
        TakeGroupOffPage();
        carried = std::move(Group.Metafile);
    }
    DrawPageFooter();
    Pages.List.push_back(std::make_unique<TMetafile>(Device.Metrics.PageWidth, Device.Metrics.PageHeight));
    OpenPageCanvas(*Pages.List.back());  // the page before is stored
    MarkContent(Structure.Current);      // a paragraph broken here goes on
    if (Pages.List.size() > 1) {
        TMetafile& before = *Pages.List[Pages.List.size() - 2];
        before.Squeeze();
        // Pages of a document are much alike: a page starts with the room its
        // predecessor took.
        Pages.Canvas->ReserveLike(before.Content());
    }
    ++Cursor.PageNumber;
    Cursor.YPos = Cursor.TopMargin;
    // The flags are cleared first, so that what a handler draws begins the new
    // page (its header comes first) and the page is kept.
    Cursor.PageBegun = false;
    Columns.HeaderDone = false;
    Fire(Events.NewPage, &TLeaves::newPage, q->PageCount());
    if (carried) PlaceCarriedGroup(*carried, carriedHeight, headingsCurrent);
}

void TLeavesPrivate::ClosePage() {
    if (!Pages.Canvas) return;
    Pages.Canvas.reset();
    if (!Pages.List.empty()) Pages.List.back()->Squeeze();
}

void TLeavesPrivate::OpenPageCanvas(TMetafile& metafile) {
    // An open canvas goes on to the new page, storing the one before: the
    // faces it has looked up stay known from page to page.
    if (Pages.Canvas)
        Pages.Canvas->Reopen(metafile);
    else
        Pages.Canvas = std::make_unique<TMetafileCanvas>(metafile, CurrentFontEngine());
    ApplyFont();
    Pages.Canvas->Pen().Width = PageCanvasPenWidth();
}

void TLeavesPrivate::RenewPageCanvas() {
    Pages.Canvas->ResetState();
    // The component font is selected again only if another was meanwhile.
    if (Pages.Canvas->FontSelections() != Pages.AppliedFontSelections) ApplyFont();
    Pages.Canvas->Pen().Width = PageCanvasPenWidth();
}

int TLeavesPrivate::PageCanvasPenWidth() const { return Device.Metrics.DpiY / Max(1, Screen::PixelsPerInch()); }

void TLeavesPrivate::ApplyFont() {
    // Kept from one change to the next, colour included: a document changes
    // fonts between many lines, mostly in size or style.
    TCanvasFont& f = Pages.CanvasFont;
    f.Color = Style.Font.Color();
    if (!TLogFont::SameName(f.Log.FaceName, Style.Font.Name())) f.Log.FaceName = Style.Font.Name();
    f.Log.CharSet = Style.Font.CharSet();
    f.Log.Pitch = Style.Font.Pitch();
    f.Log.Style = Style.Font.Style();
    f.Log.Height = Device.Metrics.DpiY == Style.Font.PixelsPerInch()
                       ? Style.Font.Height()
                       : -MulDiv(Style.Font.Size(), Device.Metrics.DpiY, 72);
    // The height is in vertical pixels; widths come out in horizontal ones.
    f.Log.Aspect =
        Device.Metrics.DpiX == Device.Metrics.DpiY ? 1 : static_cast<double>(Device.Metrics.DpiX) / Device.Metrics.DpiY;
    Pages.Canvas->SetFont(f);
    Pages.AppliedFontSelections = Pages.Canvas->FontSelections();
}

int TLeavesPrivate::MeasureLineHeight() {
    if (Cursor.BaseLineHeight == 0) {
        auto measure = [this](const TMetafileCanvas& c) {
            const TTextMetrics& m = c.TextMetrics();
            Cursor.BaseLineHeight = m.Height + m.InternalLeading + m.ExternalLeading;
        };
        if (Pages.Canvas) {
            measure(*Pages.Canvas);
        } else {
            TMetafile scratch;
            OpenPageCanvas(scratch);
            measure(*Pages.Canvas);
            Pages.Canvas.reset();
        }
    }
    if (HeaderFooter.InHeaderFooter) return Cursor.BaseLineHeight;
    switch (Style.LineSpacing) {
        case TLineSpacing::lsOneAndHalf: return RoundEven(Cursor.BaseLineHeight * 1.5);
        case TLineSpacing::lsDouble: return SaturateInt(int64_t{Cursor.BaseLineHeight} * 2);
        case TLineSpacing::lsSingle: break;
    }
    return Cursor.BaseLineHeight;
}

bool TLeavesPrivate::BelowBodyTop() const {
    const int64_t pagePos = Group.Metafile ? int64_t{Group.Top} + Cursor.YPos : Cursor.YPos;
    return pagePos > Cursor.BodyTop;
}

void TLeavesPrivate::MakeRoomForLine(int64_t extra) {
    if (!Cursor.PageBegun) DrawPageHeader();
    // A line that does not fit below a fresh page's header fits on no page:
    // it goes here rather than leaving empty pages behind. A second break is
    // taken only when a group carried over by the first stands above the
    // line with no room left below it: the group keeps that page.
    for (int breaks = 0; breaks < 2; ++breaks) {
        if (LinesFit(1, extra) || !BelowBodyTop()) return;
        BreakPage();
        if (!Cursor.PageBegun) DrawPageHeader();
    }
}

void TLeaves::NewLine() {
    d->RequireDocument();
    d->AdvanceLines(1);
}

void TLeaves::NewLines(int count) {
    d->RequireDocument();
    if (count < 1) return;
    d->AdvanceLines(count);
}

bool TLeavesPrivate::MarginsLeaveRoom(int left, int right, int top, int bottom) {
    // Room for one average character of the current font and for one line.
    const int64_t width = int64_t{Device.Metrics.PageWidth} - left - right;
    const int character = std::max(1, Pages.Canvas->TextMetrics().AveCharWidth);
    return width >= character && int64_t{top} + LineHeight() < int64_t{Device.Metrics.PageHeight} - bottom;
}

void TLeavesPrivate::RequireRoomForText() {
    if (!MarginsLeaveRoom(Cursor.LeftMargin, Cursor.RightMargin, Cursor.TopMargin, Cursor.BottomMargin))
        throw Exception(NoRoomForText());
}

void TLeaves::SetMargins(const TRect& rectMm) {
    if (std::min({rectMm.Left, rectMm.Top, rectMm.Right, rectMm.Bottom}) < 0)
        throw Exception(QCoreApplication::translate("Leaves", "Margins must not be negative"));
    const int top = d->MmToDeviceY(rectMm.Top), bottom = d->MmToDeviceY(rectMm.Bottom);
    const int left = d->MmToDeviceX(rectMm.Left), right = d->MmToDeviceX(rectMm.Right);
    // Text that would go nowhere is refused; the margins stay as they were.
    if (d->Pages.Canvas && !d->MarginsLeaveRoom(left, right, top, bottom)) throw Exception(NoRoomForText());
    d->Cursor.TopMargin = top;
    d->Cursor.BottomMargin = bottom;
    d->Cursor.LeftMargin = left;
    d->Cursor.RightMargin = right;
    if (!d->Cursor.PageBegun) d->Cursor.YPos = d->Cursor.TopMargin;
}

void TLeaves::EndDoc() {
    d->RequireDocument();
    EndGroup();  // an open group is placed on its page, not lost
    // A trailing page on which nothing was placed is dropped; its footer is not drawn,
    // so none of its words are listed with a page the document does not have.
    const bool dropLast = d->Pages.List.size() > 1 && !d->Cursor.PageBegun;
    if (!dropLast) d->DrawPageFooter();
    d->ClosePage();
    if (dropLast) d->Pages.List.pop_back();
    for (const auto& page : d->Pages.List) page->SetPageCount(PageCount());
    for (const auto& [token, texts] : d->Pages.TokenTexts)
        for (size_t i = 0; i < d->Pages.List.size() && !texts.empty(); ++i)
            d->Pages.List[i]->ReplacePageToken(token, texts[std::min(i, texts.size() - 1)]);
    d->Preview.Page = 1;
    d->Fire(d->Events.PreviewPageChanged, &TLeaves::previewPageChanged);
    update();
    if (d->Preview.Box) d->Preview.Box->update();
    Q_EMIT documentFinished();
}

void TLeaves::SetPageTokenTexts(const QString& token, const std::vector<QString>& texts) {
    auto& list = d->Pages.TokenTexts;
    const auto known = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.first == token; });
    if (known != list.end())
        known->second = texts;
    else
        list.emplace_back(token, texts);
}

int TLeaves::PageCount() const { return static_cast<int>(d->Pages.List.size()); }
TMetafileCanvas* TLeaves::PageCanvas() const { return d->Pages.Canvas.get(); }
const TMetafile& TLeaves::Page(int index) const { return *d->Pages.List.at(static_cast<size_t>(index)); }

}  // namespace leaves
