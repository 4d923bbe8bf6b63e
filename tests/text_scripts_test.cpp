// SPDX-License-Identifier: MIT
// Text in every script on the machine's fonts: characters the chosen face
// lacks come from faces that have them, measured as drawn; Arabic joins,
// right-to-left runs are shown in bidirectional order; CJK wraps between
// ideographs and is justified between them; and a PDF of it all gives its
// text back.
#include "PdfTools.h"
#include "TestSupport.h"
#include "pdf/PdfWriter.h"
#include <leaves/Leaves.h>
#include <leaves/MetafileCanvas.h>
#include <leaves/testing/TestFontEngine.h>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

using namespace leaves;

namespace {

std::shared_ptr<const TFontFace> Sans(int em) {
    TLogFont font;
    font.FaceName = QStringLiteral("Liberation Sans");
    font.Height = -em;
    return RealFontEngine().Face(font);
}

const QString kMixed = QStringLiteral("Total Σύνολο 合计金额 المجموع 😀 ★");

// The codes of a run's glyphs from left to right.
std::u32string VisualCodes(const TRunLayout& run) {
    std::u32string codes;
    for (const TRunGlyph& g : run.Glyphs) codes += g.Code;
    return codes;
}

// 12 points at 96 and 600 dpi: every glyph has a font that draws it, and
// the run ends where its measured width says, so fit counts hold on paper.
TEST(TextScripts, MixedLineIsDrawnAsWideAsMeasured) {
    for (const int em : {16, 100}) {
        SCOPED_TRACE(em);
        const auto face = Sans(em);
        const TRunLayout run = face->LayOutRun(kMixed, 0, 0);
        const int width = face->TextWidth(kMixed);
        EXPECT_EQ(run.Width, width);
        double extent = 0;
        std::set<int> fonts;
        for (const TRunGlyph& g : run.Glyphs) {
            EXPECT_NE(g.Glyph, 0u) << "no missing-glyph box for U+" << std::hex << unsigned(g.Code);
            extent = std::max(extent, g.X + g.Advance);
            fonts.insert(g.Font);
        }
        EXPECT_NEAR(extent, width, 0.5);
        EXPECT_GE(fonts.size(), 3u) << "Chinese, Arabic and the emoji come from other faces";
        EXPECT_EQ(face->FitCount(kMixed, width), kMixed.size());
        EXPECT_LT(face->FitCount(kMixed, width - 1), kMixed.size());
        // Justification still ends the run exactly Extra further.
        EXPECT_EQ(face->LayOutRun(kMixed, 37, 5).Width, width + 37);
    }
}

// Where a justified run takes its room: one pixel per point, so the gap
// after each character shows whether it got a share ('+') or not ('.').
TEST(TextScripts, JustificationGoesToBlanksOrBetweenSolidLetters) {
    TTestFontEngine engine;
    TLogFont font;
    font.FaceName = QStringLiteral("Test");
    font.Height = -20;
    const auto face = engine.Face(font);
    struct TCase {
        QString Text;
        std::string Gaps;  // after each code point but the last
    };
    const TCase cases[] = {
        {QStringLiteral("one two three"), "...+...+...."},
        // Korean sets blanks between words: enough of them take it all.
        {QStringLiteral("한국어 문장은 합니다"), "...+...+.."},
        // Without blanks, between every two syllables, ideographs or kana.
        {QStringLiteral("한국어문장"), "++++"},
        {QStringLiteral("北京分公司。"), "+++++"},
        // Too few blanks: the gaps beside ideographs as well, not those inside "Qt".
        {QStringLiteral("我们使用 Qt 开发了这个程序的新版本"), "+++.+..+++++++++++"},
        // A voiced-sound mark stays on its kana; the prolonged-sound mark
        // (no kana itself) is spaced beside them.
        {QStringLiteral("ガード"), ".++"},
        // A surrogate pair (an ideograph of plane 2) is one character.
        {QStringLiteral("𠀀一"), "+"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        const int points = JustificationPointCount(c.Text);
        EXPECT_EQ(points, std::count(c.Gaps.begin(), c.Gaps.end(), '+'));
        const TRunLayout run = face->LayOutRun(c.Text, points, points);
        std::string gaps;
        for (size_t g = 0; g + 1 < run.Glyphs.size(); ++g)
            gaps += run.Glyphs[g + 1].X > run.Glyphs[g].X + run.Glyphs[g].Advance ? '+' : '.';
        EXPECT_EQ(gaps, c.Gaps);
        EXPECT_EQ(run.Width, face->TextWidth(c.Text) + points);
    }
}

TEST(TextScripts, ArabicJoinsAndRightToLeftRunsShowInVisualOrder) {
    const auto face = Sans(40);
    // The letter beh alone and inside a word: its joined forms are other glyphs.
    const quint32 alone = face->LayOutRun(QStringLiteral("\u0628"), 0, 0).Glyphs[0].Glyph;
    const TRunLayout word = face->LayOutRun(QStringLiteral("\u0628\u0628\u0628"), 0, 0);
    ASSERT_EQ(word.Glyphs.size(), 3u);
    for (const TRunGlyph& g : word.Glyphs) EXPECT_NE(g.Glyph, alone);
    EXPECT_TRUE(word.Glyphs[0].RightToLeft);

    struct TCase {
        QString Text;
        std::u32string Shown;
    };
    const TCase cases[] = {
        {QStringLiteral("ab \u05d0\u05d1\u05d2 cd"), U"ab \u05d2\u05d1\u05d0 cd"},
        // Numbers keep their order inside a right-to-left run.
        {QStringLiteral("x \u05d0\u05d1 12 \u05d2"), U"x \u05d2 12 \u05d1\u05d0"},
        {QStringLiteral("plain"), U"plain"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        const TRunLayout run = face->LayOutRun(c.Text, 0, 0);
        EXPECT_EQ(VisualCodes(run), c.Shown);
        for (size_t i = 1; i < run.Glyphs.size(); ++i) EXPECT_GT(run.Glyphs[i].X, run.Glyphs[i - 1].X);
    }
}

TEST(TextScripts, WhatNoFontHasIsTheBoxAndALoneSurrogateIsTheReplacement) {
    const auto face = Sans(40);
    // U+0378 is not assigned: no face has it.
    const TRunLayout none = face->LayOutRun(QStringLiteral("a\u0378b"), 0, 0);
    ASSERT_EQ(none.Glyphs.size(), 3u);
    EXPECT_EQ(none.Glyphs[1].Glyph, 0u);
    EXPECT_GT(none.Glyphs[1].Advance, 0) << "the box keeps its own advance";

    QString lone = QStringLiteral("a b");
    lone[1] = QChar(0xd800);
    EXPECT_EQ(face->LayOutRun(lone, 0, 0).Glyphs[1].Code, U'\ufffd');
    TMetafile page;
    {
        TMetafileCanvas canvas(page, RealFontEngine());
        canvas.TextOut(0, 0, lone);
    }
    EXPECT_EQ(page.TextOf(std::get<TTextOp>(page.Content().Ops[0])), QStringLiteral("a\ufffdb"));
}

// A face past the size fonts are loaded at scales every font it draws
// from: the fallback faces and HarfBuzz's positions too. At an em of 40,000
// the text measures and draws as at 400, a hundred times larger.
TEST(TextScripts, HugeFaceScalesEveryFontUpToItsEm) {
    const QString text = QStringLiteral("合计 المجموع");
    const auto small = Sans(400), huge = Sans(40000);
    const int width = small->TextWidth(text);
    // Each of the five pieces rounds at the small size: half a pixel, times a hundred.
    EXPECT_NEAR(huge->TextWidth(text), 100.0 * width, 5 * 50);
    const TRunLayout run = huge->LayOutRun(text, 0, 0);
    double extent = 0;
    for (const TRunGlyph& g : run.Glyphs) extent = std::max(extent, g.X + g.Advance);
    EXPECT_NEAR(extent, run.Width, 0.5);

    // Both drawn into the same picture size; the huge one scaled down by the painter.
    const auto ink = [&text, width](const TFontFace& face, double scale) {
        QImage image(width + 40, 800, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.scale(scale, scale);
            face.Draw(painter, int(20 / scale), int(20 / scale), text, Qt::black, 0, 0, 0, 0);
        }
        QRect box;
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128) {
                    box |= QRect(x, y, 1, 1);
                    ++count;
                }
        return std::pair{box, count};
    };
    const auto [smallBox, smallInk] = ink(*small, 1);
    const auto [hugeBox, hugeInk] = ink(*huge, 0.01);
    ASSERT_GT(smallInk, 1000);
    EXPECT_NEAR(hugeInk, smallInk, smallInk / 20);
    for (const auto& [a, b] :
         {std::pair{smallBox.left(), hugeBox.left()}, std::pair{smallBox.right(), hugeBox.right()},
          std::pair{smallBox.top(), hugeBox.top()}, std::pair{smallBox.bottom(), hugeBox.bottom()}})
        EXPECT_NEAR(a, b, 2);
}

// The texts pdftotext gives back, without the direction marks it sets
// around right-to-left runs and with white space as single blanks.
QString Simplified(const QStringList& pages) {
    QString text = pages.join(' ');
    text.remove(QChar(0x202b)).remove(QChar(0x202c)).remove(QChar(0x202a));
    return text.simplified();
}

TEST(TextScripts, PdfGivesBackTheTextAndEmbedsSmallSubsets) {
    if (!PdfToolsInstalled()) GTEST_SKIP() << "poppler-utils is not installed (tools/setup installs it)";
    QTemporaryDir dir;
    // Forty lines of thirty different ideographs, then other scripts.
    QStringList lines;
    for (int line = 0; line < 40; ++line) {
        QString ideographs;
        for (int i = 0; i < 30; ++i) ideographs += QChar(0x4e00 + (line * 30 + i) * 7);
        lines << ideographs;
    }
    lines << QStringLiteral("مرحبا بالعالم") << QStringLiteral("שָׁלוֹם") << QStringLiteral("नमस्ते दुनिया")
          << QStringLiteral("😀 ★ a\u0378b");
    TMetafile page;
    {
        TMetafileCanvas canvas(page, RealFontEngine());
        TLogFont font;
        font.FaceName = QStringLiteral("Liberation Sans");
        font.Height = -25;
        canvas.SetFont({font, Qt::black});
        int y = 40;
        for (const QString& line : lines) {
            canvas.TextOut(60, y, line);
            y += 36;
        }
    }
    const QString path = dir.filePath(QStringLiteral("scripts.pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    TPdfWriter writer(file, QStringLiteral("Scripts"));
    writer.AddPage(page.Content(), QSizeF(595, 842), 150, 150);
    writer.Finish();
    file.close();
    EXPECT_LT(QFile(path).size(), 200 * 1024);
    lines.last() = QStringLiteral("😀 ★ a\ufffdb");
    EXPECT_EQ(Simplified(PdfPageTexts(path)), lines.join(' '));
}

// Justified Chinese and Japanese lines on the real fonts: drawn to the
// width asked, and pdftotext gives them back without blanks between the
// spread characters (it reads uneven gaps as word breaks).
TEST(TextScripts, JustifiedChineseComesBackFromThePdfAsWritten) {
    if (!PdfToolsInstalled()) GTEST_SKIP() << "poppler-utils is not installed (tools/setup installs it)";
    const QStringList lines = {QStringLiteral("北京分公司的季度报告显示销售额增长了百分之十二"),
                               QStringLiteral("東京都に住むカタカナのテキストです"),
                               QStringLiteral("我们使用 Qt 开发了这个程序的新版本")};
    QTemporaryDir dir;
    for (const int room : {50, 150}) {  // pixels more than each line's natural width
        SCOPED_TRACE(room);
        TMetafile page;
        {
            TMetafileCanvas canvas(page, RealFontEngine());
            TLogFont font;
            font.FaceName = QStringLiteral("Liberation Sans");
            font.Height = -25;
            canvas.SetFont({font, Qt::black});
            int y = 40;
            for (const QString& line : lines) {
                const int points = JustificationPointCount(line);
                EXPECT_EQ(canvas.Face().LayOutRun(line, room, points).Width, canvas.TextWidth(line) + room);
                canvas.SetTextJustification(room, points);
                canvas.TextOut(60, y, line);
                y += 36;
            }
            canvas.SetTextJustification(0, 0);
        }
        const QString path = dir.filePath(QStringLiteral("justified.pdf"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        TPdfWriter writer(file, QStringLiteral("Justified"));
        writer.AddPage(page.Content(), QSizeF(595, 842), 150, 150);
        writer.Finish();
        file.close();
        EXPECT_EQ(PdfPageTexts(path), QStringList{lines.join(u' ')});
    }
}

// The component's layout with the test engine: every character advances
// half the em, CJK included.
class TextScriptsLayout : public LeavesTest {};

TEST_F(TextScriptsLayout, ChineseWrapsBetweenIdeographsWithinItsArea) {
    Create();
    int left = 0, right = 0;
    QString paragraph;
    for (int i = 0; i < 400; ++i) paragraph += QChar(0x4e00 + i);
    // Ideographs alone fill each line; a comma where a line would begin
    // takes the ideograph before it along (no line starts with one).
    Leaves->BeginDoc();
    Leaves->WriteText(paragraph);
    const qsizetype perLine = OpenPageTexts(*Leaves)[0].Text.size();
    paragraph.insert(perLine, QStringLiteral("，"));
    Leaves->BeginDoc();
    Probe->GetTextArea(left, right);
    Leaves->WriteText(paragraph);
    const auto drawn = OpenPageTexts(*Leaves);
    ASSERT_GT(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].Text.size(), perLine - 1);
    QString joined;
    for (const TDrawnText& t : drawn) {
        EXPECT_LE(t.X + t.Width, right);
        EXPECT_FALSE(t.Text.startsWith(QStringLiteral("，")));
        joined += t.Text;
    }
    EXPECT_EQ(joined, paragraph);
}

// A justified Chinese paragraph: every line but the last ends at the right
// edge, its room spread evenly between the ideographs; the last line keeps
// its natural spacing.
TEST_F(TextScriptsLayout, JustifiedChineseLinesEndAtTheMargin) {
    Create();
    Leaves->BeginDoc();
    Leaves->SetTextAlign(TTextAlign::taJustified);
    int left = 0, right = 0;
    Probe->GetTextArea(left, right);
    QString paragraph;
    for (int i = 0; i < 400; ++i) paragraph += QChar(0x4e00 + i * 3);
    Leaves->WriteText(paragraph);
    const TRecording& rec = Leaves->PageCanvas()->Recording();
    std::vector<const TTextOp*> lines;
    for (const TDrawOp& op : rec.Ops)
        if (const auto* t = std::get_if<TTextOp>(&op)) lines.push_back(t);
    ASSERT_GT(lines.size(), 2u);
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        const TTextOp& t = *lines[i];
        const TRunLayout run = rec.Fonts[t.FontIndex].Face->LayOutRun(rec.PoolText(t.TextStart, t.TextLength),
                                                                      t.JustifyExtra, t.JustifyCount);
        const double end = t.X + run.Glyphs.back().X + run.Glyphs.back().Advance;
        if (i + 1 == lines.size()) {
            EXPECT_EQ(t.JustifyCount, 0);
            EXPECT_LT(end, right);
            continue;
        }
        // The advance does not divide the text area: the line had room to spread.
        EXPECT_GT(t.JustifyExtra, 0);
        EXPECT_EQ(end, right);
        double narrowest = INT_MAX, widest = 0;
        for (size_t g = 1; g < run.Glyphs.size(); ++g) {
            narrowest = std::min(narrowest, run.Glyphs[g].X - run.Glyphs[g - 1].X);
            widest = std::max(widest, run.Glyphs[g].X - run.Glyphs[g - 1].X);
        }
        EXPECT_LE(widest - narrowest, 1);
    }
}

TEST_F(TextScriptsLayout, JustifiedLineWithAChineseWordEndsAtTheMargin) {
    Create();
    Leaves->BeginDoc();
    Leaves->SetTextAlign(TTextAlign::taJustified);
    int left = 0, right = 0;
    Probe->GetTextArea(left, right);
    Leaves->WriteText(QStringLiteral("the branch 北京分公司 reported ").repeated(12).trimmed());
    const auto drawn = OpenPageTexts(*Leaves);
    ASSERT_GT(drawn.size(), 1u);
    for (size_t i = 0; i + 1 < drawn.size(); ++i) EXPECT_EQ(drawn[i].X + drawn[i].Width, right) << "line " << i;
}

}  // namespace
