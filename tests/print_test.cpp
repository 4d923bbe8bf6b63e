// SPDX-License-Identifier: MIT
// Printing a page range on the test printer: range arithmetic, job title and
// orientation, where the page images land on the sheet (one to one, or
// stretched after a change of printer and with ForceScreenResolution), a job
// that fails while drawing, and the paper names.
#include "FailingPrinter.h"
#include "TestSupport.h"
#include <QCoreApplication>
#include <QPageSize>
#include <climits>
#include <functional>

using namespace leaves;

namespace {

// A small sheet recorded at full size, so pixels can be checked exactly:
// 100 dpi, 827 by 1169 pixels (A4), printable area 20 by 30 pixels in.
TTestPrinterSetup SmallSheet() {
    TTestPrinterSetup s;
    s.Names = {"First", "Second"};
    s.DpiX = s.DpiY = 100;
    s.Width = 827;
    s.Height = 1169;
    s.OffsetX = 20;
    s.OffsetY = 30;
    s.RecordScale = 1.0;
    return s;
}

const QRgb kWhite = qRgb(255, 255, 255), kBlack = qRgb(0, 0, 0), kGrey = qRgb(128, 128, 128);

// The marker of page N: a black square 50 pixels wide at x 100 N, y 300.
TRect Marker(int page) { return {100 * page, 300, 100 * page + 50, 350}; }

class Printing : public LeavesTest {
protected:
    // Three pages, each a grey sheet with its page's marker.
    void WriteThreePages() {
        Leaves->BeginDoc();
        for (int page = 1; page <= 3; ++page) {
            if (page > 1) Leaves->NewPage();
            Leaves->WriteText("text");  // begins the page
            TMetafileCanvas& canvas = *Leaves->PageCanvas();
            canvas.Brush() = {kGrey, TBrushStyle::bsSolid};
            canvas.FillRect({0, 0, Probe->PageWidth(), Probe->PageHeight()});
            canvas.Brush() = {kBlack, TBrushStyle::bsSolid};
            canvas.FillRect(Marker(page));
        }
        Leaves->EndDoc();
    }

    // The pages whose marker a recorded sheet shows, at a scale of the layout.
    static std::vector<int> MarkedPages(const QImage& sheet, double sx = 1, double sy = 1) {
        std::vector<int> pages;
        for (int page = 1; page <= 3; ++page) {
            const TRect m = Marker(page);
            if (sheet.pixel(qRound((m.Left + 25) * sx), qRound((m.Top + 25) * sy)) == kBlack) pages.push_back(page);
        }
        return pages;
    }
};

TEST_F(Printing, RangeSelectsPagesAndAlwaysRunsOneJob) {
    struct TCase {
        int From, To;
        std::vector<int> Pages;
    };
    const TCase cases[] = {
        {1, 0, {1, 2, 3}},      {0, 99, {1, 2, 3}},     {2, 2, {2}}, {3, 2, {}}, {-5, 2, {1, 2}}, {3, 0, {3}},
        {INT_MIN, INT_MIN, {}}, {INT_MAX, INT_MAX, {}},
    };
    Create(SmallSheet());
    WriteThreePages();
    Leaves->SetPreviewPage(2);
    TTestPrinter& printer = TestPrinterNow();
    int jobs = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "Print(" << c.From << ", " << c.To << ")");
        Leaves->Print(c.From, c.To);
        ++jobs;
        EXPECT_EQ(printer.JobsBegun(), jobs);
        EXPECT_EQ(printer.JobsEnded(), jobs);
        EXPECT_EQ(printer.JobTitle(), QCoreApplication::applicationName() + " document");
        // One sheet per page, NewPage between them; an empty job still has its blank sheet.
        const std::vector<QImage>& sheets = printer.Pages();
        ASSERT_EQ(sheets.size(), std::max<size_t>(c.Pages.size(), 1));
        std::vector<int> printed;
        for (const QImage& sheet : sheets) {
            const std::vector<int> marks = MarkedPages(sheet);
            printed.insert(printed.end(), marks.begin(), marks.end());
        }
        EXPECT_EQ(printed, c.Pages);
        if (c.Pages.empty()) {
            EXPECT_EQ(sheets[0].pixel(400, 600), kWhite);
        }
    }
    EXPECT_EQ(Leaves->PreviewPage(), 2);
    EXPECT_EQ(Leaves->PageCount(), 3);
}

// A list of pages prints them in the order given as one job; a page the
// document does not have is refused before any job begins.
TEST_F(Printing, ListedPagesPrintInTheirOrder) {
    Create(SmallSheet());
    WriteThreePages();
    TTestPrinter& printer = TestPrinterNow();
    Leaves->Print(std::vector<int>{3, 1});
    ASSERT_EQ(printer.Pages().size(), 2u);
    EXPECT_EQ(MarkedPages(printer.Pages()[0]), std::vector<int>{3});
    EXPECT_EQ(MarkedPages(printer.Pages()[1]), std::vector<int>{1});
    for (const std::vector<int>& pages : {std::vector<int>{2, 4}, std::vector<int>{0}}) {
        try {
            Leaves->Print(pages);
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("There is no page %1.").arg(pages.back()));
        }
    }
    EXPECT_EQ(printer.JobsBegun(), 1);
}

// The image's sheet corner falls on the sheet's corner: drawn at (-FOffsetX,
// -FOffsetY) on a canvas whose origin is the printable area's corner.
TEST_F(Printing, SamePrinterDrawsOneToOne) {
    for (const TPrinterOrientation o : {TPrinterOrientation::poPortrait, TPrinterOrientation::poLandscape}) {
        SCOPED_TRACE(o == TPrinterOrientation::poLandscape ? "landscape" : "portrait");
        Create(SmallSheet());
        Leaves->SetOrientation(o);
        WriteThreePages();
        TestPrinterNow().SetOrientation(TPrinterOrientation::poPortrait);  // the job sets it
        Leaves->Print(2, 2);
        const QImage& sheet = TestPrinterNow().Pages().at(0);
        EXPECT_EQ(TestPrinterNow().JobOrientation(), o);
        EXPECT_EQ(sheet.size(), QSize(Probe->PageWidth(), Probe->PageHeight()));
        const TRect m = Marker(2);
        EXPECT_EQ(sheet.pixel(m.Left, m.Top), kBlack);
        EXPECT_EQ(sheet.pixel(m.Right - 1, m.Bottom - 1), kBlack);
        EXPECT_EQ(sheet.pixel(m.Left - 1, m.Top - 1), kGrey);
        EXPECT_EQ(sheet.pixel(m.Right, m.Bottom), kGrey);
        EXPECT_EQ(sheet.pixel(0, 0), kGrey);  // the whole sheet, unprintable edges too
        Window.reset();
    }
}

// After a change of printer (or of its paper) the pages fill the new sheet, on
// every print, until a printer like the one of the layout is back.
TEST_F(Printing, ChangedPrinterStretchesEveryPrint) {
    TTestPrinterSetup half = SmallSheet();
    half.DpiX = half.DpiY = 50;
    half.Width = 414;
    half.Height = 585;
    half.OffsetX = 10;
    half.OffsetY = 25;
    struct TCase {
        const char* Name;
        std::function<void(TTestPrinter&)> Change;
    };
    const TCase cases[] = {
        {"another printer",
         [&](TTestPrinter& p) {
             p.SelectPrinter("Second");
             p.SetSheet(half);
         }},
        {"another paper", [](TTestPrinter& p) { p.SetPaper(QPageSize(QPageSize::A5)); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Create(SmallSheet());
        WriteThreePages();
        TTestPrinter& printer = TestPrinterNow();
        c.Change(printer);
        const int width = printer.PhysicalWidth(), height = printer.PhysicalHeight();
        const double sx = double(width) / 827, sy = double(height) / 1169;
        for (int print = 1; print <= 2; ++print) {
            SCOPED_TRACE(print);
            Leaves->Print(1, 0);
            ASSERT_EQ(printer.Pages().size(), 3u);
            const QImage& sheet = printer.Pages()[1];
            EXPECT_EQ(sheet.size(), QSize(width, height));
            EXPECT_EQ(MarkedPages(sheet, sx, sy), std::vector<int>{2});
            EXPECT_EQ(sheet.pixel(0, 0), kGrey);
            EXPECT_EQ(sheet.pixel(width - 1, height - 1), kGrey);
        }
        EXPECT_EQ(Probe->PrinterName(), printer.PrinterName());
        EXPECT_EQ(Probe->PageWidth(), width);  // the metrics read stay in force
        Window.reset();
    }

    // Back on a printer like the layout's, the pages go one to one again.
    Create(SmallSheet());
    WriteThreePages();
    TTestPrinter& printer = TestPrinterNow();
    printer.SelectPrinter("Second");
    Leaves->Print(1, 1);
    printer.SelectPrinter("First");
    Leaves->Print(1, 1);
    const TRect m = Marker(1);
    EXPECT_EQ(printer.Pages().at(0).pixel(m.Left, m.Top), kBlack);
    EXPECT_EQ(printer.Pages().at(0).pixel(m.Left - 1, m.Top - 1), kGrey);
}

// Laid out in screen pixels, the pages are stretched to the printer's sheet.
TEST_F(Printing, ForcedScreenResolutionFillsTheSheet) {
    Create(SmallSheet(), 96);
    Leaves->SetForceScreenResolution(true);
    WriteThreePages();
    ASSERT_EQ(Probe->PageWidth(), 794);
    const double sx = 827.0 / 794, sy = 1169.0 / Probe->PageHeight();
    // Switched off after the layout, the pages are still screen pixels.
    for (const bool force : {true, false}) {
        SCOPED_TRACE(force ? "forced" : "switched off");
        Leaves->SetForceScreenResolution(force);
        Leaves->Print(3, 3);
        const QImage& sheet = TestPrinterNow().Pages().at(0);
        ASSERT_EQ(sheet.size(), QSize(827, 1169));
        EXPECT_EQ(MarkedPages(sheet, sx, sy), std::vector<int>{3});
        EXPECT_EQ(sheet.pixel(0, 0), kGrey);
        EXPECT_EQ(sheet.pixel(826, 1168), kGrey);
    }
}

TEST_F(Printing, NoPrinterIsAnErrorBeforeAnyJob) {
    TTestPrinterSetup none = SmallSheet();
    none.Names.clear();
    Create(none);
    WriteThreePages();
    try {
        Leaves->Print(1, 0);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "No printer driver is currently installed.");
    }
    EXPECT_EQ(TestPrinterNow().JobsBegun(), 0);
}

// The error reaches the caller and the job is dropped, not left open or printed.
TEST_F(Printing, ErrorWhileDrawingAbortsTheJob) {
    Create(SmallSheet());
    WriteThreePages();
    SetPrinter(std::make_unique<TFailingPrinter>(std::make_unique<TTestPrinter>(SmallSheet()), 3));
    auto& failing = dynamic_cast<TFailingPrinter&>(Printer());
    auto& inner = dynamic_cast<TTestPrinter&>(failing.Inner());
    try {
        Leaves->Print(1, 0);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Page image failure");
    }
    EXPECT_FALSE(inner.Printing());
    EXPECT_EQ(inner.JobsBegun(), 1);
    EXPECT_EQ(inner.JobsEnded(), 0);
    EXPECT_TRUE(inner.Pages().empty());
    Leaves->Print(1, 2);  // the printer is free for the next job
    EXPECT_EQ(inner.JobsEnded(), 1);
}

TEST_F(LeavesTest, PaperNamesFromTheSheetInMillimetres) {
    struct TCase {
        int Width, Height, Dpi;
        TPrinterOrientation Orientation;
        QString Name;
    };
    const auto portrait = TPrinterOrientation::poPortrait, landscape = TPrinterOrientation::poLandscape;
    const TCase cases[] = {
        {4961, 7016, 600, portrait, "A4 (210 x 297mm)"},     {4961, 7016, 600, landscape, "A4 (297 x 210mm)"},
        {3496, 4961, 600, portrait, "A5 (148 x 210mm)"},     {3496, 4961, 600, landscape, "A5 (210 x 148mm)"},
        {7016, 9921, 600, portrait, "A3 (297 x 420mm)"},     {7016, 9921, 600, landscape, "A3 (420 x 297mm)"},
        {2550, 3300, 300, portrait, "Letter (8½ x 11\")"},   {2550, 3300, 300, landscape, "Letter (11 x 8½\")"},
        {5100, 8400, 600, portrait, "Legal (8½ x 14\")"},    {5100, 8400, 600, landscape, "Legal (14 x 8½\")"},
        {5079, 6614, 600, portrait, "Custom (215 x 280mm)"}, {5079, 6614, 600, landscape, "Custom (280 x 215mm)"},
        {4985, 7016, 600, portrait, "Custom (211 x 297mm)"},  // one millimetre off A4
    };
    for (const TCase& c : cases) {
        TTestPrinterSetup s;
        s.Width = c.Width;
        s.Height = c.Height;
        s.DpiX = s.DpiY = c.Dpi;
        auto printer = std::make_unique<TTestPrinter>(s);
        printer->SetOrientation(c.Orientation);
        SetPrinter(std::move(printer));
        EXPECT_EQ(GetPaperName(), c.Name) << c.Width << " x " << c.Height;
    }
    // The half is the one character U+00BD; the inch mark the last but one.
    SetPrinter(std::make_unique<TTestPrinter>(TTestPrinterSetup{{"P"}, 300, 300, 2550, 3300, 0, 0, 0.1}));
    const QString letter = GetPaperName();
    EXPECT_EQ(letter.at(9), QChar(0x00BD));
    EXPECT_EQ(letter.at(letter.size() - 2), QChar('"'));

    auto failing = std::make_unique<TTestPrinter>();
    failing->SetFailQueries(true);
    SetPrinter(std::move(failing));
    EXPECT_EQ(GetPaperName(), "Unknown paper");
}

}  // namespace
