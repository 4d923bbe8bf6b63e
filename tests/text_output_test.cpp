// SPDX-License-Identifier: MIT
// Positioned text, right-aligned and centred paragraphs, page-number
// substitution on the way to the page, and horizontal rules.
#include "TestSupport.h"
#include "base/Rounding.h"

using namespace leaves;

namespace {
// A 254 dpi printer: one millimetre is ten pixels. Courier New 12 pt has an
// em of MulDiv(12, 254, 72) = 42 px, so characters advance 21 px.
constexpr int kEm254 = 42;
constexpr int kAdvance254 = kEm254 / 2;
// With an em of 42, both quarters round down to 10, so a line is 52 + 10 = 62 px. Rounding once
// over the whole sum would give 63.
constexpr int kLineHeight254 = (kEm254 + kEm254 / 4) + kEm254 / 4;  // Height + InternalLeading
}  // namespace

TEST_F(LeavesTest, PageNumberIsSubstitutedOnceOnTheLineAndAgainAtAPosition) {
    Create();
    Leaves->BeginDoc();
    // BeginDoc opens page 1, so four more pages make this page 5.
    for (int i = 0; i < 4; ++i) Leaves->NewPage();
    Leaves->WriteText("Page <<PAGENUMBER>>");
    Leaves->WriteText("Page <<pagenumber>> of <<pagenumber>>");
    // A position in the style word sends the line through WriteTextAt, which
    // substitutes the next token as well.
    Probe->WriteLineItem("Page <<PageNumber>> of <<pagenumber>>", (30 << 16) | 12);
    const auto drawn = DrawnTexts(Leaves->PageCanvas()->Recording());
    EXPECT_EQ(TextsOf(drawn), (QStringList{"Page 5", "Page 5 of <<pagenumber>>", "Page 5 of 5"}));
    ASSERT_EQ(drawn.size(), 3u);
    // The 30 in the high half of the style word comes out as a position in millimetres.
    EXPECT_EQ(drawn[2].X, Probe->MmToDeviceX(30));
    Leaves->EndDoc();
    EXPECT_EQ(Leaves->PageCount(), 5);
    // Page() counts from zero, so 4 is the fifth page. Its text can still be read after EndDoc.
    EXPECT_EQ(TextsOf(DrawnTexts(Leaves->Page(4))).value(0), "Page 5");
}

TEST_F(LeavesTest, PageNumberIsFoundOnEachLineWhereverTheLineEndsFall) {
    // A line end and a '<' in the same eight units or in different ones:
    // each line is searched for its own token, whatever the line before held.
    Create();
    // The padding moves the first line end from index 1 to index 18, across more than two blocks
    // of eight units, and "\r\n" pushes the token one unit further than the other line ends do.
    for (int pad = 0; pad <= 17; ++pad) {
        const QString x(pad, u'x');
        for (const char* end : {"\n", "\r\n", "\r"}) {
            SCOPED_TRACE(pad);
            const QString e = QString::fromLatin1(end);
            // Each pass begins a new document on the same object, so the expected number is 1
            // every time.
            Leaves->BeginDoc();
            // The third line has a '<' that opens no token. It must stay as written and must not
            // keep the token on the next line from being found.
            Leaves->WriteText(x + "a" + e + "<<pagenumber>>" + e + x + "<b" + e + "<<PageNumber>>" + x);
            EXPECT_EQ(TextsOf(OpenPageTexts(*Leaves)), (QStringList{x + "a", "1", x + "<b", "1" + x}));
        }
    }
}

TEST_F(LeavesTest, WriteTextAtSubstitutesTheFirstTokenOnly) {
    Create();
    Leaves->BeginDoc();
    Leaves->NewPage();
    Leaves->NewPage();
    // A direct call replaces one token. WriteLineItem with a position gets two replaced because
    // the line has already been through one substitution when it arrives here.
    Leaves->WriteTextAt("Page <<PageNumber>> of <<pagenumber>>", 20);
    EXPECT_EQ(TextsOf(DrawnTexts(Leaves->PageCanvas()->Recording())), QStringList{"Page 3 of <<pagenumber>>"});
}

TEST_F(LeavesTest, WriteTextAtAlignsOnThePositionAndKeepsTheLine) {
    // An even and an odd width show which way the halving rounds: 201 / 2 = 100 puts the centred
    // text at 899, where rounding up would give 898.
    Engine.SetAdvance(U'W', 200);
    Engine.SetAdvance(U'V', 201);
    Create(At254Dpi());
    Leaves->BeginDoc();
    const int x = 1000;  // 100 mm at 254 dpi
    ASSERT_EQ(Probe->MmToDeviceX(100), x);
    struct Case {
        TTextAlign align;
        const char* text;
        int width;
        int expectedX;
    };
    const Case cases[] = {
        {TTextAlign::taLeft, "W", 200, x},
        {TTextAlign::taJustified, "W", 200, x},
        {TTextAlign::taRight, "W", 200, x - 200 - 1},       // 799
        {TTextAlign::taCenter, "W", 200, x - 200 / 2 - 1},  // 899
        {TTextAlign::taRight, "V", 201, x - 201 - 1},       // 798
        {TTextAlign::taCenter, "V", 201, x - 201 / 2 - 1},  // 899: half the width rounded down
    };
    for (const Case& c : cases) {
        Leaves->SetTextAlign(c.align);
        const int y = Probe->YPos();
        Leaves->WriteTextAt(c.text, 100);
        // The page's recording grows with each pass, so the text just written is the last one. All
        // six cases land on the same line, since WriteTextAt leaves YPos alone.
        const auto drawn = DrawnTexts(Leaves->PageCanvas()->Recording());
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(drawn.back().Width, c.width);
        EXPECT_EQ(drawn.back().X, c.expectedX) << static_cast<int>(c.align) << " " << c.text;
        EXPECT_EQ(drawn.back().Y, y);
        EXPECT_EQ(Probe->YPos(), y);
    }
}

TEST_F(LeavesTest, EmptyWriteTextAtDoesNotBeginThePage) {
    Create();
    // The page count also selects the other expectations: 2 means the second page was begun and
    // holds one text, 1 means neither.
    for (const auto& [text, pages] : {std::pair{"", 1}, std::pair{"x", 2}}) {
        Leaves->BeginDoc();
        Leaves->WriteText("first page");
        Leaves->NewPage();
        Leaves->WriteTextAt(text, 50);
        EXPECT_EQ(Probe->PageBegun(), pages == 2) << text;
        // The recording is that of the current page, so "first page" is not counted here.
        EXPECT_EQ(DrawnTexts(Leaves->PageCanvas()->Recording()).size(), pages == 2 ? 1u : 0u) << text;
        Leaves->EndDoc();
        EXPECT_EQ(Leaves->PageCount(), pages) << text;  // an untouched last page is dropped
    }
}

TEST_F(LeavesTest, RightAndCentredLinesAlignInTheTextArea) {
    Engine.SetAdvance(U'W', 301);
    Create(At254Dpi());
    Leaves->BeginDoc();
    Leaves->SetMargins({10, 10, 100, 10});
    // Both edges are measured from the left edge of a page 2100 px wide, which leaves a text area
    // of 1000 px.
    const int left = 100, right = 2100 - 1000;  // 10 mm and 100 mm margins at ten pixels a millimetre
    const int w = 301;
    struct Case {
        TTextAlign align;
        int expectedX;
    };
    const Case cases[] = {
        {TTextAlign::taRight, right - w - 1},                   // 798
        {TTextAlign::taCenter, (right - left - w) / 2 + left},  // 449: the free room halved, rounded down
    };
    for (const Case& c : cases) {
        Leaves->SetTextAlign(c.align);
        // Unlike WriteTextAt, WriteText moves down a line, so the position is read again for each
        // case.
        const int y = Probe->YPos();
        Leaves->WriteText("W");
        const auto drawn = DrawnTexts(Leaves->PageCanvas()->Recording());
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(drawn.back().X, c.expectedX) << static_cast<int>(c.align);
        EXPECT_EQ(drawn.back().Y, y);
        EXPECT_EQ(Probe->YPos(), y + kLineHeight254);
    }
}

TEST_F(LeavesTest, AlignedLineExpandsTabsToFourSpaces) {
    Create();
    Leaves->BeginDoc();
    Leaves->SetTextAlign(TTextAlign::taCenter);
    // A tab becomes four blanks whatever its column. It does not advance to a tab stop.
    Leaves->WriteText("a\tb");
    EXPECT_EQ(TextsOf(DrawnTexts(Leaves->PageCanvas()->Recording())), QStringList{"a    b"});
}

TEST_F(LeavesTest, AlignedParagraphWrapsAndAlignsEveryLine) {
    Create(At254Dpi());
    const int left = 100, right = 1100;  // a 1000 px text area: 47 characters of 21 px
    const QString word = "abcdefghi";
    const QString paragraph = (word + ' ').repeated(10);
    // Four words with their blanks are 39 characters, or 819 px. A fifth would make 49 characters,
    // 1029 px, which is too wide, so ten words break as 4, 4 and 2. The blank at each break and at
    // the paragraph's end is not drawn.
    const QString four = QStringList(4, word).join(' ');
    const QStringList lines{four, four, QStringList(2, word).join(' ')};
    for (TTextAlign align : {TTextAlign::taRight, TTextAlign::taCenter}) {
        Leaves->BeginDoc();
        Leaves->SetMargins({10, 10, 100, 10});
        Leaves->SetTextAlign(align);
        const int top = Probe->YPos();
        Leaves->WriteText(paragraph);
        const auto drawn = DrawnTexts(Leaves->PageCanvas()->Recording());
        EXPECT_EQ(TextsOf(drawn), lines);
        for (size_t i = 0; i < drawn.size(); ++i) {
            const int w = static_cast<int>(drawn[i].Text.size()) * kAdvance254;
            // A full line of 819 px starts at 1100 - 819 - 1 = 280 when right-aligned and at 181 /
            // 2 + 100 = 190 when centred. The last line, 399 px wide, starts at 700 or 400.
            const int x = align == TTextAlign::taRight ? right - w - 1 : (right - left - w) / 2 + left;
            EXPECT_EQ(drawn[i].X, x) << "line " << i;
            EXPECT_EQ(drawn[i].Y, top + static_cast<int>(i) * kLineHeight254) << "line " << i;
        }
        EXPECT_EQ(Probe->YPos(), top + 3 * kLineHeight254);
    }
}

TEST_F(LeavesTest, RuleWidthAndPositionFollowFontSizeAndWeight) {
    Create();
    const int lineUnit = 6;  // a quarter millimetre at 600 dpi
    ASSERT_EQ(Probe->LineUnit(), lineUnit);
    struct Case {
        int size;
        bool bold;
        int pen;
    };
    const Case cases[] = {
        {12, true, 9 + 1},  // MulDiv(6, 12, 8) = 9, one more for bold: rules at -5, and -10 / +10
        {12, false, 9},
        {10, false, 8},  // 7.5 rounds up
        {8, false, 6},
    };
    for (const Case& c : cases) {
        Leaves->BeginDoc();
        Leaves->Font().SetSize(c.size);
        Leaves->Font().SetStyle(c.bold ? static_cast<unsigned>(TFontStyle::fsBold) : 0u);
        // Checks the table against the formula first, so a wrong entry is not mistaken for a wrong
        // rule.
        ASSERT_EQ(MulDiv(lineUnit, c.size, 8) + (c.bold ? 1 : 0), c.pen);
        const int em = MulDiv(c.size, 600, 72);
        const int lineHeight = (em + em / 4) + em / 4;
        const int yPos = 1000;
        // DrawRule does not move the position, so the single and the double rule share one middle.
        // At 12 pt the line is 150 px high and the middle is 1075; in bold the rules are at 1070,
        // and at 1065 and 1085.
        Probe->SetYPosDevice(yPos);
        Probe->DrawRule(300, 900, false);
        Probe->DrawRule(300, 900, true);
        const auto lines = DrawnLines(Leaves->PageCanvas()->Recording());
        ASSERT_EQ(lines.size(), 3u) << c.size;
        const int middle = lineHeight / 2 + yPos;
        const int singleY = middle - c.pen / 2;
        const int doubleY = middle - c.pen;
        // The two strokes of a double rule are two pen widths apart, which leaves a gap of one pen
        // width between them.
        const int expectedY[] = {singleY, doubleY, doubleY + 2 * c.pen};
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(lines[i].X1, 300);
            EXPECT_EQ(lines[i].X2, 900);
            EXPECT_EQ(lines[i].Y1, expectedY[i]) << c.size << (c.bold ? " bold" : "") << " rule " << i;
            EXPECT_EQ(lines[i].Y2, expectedY[i]);
            EXPECT_EQ(lines[i].Pen.Width, c.pen) << c.size << (c.bold ? " bold" : "");
        }
        Leaves->EndDoc();
    }
}

TEST_F(LeavesTest, RuleEntriesOfAStyleWordDrawARuleAcrossTheTextArea) {
    Create();
    Leaves->BeginDoc();
    const int line = Probe->LineHeight();
    const int pen = MulDiv(Probe->LineUnit(), 12, 8);
    const int y0 = Probe->YPos();
    // The rule bit takes precedence over the text, which is not drawn.
    Probe->WriteLineItem("ignored text", 0x8000 | 12);  // single
    Probe->WriteLineItem("", 0x4000 | 12);              // double
    const auto lines = DrawnLines(Leaves->PageCanvas()->Recording());
    ASSERT_EQ(lines.size(), 3u);
    int left, right;
    Probe->GetTextArea(left, right);
    EXPECT_EQ(lines[0].X1, left);
    EXPECT_EQ(lines[0].X2, right);
    EXPECT_EQ(lines[0].Y1, y0 + line / 2 - pen / 2);
    EXPECT_EQ(lines[1].Y1, y0 + line + line / 2 - pen);
    EXPECT_EQ(lines[2].Y1, lines[1].Y1 + 2 * pen);
    EXPECT_TRUE(DrawnTexts(Leaves->PageCanvas()->Recording()).empty());
    // Each rule entry takes up one full line, as a line of text would.
    EXPECT_EQ(Probe->YPos(), y0 + 2 * line);
}

TEST_F(LeavesTest, AFontThatCannotMeasureRaisesTheFitError) {
    Engine.SetFailing(true);
    Create();
    Leaves->BeginDoc();
    // BeginDoc stays outside the try block: a failing engine must not stop the document from
    // opening, only the text from being fitted.
    try {
        Leaves->WriteText("some words to wrap");
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "GetTextExtentExPointA WinApi error in TLeaves");
    }
    Leaves->EndDoc();  // the document can still be finished
    EXPECT_EQ(Leaves->PageCount(), 1);
}

TEST_F(LeavesTest, AngledTextTurnsTheFontForOneOutputOnly) {
    Create();
    Leaves->BeginDoc();
    // This line makes the angled text the second output and moves it off the top of the page.
    Leaves->WriteText("<<pagenumber>>");
    const int y = Probe->YPos();
    Leaves->WriteAngledText("Turned <<pagenumber>>", 50, 30);
    Leaves->WriteTextAt("Upright", 50);
    const TRecording& rec = Leaves->PageCanvas()->Recording();
    const auto texts = DrawnTexts(rec);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1].Text, "Turned <<pagenumber>>");  // no substitution
    EXPECT_EQ(texts[1].X, Probe->MmToDeviceX(50));
    EXPECT_EQ(texts[1].Y, y);
    EXPECT_EQ(Probe->YPos(), y);
    // Finds the font the i-th text was recorded with. The counter goes up only for text
    // operations, because && skips it for the others.
    const auto fontOf = [&](size_t i) {
        size_t n = 0;
        for (const TDrawOp& op : rec.Ops)
            if (const auto* t = std::get_if<TTextOp>(&op); t && n++ == i) return rec.Fonts[t->FontIndex].Font;
        return TLogFont{};
    };
    // Escapement is in tenths of a degree, so 30 degrees is 300.
    EXPECT_EQ(fontOf(1).Escapement, 300);
    EXPECT_EQ(fontOf(1).Orientation, 300);
    EXPECT_EQ(fontOf(1).OutPrecision, 7);
    // The next text is upright again in the same face, so the turn did not stay in the canvas
    // font.
    EXPECT_EQ(fontOf(2).Escapement, 0);
    EXPECT_EQ(fontOf(2).FaceName, fontOf(1).FaceName);
}
