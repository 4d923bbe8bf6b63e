// SPDX-License-Identifier: MIT
// The sample report laid out on the screen's A4 and, through the test
// printer, on Letter and on landscape A4: what is centred stays centred on
// each sheet.
#include "DemoTestSupport.h"
#include "Glyphs.h"
#include "ReportRun.h"
#include <leaves/Leaves.h>
#include <QWidget>
#include <cmath>
#include <memory>
#include <optional>
#include <set>

using namespace leaves;

namespace {

struct Sheet {
    const char* Name;
    std::optional<TTestPrinterSetup> Printer;  // none: no printer installed, the screen's A4
    TPrinterOrientation Orientation;
    int Dpi;
    int WidthMm, HeightMm;
    bool TableMoves;  // the table does not fit under chapter one and goes to page 2
};

void PrintTo(const Sheet& sheet, std::ostream* os) { *os << sheet.Name; }

TTestPrinterSetup Letter() {
    TTestPrinterSetup letter;
    letter.Width = 5100;  // 8.5 by 11 inches at 600 dpi
    letter.Height = 6600;
    return letter;
}

const Sheet Sheets[] = {
    {"screen A4", std::nullopt, TPrinterOrientation::poPortrait, 96, 210, 297, true},
    {"Letter", Letter(), TPrinterOrientation::poPortrait, 600, 216, 279, true},
    {"landscape A4", TTestPrinterSetup{}, TPrinterOrientation::poLandscape, 600, 297, 210, false},
};

class SampleReportTest : public DemoTest, public ::testing::WithParamInterface<Sheet> {
protected:
    void SetUp() override {
        DemoTest::SetUp();
        const Sheet& sheet = GetParam();
        UsePrinter(sheet.Printer.value_or(TTestPrinterSetup{.Names = {}}));
        // The orientation as printer set-up leaves it.
        if (sheet.Printer) TestPrinterNow().SetOrientation(sheet.Orientation);
        WriteWords({});
        Run = std::make_unique<TReportRun>();
        Leaves = new TLeaves(&Window);
        Run->Write(*Leaves, SamplePicture());
    }

    int Mm(int mm) const { return static_cast<int>(std::lround(mm * GetParam().Dpi / 25.4)); }
    int Centre() const { return GetParam().WidthMm / 2; }

    // A drawn run of text, plain or clipped to a column.
    struct Drawn {
        int Page;  // 1-based
        int X, Y, Width;
        QString Text;
        int Right() const { return X + Width; }
    };

    // The first run of text on Page (1-based) that starts with Text.
    std::optional<Drawn> FindTextOnPage(int pageNumber, const QString& text) const {
        const TMetafile& page = Leaves->Page(pageNumber - 1);
        for (const TDrawOp& op : page.Ops()) {
            std::optional<Drawn> run;
            if (const auto* t = std::get_if<TTextOp>(&op))
                run = Drawn{pageNumber, t->X, t->Y, page.FontOf(*t).Face->TextWidth(page.TextOf(*t)), page.TextOf(*t)};
            else if (const auto* r = std::get_if<TTextRectOp>(&op))
                run = Drawn{pageNumber, r->X, r->Y, page.Content().Fonts[r->FontIndex].Face->TextWidth(page.TextOf(*r)),
                            page.TextOf(*r)};
            if (run && run->Text.startsWith(text)) return run;
        }
        return std::nullopt;
    }

    // The first run of text in the document that starts with Text.
    std::optional<Drawn> FindText(const QString& text) const {
        for (int page = 1; page <= Leaves->PageCount(); ++page)
            if (auto run = FindTextOnPage(page, text)) return run;
        return std::nullopt;
    }

    template <class Op>
    std::vector<Op> OpsOf(int page) const {
        std::vector<Op> out;
        for (const TDrawOp& op : Leaves->Page(page - 1).Ops())
            if (const auto* o = std::get_if<Op>(&op)) out.push_back(*o);
        return out;
    }

    std::unique_ptr<TReportRun> Run;  // outlives the component, which holds its lists
    QWidget Window;
    TLeaves* Leaves = nullptr;  // owned by Window
};

TEST_P(SampleReportTest, PaperSizeLineIsCentredInItsFrame) {
    const Sheet& sheet = GetParam();
    TPoint size;
    Leaves->GetPaperSizeMm(size);
    ASSERT_EQ(size, (TPoint{sheet.WidthMm, sheet.HeightMm}));
    const auto line =
        FindText(QStringLiteral("Paper width = %1mm and height = %2mm").arg(sheet.WidthMm).arg(sheet.HeightMm));
    ASSERT_TRUE(line);
    EXPECT_NEAR(line->X + line->Width / 2.0, Mm(sheet.WidthMm) / 2.0, Mm(1));
    // The frame: a closed outline 25 mm in from both edges, around the line.
    bool framed = false;
    for (const TPolygonOp& frame : OpsOf<TPolygonOp>(line->Page)) {
        const auto corners = Leaves->Page(line->Page - 1).PointsOf(frame);
        const QRect box = QPolygon(QList<QPoint>(corners.begin(), corners.end())).boundingRect();
        framed |= corners.size() == 4 && std::abs(box.left() - Mm(25)) <= 1 &&
                  std::abs(box.right() - Mm(sheet.WidthMm - 25)) <= 1 && box.top() < line->Y && box.bottom() > line->Y;
    }
    EXPECT_TRUE(framed);
}

TEST_P(SampleReportTest, PictureArrowAndAngledTextAreCentred) {
    const auto angled = FindText(QStringLiteral("Enter here!"));
    ASSERT_TRUE(angled);
    EXPECT_EQ(angled->X, Mm(Centre() - 4));
    const int page = angled->Page;
    // The block is kept together: picture, text and arrow on one page, clear of its footer.
    const std::vector<TImageOp> images = OpsOf<TImageOp>(page);
    ASSERT_EQ(images.size(), 1u);
    const auto footer = FindTextOnPage(page, QStringLiteral("Page "));
    ASSERT_TRUE(footer);
    EXPECT_LT(images[0].Dest.Bottom, angled->Y);
    EXPECT_EQ(images[0].Dest.Left, Mm(Centre() - 16));
    EXPECT_EQ(images[0].Dest.Right, Mm(Centre() + 16));
    EXPECT_NEAR(images[0].Dest.Height(), Mm(32), 1);
    // The filled red head at (c + 12, y4), on the line of the angled text.
    bool head = false;
    for (const TPolygonOp& polygon : OpsOf<TPolygonOp>(page))
        for (const QPoint& p : Leaves->Page(page - 1).PointsOf(polygon))
            head |= polygon.Brush.Color == QColor(Qt::red).rgba() && std::abs(p.x() - Mm(Centre() + 12)) <= 1;
    EXPECT_TRUE(head);
    for (const TLineOp& line : OpsOf<TLineOp>(page)) {
        if (line.Pen.Color == QColor(Qt::red).rgba()) {
            EXPECT_LT(std::max(line.Y1, line.Y2), footer->Y);
        }
    }
}

TEST_P(SampleReportTest, TableColumnsStandAboutThePageCentre) {
    const auto heading = FindText(QStringLiteral("Item"));
    const auto first = FindText(QStringLiteral("Oak bookcase"));
    ASSERT_TRUE(heading && first);
    EXPECT_EQ(heading->Page, first->Page);
    EXPECT_LT(heading->Y, first->Y);
    EXPECT_EQ(first->X, Mm(Centre() - 60));
    const auto quantity = FindText(QStringLiteral("-1"));
    const auto credit = FindText(QStringLiteral("(500.00)"));
    const auto cost = FindText(QStringLiteral("1,000.00"));
    ASSERT_TRUE(quantity && credit && cost);
    EXPECT_NEAR(quantity->Right(), Mm(Centre() + 25), 1);
    // Costs stand right in their column, the closing parenthesis hanging past the figures.
    EXPECT_NEAR(cost->Right(), Mm(Centre() + 60), Mm(3));
    EXPECT_GT(credit->X, Mm(Centre() + 40));
    EXPECT_GT(credit->Right(), cost->Right());
    EXPECT_FALSE(FindText(QStringLiteral("-500.00")));
    EXPECT_FALSE(FindText(QStringLiteral("Ignored")));
}

TEST_P(SampleReportTest, EveryPageCarriesHeaderAndFooter) {
    const int right = Leaves->Page(0).Width() - Mm(10);  // the right margin
    for (int page = 1; page <= Leaves->PageCount(); ++page) {
        SCOPED_TRACE(page);
        const auto title = FindTextOnPage(page, QStringLiteral("This is a quick TLeaves demo"));
        const auto second = FindTextOnPage(page, QStringLiteral("Report layout and print preview"));
        const auto number = FindTextOnPage(page, QStringLiteral("Page %1").arg(page));
        ASSERT_TRUE(title && second && number);
        EXPECT_EQ(title->X, Mm(10));
        EXPECT_EQ(second->Y, title->Y);
        EXPECT_NEAR(second->Right(), right, 2);
        EXPECT_NEAR(number->Right(), right, 2);
        // A rule under the header and one over the footer text.
        int rulesBelowTitle = 0, rulesAboveNumber = 0;
        for (const TLineOp& line : OpsOf<TLineOp>(page)) {
            if (line.Y1 != line.Y2 || std::abs(line.X1 - Mm(10)) > 2 || std::abs(line.X2 - right) > 2) continue;
            rulesBelowTitle += line.Y1 > title->Y && line.Y1 < title->Y + Mm(10);
            rulesAboveNumber += line.Y1 < number->Y && line.Y1 > number->Y - Mm(10);
        }
        EXPECT_GE(rulesBelowTitle, 1);
        EXPECT_GE(rulesAboveNumber, 1);
    }
}

TEST_P(SampleReportTest, TableStaysTogetherBelowAPageHeader) {
    const auto heading = FindText(QStringLiteral("Now a columned report ..."));
    const auto total = FindText(QStringLiteral("Total"));
    ASSERT_TRUE(heading && total);
    EXPECT_EQ(total->Page, heading->Page);
    for (const char* row : {"Item", "Oak bookcase", "Credit for returned product", "Brass reading lamp"})
        EXPECT_EQ(FindText(QString::fromUtf8(row))->Page, heading->Page) << row;
    // Moved to the next page, the table comes first under the header: nothing
    // of the chapter before it stands above it there.
    if (GetParam().TableMoves) {
        ASSERT_EQ(heading->Page, 2);
        const auto title = FindTextOnPage(heading->Page, QStringLiteral("This is a quick TLeaves demo"));
        for (const TDrawOp& op : Leaves->Page(heading->Page - 1).Ops()) {
            const auto* t = std::get_if<TTextOp>(&op);
            if (t && t->Y > title->Y && t->Y < heading->Y) {
                EXPECT_FALSE(Leaves->Page(heading->Page - 1).TextOf(*t).startsWith(u"The quick")) << t->Y;
            }
        }
    }
}

// The line in Greek, Chinese and Arabic: centred like the lines above it, and
// every character drawn by a face that has it, so no missing-glyph box shows.
TEST_P(SampleReportTest, ScriptsLineIsCentredAndFullyDrawn) {
    const auto line = FindTextOnPage(1, QStringLiteral("Η αναφορά"));
    const auto above = FindTextOnPage(1, QStringLiteral("Click right mouse button"));
    ASSERT_TRUE(line && above);
    EXPECT_GT(line->Y, above->Y);
    EXPECT_NEAR(line->X + line->Width / 2.0, Mm(GetParam().WidthMm) / 2.0, Mm(1));
    int runs = 0;
    for (const TDrawOp& op : Leaves->Page(0).Ops()) {
        const auto* t = std::get_if<TTextOp>(&op);
        if (!t || t->Y != line->Y) continue;
        ++runs;
        const TRunLayout run = Leaves->Page(0).FontOf(*t).Face->LayOutRun(Leaves->Page(0).TextOf(*t), 0, 0);
        std::set<int> fonts;
        for (const TRunGlyph& g : run.Glyphs) {
            EXPECT_NE(g.Glyph, 0u) << "missing glyph for U+" << std::hex << unsigned(g.Code);
            fonts.insert(g.Font);
        }
        EXPECT_GE(fonts.size(), 2u) << "the Chinese and the Arabic come from other faces";
    }
    EXPECT_GT(runs, 0);
}

TEST_P(SampleReportTest, EndsWithTheEndAfterBothChapters) {
    const auto one = FindText(QStringLiteral("Chapter One"));
    const auto two = FindText(QStringLiteral("Chapter Two"));
    const auto end = FindText(QStringLiteral("The End!"));
    ASSERT_TRUE(one && two && end);
    EXPECT_LE(one->Page, two->Page);
    EXPECT_EQ(end->Page, Leaves->PageCount());
    EXPECT_GE(Leaves->PageCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Sheets, SampleReportTest, ::testing::ValuesIn(Sheets), [](const auto& testInfo) {
    std::string name = testInfo.param.Name;
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
});

}  // namespace
