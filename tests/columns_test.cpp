// SPDX-License-Identifier: MIT
// Columned rows: column definitions, placement and clipping of the cells,
// negative amounts in parentheses, heading rows repeated on each page, and
// rules under the currency columns.
#include "TestSupport.h"

using namespace leaves;

namespace {
// A 254 dpi printer: one millimetre is ten pixels. Courier New 12 pt has an em
// of 42 px, so characters advance 21 px and a line is 52 + 10 = 62 px.
constexpr int kAdvance = 21;
constexpr int kLine = 62;
constexpr int kUsableBottom = 2970 - 100;  // sheet height less the 10 mm bottom margin

QStringList TextsOf(const std::vector<TDrawnCell>& cells) {
    QStringList out;
    for (const TDrawnCell& c : cells) out << c.Text;
    return out;
}

class ColumnsTest : public LeavesTest {
protected:
    // Left 20-60 mm, right 60-100 mm, currency 100-140 mm.
    void CreateLedger() {
        Create(At254Dpi());
        Leaves->BeginDoc();
        EXPECT_EQ(Leaves->AddColumn(20, 60, TColumnKind::ckLeft), 0);
        EXPECT_EQ(Leaves->AddColumn(60, 100, TColumnKind::ckRight), 1);
        EXPECT_EQ(Leaves->AddColumn(100, 140, TColumnKind::ckCurrency), 2);
    }
    std::vector<TDrawnCell> Cells() const { return DrawnCells(Leaves->PageCanvas()->Recording()); }
    std::vector<TDrawnCell> CellsOfPage(int index) const { return DrawnCells(Leaves->Page(index).Content()); }
    // Writes single-cell rows until a page break has happened.
    void WriteUntilNewPage() {
        const int pages = Leaves->PageCount();
        while (Leaves->PageCount() == pages) Leaves->WriteColumns({"row"});
    }
};

TEST_F(ColumnsTest, ColumnsMayMeetButNotOverlapInDevicePixels) {
    TTestPrinterSetup s = At254Dpi();
    s.DpiX = 12;  // 9 mm is 4 px, 10 mm and 11 mm are both 5 px
    Create(s);
    Leaves->BeginDoc();
    EXPECT_EQ(Leaves->AddColumn(0, 11, TColumnKind::ckLeft), 0);
    try {
        Leaves->AddColumn(9, 20, TColumnKind::ckLeft);
        ADD_FAILURE() << "a column one pixel into the previous one was accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Columns overlap!");
    }
    EXPECT_EQ(Leaves->AddColumn(10, 20, TColumnKind::ckRight), 1);  // nothing was added before
    EXPECT_EQ(Leaves->AddColumn(40, 30, TColumnKind::ckLeft), 2);   // its own edges are not compared
    EXPECT_EQ(Leaves->AddColumn(35, 50, TColumnKind::ckLeft), 3);
    Leaves->ClearColumns();
    EXPECT_EQ(Leaves->AddColumn(0, 5, TColumnKind::ckLeft), 0);
}

TEST_F(ColumnsTest, RowIsPlacedRightToLeftAndExtraValuesAreDropped) {
    CreateLedger();
    const int y = Probe->YPos();
    Leaves->WriteColumns({"Total", "", "1,000.00", "Ignored as no 4th column defined"});
    EXPECT_EQ(Probe->YPos(), y + kLine);
    const auto cells = Cells();
    ASSERT_EQ(TextsOf(cells), (QStringList{"1,000.00", "Total"}));
    EXPECT_EQ(cells[0].X, 1400 - 8 * kAdvance - 1);
    EXPECT_EQ(cells[0].Clip, (TRect{1000, y, 1400, y + kLine}));
    EXPECT_TRUE(cells[0].Filled);
    // "Total" runs across the empty column up to the next text.
    EXPECT_EQ(cells[1].X, 200);
    EXPECT_EQ(cells[1].Clip, (TRect{200, y, 1000, y + kLine}));

    // Alone, a left text may run to the end of the text area; fewer values
    // than columns and an empty row are fine.
    Leaves->WriteColumns({"Alone"});
    EXPECT_EQ(Cells().back().Clip, (TRect{200, y + kLine, 2100 - 100, y + 2 * kLine}));
    Leaves->WriteColumns({});
    EXPECT_EQ(Cells().size(), 3u);
    EXPECT_EQ(Probe->YPos(), y + 3 * kLine);
}

TEST_F(ColumnsTest, NegativeAmountsInParenthesesAlignDigitForDigit) {
    Engine.SetAdvance(U')', 13);
    CreateLedger();
    Leaves->SetNegsToParenthesesInCurrCols(true);
    Leaves->WriteColumns({"", "-1", "1,000.00"});
    Leaves->WriteColumns({"", "", "-500.00"});
    const auto cells = Cells();
    ASSERT_EQ(TextsOf(cells), (QStringList{"1,000.00", "-1", "(500.00)"}));
    const TDrawnCell& plain = cells[0];
    const TDrawnCell& negative = cells[2];
    // The last digits end at the same pixel; the ")" hangs past the edge.
    EXPECT_EQ(negative.X + negative.Width - 13, plain.X + plain.Width);
    EXPECT_EQ(plain.X + plain.Width, 1400 - 1);
    EXPECT_EQ(negative.Clip.Right, 1400 + 13);
    EXPECT_EQ(cells[1].X, 1000 - 2 * kAdvance - 1);  // a right column keeps its minus

    // A value that already ends in ")" hangs the same way without the property.
    Leaves->SetNegsToParenthesesInCurrCols(false);
    Leaves->WriteColumns({"", "", "(7)"});
    EXPECT_EQ(Cells().back().X, 1400 - (2 * kAdvance + 13) + 13 - 1);
}

TEST(NegToParentheses, OnlyALeadingMinusIsTurned) {
    const std::pair<const char*, const char*> cases[] = {
        {"-500.00", "(500.00)"}, {"500.00", "500.00"}, {"-", "()"}, {" -5", " -5"}, {"", ""}, {"5-", "5-"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(NegToParentheses(in), out) << in;
}

TEST(PopField, TakesTextsUpToEachNul) {
    QString row = QStringLiteral("Item") + QChar(0) + QChar(0) + "Cost" + QChar(0);
    EXPECT_EQ(PopField(row), "Item");
    EXPECT_EQ(PopField(row), "");
    EXPECT_EQ(PopField(row), "Cost");
    EXPECT_TRUE(row.isEmpty());
    row = "no terminator";  // taken whole, so a loop over the row ends
    EXPECT_EQ(PopField(row), "no terminator");
    EXPECT_TRUE(row.isEmpty());
}

TEST_F(ColumnsTest, CellsAreClippedAndNeverReachTheNextText) {
    Create(At254Dpi());
    Leaves->BeginDoc();
    Leaves->AddColumn(20, 60, TColumnKind::ckLeft);
    Leaves->AddColumn(60, 62, TColumnKind::ckRight);  // narrower than any text
    Leaves->AddColumn(62, 70, TColumnKind::ckCurrency);
    Leaves->AddColumn(70, 90, TColumnKind::ckLeft);  // starts where the amounts end
    Leaves->SetNegsToParenthesesInCurrCols(true);
    const int y = Probe->YPos();
    Leaves->WriteColumns({"a long left text", "1234567", "-123,456.00", "next"});
    Leaves->WriteColumns({"", "", "-5"});
    const auto cells = Cells();
    ASSERT_EQ(TextsOf(cells), (QStringList{"next", "(123,456.00)", "1234567", "a long left text", "(5)"}));
    // Each clip ends where the text to its right begins; a right-aligned text
    // wider than its column loses its left part at the column's left edge.
    EXPECT_EQ(cells[0].Clip, (TRect{700, y, 2000, y + kLine}));
    EXPECT_EQ(cells[1].Clip, (TRect{620, y, 700, y + kLine}));  // no hang over "next"
    EXPECT_LT(cells[1].X, 620);
    EXPECT_EQ(cells[2].Clip, (TRect{600, y, 620, y + kLine}));
    EXPECT_LT(cells[2].X, 600);
    EXPECT_EQ(cells[3].Clip, (TRect{200, y, 600, y + kLine}));
    // With nothing to its right the ")" hangs into the empty column.
    EXPECT_EQ(cells[4].Clip, (TRect{620, y + kLine, 700 + kAdvance, y + 2 * kLine}));
}

TEST_F(ColumnsTest, HangingParenthesisStopsOnlyWhereTheNextTextBegins) {
    Engine.SetAdvance(U')', 13);
    Create(At254Dpi());
    Leaves->BeginDoc();
    Leaves->SetNegsToParenthesesInCurrCols(true);
    // An amount column at 100-140 mm, then a neighbour from 140 mm: the ")"
    // of "(5.00)" may hang to 1400 + 13 unless the neighbour's text begins
    // before that.
    struct Case {
        TColumnKind kind;
        int rightMm;
        const char* text;
        int clipRight;
    };
    const Case cases[] = {
        {TColumnKind::ckCurrency, 180, "6.00", 1413},  // debit | credit: text far right
        {TColumnKind::ckRight, 180, "6", 1413},
        {TColumnKind::ckCurrency, 180, "", 1413},                             // no value: nothing to reach
        {TColumnKind::ckLeft, 180, "x", 1400},                                // a left text begins at Left
        {TColumnKind::ckRight, 181, "1234567890123456789", 1410},             // 19 chars end at 1809: X 1410
        {TColumnKind::ckRight, 180, "123456789012345678901234567890", 1400},  // cut at its Left
    };
    for (const Case& c : cases) {
        Leaves->ClearColumns();
        Leaves->AddColumn(100, 140, TColumnKind::ckCurrency);
        Leaves->AddColumn(140, c.rightMm, c.kind);
        Leaves->WriteColumns({"-5.00", c.text});
        const TDrawnCell amount = Cells().back();
        EXPECT_EQ(amount.Text, "(5.00)") << c.text;
        EXPECT_EQ(amount.Clip.Right, c.clipRight) << c.text;
        EXPECT_EQ(amount.X + amount.Width, 1400 + 13 - 1) << c.text;  // the ")" ends inside the column to its right
    }
}

TEST_F(ColumnsTest, NulInsideAValueEndsItsText) {
    CreateLedger();
    Leaves->WriteColumns({QStringLiteral("ab") + QChar(0) + "cd", QString(QChar(0)) + "9"});
    EXPECT_EQ(TextsOf(Cells()), (QStringList{"", "ab"}));  // the empty cell still blanks its column
}

TEST_F(ColumnsTest, HeadingsAreAlignedLikeTheirColumnsAndSplitAtNul) {
    CreateLedger();
    Leaves->AddColumnHeader({"Item", "Qty", "Cost"});
    Leaves->AddColumnHeader({QStringLiteral("A") + QChar(0) + "B", "C", "dropped"});
    const int y = Probe->YPos();
    Leaves->WriteColumns({"x"});
    const auto cells = Cells();
    ASSERT_EQ(TextsOf(cells), (QStringList{"Cost", "Qty", "Item", "C", "B", "A", "x"}));
    EXPECT_EQ(cells[0].X, 1400 - 4 * kAdvance - 1);
    EXPECT_EQ(cells[1].X, 1000 - 3 * kAdvance - 1);
    EXPECT_EQ(cells[2].X, 200);
    EXPECT_EQ(cells[3].Y, y + kLine);
    EXPECT_EQ(cells[6].Y, y + 2 * kLine + kLine / 3);
}

TEST_F(ColumnsTest, HeadingRowTakesAtMostTwentyTexts) {
    Create(At254Dpi());
    Leaves->BeginDoc();
    QStringList texts;
    for (int i = 0; i < 22; ++i) {
        Leaves->AddColumn(i * 8, i * 8 + 8, TColumnKind::ckLeft);
        texts << QString::number(i);
    }
    Leaves->AddColumnHeader(texts);
    Leaves->WriteColumns({});
    EXPECT_EQ(Cells().size(), 20u);
    EXPECT_EQ(Cells().front().Text, "19");
}

TEST_F(ColumnsTest, HeadingsRepeatOnEveryPageInTheirOwnStyle) {
    CreateLedger();
    int starts = 0, ends = 0;
    Leaves->SetOnStartColumnHeader([&](TLeaves* l) {
        ++starts;
        l->Font().SetSize(30);  // undone after the headings
    });
    Leaves->SetOnEndColumnHeader([&](TLeaves*) { ++ends; });
    Leaves->Font().SetSize(16);  // em 56: a heading line of 70 + 14 = 84 px
    Leaves->SetTextAlign(TTextAlign::taRight);
    Leaves->AddColumnHeader({"Item"});
    Leaves->Font().SetSize(12);
    Leaves->SetTextAlign(TTextAlign::taLeft);
    const int top = Probe->TopMargin();
    Leaves->WriteColumns({"first"});
    EXPECT_EQ(Cells()[0].X, 200);  // the heading's alignment does not move cells
    EXPECT_EQ(Cells()[1].Y, top + 84 + 84 / 3);
    EXPECT_EQ(Leaves->Font().Size(), 12);
    EXPECT_EQ(Leaves->TextAlign(), TTextAlign::taLeft);
    EXPECT_EQ(Probe->LineHeight(), kLine);

    WriteUntilNewPage();
    EXPECT_EQ(TextsOf(Cells()), (QStringList{"Item", "row"}));  // above the row that broke the page
    EXPECT_EQ(Cells()[1].Y, top + 84 + 84 / 3);
    EXPECT_EQ(TextsOf(CellsOfPage(0)).count("Item"), 1);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(ends, 2);

    // A page without columned output has no headings; cleared headings stop.
    Leaves->NewPage();
    Leaves->WriteText("prose");
    EXPECT_TRUE(Cells().empty());
    Leaves->ClearColumnHeaders();
    Leaves->WriteColumns({"plain"});
    EXPECT_EQ(TextsOf(Cells()), QStringList{"plain"});
}

TEST_F(ColumnsTest, DueHeadingsNeedRoomForThemselvesAndTwoLines) {
    struct Case {
        int roomBelow;
        bool breaks;
    };
    // LinesFit(3) is strict: exactly three lines of room are not enough.
    for (const Case c : {Case{3 * kLine, true}, Case{3 * kLine + 1, false}}) {
        CreateLedger();
        Leaves->AddColumnHeader({"Item"});
        Leaves->WriteText("prose");
        Probe->SetYPosDevice(kUsableBottom - c.roomBelow);
        Leaves->WriteColumns({"row"});
        EXPECT_EQ(Leaves->PageCount(), c.breaks ? 2 : 1) << c.roomBelow;
        EXPECT_EQ(TextsOf(Cells()), (QStringList{"Item", "row"}));
    }
    // Once the headings are on the page, a row needs one line only.
    Probe->SetYPosDevice(kUsableBottom - kLine - 1);
    Leaves->WriteColumns({"last"});
    EXPECT_EQ(Leaves->PageCount(), 1);
    EXPECT_EQ(Cells().back().Text, "last");
}

TEST_F(ColumnsTest, RowLeftWithoutALineUnderTallHeadingsGoesToTheNextPageUnderThem) {
    CreateLedger();
    Leaves->Font().SetSize(36);  // em 127: a heading line of 158 + 31 = 189 px, three body lines
    Leaves->AddColumnHeader({"Big"});
    Leaves->Font().SetSize(12);
    Leaves->WriteText("prose");
    // Room for the heading line (and the three body lines asked for), but not
    // for its gap of 63 px and a row.
    Probe->SetYPosDevice(kUsableBottom - 189 - 60);
    Leaves->WriteColumns({"row"});
    ASSERT_EQ(Leaves->PageCount(), 2);
    EXPECT_EQ(TextsOf(Cells()), (QStringList{"Big", "row"}));
    Leaves->EndDoc();
    EXPECT_EQ(TextsOf(CellsOfPage(0)), QStringList{"Big"});  // the copy that left no room
}

TEST_F(ColumnsTest, HeadingsTallerThanAPageAreDrawnOnceAndNeverLoop) {
    CreateLedger();
    const int perPage = (kUsableBottom - Probe->TopMargin() - 1) / kLine;
    for (int i = 0; i < perPage + 5; ++i) Leaves->AddColumnHeader({QStringLiteral("h%1").arg(i)});
    Leaves->WriteColumns({"first"});
    EXPECT_EQ(Leaves->PageCount(), 2);
    EXPECT_EQ(TextsOf(Cells()).last(), "first");
    for (int i = 0; i < 3 * perPage; ++i) Leaves->WriteColumns({"row"});  // ordinary page breaks
    Leaves->EndDoc();
    EXPECT_EQ(Leaves->PageCount(), 5);
    int headings = 0;
    for (int p = 0; p < Leaves->PageCount(); ++p)
        for (const TDrawnCell& c : CellsOfPage(p)) headings += c.Text.startsWith('h');
    EXPECT_EQ(headings, perPage + 5);
    const auto first = CellsOfPage(0);
    ASSERT_FALSE(first.empty());  // the first page is not left empty
    EXPECT_EQ(first.front().Text, "h0");
}

TEST_F(ColumnsTest, HeadingsStayOnForEveryPageAfterARowThatFindsNoRoom) {
    // A page begun low: one line fits but the heading row and a row do not.
    // The page breaks for them, and every later page gets its heading again.
    Create(At254Dpi());
    Leaves->BeginDoc();
    Leaves->AddColumn(20, 100, TColumnKind::ckLeft);
    Leaves->AddColumnHeader({"Head"});
    Leaves->SetYPos(280);
    ASSERT_TRUE(Probe->LinesFit(1));
    for (int i = 0; i < 100; ++i) Leaves->WriteColumns({QStringLiteral("r%1").arg(i)});
    Leaves->EndDoc();
    ASSERT_EQ(Leaves->PageCount(), 4);
    EXPECT_TRUE(CellsOfPage(0).empty());
    EXPECT_TRUE(RowsStandUnderHeading(*Leaves, "Head"));
    int rows = 0;
    for (int p = 1; p < 4; ++p) rows += static_cast<int>(CellsOfPage(p).size()) - 1;
    EXPECT_EQ(rows, 100);
}

TEST_F(ColumnsTest, HeadingsThatFitNoPageAsPagesComeAreNotRepeatedForEver) {
    // Every new page begins with a line of its own; below it the heading row
    // leaves no line for a row, though on an empty page it would.
    CreateLedger();
    Leaves->SetOnNewPage([](TLeaves* l, int page) {
        if (page > 1) l->WriteText("continued");
    });
    Leaves->Font().SetSize(215);  // em 759: heading lines of 1137 px, a gap of 379
    Leaves->AddColumnHeader({"Big"});
    Leaves->AddColumnHeader({"Tall"});
    Leaves->Font().SetSize(12);
    Leaves->WriteText("prose");
    for (int i = 0; i < 5; ++i) Leaves->WriteColumns({QStringLiteral("r%1").arg(i)});
    Leaves->EndDoc();
    ASSERT_EQ(Leaves->PageCount(), 3);
    EXPECT_EQ(TextsOf(CellsOfPage(0)), (QStringList{"Big", "Tall"}));  // no line left below them
    EXPECT_EQ(TextsOf(CellsOfPage(1)), (QStringList{"Big", "Tall"}));  // nor below the new page's own line
    EXPECT_EQ(TextsOf(CellsOfPage(2)), (QStringList{"r0", "r1", "r2", "r3", "r4"}));
}

TEST_F(ColumnsTest, RulesGoUnderCurrencyColumnsOnly) {
    CreateLedger();
    Leaves->AddColumn(150, 180, TColumnKind::ckCurrency);
    const int y = Probe->YPos();
    Leaves->DrawColumnLines(false);
    Leaves->DrawColumnLines(true);
    const auto lines = DrawnLines(Leaves->PageCanvas()->Recording());
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].X1, 1000);
    EXPECT_EQ(lines[0].X2, 1400);
    EXPECT_EQ(lines[1].X1, 1500);
    EXPECT_EQ(lines[1].X2, 1800);
    EXPECT_EQ(lines[2].Y1 + 2 * lines[2].Pen.Width, lines[3].Y1);  // the double rule's two lines
    EXPECT_EQ(Probe->YPos(), y + 2 * kLine);

    Leaves->ClearColumns();
    Leaves->AddColumn(20, 60, TColumnKind::ckRight);
    Leaves->AddColumnHeader({"Head"});
    Leaves->DrawColumnLines(true);
    EXPECT_EQ(DrawnLines(Leaves->PageCanvas()->Recording()).size(), 6u);
    EXPECT_EQ(TextsOf(Cells()), QStringList{"Head"});  // the due headings still come
    EXPECT_EQ(Probe->YPos(), y + 3 * kLine + kLine + kLine / 3);
}

TEST_F(ColumnsTest, GroupLearnsOfItsColumnsAndHeadings) {
    CreateLedger();
    Leaves->AddColumnHeader({"Item"});
    Leaves->WriteColumns({"before"});
    Leaves->BeginGroup();
    Leaves->WriteColumns({"in group"});
    EXPECT_TRUE(Probe->GroupHasColumns());
    EXPECT_FALSE(Probe->GroupHasColumnHeader());  // drawn before the group
    Leaves->EndGroup();
    Leaves->AddColumnHeader({"More"});  // due again
    Leaves->BeginGroup();
    Leaves->WriteColumns({"in group"});
    EXPECT_TRUE(Probe->GroupHasColumnHeader());
    Leaves->EndGroup();
    EXPECT_EQ(TextsOf(Cells()), (QStringList{"Item", "before", "in group", "Item", "More", "in group"}));
}

TEST_F(ColumnsTest, WordsOfDrawnCellsAreChecked) {
    Create(At254Dpi());
    TStringList dictionary, unknown;
    dictionary.Add("item");
    Leaves->SetDictionary(&dictionary);
    Leaves->SetUnknownWords(&unknown);
    Leaves->BeginDoc();
    Leaves->AddColumn(20, 60, TColumnKind::ckLeft);
    Leaves->AddColumnHeader({"Item"});
    Leaves->WriteColumns({"Totl", "beyond the columns"});
    EXPECT_EQ(unknown.ToStringList(), QStringList{"totl"});
}

}  // namespace
