// SPDX-License-Identifier: MIT
// Columned rows as tables: grid lines around the cells, a rule under the
// headings, every second row shaded and padded cells, read back from the
// recorded operations, on one page and across page breaks.
#include "TestSupport.h"
#include <leaves/Exception.h>

using namespace leaves;

namespace {
// A 254 dpi printer: one millimetre is ten pixels; Courier New 12 pt
// advances 21 px a character and a line is 62 px.
constexpr int kAdvance = 21;
constexpr int kLine = 62;
constexpr int kContentLimit = 2970 - 100;  // the sheet less the 10 mm bottom margin

// What a page holds of a table besides its texts.
struct TTableMarks {
    std::vector<TRect> Cells;   // outlined rectangles: the grid
    std::vector<TRect> Shades;  // filled rectangles
    std::vector<TLineOp> Lines;
};

TTableMarks MarksOf(const TRecording& rec) {
    TTableMarks out;
    for (const TDrawOp& op : rec.Ops) {
        if (const auto* p = std::get_if<TPolygonOp>(&op)) {
            const auto c = rec.PointsOf(*p);
            EXPECT_EQ(c.size(), 4u);
            EXPECT_EQ(p->Brush.Style, TBrushStyle::bsClear);  // outlines only
            out.Cells.push_back({c[0].x(), c[0].y(), c[2].x(), c[2].y()});
        } else if (const auto* f = std::get_if<TFillRectOp>(&op)) {
            out.Shades.push_back(f->Rect);
        } else if (const auto* l = std::get_if<TLineOp>(&op)) {
            out.Lines.push_back(*l);
        }
    }
    return out;
}

class TablesTest : public LeavesTest {
protected:
    // Item 20-60 mm (left), Qty 60-100 mm (right).
    void CreateTable() {
        Create(At254Dpi());
        Leaves->BeginDoc();
        Leaves->AddColumn(20, 60, TColumnKind::ckLeft);
        Leaves->AddColumn(60, 100, TColumnKind::ckRight);
        Leaves->AddColumnHeader({"Item", "Qty"});
    }
};

TEST_F(TablesTest, EachPropertyDrawsItsPartAndMovesTheTextsByThePadding) {
    struct Case {
        bool grid, rule;
        QColor shading;
        int paddingMm;
    };
    const QColor grey(0xdd, 0xdd, 0xdd);
    const Case cases[] = {
        {false, false, Qt::transparent, 0}, {true, false, Qt::transparent, 0},
        {false, true, Qt::transparent, 0},  {false, false, grey, 0},
        {false, false, Qt::transparent, 2}, {true, true, grey, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "grid " << c.grid << " rule " << c.rule << " shaded "
                                          << (c.shading.alpha() != 0) << " padding " << c.paddingMm);
        CreateTable();
        Leaves->SetColumnGrid(c.grid);
        Leaves->SetColumnHeadingRule(c.rule);
        Leaves->SetColumnShading(c.shading);
        Leaves->SetColumnPadding(c.paddingMm);
        const int y0 = Probe->YPos();
        Leaves->WriteColumns({"a", "1"});
        Leaves->WriteColumns({"b", "2"});
        Leaves->WriteColumns({"c", "3"});

        const int pad = c.paddingMm * 10;
        const int rowHeight = kLine + 2 * pad;
        // A grid joins the headings to the rows; otherwise a third of a line parts them.
        const int firstRow = y0 + rowHeight + (c.grid ? 0 : kLine / 3);
        const int tops[] = {y0, firstRow, firstRow + rowHeight, firstRow + 2 * rowHeight};
        EXPECT_EQ(Probe->YPos(), tops[3] + rowHeight);

        const TRecording& rec = Leaves->PageCanvas()->Recording();
        const TTableMarks marks = MarksOf(rec);
        std::vector<TRect> grid;
        if (c.grid)
            for (const int top : tops)
                for (const auto& [left, right] : {std::pair{200, 600}, std::pair{600, 1000}})
                    grid.push_back({left, top, right, top + rowHeight});
        EXPECT_EQ(marks.Cells, grid);
        // The second row only, across the columns, beneath its texts.
        std::vector<TRect> shades;
        if (c.shading.alpha() != 0) shades.push_back({200, tops[2], 1000, tops[2] + rowHeight});
        EXPECT_EQ(marks.Shades, shades);
        ASSERT_EQ(marks.Lines.size(), c.rule ? 1u : 0u);
        if (c.rule) {
            EXPECT_EQ(marks.Lines[0].Y1, y0 + rowHeight);
            EXPECT_EQ(marks.Lines[0].Y2, y0 + rowHeight);
            EXPECT_EQ(marks.Lines[0].X1, 200);
            EXPECT_EQ(marks.Lines[0].X2, 1000);
        }

        // Right to left within each row: the amount, then the item.
        const std::vector<TDrawnCell> cells = DrawnCells(rec);
        ASSERT_EQ(cells.size(), 8u);
        for (int row = 0; row < 4; ++row) {
            const TDrawnCell& right = cells[static_cast<size_t>(2 * row)];
            const TDrawnCell& left = cells[static_cast<size_t>(2 * row + 1)];
            EXPECT_EQ(left.X, 200 + pad) << left.Text.toStdString();
            EXPECT_EQ(left.Y, tops[row] + pad) << left.Text.toStdString();
            EXPECT_EQ(left.Clip.Left, 200 + pad);
            EXPECT_EQ(left.Clip.Bottom, tops[row] + rowHeight);
            EXPECT_EQ(left.Clip.Right, 600 - pad);
            EXPECT_EQ(right.X + right.Width, 1000 - pad - 1) << right.Text.toStdString();
            EXPECT_EQ(right.Width, kAdvance * static_cast<int>(right.Text.size()));
            // A shaded row's cells leave the fill under their texts.
            EXPECT_EQ(left.Filled, !(row == 2 && c.shading.alpha() != 0));
        }
    }
}

// Inside a grid a left text stays in its cell; without one it may run over
// empty cells up to the next text's column, less the padding.
TEST_F(TablesTest, ALeftTextRunsOverEmptyCellsOnlyWithoutAGrid) {
    for (const bool grid : {false, true}) {
        CreateTable();
        Leaves->ClearColumnHeaders();
        Leaves->AddColumn(100, 140, TColumnKind::ckRight);
        Leaves->SetColumnGrid(grid);
        Leaves->SetColumnPadding(1);
        Leaves->WriteColumns({"a long item that runs on", "", "5"});
        const std::vector<TDrawnCell> cells = DrawnCells(Leaves->PageCanvas()->Recording());
        ASSERT_EQ(cells.size(), 2u);
        EXPECT_EQ(cells[1].Clip.Right, grid ? 600 - 10 : 1000 - 10) << "grid " << grid;
    }
}

// Rows across page breaks, some of them in a group carried to the next page:
// each row lands whole, grid and shade with it, below the repeated headings
// and their rule, and the shading follows the rows as written.
TEST_F(TablesTest, PageBreaksKeepRowsWholeUnderTheHeadingsAndTheParityOfTheRowsWritten) {
    CreateTable();
    Leaves->SetColumnGrid(true);
    Leaves->SetColumnHeadingRule(true);
    Leaves->SetColumnShading(Qt::lightGray);
    Leaves->SetColumnPadding(1);
    const int pad = 10, rowHeight = kLine + 2 * pad;
    // About 33 rows fit a page: the group of rows 25-39 does not fit below
    // row 24 and goes whole to page 2.
    for (int k = 0; k < 80; ++k) {
        if (k == 25) Leaves->BeginGroup();
        Leaves->WriteColumns({QStringLiteral("r%1").arg(k), QString::number(k)});
        if (k == 39) Leaves->EndGroup();
    }
    Leaves->EndDoc();
    ASSERT_EQ(Leaves->PageCount(), 3);
    EXPECT_TRUE(RowsStandUnderHeading(*Leaves, "Qty"));  // the row right to left

    int next = 0;  // the row expected next
    for (int p = 0; p < Leaves->PageCount(); ++p) {
        SCOPED_TRACE(::testing::Message() << "page " << p + 1);
        const TRecording& rec = Leaves->Page(p).Content();
        const TTableMarks marks = MarksOf(rec);
        const std::vector<TDrawnCell> cells = DrawnCells(rec);
        ASSERT_FALSE(cells.empty());
        const int headingTop = cells.front().Y - pad;
        // The rule under the headings, on every page.
        ASSERT_EQ(marks.Lines.size(), 1u);
        EXPECT_EQ(marks.Lines[0].Y1, headingTop + rowHeight);
        for (const TDrawnCell& cell : cells) {
            if (!cell.Text.startsWith('r')) continue;
            const int k = cell.Text.mid(1).toInt();
            EXPECT_EQ(k, next++);
            const int top = cell.Y - pad;
            EXPECT_LT(top + rowHeight, kContentLimit) << cell.Text.toStdString();
            // Its grid: both cells, on this page.
            const auto outlined = std::count_if(marks.Cells.begin(), marks.Cells.end(), [&](const TRect& r) {
                return r.Top == top && r.Bottom == top + rowHeight;
            });
            EXPECT_EQ(outlined, 2) << cell.Text.toStdString();
            const bool shaded =
                std::any_of(marks.Shades.begin(), marks.Shades.end(), [&](const TRect& r) { return r.Top == top; });
            EXPECT_EQ(shaded, k % 2 == 1) << cell.Text.toStdString();
        }
        // The grid has no cell more than the headings' and the rows'.
        const auto rows =
            std::count_if(cells.begin(), cells.end(), [](const TDrawnCell& c) { return c.Text.startsWith('r'); });
        EXPECT_EQ(marks.Cells.size(), static_cast<size_t>(2 * (rows + 1)));
        if (p == 1) {
            EXPECT_EQ(cells[3].Text, "r25") << "the group leads page 2";
        }
    }
    EXPECT_EQ(next, 80);
}

TEST_F(TablesTest, PaddingOutsideItsRangeIsRefusedAndAnInvalidShadeShadesNone) {
    CreateTable();
    Leaves->SetColumnPadding(100);
    for (const int mm : {-1, 101}) {
        try {
            Leaves->SetColumnPadding(mm);
            ADD_FAILURE() << mm << " mm was accepted";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "The cell padding must be 0 to 100 millimetres");
        }
    }
    EXPECT_EQ(Leaves->ColumnPadding(), 100);
    Leaves->SetColumnShading(QColor());
    EXPECT_EQ(Leaves->ColumnShading().alpha(), 0);
}

}  // namespace
