// SPDX-License-Identifier: MIT
// The document: page images, the open recording canvas, the current vertical
// position, the line height and the page break.
#include "base/Rounding.h"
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
    if (!FPageCanvas) throw Exception(QStringLiteral("No document is open: call BeginDoc first."));
}

void TLeaves::BeginDoc() {
    // The metrics are read before the old document goes, so that a printer
    // that fails here leaves the previous document intact, and the default
    // tab stops are converted with the new document's resolution.
    LoadPrinterMetrics();
    // The default margins may leave no room on a small sheet: a caller sets
    // its own before the first output, which is where the room is checked.
    FLayoutDevice = CurrentMetrics();
    ClearDocument();
    FHangIndent = 0;
    FTextAlign = TTextAlign::taLeft;
    SetMargins({10, 10, 10, 10});
    FPageNumber = 0;
    FCheckWords = FUnknownWords && FDictionary;
    if (FCheckWords) FUnknownWords->Clear();
    // The events waiting in the queue are handled before page 1 begins: the
    // preview, its old pages gone, repaints empty, and a window shown or
    // resized just before is laid out, so the zoom applied below sees the
    // client size it settled at.
    QCoreApplication::processEvents();
    BreakPage();
    ApplyZoomMode();
}

void TLeaves::ClearDocument() {
    FPageCanvas.reset();
    FGroupMetafile.reset();
    FHeldUnknownWords.clear();
    FPageList.clear();
    FShownPage.reset();
    FTextIndex.reset();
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
    if (FGroupMetafile && FGroupTop <= FBodyTop) EndGroup();
    // Otherwise the group leaves its page: the footer goes on the page, the
    // group does not, and from here on no group is open, so that the footer,
    // a new-page handler and the headings break and fit as on any page.
    std::unique_ptr<TMetafile> carried;
    const int carriedHeight = FYPos;
    // Headings the group drew are the current ones unless a row was added since.
    const bool headingsCurrent = FColumnHeaderDone;
    if (FGroupMetafile) {
        TakeGroupOffPage();
        carried = std::move(FGroupMetafile);
    }
    DrawPageFooter();
    FPageList.push_back(std::make_unique<TMetafile>(FPageWidth, FPageHeight));
    OpenPageCanvas(*FPageList.back());  // the page before is stored
    if (FPageList.size() > 1) {
        TMetafile& before = *FPageList[FPageList.size() - 2];
        before.Squeeze();
        // Pages of a document are much alike: a page starts with the room its
        // predecessor took.
        FPageCanvas->ReserveLike(before.Content());
    }
    ++FPageNumber;
    FYPos = FTopMargin;
    // The flags are cleared first, so that what a handler draws begins the new
    // page (its header comes first) and the page is kept.
    FPageBegun = false;
    FColumnHeaderDone = false;
    if (OnNewPage) OnNewPage(this, PageCount());
    if (carried) PlaceCarriedGroup(*carried, carriedHeight, headingsCurrent);
}

void TLeaves::ClosePage() {
    if (!FPageCanvas) return;
    FPageCanvas.reset();
    if (!FPageList.empty()) FPageList.back()->Squeeze();
}

void TLeaves::OpenPageCanvas(TMetafile& metafile) {
    // An open canvas goes on to the new page, storing the one before: the
    // faces it has looked up stay known from page to page.
    if (FPageCanvas)
        FPageCanvas->Reopen(metafile);
    else
        FPageCanvas = std::make_unique<TMetafileCanvas>(metafile, CurrentFontEngine());
    ApplyFont();
    FPageCanvas->Pen().Width = PageCanvasPenWidth();
}

void TLeaves::RenewPageCanvas() {
    FPageCanvas->ResetState();
    // The component font is selected again only if another was meanwhile.
    if (FPageCanvas->FontSelections() != FAppliedFontSelections) ApplyFont();
    FPageCanvas->Pen().Width = PageCanvasPenWidth();
}

int TLeaves::PageCanvasPenWidth() const { return FDpiY / Max(1, Screen::PixelsPerInch()); }

void TLeaves::ApplyFont() {
    // Kept from one change to the next, colour included: a document changes
    // fonts between many lines, mostly in size or style.
    TCanvasFont& f = FCanvasFont;
    f.Color = FFont.Color();
    if (!TLogFont::SameName(f.Log.FaceName, FFont.Name())) f.Log.FaceName = FFont.Name();
    f.Log.CharSet = FFont.CharSet();
    f.Log.Pitch = FFont.Pitch();
    f.Log.Style = FFont.Style();
    f.Log.Height = FDpiY == FFont.PixelsPerInch() ? FFont.Height() : -MulDiv(FFont.Size(), FDpiY, 72);
    // The height is in vertical pixels; widths come out in horizontal ones.
    f.Log.Aspect = FDpiX == FDpiY ? 1 : static_cast<double>(FDpiX) / FDpiY;
    FPageCanvas->SetFont(f);
    FAppliedFontSelections = FPageCanvas->FontSelections();
}

int TLeaves::MeasureLineHeight() {
    if (FBaseLineHeight == 0) {
        auto measure = [this](const TMetafileCanvas& c) {
            const TTextMetrics& m = c.TextMetrics();
            FBaseLineHeight = m.Height + m.InternalLeading + m.ExternalLeading;
        };
        if (FPageCanvas) {
            measure(*FPageCanvas);
        } else {
            TMetafile scratch;
            OpenPageCanvas(scratch);
            measure(*FPageCanvas);
            FPageCanvas.reset();
        }
    }
    if (FInHeaderFooter) return FBaseLineHeight;
    switch (FLineSpacing) {
        case TLineSpacing::lsOneAndHalf: return RoundEven(FBaseLineHeight * 1.5);
        case TLineSpacing::lsDouble: return SaturateInt(int64_t{FBaseLineHeight} * 2);
        case TLineSpacing::lsSingle: break;
    }
    return FBaseLineHeight;
}

bool TLeaves::BelowBodyTop() const {
    const int64_t pagePos = FGroupMetafile ? int64_t{FGroupTop} + FYPos : FYPos;
    return pagePos > FBodyTop;
}

void TLeaves::MakeRoomForLine() {
    if (!FPageBegun) DrawPageHeader();
    // A line that does not fit below a fresh page's header fits on no page:
    // it goes here rather than leaving empty pages behind. A second break is
    // taken only when a group carried over by the first stands above the
    // line with no room left below it: the group keeps that page.
    for (int breaks = 0; breaks < 2; ++breaks) {
        if (LinesFit(1) || !BelowBodyTop()) return;
        BreakPage();
        if (!FPageBegun) DrawPageHeader();
    }
}

void TLeaves::NewLine() {
    RequireDocument();
    AdvanceLines(1);
}

void TLeaves::NewLines(int count) {
    RequireDocument();
    if (count < 1) return;
    AdvanceLines(count);
}

bool TLeaves::MarginsLeaveRoom(int left, int right, int top, int bottom) {
    // Room for one average character of the current font and for one line.
    const int64_t width = int64_t{FPageWidth} - left - right;
    const int character = std::max(1, FPageCanvas->TextMetrics().AveCharWidth);
    return width >= character && int64_t{top} + LineHeight() < int64_t{FPageHeight} - bottom;
}

void TLeaves::RequireRoomForText() {
    if (!MarginsLeaveRoom(FLeftMargin, FRightMargin, FTopMargin, FBottomMargin)) throw Exception(kNoRoomForText);
}

void TLeaves::SetMargins(const TRect& rectMm) {
    if (std::min({rectMm.Left, rectMm.Top, rectMm.Right, rectMm.Bottom}) < 0)
        throw Exception(QStringLiteral("Margins must not be negative"));
    const int top = MmToDeviceY(rectMm.Top), bottom = MmToDeviceY(rectMm.Bottom);
    const int left = MmToDeviceX(rectMm.Left), right = MmToDeviceX(rectMm.Right);
    // Text that would go nowhere is refused; the margins stay as they were.
    if (FPageCanvas && !MarginsLeaveRoom(left, right, top, bottom)) throw Exception(kNoRoomForText);
    FTopMargin = top;
    FBottomMargin = bottom;
    FLeftMargin = left;
    FRightMargin = right;
    if (!FPageBegun) FYPos = FTopMargin;
}

void TLeaves::EndDoc() {
    RequireDocument();
    EndGroup();  // an open group is placed on its page, not lost
    // A trailing page on which nothing was placed is dropped; its footer is not drawn,
    // so none of its words are listed with a page the document does not have.
    const bool dropLast = FPageList.size() > 1 && !FPageBegun;
    if (!dropLast) DrawPageFooter();
    ClosePage();
    if (dropLast) FPageList.pop_back();
    for (const auto& page : FPageList) page->SetPageCount(PageCount());
    FPreviewPage = 1;
    if (OnPreviewPageChanged) OnPreviewPageChanged(this);
    update();
    if (FPreviewBox) FPreviewBox->update();
}

}  // namespace leaves
