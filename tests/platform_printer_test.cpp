// SPDX-License-Identifier: MIT
// The test printer, the application-wide printer slot and the screen resolution.
#include <leaves/Exception.h>
#include <leaves/Printer.h>
#include <leaves/Screen.h>
#include <leaves/testing/TestPrinter.h>
#include <QGuiApplication>
#include <QPageSize>
#include <QScreen>
#include <functional>
#include <gtest/gtest.h>

using namespace leaves;

namespace {
// The two axes differ in every value (300 and 600 dpi, 2000 and 3000 pixels, offsets 40 and 70),
// so a getter that reads the wrong axis fails the tests.
TTestPrinterSetup Sheet() {
    TTestPrinterSetup s;
    s.Names = {"First", "Second"};
    s.DpiX = 300;
    s.DpiY = 600;
    s.Width = 2000;
    s.Height = 3000;
    s.OffsetX = 40;
    s.OffsetY = 70;
    // Recorded pages are a tenth of the device size: the 2000 by 3000 sheet becomes a 200 by 300
    // image, and the pixel checks below are in that scale.
    s.RecordScale = 0.1;
    return s;
}

// Restores the system printer whatever a test left in the slot.
class PrinterSlot : public ::testing::Test {
protected:
    // The slot is shared by the whole application, so it is reset here, where it also happens
    // after a failed ASSERT has left the test body early.
    void TearDown() override { SetPrinter(nullptr); }
};
}  // namespace

TEST(TestPrinter, LandscapeExchangesTheAxes) {
    TTestPrinter printer(Sheet());
    EXPECT_EQ(printer.Orientation(), TPrinterOrientation::poPortrait);
    // A lambda rather than a stored vector, so that each comparison asks the printer again after
    // the orientation has changed.
    const auto geometry = [&] {
        return std::vector<int>{printer.DpiX(),
                                printer.DpiY(),
                                printer.PhysicalWidth(),
                                printer.PhysicalHeight(),
                                printer.PhysicalOffsetX(),
                                printer.PhysicalOffsetY()};
    };
    EXPECT_EQ(geometry(), (std::vector<int>{300, 600, 2000, 3000, 40, 70}));
    printer.SetOrientation(TPrinterOrientation::poLandscape);
    EXPECT_EQ(geometry(), (std::vector<int>{600, 300, 3000, 2000, 70, 40}));
    printer.SetOrientation(TPrinterOrientation::poPortrait);
    EXPECT_EQ(geometry(), (std::vector<int>{300, 600, 2000, 3000, 40, 70}));
}

TEST(TestPrinter, NamesAndCurrentPrinter) {
    TTestPrinter printer(Sheet());
    EXPECT_EQ(printer.Printers(), QStringList({"First", "Second"}));
    EXPECT_EQ(printer.PrinterName(), "First");
    printer.SetCurrent(1);
    EXPECT_EQ(printer.PrinterName(), "Second");
    // With two names the valid indexes are 0 and 1. Setting 2 is accepted here, and the error
    // comes only when the name is asked for.
    printer.SetCurrent(2);
    EXPECT_THROW(printer.PrinterName(), Exception);
    printer.SelectPrinter("First");
    EXPECT_EQ(printer.PrinterName(), "First");
    // A failed selection must leave the current printer as it was, which the next line checks.
    EXPECT_THROW(printer.SelectPrinter("Third"), Exception);
    EXPECT_EQ(printer.PrinterName(), "First");

    TTestPrinterSetup none = Sheet();
    none.Names.clear();
    TTestPrinter empty(none);
    EXPECT_TRUE(empty.Printers().isEmpty());  // no printer installed is no error
    EXPECT_THROW(empty.PrinterName(), Exception);
    EXPECT_THROW(empty.BeginDoc("job"), Exception);
    EXPECT_FALSE(empty.Printing());
}

// A paper is the sheet at the printer's resolution, offsets kept.
TEST(TestPrinter, PaperSetsTheSheet) {
    TTestPrinter printer(Sheet());
    // 8.5 * 300 = 2550 across and 11 * 600 = 6600 down. Landscape then exchanges the two, so the
    // width becomes 6600.
    printer.SetPaper(QPageSize(QPageSize::Letter));  // 8.5 by 11 inches at 300 by 600 dpi
    EXPECT_EQ(printer.PhysicalWidth(), 2550);
    EXPECT_EQ(printer.PhysicalHeight(), 6600);
    EXPECT_EQ(printer.PhysicalOffsetX(), 40);
    printer.SetOrientation(TPrinterOrientation::poLandscape);
    EXPECT_EQ(printer.PhysicalWidth(), 6600);
}

TEST(TestPrinter, FailingQueriesAllThrow) {
    TTestPrinter printer(Sheet());
    printer.SetFailQueries(true);
    const std::vector<std::function<void()>> queries = {
        [&] { printer.Printers(); },
        [&] { printer.PrinterName(); },
        [&] { printer.DpiX(); },
        [&] { printer.DpiY(); },
        [&] { printer.PhysicalWidth(); },
        [&] { printer.PhysicalHeight(); },
        [&] { printer.PhysicalOffsetX(); },
        [&] { printer.PhysicalOffsetY(); },
    };
    for (size_t i = 0; i < queries.size(); ++i) {
        // A hand-written try instead of EXPECT_THROW, because the message is checked too and a
        // failure must name the query by its index.
        try {
            queries[i]();
            ADD_FAILURE() << "query " << i << " did not throw";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Test printer failure") << "query " << i;
        }
    }
    // The failure is a switch, not a lasting state: once it is off, the setup's values are
    // readable again.
    printer.SetFailQueries(false);
    EXPECT_EQ(printer.DpiX(), 300);
}

TEST(TestPrinter, RecordsPagesInDevicePixels) {
    TTestPrinter printer(Sheet());
    EXPECT_THROW(printer.Canvas(), Exception);
    EXPECT_THROW(printer.NewPage(), Exception);
    EXPECT_THROW(printer.EndDoc(), Exception);

    printer.BeginDoc("Report");
    EXPECT_TRUE(printer.Printing());
    // The refused second BeginDoc leaves the running job usable, since the drawing below goes into
    // it.
    EXPECT_THROW(printer.BeginDoc("again"), Exception);
    printer.Canvas().setBrush(Qt::black);
    printer.Canvas().setPen(Qt::NoPen);
    // With the origin at (40, 70) the rectangle starts at (1040, 1070) on the sheet, about (104,
    // 107) in the image, and its far edges run past the sheet.
    printer.Canvas().drawRect(1000, 1000, 1000, 2000);  // the sheet's lower right quarter
    printer.NewPage();
    printer.Canvas().drawRect(0, 0, 500, 500);  // brush, pen and origin carry over to the new page
    printer.EndDoc();

    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(printer.JobTitle(), "Report");
    EXPECT_EQ(printer.JobsEnded(), 1);
    ASSERT_EQ(printer.Pages().size(), 2u);
    const QImage& first = printer.Pages()[0];
    EXPECT_EQ(first.size(), QSize(200, 300));
    EXPECT_EQ(first.format(), QImage::Format_ARGB32);
    EXPECT_EQ(first.pixel(50, 50), qRgb(255, 255, 255));
    EXPECT_EQ(first.pixel(150, 250), qRgb(0, 0, 0));
    // Column 99 lies left of the rectangle's edge at 104, so it stays white.
    EXPECT_EQ(first.pixel(99, 150), qRgb(255, 255, 255));
    const QImage& second = printer.Pages()[1];
    // The 500 pixel square covers columns 4 to 53 and rows 7 to 56 of the image: (20, 20) is
    // inside, (60, 60) outside.
    EXPECT_EQ(second.pixel(20, 20), qRgb(0, 0, 0));
    EXPECT_EQ(second.pixel(60, 60), qRgb(255, 255, 255));
    // The origin is the printable area's corner, 40 by 70 pixels into the sheet.
    EXPECT_EQ(second.pixel(3, 20), qRgb(255, 255, 255));
    // Row 6 is just above the origin's row, 70 * 0.1 = 7, and (4, 7) is the first black pixel of
    // the square.
    EXPECT_EQ(second.pixel(20, 6), qRgb(255, 255, 255));
    EXPECT_EQ(second.pixel(4, 7), qRgb(0, 0, 0));

    printer.SetOrientation(TPrinterOrientation::poLandscape);
    printer.BeginDoc("Wide");
    // BeginDoc opens the first page itself, so a job without NewPage or drawing still records one
    // page.
    printer.EndDoc();
    EXPECT_EQ(printer.JobsEnded(), 2);
    ASSERT_EQ(printer.Pages().size(), 1u);  // pages are the latest job's
    EXPECT_EQ(printer.Pages()[0].size(), QSize(300, 200));
}

TEST(TestPrinter, AbortDiscardsTheJob) {
    TTestPrinter printer(Sheet());
    // Unlike EndDoc, Abort without a running job does not throw.
    printer.Abort();  // nothing to abort
    printer.BeginDoc("Doomed");
    printer.NewPage();
    printer.Abort();
    EXPECT_FALSE(printer.Printing());
    EXPECT_TRUE(printer.Pages().empty());
    // Only jobs finished by EndDoc count, and the pages of an aborted one are dropped.
    EXPECT_EQ(printer.JobsEnded(), 0);
    EXPECT_THROW(printer.Canvas(), Exception);

    printer.BeginDoc("Unfinished");  // destroyed mid-job: must end cleanly
}

TEST_F(PrinterSlot, SetPrinterReplacesAndRestores) {
    auto owned = std::make_unique<TTestPrinter>(Sheet());
    // Ownership moves into the slot on the next line, so the raw pointer is kept to compare
    // addresses and is never dereferenced.
    TTestPrinter* test = owned.get();
    SetPrinter(std::move(owned));
    EXPECT_EQ(&Printer(), test);
    EXPECT_EQ(Printer().PrinterName(), "First");

    SetPrinter(nullptr);
    TPrinter& system = Printer();
    EXPECT_NE(dynamic_cast<TTestPrinter*>(&system), test);
    EXPECT_EQ(&Printer(), &system);  // created once, then shared
}

// Only reads the system's printer list; the machine may have no printer at all.
TEST_F(PrinterSlot, SystemPrinterListNeverThrows) {
    SetPrinter(nullptr);
    QStringList names;
    EXPECT_NO_THROW(names = Printer().Printers());
    // The throwing calls are checked only on a machine without printers. Elsewhere the test ends
    // with the list, and no job is started on a real device.
    if (names.isEmpty()) {
        EXPECT_THROW(Printer().PrinterName(), Exception);
        EXPECT_THROW(Printer().DpiX(), Exception);
        EXPECT_THROW(Printer().PhysicalWidth(), Exception);
        EXPECT_THROW(Printer().BeginDoc("none"), Exception);
        EXPECT_FALSE(Printer().Printing());
    }
}

TEST(Screen, OverrideAndPrimaryScreen) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The expected value is the vertical logical resolution, rounded, or 96 when there is no
    // screen.
    const int system = screen ? qRound(screen->logicalDotsPerInchY()) : 96;
    Screen::SetPixelsPerInch(144);
    EXPECT_EQ(Screen::PixelsPerInch(), 144);
    // Zero removes the override, which also keeps 144 from leaking into later tests.
    Screen::SetPixelsPerInch(0);
    EXPECT_EQ(Screen::PixelsPerInch(), system);
}
