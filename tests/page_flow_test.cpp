// SPDX-License-Identifier: MIT
// Documents, pages, line height and the page break.
#include "TestSupport.h"
#include <leaves/Exception.h>

using namespace leaves;

namespace {
// Test font at 600 dpi: Courier New 12 pt has em 100 px, so the line height is
// tmHeight 125 + internal leading 25 = 150.
constexpr int kLine = 150;
}  // namespace

TEST_F(LeavesTest, BeginDocStartsOneEmptyPage) {
    Create();
    std::vector<int> newPages;
    Leaves->SetOnNewPage([&](TLeaves*, int n) { newPages.push_back(n); });
    int previewChanges = 0;
    Leaves->SetOnPreviewPageChanged([&](TLeaves*) { ++previewChanges; });
    Leaves->BeginDoc();
    EXPECT_EQ(Leaves->PageCount(), 1);
    EXPECT_EQ(Probe->PageNumber(), 1);
    EXPECT_EQ(newPages, std::vector<int>{1});
    EXPECT_EQ(Leaves->GetYPos(), 10);
    EXPECT_NE(Leaves->PageCanvas(), nullptr);

    Leaves->EndDoc();  // the only page is kept even though it is empty
    EXPECT_EQ(Leaves->PageCount(), 1);
    EXPECT_EQ(Leaves->PreviewPage(), 1);
    EXPECT_EQ(previewChanges, 1);
    EXPECT_EQ(Leaves->PageCanvas(), nullptr);
    EXPECT_EQ(Leaves->Page(0).Width(), 4961);
    EXPECT_EQ(Leaves->Page(0).Height(), 7016);
}

TEST_F(LeavesTest, TrailingEmptyPageIsDropped) {
    Create();
    Leaves->BeginDoc();
    Leaves->WriteText("one");
    Leaves->NewPage();
    Leaves->WriteText("two");
    Leaves->NewPage();
    EXPECT_EQ(Leaves->PageCount(), 3);
    Leaves->EndDoc();
    EXPECT_EQ(Leaves->PageCount(), 2);
}

TEST_F(LeavesTest, NewLineBeginsThePageSoItIsKept) {
    Create();
    Leaves->BeginDoc();
    Leaves->NewPage();
    Leaves->NewLines(0);
    Leaves->NewLines(-3);
    EXPECT_FALSE(Probe->PageBegun());
    EXPECT_EQ(Probe->YPos(), Probe->TopMargin());
    Leaves->NewLine();
    EXPECT_TRUE(Probe->PageBegun());
    EXPECT_EQ(Probe->YPos(), Probe->TopMargin() + kLine);
    Leaves->NewLines(3);
    EXPECT_EQ(Probe->YPos(), Probe->TopMargin() + 4 * kLine);
    Leaves->EndDoc();
    EXPECT_EQ(Leaves->PageCount(), 2);
}

TEST_F(LeavesTest, ALineEndingExactlyOnTheLimitBreaks) {
    Create();
    Leaves->BeginDoc();
    const int limit = Probe->PageHeight() - Probe->BottomMargin();
    Probe->SetYPosDevice(limit - kLine - 1);
    EXPECT_TRUE(Probe->LinesFit(1));
    Probe->SetYPosDevice(limit - kLine);
    EXPECT_FALSE(Probe->LinesFit(1));
    Leaves->WriteText("x");
    EXPECT_EQ(Leaves->PageCount(), 2);
    ASSERT_EQ(DrawnTexts(Leaves->PageCanvas()->Recording()).size(), 1u);
    EXPECT_EQ(DrawnTexts(Leaves->PageCanvas()->Recording())[0].Y, Probe->TopMargin());
}

TEST_F(LeavesTest, PagesFillAndBreakByThemselves) {
    Create();
    Leaves->BeginDoc();
    const int usable = Probe->PageHeight() - Probe->BottomMargin() - Probe->TopMargin();
    const int perPage = (usable - 1) / kLine;  // the last line must end above the limit
    for (int i = 0; i < 2 * perPage; ++i) Leaves->WriteText("line");
    EXPECT_EQ(Leaves->PageCount(), 2);
    Leaves->NewPage();
    Leaves->EndDoc();
    EXPECT_EQ(Leaves->PageCount(), 2);
    EXPECT_EQ(DrawnTexts(Leaves->Page(1)).size(), static_cast<size_t>(perPage));
}

TEST_F(LeavesTest, FinishedPagesHoldNoSpareRoom) {
    // Pages alternately short and long, the long ones with a second font: a
    // page shorter or longer than the one before keeps no room it does not use.
    Create();
    Leaves->BeginDoc();
    std::vector<size_t> lines;
    for (int page = 0; page < 5; ++page) {
        lines.push_back(page % 2 ? 12 : 3);
        for (size_t i = 0; i < lines.back(); ++i) Leaves->WriteText(QString(page + int(i) + 1, u'x'));
        if (page % 2) {
            Leaves->Font().SetStyle(unsigned(TFontStyle::fsBold));
            Leaves->WriteText("bold");
            Leaves->Font().SetStyle(0);
            ++lines.back();
        }
        if (page < 4) Leaves->NewPage();  // the last page is closed by EndDoc
    }
    Leaves->EndDoc();
    ASSERT_EQ(Leaves->PageCount(), 5);
    for (int p = 0; p < 5; ++p) {
        const TRecording& rec = Leaves->Page(p).Content();
        EXPECT_EQ(DrawnTexts(rec).size(), lines[size_t(p)]) << "page " << p + 1;
        EXPECT_EQ(rec.Ops.capacity(), rec.Ops.size()) << "page " << p + 1;
        EXPECT_EQ(rec.TextPool.capacity(), rec.TextPool.size()) << "page " << p + 1;
        EXPECT_EQ(rec.Fonts.capacity(), rec.Fonts.size()) << "page " << p + 1;
    }
}

TEST_F(LeavesTest, LineSpacingRounding) {
    Create();
    struct Case {
        int base;
        int oneAndHalf;
        int twice;
    };
    const Case cases[] = {{25, 38, 50}, {27, 40, 54}, {33, 50, 66}};
    for (const Case& c : cases) {
        Probe->SetBaseLineHeight(c.base);
        Leaves->SetLineSpacing(TLineSpacing::lsOneAndHalf);
        EXPECT_EQ(Probe->LineHeight(), c.oneAndHalf);
        Leaves->SetLineSpacing(TLineSpacing::lsDouble);
        EXPECT_EQ(Probe->LineHeight(), c.twice);
        Leaves->SetLineSpacing(TLineSpacing::lsSingle);
        EXPECT_EQ(Probe->LineHeight(), c.base);
    }
}

TEST_F(LeavesTest, LineHeightIsMeasuredOncePerFontAndResolution) {
    Create();
    EXPECT_EQ(Probe->LineHeight(), kLine);  // measured on a temporary canvas
    EXPECT_EQ(Leaves->PageCanvas(), nullptr);
    Leaves->Font().SetSize(24);
    EXPECT_EQ(Probe->BaseLineHeight(), 0);
    EXPECT_EQ(Probe->LineHeight(), 2 * kLine);

    // A new resolution measures again, even with the same font.
    TTestPrinterSetup s;
    s.DpiX = s.DpiY = 300;
    SetPrinter(std::make_unique<TTestPrinter>(s));
    Leaves->BeginDoc();
    EXPECT_EQ(Probe->LineHeight(), kLine);
}

TEST_F(LeavesTest, SetMarginsMovesThePositionOnlyOnAFreshPage) {
    Create();
    Leaves->BeginDoc();
    Leaves->SetMargins({20, 30, 20, 20});
    EXPECT_EQ(Probe->YPos(), Probe->MmToDeviceY(30));
    Leaves->WriteText("placed");
    const int y = Probe->YPos();
    Leaves->SetMargins({20, 50, 20, 20});
    EXPECT_EQ(Probe->YPos(), y);
    Leaves->NewPage();
    EXPECT_EQ(Probe->YPos(), Probe->MmToDeviceY(50));
}

// Margins that leave no room for a character across or a line down would put
// every character off the sheet, one a page; negative ones would put the text
// off it. They are refused, and the document goes on with the old ones.
TEST_F(LeavesTest, MarginsThatLeaveNoTextAreaAreRefused) {
    Create();  // A4: 210 x 297 mm, 4961 x 7016 px; characters 50 px, lines 150 px
    Leaves->BeginDoc();
    Leaves->SetMargins({20, 30, 20, 20});
    const QString noRoom = "Margins leave no room for text", negative = "Margins must not be negative";
    const std::pair<TRect, QString> refused[] = {
        {{111, 10, 100, 10}, noRoom},         {{105, 10, 105, 10}, noRoom},  // 1 px across
        {{100, 10, 108, 10}, noRoom},                                        // 48 px: less than a character
        {{10, 10, 300, 10}, noRoom},          {{10, 150, 10, 141}, noRoom},  // 142 px down: less than a line
        {{10, 150, 10, 148}, noRoom},         {{300, 300, 300, 300}, noRoom}, {{-10, 10, 250, 10}, negative},
        {{-500, -500, -500, -500}, negative}, {{10, 10, 10, -1}, negative},
    };
    for (const auto& [m, message] : refused) {
        try {
            Leaves->SetMargins(m);
            ADD_FAILURE() << m.Left << " " << m.Top << " " << m.Right << " " << m.Bottom;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), message) << m.Left << " " << m.Top << " " << m.Right << " " << m.Bottom;
        }
    }
    EXPECT_EQ(Probe->LeftMargin(), Probe->MmToDeviceX(20));
    EXPECT_EQ(Probe->YPos(), Probe->MmToDeviceY(30));
    Leaves->SetMargins({100, 10, 107, 10});  // 71 px: room for a character
    Leaves->SetMargins({100, 10, 100, 10});  // a 10 mm text area is room enough
    Leaves->WriteText("placed");
    Leaves->EndDoc();
    EXPECT_EQ(Leaves->PageCount(), 1);
}

// A sheet too small for the default margins: the document begins, so that
// the caller can set margins of its own; output before that is refused and
// draws nothing.
TEST_F(LeavesTest, ASheetTooSmallForTheDefaultMarginsTakesTheCallersOwn) {
    TTestPrinterSetup tiny;
    tiny.Width = 400;  // 17 mm at 600 dpi
    Create(tiny);
    Leaves->BeginDoc();
    EXPECT_EQ(Leaves->PageCount(), 1);
    for (const std::function<void()>& output : std::vector<std::function<void()>>{
             [&] { Leaves->WriteText("x"); }, [&] { Leaves->NewLine(); }, [&] { Leaves->DrawRectangle(1, 1, 5, 5); }}) {
        try {
            output();
            ADD_FAILURE() << "no room, yet written";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Margins leave no room for text");
        }
        EXPECT_FALSE(Probe->PageBegun());
        EXPECT_TRUE(Leaves->PageCanvas()->Recording().Ops.empty());
    }
    Leaves->SetMargins({2, 2, 2, 2});
    Leaves->WriteText("x");
    Leaves->EndDoc();
    ASSERT_EQ(Leaves->PageCount(), 1);
    const auto drawn = DrawnTexts(Leaves->Page(0));
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].X, Probe->MmToDeviceX(2));
    EXPECT_EQ(drawn[0].Y, Probe->MmToDeviceY(2));
}

TEST_F(LeavesTest, OutputOutsideADocumentIsRefused) {
    Create();
    auto refused = [&](const std::function<void()>& call) {
        try {
            call();
        } catch (const Exception& e) {
            return e.Message() == "No document is open: call BeginDoc first.";
        }
        return false;
    };
    EXPECT_TRUE(refused([&] { Leaves->NewPage(); }));
    EXPECT_TRUE(refused([&] { Leaves->NewLine(); }));
    EXPECT_TRUE(refused([&] { Leaves->WriteText("x"); }));
    EXPECT_TRUE(refused([&] { Leaves->WriteTextAt("x", 10); }));
    EXPECT_TRUE(refused([&] { Leaves->WriteAngledText("x", 10, 45); }));
    EXPECT_TRUE(refused([&] { Leaves->EndDoc(); }));
    Leaves->BeginDoc();
    Leaves->WriteText("x");
    Leaves->EndDoc();
    EXPECT_TRUE(refused([&] { Leaves->WriteText("after"); }));
    EXPECT_TRUE(refused([&] { Leaves->NewPage(); }));
    EXPECT_EQ(Leaves->PageCount(), 1);  // the finished document is untouched
    EXPECT_EQ(DrawnTexts(Leaves->Page(0)).size(), 1u);
}

TEST_F(LeavesTest, DefaultTabStopsUseTheNewDocumentsResolution) {
    Create();
    EXPECT_EQ(Probe->TabStops()[0], 0);  // no document yet
    Leaves->SetForceScreenResolution(true);
    Leaves->BeginDoc();  // laid out at 96 dpi
    EXPECT_EQ(Probe->TabStops()[0], 76);
    Leaves->SetForceScreenResolution(false);
    Leaves->BeginDoc();  // and now at 600 dpi
    EXPECT_EQ(Probe->TabStops()[0], 472);
    EXPECT_EQ(Probe->TabStops()[19], Probe->MmToDeviceX(400));
}

TEST_F(LeavesTest, ANewDocumentKeepsNoFooterReserve) {
    Create();
    Leaves->BeginDoc();
    Probe->SetFooterReserve(600, 37);  // as a footer of the previous document left it
    Leaves->BeginDoc();
    EXPECT_EQ(Probe->FooterHeight(), 0);
    EXPECT_TRUE(Probe->LinesFit((Probe->PageHeight() - 2 * Probe->TopMargin() - 1) / kLine));
}

TEST_F(LeavesTest, BeginDocDiscardsThePreviousDocument) {
    Create();
    Leaves->BeginDoc();
    Leaves->WriteText("old");
    Leaves->NewPage();
    Leaves->WriteText("old");
    Leaves->BeginDoc();
    EXPECT_EQ(Leaves->PageCount(), 1);
    EXPECT_TRUE(DrawnTexts(Leaves->PageCanvas()->Recording()).empty());
}

TEST_F(LeavesTest, EndDocPlacesAnOpenGroupOnItsPage) {
    Create();
    Leaves->BeginDoc();
    Leaves->WriteText("before the group");
    const int groupTop = Probe->YPos();
    Leaves->BeginGroup();
    Leaves->WriteText("inside the group");
    Leaves->EndDoc();
    const auto texts = DrawnTexts(Leaves->Page(0));
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].Text, "inside the group");
    EXPECT_EQ(texts[1].Y, groupTop);
}
