// SPDX-License-Identifier: MIT
// Finding text on every page: case folding, whole words, runs of one line,
// the rectangles of matches, and the preview's marks, which no output holds.
#include "PreviewFixture.h"
#include "component/PageTextIndex.h"
#include <QFile>
#include <QTemporaryDir>

using namespace leaves;

namespace {
// The default printer and font: characters advance 50 px, cells are 125 px high.
constexpr int kAdvance = 50;
constexpr int kCellHeight = 125;

QStringList PagesOf(const std::vector<TFindMatch>& matches) {
    QStringList pages;
    for (const TFindMatch& m : matches) pages << QString::number(m.Page);
    return pages;
}

}  // namespace

TEST_F(LeavesTest, FindFoldsCaseAndKeepsWholeWordsApart) {
    Create();
    Leaves->BeginDoc();
    Leaves->WriteText(QStringLiteral("Total: the total of TOTALS, subtotal total_x"));
    Leaves->NewPage();
    Leaves->WriteText(QStringLiteral("Straße STRASSE ﬁle FILE café cafe\u0301 cafe Σίσυφος ΣΊΣΥΦΟΣ"));
    Leaves->NewPage();
    Leaves->WriteText(QStringLiteral("last page: total"));
    Leaves->EndDoc();
    struct Case {
        const char16_t* Text;
        TFindOptions Options;
        QStringList Pages;
    };
    const Case cases[] = {
        {u"total", {}, {"1", "1", "1", "1", "1", "3"}},
        {u"TOTAL", {.MatchCase = true}, {"1"}},
        {u"Total", {.MatchCase = true}, {"1"}},
        {u"total", {.WholeWords = true}, {"1", "1", "3"}},  // not in TOTALS, subtotal, total_x
        {u"total", {.MatchCase = true, .WholeWords = true}, {"1", "3"}},
        {u"strasse", {}, {"2", "2"}},  // ß folds to ss
        {u"straß", {}, {"2", "2"}},
        {u"stras", {}, {"2"}},         // a match never ends inside what ß folds to
        {u"file", {}, {"2", "2"}},     // the ligature folds to fi
        {u"café", {}, {"2", "2"}},     // precomposed and combining accents alike
        {u"cafe", {}, {"2"}},          // but an accent is not ignored
        {u"σίσυφος", {}, {"2", "2"}},  // final sigma folds to sigma
        {u"nowhere", {}, {}},
        {u"", {}, {}},
        {u"total\nthe", {}, {}},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.Text);
        EXPECT_EQ(PagesOf(Leaves->FindText(text, c.Options)), c.Pages)
            << text.toStdString() << " case " << c.Options.MatchCase << " words " << c.Options.WholeWords;
    }
}

TEST_F(LeavesTest, MatchRectanglesCoverTheMatchedCharacters) {
    Create();
    Leaves->BeginDoc();
    Leaves->WriteText(QStringLiteral("alpha beta"));
    Leaves->SetTabstops({100});
    Leaves->WriteText(QStringLiteral("net\ttotal"));  // two runs with a gap between them
    Leaves->SetTextAlign(TTextAlign::taJustified);
    Leaves->WriteText(QStringLiteral("word ").repeated(40) + QStringLiteral("end"));
    Leaves->EndDoc();
    const auto drawn = DrawnTexts(Leaves->Page(0));
    ASSERT_GE(drawn.size(), 4u);
    const TDrawnText &alpha = drawn[0], &net = drawn[1], &total = drawn[2], &justified = drawn[3];
    ASSERT_TRUE(net.Text.startsWith(QStringLiteral("net")));
    ASSERT_EQ(total.Text, QStringLiteral("total"));
    ASSERT_GT(justified.JustifyExtra, 0);

    auto only = [&](const QString& text) {
        const auto& m = Leaves->FindText(text);
        return m.size() == 1 ? m[0].Rect : TRect{};
    };
    EXPECT_EQ(only(QStringLiteral("BETA")),
              (TRect{alpha.X + 6 * kAdvance, alpha.Y, alpha.X + 10 * kAdvance, alpha.Y + kCellHeight}));
    // Across the gap to the tab stop: one rectangle over both runs.
    EXPECT_EQ(only(QStringLiteral("t tot")),
              (TRect{net.X + 2 * kAdvance, net.Y, total.X + 3 * kAdvance, net.Y + kCellHeight}));
    // The last word of a justified line ends where the stretched line ends.
    const auto& words = Leaves->FindText(QStringLiteral("word"), {.WholeWords = true});
    std::vector<TFindMatch> firstLine;
    for (const TFindMatch& m : words)
        if (m.Rect.Top == justified.Y) firstLine.push_back(m);
    ASSERT_GT(firstLine.size(), 2u);
    EXPECT_EQ(firstLine.front().Rect.Left, justified.X);
    EXPECT_EQ(firstLine.back().Rect.Right, justified.X + justified.Width);
}

// A right-to-left word is found where its glyphs are drawn.
TEST_F(LeavesTest, MatchInRightToLeftTextCoversItsGlyphs) {
    Create();
    Leaves->BeginDoc();
    Leaves->WriteText(QStringLiteral("abc \u05e9\u05dc\u05d5\u05dd"));
    Leaves->EndDoc();
    const TDrawnText run = DrawnTexts(Leaves->Page(0)).at(0);
    const auto& m = Leaves->FindText(QStringLiteral("\u05e9\u05dc\u05d5\u05dd"));
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].Rect, (TRect{run.X + 4 * kAdvance, run.Y, run.X + run.Width, run.Y + kCellHeight}));
}

// A run turned by 90 degrees: its match is the box of the turned characters.
TEST_F(LeavesTest, MatchInTurnedTextIsTheBoxOfTheTurnedRun) {
    Create();
    Leaves->BeginDoc();
    Leaves->WriteAngledText(QStringLiteral("upward"), 50, 90);
    Leaves->EndDoc();
    const TDrawnText run = DrawnTexts(Leaves->Page(0)).at(0);
    const auto& m = Leaves->FindText(QStringLiteral("ward"));
    ASSERT_EQ(m.size(), 1u);
    // Counter-clockwise: the text goes up from its origin, its cell to the right.
    EXPECT_EQ(m[0].Rect, (TRect{run.X, run.Y - 6 * kAdvance, run.X + kCellHeight, run.Y - 2 * kAdvance}));
}

TEST_F(LeavesTest, FindNeedsAFinishedDocumentAndANewOneClearsTheMatches) {
    Create();
    Leaves->BeginDoc();
    Leaves->WriteText(QStringLiteral("one"));
    EXPECT_THROW(Leaves->FindText(QStringLiteral("one")), Exception);
    Leaves->EndDoc();
    ASSERT_EQ(Leaves->FindText(QStringLiteral("one")).size(), 1u);
    EXPECT_TRUE(Leaves->ShowMatch(0));
    Leaves->BeginDoc();
    EXPECT_TRUE(Leaves->Matches().empty());
    EXPECT_EQ(Leaves->CurrentMatch(), -1);
    Leaves->WriteText(QStringLiteral("two"));
    Leaves->EndDoc();
    // The new document's text, not the old one's.
    EXPECT_TRUE(Leaves->FindText(QStringLiteral("one")).empty());
    EXPECT_EQ(Leaves->FindText(QStringLiteral("two")).size(), 1u);
}

class FindPreviewTest : public PreviewTest {
protected:
    // Three pages; the last holds "needle" far down the page.
    void WriteDocument() {
        Leaves->BeginDoc();
        Leaves->WriteText(QStringLiteral("needle on the first page"));
        Leaves->NewPage();
        Leaves->WriteText(QStringLiteral("nothing here"));
        Leaves->NewPage();
        Leaves->SetYPos(250);
        Leaves->WriteText(QStringLiteral("a needle at the bottom"));
        Leaves->EndDoc();
    }
};

TEST_F(FindPreviewTest, ShowMatchTurnsToItsPageAndScrollsItIntoView) {
    Show(600, 400);
    WriteDocument();
    Leaves->SetZoom(100);
    ASSERT_EQ(Leaves->FindText(QStringLiteral("needle")).size(), 2u);
    EXPECT_FALSE(Leaves->ShowMatch(2));
    EXPECT_FALSE(Leaves->ShowMatch(-1));
    EXPECT_EQ(Leaves->PreviewPage(), 1);
    ASSERT_TRUE(Leaves->ShowMatch(1));
    EXPECT_EQ(Leaves->PreviewPage(), 3);
    EXPECT_EQ(Leaves->CurrentMatch(), 1);
    // The match lies inside the client area.
    const TRect r = Leaves->Matches()[1].Rect;
    const int top = Box()->y() + 10 + Probe->DeviceToScreenY(r.Top);
    const int bottom = Box()->y() + 10 + Probe->DeviceToScreenY(r.Bottom);
    EXPECT_GE(top, 0);
    EXPECT_LE(bottom, Leaves->ClientHeight());
    EXPECT_GT(Leaves->VertScrollBar().Position(), 0);
}

// The mark shows in the preview, tinting the match, and nowhere else: the
// page images, and so print, PDF and pictures of the pages, stay as they were.
TEST_F(FindPreviewTest, HighlightIsPaintedInThePreviewOnly) {
    Show(600, 400);
    WriteDocument();
    Leaves->SetZoom(50);
    Settle();
    // One name in two folders: a PDF's title is its file's name.
    QTemporaryDir dir, otherDir;
    const QString before = dir.filePath(QStringLiteral("page.pdf")),
                  after = otherDir.filePath(QStringLiteral("page.pdf"));
    Leaves->ExportPdf(before, 1, 0);
    const QImage pageBefore = PagePicture(Leaves->Page(0), 4);
    const QImage plain = Box()->grab().toImage();

    ASSERT_EQ(Leaves->FindText(QStringLiteral("needle")).size(), 2u);
    ASSERT_TRUE(Leaves->ShowMatch(0));
    Settle();
    const QImage marked = Box()->grab().toImage();
    const TRect r = Leaves->Matches()[0].Rect;
    // A blank pixel inside the match: beside the glyphs' ink, below the x-height.
    const QPoint inside(10 + Probe->DeviceToScreenX(r.Left) + 1, 10 + Probe->DeviceToScreenY(r.Bottom) - 2);
    const QPoint outside(inside.x(), inside.y() + Probe->DeviceToScreenY(3 * kCellHeight));
    EXPECT_EQ(plain.pixel(inside) & 0xffffff, 0xffffffu);
    const QColor tint = marked.pixelColor(inside);
    EXPECT_GT(tint.red(), 200);
    EXPECT_LT(tint.blue(), 180) << "no orange mark over the match";
    EXPECT_EQ(marked.pixel(outside), plain.pixel(outside));

    Leaves->ExportPdf(after, 1, 0);
    QFile a(before), b(after);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
    EXPECT_EQ(PagePicture(Leaves->Page(0), 4), pageBefore);

    Leaves->ClearMatches();
    Settle();
    EXPECT_EQ(Box()->grab().toImage(), plain);
}

TEST(FoldTest, FoldedUnitsMapBackToTheirCharacters) {
    std::vector<int> map;
    EXPECT_EQ(TPageTextIndex::Fold(u"Aß\U0001D400", &map), QStringLiteral("ass\U0001D400"));
    EXPECT_EQ(map, (std::vector<int>{0, 1, 1, 2, 2}));
}

// Printing after a match is shown gives the sheets printed before.
TEST_F(FindPreviewTest, PrintedSheetsHoldNoMark) {
    Show(600, 400, Sheet(1200, 1600));
    Leaves->BeginDoc();
    Leaves->WriteText(QStringLiteral("a needle"));
    Leaves->EndDoc();
    Leaves->Print(1, 1);
    ASSERT_EQ(TestPrinterNow().Pages().size(), 1u);
    const QImage before = TestPrinterNow().Pages()[0];
    ASSERT_EQ(Leaves->FindText(QStringLiteral("needle")).size(), 1u);
    ASSERT_TRUE(Leaves->ShowMatch(0));
    Leaves->Print(1, 1);  // a new job: the printer holds its sheets only
    ASSERT_EQ(TestPrinterNow().Pages().size(), 1u);
    EXPECT_EQ(TestPrinterNow().Pages()[0], before);
}
