// SPDX-License-Identifier: MIT
// Device metrics in printer and screen mode, and the millimetre conversions.
#include "TestSupport.h"
#include "base/Rounding.h"
#include <leaves/Screen.h>

using namespace leaves;

namespace {
// With an empty name list the test setup offers no printer, so the component has to take its
// metrics from the screen.
TTestPrinterSetup NoPrinter() {
    TTestPrinterSetup s;
    s.Names.clear();
    return s;
}
}  // namespace

TEST_F(LeavesTest, ScreenModeWithoutPrinter) {
    struct Case {
        int ppi;
        bool landscape;
        int width, height, offset, lineUnit;
        QPageSize::PageSizeId paper = QPageSize::A4;  // the screen paper set, A4 being the default
        TPoint sizeMm = {210, 297};                   // in portrait
    };
    // Pixels are the paper's length times ppi / 25.4, rounded: 210 mm at 96 ppi is 793.7, so 794,
    // and at 120 ppi 992. Letter shows that the pixels do not come from the whole millimetres
    // reported: 11 inches give 1056, while the rounded 279 mm would give 1054.
    const Case cases[] = {
        {96, false, 794, 1123, 23, 1},
        {96, true, 1123, 794, 23, 1},
        {120, false, 992, 1403, 28, 1},
        {96, true, 794, 559, 23, 1, QPageSize::A5, {148, 210}},
        {96, false, 816, 1056, 23, 1, QPageSize::Letter, {216, 279}},
    };
    for (const Case& c : cases) {
        Create(NoPrinter(), c.ppi);
        // A4 is left unset on purpose, so those rows also check the default paper.
        if (c.paper != QPageSize::A4) Leaves->SetScreenPaper(QPageSize(c.paper));
        if (c.landscape) Leaves->SetOrientation(TPrinterOrientation::poLandscape);
        Leaves->BeginDoc();
        EXPECT_FALSE(Probe->HasPrinter());
        EXPECT_EQ(Probe->PageWidth(), c.width) << c.ppi;
        EXPECT_EQ(Probe->PageHeight(), c.height) << c.ppi;
        EXPECT_EQ(Probe->OffsetX(), c.offset);
        EXPECT_EQ(Probe->OffsetY(), c.offset);
        EXPECT_EQ(Probe->DpiX(), c.ppi);
        EXPECT_EQ(Probe->DpiY(), c.ppi);
        EXPECT_EQ(Probe->LineUnit(), c.lineUnit);
        TPoint size;
        Leaves->GetPaperSizeMm(size);
        EXPECT_EQ(size, (c.landscape ? TPoint{c.sizeMm.Y, c.sizeMm.X} : c.sizeMm));
        // The window goes before the next case creates its own with another resolution.
        Window.reset();
    }
}

// The refused paper must leave the earlier one in place. A valid A5 is accepted, but the document
// still takes the printer's sheet.
TEST_F(LeavesTest, ScreenPaperIsRefusedWhenInvalidAndIgnoredWithAPrinter) {
    Create();
    EXPECT_THROW(Leaves->SetScreenPaper(QPageSize()), Exception);
    EXPECT_EQ(Leaves->ScreenPaper().id(), QPageSize::A4);
    Leaves->SetScreenPaper(QPageSize(QPageSize::A5));
    Leaves->BeginDoc();
    TPoint size;
    Leaves->GetPaperSizeMm(size);
    EXPECT_EQ(size, (TPoint{210, 297}));  // the printer's sheet
}

TEST_F(LeavesTest, PrinterModeLineUnitFollowsResolution) {
    // The unit is a hundredth of the resolution, rounded to nearest: 360 dpi gives 3.6 and so 4,
    // where truncation would give 3, and 720 dpi gives 7.2 and so 7.
    const std::pair<int, int> cases[] = {{300, 3}, {360, 4}, {600, 6}, {720, 7}, {1200, 12}};
    for (auto [dpi, unit] : cases) {
        TTestPrinterSetup s;
        s.DpiX = s.DpiY = dpi;
        Create(s);
        EXPECT_EQ(Probe->LineUnit(), unit) << dpi;
        Window.reset();
    }
}

TEST_F(LeavesTest, A4At600DpiAndForcedScreenResolution) {
    Create();
    EXPECT_TRUE(Probe->HasPrinter());
    EXPECT_EQ(Probe->PrinterName(), "Test Printer");
    // 10 * 600 / 25.4 is 236.2.
    EXPECT_EQ(Probe->MmToDeviceX(10), 236);
    TPoint size;
    Leaves->GetPaperSizeMm(size);
    EXPECT_EQ(size, (TPoint{210, 297}));
    EXPECT_EQ(Probe->OffsetX(), 100);

    Leaves->SetForceScreenResolution(true);
    Leaves->BeginDoc();
    EXPECT_EQ(Probe->PageWidth(), 794);
    EXPECT_EQ(Probe->PageHeight(), 1123);
    EXPECT_EQ(Probe->DpiY(), 96);
    EXPECT_TRUE(Probe->HasPrinter());  // the printer stays installed
}

TEST_F(LeavesTest, ForcedScreenResolutionKeepsTheShapeAskedFor) {
    // The printer is left in landscape by another program; the document asks
    // for landscape too and must come out landscape-shaped, and portrait when
    // it asks for portrait.
    Create();
    // Set on the printer itself, before the document asks for anything. Swapping width and height
    // merely because landscape is requested would turn a sheet that is already landscape back to
    // portrait.
    TestPrinterNow().SetOrientation(TPrinterOrientation::poLandscape);
    Leaves->SetForceScreenResolution(true);
    Leaves->SetOrientation(TPrinterOrientation::poLandscape);
    Leaves->BeginDoc();
    EXPECT_EQ(Probe->PageWidth(), 1123);
    EXPECT_EQ(Probe->PageHeight(), 794);
    Leaves->SetOrientation(TPrinterOrientation::poPortrait);
    Leaves->BeginDoc();
    EXPECT_EQ(Probe->PageWidth(), 794);
    EXPECT_EQ(Probe->PageHeight(), 1123);
}

// The two resolutions differ so that a mix-up shows: 1200 px down is 101.6 mm at 300 dpi, read as
// 102, but would be 51 mm at 600. In the other direction 50 mm is 590.6 px, so 591.
TEST_F(LeavesTest, YPositionUsesTheVerticalResolution) {
    TTestPrinterSetup s;
    s.DpiX = 600;
    s.DpiY = 300;
    s.Height = 3508;
    Create(s);
    Leaves->BeginDoc();
    Probe->SetYPosDevice(1200);
    EXPECT_EQ(Leaves->GetYPos(), 102);
    Leaves->SetYPos(50);
    EXPECT_EQ(Probe->YPos(), Probe->MmToDeviceY(50));
    EXPECT_EQ(Probe->YPos(), 591);
}

TEST_F(LeavesTest, SetYPosBelowTheSheetStartsANewPage) {
    Create();
    Leaves->BeginDoc();
    // It is the current position that lies past the sheet; the 30 mm asked for would fit. The move
    // therefore lands at 30 mm on page 2.
    Probe->SetYPosDevice(Probe->PageHeight() + 10);
    Leaves->SetYPos(30);
    EXPECT_EQ(Leaves->PageCount(), 2);
    EXPECT_EQ(Probe->YPos(), Probe->MmToDeviceY(30));
}

// A printer that fails while BeginDoc reads it raises nothing to the caller; the document gets the
// 96 ppi A4 sheet instead. The printer recovering before the next BeginDoc does not bring printer
// mode back.
TEST_F(LeavesTest, FailingPrinterFallsBackToScreenA4) {
    Create();
    TestPrinterNow().SetFailQueries(true);
    Leaves->BeginDoc();
    EXPECT_FALSE(Probe->HasPrinter());
    EXPECT_EQ(Probe->PageWidth(), 794);
    TestPrinterNow().SetFailQueries(false);
    Leaves->BeginDoc();
    EXPECT_FALSE(Probe->HasPrinter());  // never set again
}

TEST_F(LeavesTest, ConversionsDoNotOverflow) {
    Create();
    // Products beyond 32 bits are computed exactly and saturate at the int range.
    EXPECT_EQ(Probe->MmToDeviceX(10'000'000), RoundEven(10'000'000.0 * 600 / 25.4));
    // About 23.6 times INT_MAX cannot be held in an int, so the result stops at the limit instead
    // of wrapping to the other sign.
    EXPECT_EQ(Probe->MmToDeviceX(INT_MAX), INT_MAX);
    EXPECT_EQ(Probe->MmToDeviceY(INT_MIN), INT_MIN);
    EXPECT_EQ(MulDiv(INT_MAX, INT_MAX, INT_MAX), INT_MAX);
    // MulDiv rounds halves away from zero, 2.5 to 3 and -2.5 to -3, while RoundEven takes them to
    // the even neighbour. The two are not interchangeable.
    EXPECT_EQ(MulDiv(5, 1, 2), 3);
    EXPECT_EQ(MulDiv(-5, 1, 2), -3);
    EXPECT_EQ(RoundEven(2.5), 2);
    EXPECT_EQ(RoundEven(3.5), 4);
    Leaves->BeginDoc();
    // Margins this extreme must be refused without wrapping on the way: a page width less INT_MIN,
    // for one, does not fit an int.
    EXPECT_THROW(Leaves->SetMargins({INT_MIN, INT_MAX, INT_MIN, INT_MIN}), Exception);
    EXPECT_THROW(Leaves->SetMargins({0, INT_MAX, INT_MAX, INT_MAX}), Exception);
    // A refusal leaves the document open, and it can still be written and ended.
    Leaves->WriteText("still no overflow");
    Leaves->EndDoc();
}
