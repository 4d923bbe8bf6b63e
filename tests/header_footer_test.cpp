// SPDX-License-Identifier: MIT
// Page header and footer: where they are drawn, what they reserve, the body
// style around them, their events and page numbers.
#include "TestSupport.h"
#include <optional>

using namespace leaves;

namespace {
// Test font at 600 dpi: Courier New 12 pt has em 100 px, characters advance
// 50 px, and the single-spaced line height H is 150.
constexpr int kLine = 150;
constexpr int kAdvance = 50;

// Gives the first text that matches exactly, or nullopt when none does. The result is a copy, so
// it stays valid when the caller passes a temporary list, as the footer test does.
std::optional<TDrawnText> Find(const std::vector<TDrawnText>& drawn, const QString& text) {
    for (const TDrawnText& t : drawn)
        if (t.Text == text) return t;
    return std::nullopt;
}
}  // namespace

// The half-line gap follows the last header entry, and the body is placed below it. Two entries of
// 150 px put the body 2 * 150 + 75 = 375 px below the top margin, in the double-spaced pass too.
TEST_F(LeavesTest, HeaderPushesTheBodyDownByItsHeightAndHalfALine) {
    Create();
    Leaves->BeginDoc();
    Leaves->WriteText("body");  // no header: the body starts at the top margin
    EXPECT_EQ(OpenPageTexts(*Leaves)[0].Y, Probe->TopMargin());

    // The header is single-spaced whatever the body's spacing.
    for (TLineSpacing spacing : {TLineSpacing::lsSingle, TLineSpacing::lsDouble}) {
        Leaves->BeginDoc();
        Leaves->SetLineSpacing(spacing);
        Leaves->SetTextAlign(TTextAlign::taRight);
        Leaves->AddHeaderText("Title");
        Leaves->AddHeaderText("Subtitle");
        Leaves->SetTextAlign(TTextAlign::taLeft);
        Leaves->WriteText("body");
        const auto drawn = OpenPageTexts(*Leaves);
        ASSERT_EQ(TextsOf(drawn), QStringList({"Title", "Subtitle", "body"}));
        const int top = Probe->TopMargin();
        EXPECT_EQ(drawn[0].Y, top);
        EXPECT_EQ(drawn[0].X,
                  Probe->PageWidth() - Probe->RightMargin() - 5 * kAdvance - 1);  // the entry's own alignment
        EXPECT_EQ(drawn[1].Y, top + kLine);
        EXPECT_EQ(drawn[2].Y, top + 2 * kLine + kLine / 2);
        EXPECT_EQ(drawn[2].X, Probe->LeftMargin());  // the body's alignment is back
    }
}

// A double-spaced footer keeps more room than it fills: it starts 600 px above the bottom margin,
// draws two lines of 150 and ends 300 px above that margin. A single-spaced one ends exactly on
// it.
TEST_F(LeavesTest, FooterOfARuleAndATextSitsOnTheBottomMargin) {
    // The reservation counts spaced lines; the footer is drawn single-spaced.
    struct Case {
        TLineSpacing spacing;
        int reservedLines;
    };
    for (const Case c : {Case{TLineSpacing::lsSingle, 2}, Case{TLineSpacing::lsDouble, 4}}) {
        Create();
        Leaves->BeginDoc();
        Leaves->SetLineSpacing(c.spacing);
        Leaves->AddFooterLine(false);
        Leaves->AddFooterText("Footer");
        // The quarter-line gap is added once for the whole footer, not per entry: 150 / 4 = 37 in
        // integers, so 337 px for single and 637 px for double spacing.
        EXPECT_EQ(Probe->FooterHeight(), kLine / 4 + c.reservedLines * kLine);
        Leaves->WriteText("body");
        Leaves->EndDoc();

        const int start = Probe->PageHeight() - Probe->BottomMargin() - c.reservedLines * kLine;
        const auto lines = DrawnLines(Leaves->Page(0).Content());
        ASSERT_EQ(lines.size(), 1u);
        const int pen = 9;  // MulDiv(6, 12, 8)
        EXPECT_EQ(lines[0].Y1, start + kLine / 2 - pen / 2);
        const auto footer = Find(DrawnTexts(Leaves->Page(0)), "Footer");
        ASSERT_TRUE(footer);
        EXPECT_EQ(footer->Y, start + kLine);
        EXPECT_EQ(Probe->YPos(), start + 2 * kLine);  // where the footer ended
    }
}

// The limit is strict: a line ending one pixel above it fits, a line ending exactly on it does
// not. The reserve is in force once the entry is added, before any footer is drawn.
TEST_F(LeavesTest, FooterReserveLimitsTheBody) {
    Create();
    Leaves->BeginDoc();
    Leaves->AddFooterText("Footer");
    const int limit = Probe->PageHeight() - Probe->BottomMargin() - Probe->FooterHeight();
    Probe->SetYPosDevice(limit - kLine - 1);
    EXPECT_TRUE(Probe->LinesFit(1));
    Probe->SetYPosDevice(limit - kLine);
    EXPECT_FALSE(Probe->LinesFit(1));
}

// ClearFooter must forget the gap as well as the lines: a gap kept from the 12 pt entries would be
// 37 px and give 337 instead of 75 + 300 = 375.
TEST_F(LeavesTest, ClearFooterStartsTheReserveAfresh) {
    Create();
    Leaves->BeginDoc();
    Leaves->AddFooterText("one");
    Leaves->AddFooterText("two");
    Leaves->ClearFooter();
    EXPECT_EQ(Probe->FooterHeight(), 0);
    Leaves->Font().SetSize(24);  // a line of 300, a gap of 75
    Leaves->AddFooterText("three");
    EXPECT_EQ(Probe->FooterHeight(), 2 * kLine / 4 + 2 * kLine);
}

// The positioned entry draws at the top without moving on, so Zero shares its line. The empty
// entry uses up a line without drawing, which puts Last 300 px down and the body at 3 * 150 + 75 =
// 525 px.
TEST_F(LeavesTest, PositionedHeaderEntries) {
    Create();
    Leaves->BeginDoc();
    Leaves->AddHeaderTextAt("Page <<pagenumber>>", 150);
    Leaves->AddHeaderTextAt("Zero", 0);  // an ordinary line
    Leaves->AddHeaderTextAt("", 150);    // an empty line
    Leaves->AddHeaderText("Last");
    Leaves->WriteText("one");
    Leaves->NewPage();
    Leaves->WriteText("two");
    const auto drawn = OpenPageTexts(*Leaves);
    ASSERT_EQ(TextsOf(drawn), QStringList({"Page 2", "Zero", "Last", "two"}));
    const int top = Probe->TopMargin();
    EXPECT_EQ(drawn[0].X, Probe->MmToDeviceX(150));
    EXPECT_EQ(drawn[0].Y, top);
    EXPECT_EQ(drawn[1].X, Probe->LeftMargin());
    EXPECT_EQ(drawn[1].Y, top);  // the positioned entry did not advance
    EXPECT_EQ(drawn[2].Y, top + 2 * kLine);
    EXPECT_EQ(drawn[3].Y, top + 3 * kLine + kLine / 2);
}

// An entry keeps the font and margins in force when it was added, so changing them afterwards
// affects only the body. Drawing the header must put the body's style back before the text is
// placed.
TEST_F(LeavesTest, EntriesKeepTheirStyleAndTheBodyGetsItsOwnBack) {
    Create();
    Leaves->BeginDoc();
    Leaves->Font().SetSize(24);
    Leaves->Font().SetStyle(TFontStyles(TFontStyle::fsBold));
    Leaves->SetMargins({30, 10, 30, 10});
    Leaves->AddHeaderText("Big");
    Leaves->Font().SetSize(12);
    Leaves->Font().SetStyle(TFontStyles(TFontStyle::fsStrikeOut) | TFontStyles(TFontStyle::fsItalic));
    Leaves->SetMargins({10, 10, 10, 10});
    Leaves->WriteText("body");
    const auto drawn = OpenPageTexts(*Leaves);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].X, Probe->MmToDeviceX(30));
    EXPECT_EQ(drawn[1].X, Probe->MmToDeviceX(10));
    EXPECT_EQ(drawn[1].Y, Probe->TopMargin() + 2 * kLine + kLine);  // a 24 pt line, half a 24 pt line
    EXPECT_EQ(Leaves->Font().Size(), 12);
    // Back through the style word: italic stays, strike-out is lost.
    EXPECT_EQ(Leaves->Font().Style(), TFontStyles(TFontStyle::fsItalic));
}

TEST_F(LeavesTest, HeaderAndFooterEventsSeeThePositionsAroundTheEntries) {
    Create();
    Leaves->BeginDoc();
    std::vector<std::pair<const char*, int>> seen;
    auto note = [&](const char* what) { return [&, what](TLeaves*) { seen.push_back({what, Probe->YPos()}); }; };
    Leaves->SetOnStartPageHeader(note("start header"));
    Leaves->SetOnEndPageHeader(note("end header"));
    Leaves->SetOnStartPageFooter(note("start footer"));
    Leaves->SetOnEndPageFooter(note("end footer"));
    Leaves->WriteText("no entries, no events");
    Leaves->NewPage();
    EXPECT_TRUE(seen.empty());

    Leaves->AddHeaderText("h1");
    Leaves->AddHeaderText("h2");
    Leaves->AddFooterText("f");
    Leaves->WriteText("body");
    Leaves->EndDoc();
    const int top = Probe->TopMargin();
    const int footerTop = Probe->PageHeight() - Probe->BottomMargin() - kLine;
    const std::vector<std::pair<const char*, int>> expected = {{"start header", top},
                                                               {"end header", top + 2 * kLine},
                                                               {"start footer", footerTop},
                                                               {"end footer", footerTop + kLine}};
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_STREQ(seen[i].first, expected[i].first);
        EXPECT_EQ(seen[i].second, expected[i].second) << seen[i].first;
    }
}

// The placeholder is accepted in both spellings used here. The footer is drawn as its page closes,
// so it must still show that page's number and not the next one's.
TEST_F(LeavesTest, HeaderAndFooterShowTheirOwnPageNumber) {
    Create();
    Leaves->BeginDoc();
    Leaves->AddHeaderText("Head <<pagenumber>>");
    Leaves->AddFooterText("Foot <<PageNumber>>");
    for (int page = 1; page <= 10; ++page) {
        Leaves->WriteText("body");
        if (page < 10) Leaves->NewPage();
    }
    Leaves->EndDoc();
    ASSERT_EQ(Leaves->PageCount(), 10);
    for (int page : {1, 2, 10}) {
        const QStringList texts = TextsOf(DrawnTexts(Leaves->Page(page - 1)));
        EXPECT_EQ(texts, QStringList({"Head " + QString::number(page), "body", "Foot " + QString::number(page)}));
    }
}

// --- Mended faults -------------------------------------------------------------

TEST_F(LeavesTest, FooterOnAnEmptyPageNeitherBeginsItNorDrawsItsHeader) {
    Create();
    Leaves->BeginDoc();
    Leaves->AddHeaderText("Head");
    Leaves->AddFooterText("Foot");
    Leaves->WriteText("one");
    Leaves->NewPage();
    Leaves->NewPage();  // page 2 stays empty
    Leaves->WriteText("three");
    Leaves->NewPage();  // and so does the trailing page 4
    Leaves->EndDoc();
    // Four pages were opened. The trailing empty one is dropped at the end, while the empty page
    // 2, with a page after it, stays.
    ASSERT_EQ(Leaves->PageCount(), 3);
    // Drawing the footer does not count as beginning the page, so no header comes with it.
    EXPECT_EQ(TextsOf(DrawnTexts(Leaves->Page(1))), QStringList({"Foot"}));
    EXPECT_EQ(TextsOf(DrawnTexts(Leaves->Page(2))), QStringList({"Head", "three", "Foot"}));
    EXPECT_EQ(Leaves->Font().Size(), 12);
}

TEST_F(LeavesTest, AnEntryThatRaisesStillRestoresTheBodyStyle) {
    Create();
    Leaves->BeginDoc();
    Leaves->SetMargins({40, 10, 40, 10});
    Leaves->Font().SetName("Broken");  // its face is made only when the entry is drawn
    Leaves->Font().SetSize(30);
    Leaves->SetTextAlign(TTextAlign::taCenter);
    Leaves->AddHeaderText("cannot be measured");
    Leaves->Font().SetName("Courier New");
    Leaves->Font().SetSize(12);
    Leaves->SetTextAlign(TTextAlign::taLeft);
    Leaves->SetMargins({10, 10, 10, 10});
    Probe->LineHeight();      // the body's face exists
    Engine.SetFailing(true);  // the entry's, made while drawing, cannot measure
    EXPECT_THROW(Leaves->WriteText("body"), Exception);
    Engine.SetFailing(false);
    EXPECT_EQ(Leaves->Font().Name(), "Courier New");
    EXPECT_EQ(Leaves->Font().Size(), 12);
    EXPECT_EQ(Leaves->TextAlign(), TTextAlign::taLeft);
    EXPECT_EQ(Probe->LeftMargin(), Probe->MmToDeviceX(10));
    EXPECT_EQ(Probe->RightMargin(), Probe->MmToDeviceX(10));
    Leaves->ClearHeader();
    Leaves->WriteText("body");  // the page has begun: the body is written in its own style
    const auto drawn = OpenPageTexts(*Leaves);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].X, Probe->MmToDeviceX(10));
}

// A header and footer that leave no line between them would print over each
// other and over the body: the page does not begin, and nothing of the
// header stays on it or in the word list. The margins leave 6544 px; the
// header takes 150 px a line and half a line more, the footer 150 px a line
// and a quarter line more: with 41 lines one body line still fits.
TEST_F(LeavesTest, HeaderAndFooterThatLeaveNoLineAreRefusedWhenThePageBegins) {
    struct Case {
        int headerLines, footerLines;
        bool refused;
    };
    for (const Case c : {Case{0, 60, true}, Case{45, 0, true}, Case{21, 21, true}, Case{20, 21, false}}) {
        SCOPED_TRACE(testing::Message() << c.headerLines << " + " << c.footerLines);
        Create();
        TStringList dictionary, unknown;
        Leaves->SetDictionary(&dictionary);
        Leaves->SetUnknownWords(&unknown);
        Leaves->BeginDoc();
        for (int i = 0; i < c.headerLines; ++i) Leaves->AddHeaderText("head");
        for (int i = 0; i < c.footerLines; ++i) Leaves->AddFooterText("foot");
        if (c.refused) {
            try {
                Leaves->WriteText("body");
                ADD_FAILURE() << "no room, yet written";
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), "Header and footer leave no room for text");
            }
            EXPECT_FALSE(Probe->PageBegun());
            EXPECT_EQ(Probe->YPos(), Probe->TopMargin());
            EXPECT_TRUE(Leaves->PageCanvas()->Recording().Ops.empty());
            EXPECT_EQ(unknown.Count(), 0);
            Leaves->ClearHeader();
            Leaves->ClearFooter();
        }
        Leaves->WriteText("body");  // room made: the page begins as any other
        Leaves->EndDoc();
        ASSERT_EQ(Leaves->PageCount(), 1);
        const auto body = Find(DrawnTexts(Leaves->Page(0)), "body");
        ASSERT_TRUE(body);
        EXPECT_LT(body->Y + kLine, Probe->PageHeight() - Probe->BottomMargin() - Probe->FooterHeight());
        EXPECT_EQ(unknown.ToStringList().count("head"), c.refused ? 0 : c.headerLines);
    }
}

TEST_F(LeavesTest, HandlerOutputOnANewPageBeginsIt) {
    Create();
    Leaves->BeginDoc();
    Leaves->AddHeaderText("Head");
    Leaves->SetOnNewPage([](TLeaves* l, int page) {
        if (page > 1) l->WriteTextAt("DRAFT", 150);
    });
    Leaves->WriteText("one");
    Leaves->NewPage();
    Leaves->EndDoc();
    ASSERT_EQ(Leaves->PageCount(), 2);                                                // the stamped page is kept
    EXPECT_EQ(TextsOf(DrawnTexts(Leaves->Page(1))), QStringList({"Head", "DRAFT"}));  // header once, then the stamp
}

TEST_F(LeavesTest, NewLineTakesTheLineHeightAfterTheHeader) {
    Create();
    Leaves->BeginDoc();
    Leaves->AddHeaderText("Head");
    Leaves->SetOnEndPageHeader([](TLeaves* l) { l->SetLineSpacing(TLineSpacing::lsDouble); });
    Leaves->NewLine();
    EXPECT_EQ(Probe->YPos(), Probe->TopMargin() + kLine + kLine / 2 + 2 * kLine);
    Leaves->NewPage();
    Leaves->NewLines(2);
    EXPECT_EQ(Probe->YPos(), Probe->TopMargin() + kLine + kLine / 2 + 4 * kLine);
}

TEST_F(LeavesTest, TextThatFitsNothingAfterATabStopOrANarrowedLineMovesOnWhole) {
    // A 4961 px page with 236 px margins: the text area ends at 4725. A stop
    // 48 px left of it leaves room for no character (50 px).
    Create();
    Leaves->BeginDoc();
    Leaves->SetTabstops({10, 198});
    ASSERT_EQ(Probe->PageWidth() - Probe->RightMargin() - Probe->TabStops()[1], 48);
    const int top = Probe->YPos();
    Leaves->WriteText("a\tHello");
    auto drawn = OpenPageTexts(*Leaves);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1].Text.trimmed(), "Hello");
    EXPECT_EQ(drawn[1].X, Probe->LeftMargin());
    EXPECT_EQ(drawn[1].Y, top + kLine);

    Leaves->BeginDoc();
    Leaves->SetHangIndent(-195);  // wider than the 190 mm text area
    Leaves->WriteText("Hello world");
    drawn = OpenPageTexts(*Leaves);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].Text, "Hello world");
    EXPECT_EQ(drawn[0].X, Probe->LeftMargin());
    EXPECT_EQ(drawn[0].Y, Probe->TopMargin() + kLine);

    Leaves->BeginDoc();
    Engine.SetAdvance(U'H', 80);
    Engine.SetAdvance(U'i', 80);
    Leaves->Font().SetSize(13);              // a new face, 54 px a character, these two 80
    Leaves->SetMargins({100, 10, 107, 10});  // 71 px: narrower than these characters
    Leaves->WriteText("Hi");                 // still written, one character a line
    EXPECT_EQ(TextsOf(OpenPageTexts(*Leaves)), QStringList({"H", "i"}));
}
