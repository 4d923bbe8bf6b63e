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
const QString kNoRoomForText = QStringLiteral("Margins leave no room for text");
}  // namespace

void TLeaves::RequireDocument() const {
    if (!d->Pages.Canvas) throw Exception(QStringLiteral("No document is open: call BeginDoc first."));
}

void TLeaves::BeginDoc() {
    // The metrics are read before the old document goes, so that a printer
    // that fails here leaves the previous document intact, and the default
    // tab stops are converted with the new document's resolution.
    LoadPrinterMetrics();
    // The default margins may leave no room on a small sheet: a caller sets
    // its own before the first output, which is where the room is checked.
    d->Device.LaidOutFor = d->Device.Metrics;
    ClearDocument();
    d->Style.HangIndent = 0;
    d->Style.TextAlign = TTextAlign::taLeft;
    SetMargins({10, 10, 10, 10});
    d->Cursor.PageNumber = 0;
    d->Words.Check = d->Words.Unknown && d->Words.Dictionary;
    if (d->Words.Check) d->Words.Unknown->Clear();
    // The events waiting in the queue are handled before page 1 begins: the
    // preview, its old pages gone, repaints empty, and a window shown or
    // resized just before is laid out, so the zoom applied below sees the
    // client size it settled at.
    QCoreApplication::processEvents();
    BreakPage();
    ApplyZoomMode();
}

void TLeaves::ClearDocument() {
    d->Pages.Canvas.reset();
    d->Group.Metafile.reset();
    d->Words.Held.clear();
    d->Pages.List.clear();
    d->Preview.Shown.reset();
    d->Find.TextIndex.reset();
    ClearMatches();
    ClearHeader();
    ClearFooter();
    ClearColumns();
    SetTabstops({20});
}

void TLeaves::NewPage() {
    RequireDocument();
    BreakPage();
}

void TLeaves::BreakPage() {
    // A group that began at the top of its page's body would gain no room on
    // the next page: it stays where it is and the page breaks under it.
    if (d->Group.Metafile && d->Group.Top <= d->Cursor.BodyTop) EndGroup();
    // Otherwise the group leaves its page: the footer goes on the page, the
    // group does not, and from here on no group is open, so that the footer,
    // a new-page handler and the headings break and fit as on any page.
    std::unique_ptr<TMetafile> carried;
    const int carriedHeight = d->Cursor.YPos;
    // Headings the group drew are the current ones unless a row was added since.
    const bool headingsCurrent = d->Columns.HeaderDone;
    if (d->Group.Metafile) {
        TakeGroupOffPage();
        carried = std::move(d->Group.Metafile);
    }
    DrawPageFooter();
    d->Pages.List.push_back(std::make_unique<TMetafile>(d->Device.Metrics.PageWidth, d->Device.Metrics.PageHeight));
    OpenPageCanvas(*d->Pages.List.back());  // the page before is stored
    if (d->Pages.List.size() > 1) {
        TMetafile& before = *d->Pages.List[d->Pages.List.size() - 2];
        before.Squeeze();
        // Pages of a document are much alike: a page starts with the room its
        // predecessor took.
        d->Pages.Canvas->ReserveLike(before.Content());
    }
    ++d->Cursor.PageNumber;
    d->Cursor.YPos = d->Cursor.TopMargin;
    // The flags are cleared first, so that what a handler draws begins the new
    // page (its header comes first) and the page is kept.
    d->Cursor.PageBegun = false;
    d->Columns.HeaderDone = false;
    d->Fire(d->Events.NewPage, &TLeaves::newPage, PageCount());
    if (carried) PlaceCarriedGroup(*carried, carriedHeight, headingsCurrent);
}

void TLeaves::ClosePage() {
    if (!d->Pages.Canvas) return;
    d->Pages.Canvas.reset();
    if (!d->Pages.List.empty()) d->Pages.List.back()->Squeeze();
}

void TLeaves::OpenPageCanvas(TMetafile& metafile) {
    // An open canvas goes on to the new page, storing the one before: the
    // faces it has looked up stay known from page to page.
    if (d->Pages.Canvas)
        d->Pages.Canvas->Reopen(metafile);
    else
        d->Pages.Canvas = std::make_unique<TMetafileCanvas>(metafile, CurrentFontEngine());
    ApplyFont();
    d->Pages.Canvas->Pen.Width = PageCanvasPenWidth();
}

void TLeaves::RenewPageCanvas() {
    d->Pages.Canvas->ResetState();
    // The component font is selected again only if another was meanwhile.
    if (d->Pages.Canvas->FontSelections() != d->Pages.AppliedFontSelections) ApplyFont();
    d->Pages.Canvas->Pen.Width = PageCanvasPenWidth();
}

int TLeaves::PageCanvasPenWidth() const { return d->Device.Metrics.DpiY / Max(1, Screen::PixelsPerInch()); }

void TLeaves::ApplyFont() {
    // Kept from one change to the next, colour included: a document changes
    // fonts between many lines, mostly in size or style.
    TCanvasFont& f = d->Pages.CanvasFont;
    f.Color = d->Style.Font.Color();
    if (!TLogFont::SameName(f.Log.FaceName, d->Style.Font.Name())) f.Log.FaceName = d->Style.Font.Name();
    f.Log.CharSet = d->Style.Font.CharSet();
    f.Log.Pitch = d->Style.Font.Pitch();
    f.Log.Style = d->Style.Font.Style();
    f.Log.Height = d->Device.Metrics.DpiY == d->Style.Font.PixelsPerInch()
                       ? d->Style.Font.Height()
                       : -MulDiv(d->Style.Font.Size(), d->Device.Metrics.DpiY, 72);
    // The height is in vertical pixels; widths come out in horizontal ones.
    f.Log.Aspect = d->Device.Metrics.DpiX == d->Device.Metrics.DpiY
                       ? 1
                       : static_cast<double>(d->Device.Metrics.DpiX) / d->Device.Metrics.DpiY;
    d->Pages.Canvas->SetFont(f);
    d->Pages.AppliedFontSelections = d->Pages.Canvas->FontSelections();
}

int TLeaves::MeasureLineHeight() {
    if (d->Cursor.BaseLineHeight == 0) {
        auto measure = [this](const TMetafileCanvas& c) {
            const TTextMetrics& m = c.TextMetrics();
            d->Cursor.BaseLineHeight = m.Height + m.InternalLeading + m.ExternalLeading;
        };
        if (d->Pages.Canvas) {
            measure(*d->Pages.Canvas);
        } else {
            TMetafile scratch;
            OpenPageCanvas(scratch);
            measure(*d->Pages.Canvas);
            d->Pages.Canvas.reset();
        }
    }
    if (d->HeaderFooter.InHeaderFooter) return d->Cursor.BaseLineHeight;
    switch (d->Style.LineSpacing) {
        case TLineSpacing::lsOneAndHalf: return RoundEven(d->Cursor.BaseLineHeight * 1.5);
        case TLineSpacing::lsDouble: return SaturateInt(int64_t{d->Cursor.BaseLineHeight} * 2);
        case TLineSpacing::lsSingle: break;
    }
    return d->Cursor.BaseLineHeight;
}

bool TLeaves::BelowBodyTop() const {
    const int64_t pagePos = d->Group.Metafile ? int64_t{d->Group.Top} + d->Cursor.YPos : d->Cursor.YPos;
    return pagePos > d->Cursor.BodyTop;
}

void TLeaves::MakeRoomForLine() {
    if (!d->Cursor.PageBegun) DrawPageHeader();
    // A line that does not fit below a fresh page's header fits on no page:
    // it goes here rather than leaving empty pages behind. A second break is
    // taken only when a group carried over by the first stands above the
    // line with no room left below it: the group keeps that page.
    for (int breaks = 0; breaks < 2; ++breaks) {
        if (d->LinesFit(1) || !BelowBodyTop()) return;
        BreakPage();
        if (!d->Cursor.PageBegun) DrawPageHeader();
    }
}

void TLeaves::NewLine() {
    RequireDocument();
    d->AdvanceLines(1);
}

void TLeaves::NewLines(int count) {
    RequireDocument();
    if (count < 1) return;
    d->AdvanceLines(count);
}

bool TLeaves::MarginsLeaveRoom(int left, int right, int top, int bottom) {
    // Room for one average character of the current font and for one line.
    const int64_t width = int64_t{d->Device.Metrics.PageWidth} - left - right;
    const int character = std::max(1, d->Pages.Canvas->TextMetrics().AveCharWidth);
    return width >= character && int64_t{top} + d->LineHeight() < int64_t{d->Device.Metrics.PageHeight} - bottom;
}

void TLeaves::RequireRoomForText() {
    if (!MarginsLeaveRoom(d->Cursor.LeftMargin, d->Cursor.RightMargin, d->Cursor.TopMargin, d->Cursor.BottomMargin))
        throw Exception(kNoRoomForText);
}

void TLeaves::SetMargins(const TRect& rectMm) {
    if (std::min({rectMm.Left, rectMm.Top, rectMm.Right, rectMm.Bottom}) < 0)
        throw Exception(QStringLiteral("Margins must not be negative"));
    const int top = MmToDeviceY(rectMm.Top), bottom = MmToDeviceY(rectMm.Bottom);
    const int left = MmToDeviceX(rectMm.Left), right = MmToDeviceX(rectMm.Right);
    // Text that would go nowhere is refused; the margins stay as they were.
    if (d->Pages.Canvas && !MarginsLeaveRoom(left, right, top, bottom)) throw Exception(kNoRoomForText);
    d->Cursor.TopMargin = top;
    d->Cursor.BottomMargin = bottom;
    d->Cursor.LeftMargin = left;
    d->Cursor.RightMargin = right;
    if (!d->Cursor.PageBegun) d->Cursor.YPos = d->Cursor.TopMargin;
}

void TLeaves::EndDoc() {
    RequireDocument();
    EndGroup();  // an open group is placed on its page, not lost
    // A trailing page on which nothing was placed is dropped; its footer is not drawn,
    // so none of its words are listed with a page the document does not have.
    const bool dropLast = d->Pages.List.size() > 1 && !d->Cursor.PageBegun;
    if (!dropLast) DrawPageFooter();
    ClosePage();
    if (dropLast) d->Pages.List.pop_back();
    for (const auto& page : d->Pages.List) page->SetPageCount(PageCount());
    d->Preview.Page = 1;
    d->Fire(d->Events.PreviewPageChanged, &TLeaves::previewPageChanged);
    update();
    if (d->Preview.Box) d->Preview.Box->update();
    Q_EMIT documentFinished();
}

int TLeaves::PageCount() const { return static_cast<int>(d->Pages.List.size()); }
TMetafileCanvas* TLeaves::PageCanvas() const { return d->Pages.Canvas.get(); }
const TMetafile& TLeaves::Page(int index) const { return *d->Pages.List.at(static_cast<size_t>(index)); }

}  // namespace leaves
