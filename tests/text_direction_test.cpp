// SPDX-License-Identifier: MIT
// Paragraph direction: right-to-left paragraphs, cells and header entries
// show their words from the right and keep their alignment on the page,
// brackets are mirrored, a cell too wide loses its end, and a PDF gives
// vocalised and pointed text back as written.
#include "PdfTools.h"
#include "TestSupport.h"
#include "pdf/PdfWriter.h"
#include <leaves/Leaves.h>
#include <leaves/MetafileCanvas.h>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <tuple>

using namespace leaves;

namespace {

constexpr QChar kRlm(0x200f);

// The codes of a run's glyphs from left to right.
std::u32string ShownCodes(const TRunLayout& run) {
    std::u32string codes;
    for (const TRunGlyph& g : run.Glyphs) codes += g.Code;
    return codes;
}

// A text as the page's face shows it.
std::u32string ShownCodes(const TLeaves& leaves, const QString& text) {
    return ShownCodes(leaves.PageCanvas()->Face().LayOutRun(text, 0, 0));
}

class TextDirection : public LeavesTest {
protected:
    void Begin() {
        Create(At254Dpi());
        Leaves->BeginDoc();
        Probe->GetTextArea(Left, Right);
    }
    int Left = 0, Right = 0;
};

TEST_F(TextDirection, ParagraphsRunAsTheirModeSays) {
    Begin();
    struct TCase {
        TBiDiMode Mode;
        QString Text;
        std::u32string Shown;  // left to right
    };
    const TCase cases[] = {
        {TBiDiMode::bdAuto, QStringLiteral("שלום עולם."), U".םלוע םולש"},
        // The Latin word stays between the Arabic words it stands between.
        {TBiDiMode::bdAuto, QStringLiteral("مرحبا PDF عالم."), U".ملاع PDF ابحرم"},
        {TBiDiMode::bdAuto, QStringLiteral("123 שלום."), U".םולש 123"},
        {TBiDiMode::bdAuto, QStringLiteral("Hello שלום."), U"Hello םולש."},
        // What an isolate holds does not decide the paragraph; the isolate's
        // marks are not drawn.
        {TBiDiMode::bdAuto, QStringLiteral("\u2067שלום\u2069 ok."), U"םולש ok."},
        {TBiDiMode::bdAuto, QStringLiteral("\U0001e900 ok."), U".ok \U0001e900"},  // Adlam, past the BMP
        {TBiDiMode::bdRightToLeft, QStringLiteral("one two."), U".one two"},
        {TBiDiMode::bdLeftToRight, QStringLiteral("שלום עולם."), U"םלוע םולש."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        Leaves->SetBiDiMode(c.Mode);
        const size_t before = OpenPageTexts(*Leaves).size();
        Leaves->WriteText(c.Text);
        const auto drawn = OpenPageTexts(*Leaves);
        ASSERT_EQ(drawn.size(), before + 1);
        const TDrawnText& line = drawn.back();
        EXPECT_EQ(ShownCodes(*Leaves, line.Text), c.Shown);
        // Measured as written: the mark that makes the run right to left takes no room.
        EXPECT_EQ(line.Width, Leaves->PageCanvas()->TextWidth(c.Text));
        EXPECT_EQ(line.X, Left) << "taLeft is flush left in both directions";
    }
}

// Right to left, the start is the right edge: the hanging indent sits
// there, the tab stops count from the sheet's right edge, and taLeft and
// taRight keep their places on the page.
TEST_F(TextDirection, RightToLeftLinesStartAtTheRightEdge) {
    Begin();
    Leaves->SetBiDiMode(TBiDiMode::bdRightToLeft);
    const int sheet = 2100;

    Leaves->SetTextAlign(TTextAlign::taRight);
    Leaves->WriteText(QStringLiteral("שלום עולם."));
    auto drawn = OpenPageTexts(*Leaves);
    EXPECT_EQ(drawn.back().X + drawn.back().Width, Right - 1);

    Leaves->SetTextAlign(TTextAlign::taJustified);
    Leaves->SetHangIndent(10);
    const size_t first = OpenPageTexts(*Leaves).size();
    Leaves->WriteText(QStringLiteral("מילה ארוכה ").repeated(30) + QStringLiteral("סוף."));
    drawn = OpenPageTexts(*Leaves);
    ASSERT_GT(drawn.size(), first + 2);
    EXPECT_EQ(drawn[first].X, Left);
    EXPECT_EQ(drawn[first].X + drawn[first].Width, Right);
    for (size_t i = first + 1; i + 1 < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].X, Left) << "line " << i - first;
        EXPECT_EQ(drawn[i].X + drawn[i].Width, Right - 100) << "line " << i - first;
    }
    EXPECT_EQ(drawn.back().X + drawn.back().Width, Right - 100) << "the last line starts at the indent";
    EXPECT_GT(drawn.back().X, Left);

    Leaves->SetTextAlign(TTextAlign::taLeft);
    Leaves->SetHangIndent(0);
    Leaves->SetTabstops({30, 60});
    const size_t tabbed = OpenPageTexts(*Leaves).size();
    Leaves->WriteText(QStringLiteral("אחת\tשתיים\tשלוש"));
    drawn = OpenPageTexts(*Leaves);
    ASSERT_EQ(drawn.size(), tabbed + 3);
    EXPECT_EQ(drawn[tabbed].X + drawn[tabbed].Width, Right);
    EXPECT_EQ(drawn[tabbed + 1].X + drawn[tabbed + 1].Width, sheet - 300);
    EXPECT_EQ(drawn[tabbed + 2].X + drawn[tabbed + 2].Width, sheet - 600);
    EXPECT_EQ(ShownCodes(*Leaves, drawn[tabbed].Text), U" תחא") << "the blank before the stop is at the left";
}

TEST_F(TextDirection, ARightToLeftCellTooWideLosesItsEnd) {
    Begin();
    Leaves->AddColumn(20, 50, TColumnKind::ckLeft);
    Leaves->AddColumn(55, 90, TColumnKind::ckLeft);
    struct TCase {
        TBiDiMode Mode;
        QString Text;
        bool RightToLeft;
        bool AgainstTheRight;  // set against the next column, where it is cut
    };
    const QString wide = QStringLiteral("שלום עולם ומלואו כולו");
    const TCase cases[] = {
        {TBiDiMode::bdRightToLeft, wide, true, true},
        {TBiDiMode::bdAuto, wide, true, true},
        {TBiDiMode::bdRightToLeft, QStringLiteral("שלום"), true, false},
        {TBiDiMode::bdAuto, QStringLiteral("Hello world and all of it"), false, false},
        {TBiDiMode::bdLeftToRight, wide, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        Leaves->SetBiDiMode(c.Mode);
        const size_t before = DrawnCells(Leaves->PageCanvas()->Recording()).size();
        Leaves->WriteColumns({c.Text, QStringLiteral("x")});
        const auto cells = DrawnCells(Leaves->PageCanvas()->Recording());
        ASSERT_EQ(cells.size(), before + 2);
        const TDrawnCell& cell = cells.back();  // the row is drawn from its last cell
        EXPECT_EQ(cell.Clip.Left, 200);
        EXPECT_EQ(cell.Clip.Right, 550);
        EXPECT_EQ(cell.X, c.AgainstTheRight ? 550 - cell.Width : 200);
        EXPECT_EQ(cell.Text, c.RightToLeft ? kRlm + c.Text : c.Text);
    }
}

TEST_F(TextDirection, EntriesKeepTheDirectionTheyWereAddedWith) {
    Begin();
    Leaves->SetBiDiMode(TBiDiMode::bdRightToLeft);
    Leaves->AddHeaderText(QStringLiteral("כותרת"));
    Leaves->AddFooterText(QStringLiteral("עמוד <<pagenumber>>"));
    Leaves->AddColumn(20, 90, TColumnKind::ckLeft);
    Leaves->AddColumnHeader({QStringLiteral("שם")});
    Leaves->SetBiDiMode(TBiDiMode::bdLeftToRight);
    Leaves->WriteColumns({QStringLiteral("row")});
    Leaves->WriteText(QStringLiteral("body"));
    Leaves->NewPage();  // the footer of page 1
    const TRecording& page = Leaves->Page(0).Content();
    QStringList texts;  // the cells among them
    for (const TDrawnText& t : DrawnTexts(page)) texts << t.Text;
    EXPECT_EQ(texts, (QStringList{kRlm + QStringLiteral("כותרת"), kRlm + QStringLiteral("שם"), QStringLiteral("row"),
                                  QStringLiteral("body"), kRlm + QStringLiteral("עמוד 1")}));
    EXPECT_EQ(Leaves->BiDiMode(), TBiDiMode::bdLeftToRight) << "the body's direction is back after them";
}

TEST_F(TextDirection, AParagraphKeepsItsDirectionOverAPageBreak) {
    Begin();
    Leaves->AddHeaderText(QStringLiteral("Report"));
    Leaves->AddFooterText(QStringLiteral("Page <<pagenumber>>"));
    Leaves->SetBiDiMode(TBiDiMode::bdAuto);
    Leaves->WriteText(QStringLiteral("מילה ארוכה ").repeated(1500));
    ASSERT_GT(Leaves->PageCount(), 1);
    QStringList texts;
    for (const TDrawnText& t : DrawnTexts(Leaves->Page(1).Content())) texts << t.Text;
    ASSERT_GT(texts.size(), 3);
    EXPECT_EQ(texts.takeFirst(), QStringLiteral("Report"));
    EXPECT_EQ(texts.takeLast(), QStringLiteral("Page 2"));
    for (const QString& t : texts) EXPECT_TRUE(t.startsWith(kRlm)) << t.toStdString();
}

// Latin text lays out as it always has, in either mode that leaves it left to right.
TEST_F(TextDirection, LeftToRightPagesAreUnchanged) {
    const auto write = [this](TBiDiMode mode) {
        Leaves->BeginDoc();
        Leaves->SetBiDiMode(mode);
        Leaves->AddHeaderText(QStringLiteral("Report <<pagenumber>>"));
        Leaves->SetTabstops({30, 60});
        Leaves->WriteText(QStringLiteral("one\ttwo\tthree and (four)"));
        Leaves->SetTextAlign(TTextAlign::taJustified);
        Leaves->SetHangIndent(10);
        Leaves->WriteText(QStringLiteral("The quick brown fox, שלום, jumps over the lazy dog. ").repeated(8));
        Leaves->AddColumn(20, 40, TColumnKind::ckLeft);
        Leaves->WriteColumns({QStringLiteral("A cell much wider than its column")});
        Leaves->EndDoc();
        const TRecording& page = Leaves->Page(0).Content();
        std::vector<std::tuple<int, int, QString, int>> out;
        for (const TDrawnText& t : DrawnTexts(page)) out.emplace_back(t.X, t.Y, t.Text, t.JustifyExtra);
        for (const TDrawnCell& c : DrawnCells(page)) out.emplace_back(c.X, c.Y, c.Text, c.Clip.Right);
        return out;
    };
    Create(At254Dpi());
    const auto plain = write(TBiDiMode::bdLeftToRight);
    EXPECT_EQ(write(TBiDiMode::bdAuto), plain);
    for (const auto& [x, y, text, extra] : plain) EXPECT_FALSE(text.startsWith(kRlm)) << text.toStdString();
}

std::shared_ptr<const TFontFace> Sans(int em) {
    TLogFont font;
    font.FaceName = QStringLiteral("Liberation Sans");
    font.Height = -em;
    return RealFontEngine().Face(font);
}

// The glyph that shows Ch in a left-to-right run.
quint32 GlyphOf(const TFontFace& face, QChar ch) { return face.LayOutRun(QString(ch), 0, 0).Glyphs[0].Glyph; }

TEST(TextDirectionFaces, BracketsInRightToLeftRunsAreMirrored) {
    const auto face = Sans(40);
    const quint32 open = GlyphOf(*face, u'('), close = GlyphOf(*face, u')');
    ASSERT_NE(open, close);
    // In a right-to-left paragraph and between Hebrew words in a left-to-right one alike.
    for (const QString& text : {kRlm + QStringLiteral("שלום (עולם)"), QStringLiteral("שלום (עולם)")}) {
        SCOPED_TRACE(text.toStdString());
        const TRunLayout run = face->LayOutRun(text, 0, 0);
        ASSERT_EQ(ShownCodes(run), U")םלוע( םולש");
        EXPECT_EQ(run.Glyphs.front().Glyph, open) << "the closing bracket, at the left, opens to the right";
        EXPECT_EQ(run.Glyphs[5].Glyph, close);
        EXPECT_EQ(run.Width, face->TextWidth(QStringLiteral("שלום (עולם)")));
    }
    const TRunLayout latin = face->LayOutRun(QStringLiteral("a (b)"), 0, 0);
    EXPECT_EQ(latin.Glyphs[2].Glyph, open);
    EXPECT_EQ(latin.Glyphs[4].Glyph, close);
}

TEST(TextDirectionFaces, PdfGivesVocalisedAndPointedTextBackAsWritten) {
    if (!PdfToolsInstalled()) GTEST_SKIP() << "poppler-utils is not installed (tools/setup installs it)";
    struct TLine {
        QString Text;
        bool RightToLeft;
    };
    const TLine lines[] = {
        {QStringLiteral("مَرْحَبًا"), true},
        {QStringLiteral("שָׁלוֹם"), true},
        {QStringLiteral("שלום (עולם)."), true},
        {QStringLiteral("مَرْحَبًا"), false},
        {QStringLiteral("שָׁלוֹם עֲלֵיכֶם"), false},
        // Marks on Latin letters, where the font composes them.
        {QStringLiteral("Vie\u0323\u0302t"), false},
    };
    TMetafile page;
    {
        TMetafileCanvas canvas(page, RealFontEngine());
        TLogFont font;
        font.FaceName = QStringLiteral("Noto Sans");
        font.Height = -40;
        canvas.SetFont({font, Qt::black});
        int y = 40;
        for (const TLine& line : lines) {
            canvas.SetRightToLeft(line.RightToLeft);
            canvas.TextOut(60, y, line.Text);
            y += 60;
        }
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("marks.pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    TPdfWriter writer(file, QStringLiteral("Marks"));
    writer.AddPage(page.Content(), QSizeF(595, 842), 150, 150);
    writer.Finish();
    file.close();
    EXPECT_EQ(PdfCheckProblems(path), QString());
    // Without the direction marks pdftotext sets around right-to-left runs.
    QString got = PdfPageTexts(path).join(u' ');
    got.remove(QChar(0x202b)).remove(QChar(0x202c)).remove(QChar(0x202a));
    QStringList want;
    for (const TLine& line : lines) want << line.Text;
    EXPECT_EQ(got.simplified(), want.join(u' '));
}

}  // namespace
