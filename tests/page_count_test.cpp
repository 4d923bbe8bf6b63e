// SPDX-License-Identifier: MIT
// The page-count token: replaced by the finished document's page count when
// a page is drawn (preview, printer, PDF, pictures), placed by the edge or
// centre its line was aligned by, justified lines keeping their ends.
#include "PdfTools.h"
#include "TestSupport.h"
#include <QTemporaryDir>

using namespace leaves;

namespace {

// The text runs of a page as drawn: text and left edge.
std::vector<std::pair<QString, int>> DrawnRuns(const TMetafile& page) {
    std::vector<std::pair<QString, int>> runs;
    for (const TDrawOp& op : page.Ops())
        if (const auto* t = std::get_if<TTextOp>(&op)) {
            const TDrawnRun run = DrawnRun(page.Content(), *t);
            runs.emplace_back(run.Text, run.X);
        }
    return runs;
}

// A document of Pages pages whose header and footer show Count: right
// aligned, centred and placed at an x position.
void WriteCounted(TLeaves& l, int pages, const QString& count, const std::vector<QString>& pageTexts = {}) {
    l.BeginDoc();
    if (!pageTexts.empty()) l.SetPageTokenTexts(QStringLiteral("<<carried>>"), pageTexts);
    l.SetTextAlign(TTextAlign::taRight);
    l.AddHeaderTextAt(QStringLiteral("of ") + count, 120);
    l.AddHeaderText(QStringLiteral("Page <<pagenumber>> of ") + count);
    l.SetTextAlign(TTextAlign::taCenter);
    l.AddHeaderText(count + QStringLiteral(" pages in all"));
    l.AddFooterText(QStringLiteral("- <<pagenumber>> / ") + count + QStringLiteral(" -"));
    l.AddHeaderTextAt(count, 60);
    l.SetTextAlign(TTextAlign::taLeft);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1) l.NewPage();
        l.WriteText(QStringLiteral("Body"));
    }
    l.EndDoc();
}
}  // namespace

// Each page draws what a document with the count written out would draw:
// the same texts at the same places, the same picture.
TEST_F(LeavesTest, HeaderAndFooterShowTheFinalCountWhereTheWrittenCountStands) {
    Create();
    for (const int pages : {1, 9, 10, 100}) {
        SCOPED_TRACE(pages);
        WriteCounted(*Leaves, pages, QStringLiteral("<<PageCount>>"));
        ASSERT_EQ(Leaves->PageCount(), pages);
        std::vector<std::vector<std::pair<QString, int>>> counted;
        for (int p = 0; p < pages; ++p) counted.push_back(DrawnRuns(Leaves->Page(p)));
        const QImage lastCounted = PagePicture(Leaves->Page(pages - 1), 6);
        // The recorded text keeps the token.
        EXPECT_TRUE(TextsOf(DrawnTexts(Leaves->Page(0))).contains(QStringLiteral("Page 1 of <<PageCount>>")));

        WriteCounted(*Leaves, pages, QString::number(pages));
        for (int p = 0; p < pages; ++p) ASSERT_EQ(counted[static_cast<size_t>(p)], DrawnRuns(Leaves->Page(p))) << p;
        EXPECT_EQ(lastCounted, PagePicture(Leaves->Page(pages - 1), 6));
    }
}

// A page-value token becomes each page's own text, pages past the list taking
// its last, drawn as the same text written out would be: right-aligned,
// centred and placed entries keep their edge or centre.
TEST_F(LeavesTest, PageValueTokensShowEachPagesTextWhereTheWrittenTextStands) {
    Create();
    const std::vector<QString> texts{QStringLiteral("7"), QStringLiteral("1,234.50")};
    WriteCounted(*Leaves, 3, QStringLiteral("<<Carried>>"), texts);
    std::vector<std::vector<std::pair<QString, int>>> tokens;
    for (int p = 0; p < 3; ++p) tokens.push_back(DrawnRuns(Leaves->Page(p)));
    for (int p = 0; p < 3; ++p) {
        WriteCounted(*Leaves, 3, texts[std::min<size_t>(size_t(p), texts.size() - 1)]);
        EXPECT_EQ(tokens[size_t(p)], DrawnRuns(Leaves->Page(p))) << p;
    }
}

TEST_F(LeavesTest, ExportedPagesShowTheFinalCount) {
    if (!PdfToolsInstalled()) GTEST_SKIP() << "poppler's tools are not installed";
    Create();
    WriteCounted(*Leaves, 10, QStringLiteral("<<pagecount>>"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("counted.pdf"));
    Leaves->ExportPdf(pdf, 1, 0);
    const QStringList texts = PdfPageTexts(pdf);
    ASSERT_EQ(texts.size(), 10);
    EXPECT_TRUE(texts[2].contains(QStringLiteral("Page 3 of 10"))) << texts[2].toStdString();
    EXPECT_TRUE(texts[9].contains(QStringLiteral("- 10 / 10 -"))) << texts[9].toStdString();
    EXPECT_FALSE(texts.join(u' ').contains(QStringLiteral("pagecount")));
}

// Find reads the count as drawn, and marks it where it is drawn.
TEST_F(LeavesTest, FindSeesTheCountAsDrawn) {
    Create();
    WriteCounted(*Leaves, 10, QStringLiteral("<<pagecount>>"));
    const auto& matches = Leaves->FindText(QStringLiteral("Page 3 of 10"));
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].Page, 3);
    // Right-aligned: it ends one pixel left of the right margin.
    EXPECT_EQ(matches[0].Rect.Right, Probe->PageWidth() - Probe->RightMargin() - 1);
    EXPECT_TRUE(Leaves->FindText(QStringLiteral("pagecount")).empty());
}

// In a justified paragraph the count changes no line: the line with the
// token still ends at the right margin, the others are drawn as recorded.
TEST_F(LeavesTest, CountInAJustifiedParagraphReflowsNothing) {
    Create();
    Leaves->BeginDoc();
    Leaves->SetTextAlign(TTextAlign::taJustified);
    Leaves->WriteText(QStringLiteral("This report of <<pagecount>> pages ") +
                      QStringLiteral("runs on and on ").repeated(20));
    Leaves->NewPage();
    Leaves->WriteText(QStringLiteral("end"));
    Leaves->EndDoc();
    const TMetafile& page = Leaves->Page(0);
    int withToken = 0;
    for (const TDrawOp& op : page.Ops()) {
        const auto* t = std::get_if<TTextOp>(&op);
        if (!t) continue;
        const QString recorded = page.TextOf(*t);
        const TDrawnRun run = DrawnRun(page.Content(), *t);
        const TFontFace& face = *page.FontOf(*t).Face;
        EXPECT_EQ(run.X, t->X);
        EXPECT_EQ(run.X + face.TextWidth(run.Text) + run.JustifyExtra,
                  t->X + face.TextWidth(recorded) + t->JustifyExtra);
        if (recorded.contains(QStringLiteral("<<pagecount>>"))) {
            ++withToken;
            EXPECT_GT(t->JustifyCount, 0);
            EXPECT_TRUE(run.Text.startsWith(QStringLiteral("This report of 2 pages"))) << run.Text.toStdString();
        } else {
            EXPECT_EQ(run.Text, recorded);
            EXPECT_EQ(run.JustifyExtra, t->JustifyExtra);
        }
    }
    EXPECT_EQ(withToken, 1);
}

// A token in the text after a tab stop is counted like any other: the
// segment is drawn from the stop with the count in place of the token.
TEST_F(LeavesTest, CountAfterATabStopIsDrawnFromTheStop) {
    Create();
    Leaves->BeginDoc();
    Leaves->SetTabstops({60});
    const int stop = Probe->MmToDeviceX(60);
    Leaves->WriteText(QStringLiteral("Pages\t<<PAGECOUNT>> in all"));
    Leaves->NewPage();
    Leaves->WriteText(QStringLiteral("end"));
    Leaves->EndDoc();
    const auto runs = DrawnRuns(Leaves->Page(0));
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1], std::pair(QStringLiteral("2 in all"), stop));
}
