// SPDX-License-Identifier: MIT
// Lines of text written without blanks between words (Thai, Lao, Khmer,
// Myanmar, Chinese, Japanese) break between words by the Unicode rules and
// dictionaries, each line's part shaped again; where no break fits, the line
// breaks between grapheme clusters, never inside one.
#include "PdfTools.h"
#include "TestSupport.h"
#include "component/LineBreak.h"
#include <leaves/Leaves.h>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>

using namespace leaves;

namespace {

// Whether At is a grapheme cluster boundary of Text, by Qt's own rules.
bool IsClusterBoundary(const QString& text, qsizetype at) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(at);
    return finder.isAtBoundary();
}

QString WithoutBlanks(QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); }

// The test engine: every code point advances 5 px.
constexpr int kAdvance = 5;

struct TTestCanvas {
    TTestFontEngine Engine;
    TMetafile Image;
    TMetafileCanvas Canvas{Image, Engine};
    TTestCanvas() {
        TCanvasFont font;
        font.Log.FaceName = QStringLiteral("Courier New");
        font.Log.Height = -2 * kAdvance;
        Canvas.SetFont(font);
    }
};

TEST(LineBreakWithoutBlanks, BreaksBetweenWordsElseBetweenClusters) {
    TTestCanvas c;
    struct TCase {
        const char16_t* Text;
        int Units;  // room for this many code points
        const char16_t* Line;
    };
    const TCase cases[] = {
        // Between Thai words, found by dictionary: "กำลัง" | "ทำงาน".
        {u"กำลังทำงาน", 8, u"กำลัง"},
        // Lao and Khmer words likewise.
        {u"ສະບາຍດີຫຼາຍ", 9, u"ສະບາຍດີ"},
        // Ideographs break between characters, as before; no line starts with a comma.
        {u"中文字，中文", 3, u"中文"},
        // One word wider than the line: cut after its last whole cluster
        // ("ที่" is a letter and two marks) ...
        {u"ที่ที่ที่", 5, u"ที่"},
        // ... a Khmer subscript (coeng and letter) stays with its base ...
        {u"ក្សត្រ", 5, u"ក្ស"},
        // ... and a decomposed Latin letter keeps its mark.
        {u"o\u0308o\u0308o\u0308", 3, u"o\u0308"},
        {u"abcdefgh", 5, u"abcde"},
    };
    for (const TCase& t : cases) {
        const QString text = QString::fromUtf16(t.Text);
        const TLineBreak brk = FindLineBreak(c.Canvas, text, t.Units * kAdvance);
        EXPECT_EQ(text.left(brk.LineEnd), QString::fromUtf16(t.Line)) << text.toStdString();
        EXPECT_EQ(brk.RestStart, brk.LineEnd) << text.toStdString();
        EXPECT_EQ(brk.Width, c.Canvas.TextWidth(text.left(brk.LineEnd))) << text.toStdString();
    }
    // A piece longer than a line is read in windows: the line fills up.
    const QString longPiece = QStringLiteral("กำลังทำงาน").repeated(60);
    const TLineBreak full = FindLineBreak(c.Canvas, longPiece, 400 * kAdvance);
    EXPECT_GT(full.LineEnd, 390);
    EXPECT_LE(full.Width, 400 * kAdvance);
    // Nothing fits: the line that must take something takes the first cluster.
    for (const char16_t* text : {u"ที่นี่", u"ក្សត្រ", u"e\u0301te"}) {
        const QString s = QString::fromUtf16(text);
        const TLineBreak brk = FindProgressingLineBreak(c.Canvas, s, 0);
        EXPECT_EQ(brk.LineEnd, s.startsWith(u'e') ? 2 : 3) << s.toStdString();
        EXPECT_EQ(brk.RestStart, brk.LineEnd) << s.toStdString();
    }
}

// Sentences on A5 at 14 points in the machine's fonts (Noto for the
// South-East Asian scripts, WenQuanYi for Chinese and Japanese).
class LineBreakOnPaper : public LeavesTest {
protected:
    void SetUp() override {
        LeavesTest::SetUp();
        SetCurrentFontEngine(nullptr);
        TTestPrinterSetup a5;
        a5.Width = 3496;  // 148 by 210 mm at 600 dpi
        a5.Height = 4961;
        Create(a5);
    }
};

TEST_F(LineBreakOnPaper, SentencesWrapBetweenWordsAndGiveTheirTextBack) {
    if (!PdfToolsInstalled()) GTEST_SKIP() << "poppler-utils is not installed (tools/setup installs it)";
    struct TCase {
        const char* Script;
        QString Text;
        int MinLines, MaxLines;
        // pdftotext puts a blank after a Khmer cluster that ends in a subscript
        // drawn back under its letter (the span of its text ends short of the
        // cluster): there only the letters are compared.
        bool BlanksExact = true;
    };
    const TCase cases[] = {
        {"Thai",
         QStringLiteral("ภาษาไทยเป็นภาษาที่ไม่มีการเว้นวรรคระหว่างคำดังนั้นโปรแกรมจัดหน้าต้องใช้พจนานุกรมเพื่อหาตำแหน่ง"
                        "ที่สามารถตัดบรรทัดได้อย่างถูกต้องและสวยงาม"),
         2, 3},
        {"Khmer",
         QStringLiteral("ភាសាខ្មែរជាភាសាផ្លូវការនៃប្រទេសកម្ពុជាហើយត្រូវបានសរសេរដោយគ្មានចន្លោះរវាងពាក្យដូច្នេះកម្មវិធី"
                        "ត្រូវប្រើវចនានុក្រមដើម្បីកាត់បន្ទាត់ឱ្យបានត្រឹមត្រូវ"),
         2, 3, false},
        {"Lao", QStringLiteral("ພາສາລາວແມ່ນພາສາທາງການຂອງປະເທດລາວແລະຂຽນໂດຍບໍ່ມີຍະຫວ່າງລະຫວ່າງຄຳສັບໃນປະໂຫຍກ"), 2, 2},
        {"Myanmar", QStringLiteral("မြန်မာဘာသာစကားသည်မြန်မာနိုင်ငံ၏ရုံးသုံးဘာသာစကားဖြစ်ပြီးစကားလုံးများကြားတွင်နေရာလွတ်မထားပါ"), 2, 3},
        {"Chinese",
         QStringLiteral("中文的句子之间没有空格，所以排版程序必须在汉字之间换行，而且标点符号不能出现在行首。"), 2, 2},
        {"Japanese",
         QStringLiteral(
             "日本語の文章には単語の間に空白がないので、組版プログラムは文字の間で改行しなければなりません。"),
         2, 2},
    };
    QTemporaryDir dir;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Script);
        Leaves->BeginDoc();
        Leaves->Font().SetName(QStringLiteral("Liberation Sans"));
        Leaves->Font().SetSize(14);
        int left = 0, right = 0;
        Probe->GetTextArea(left, right);
        Leaves->WriteText(c.Text);
        const auto drawn = OpenPageTexts(*Leaves);
        for (const TDrawnText& line : drawn)
            for (const TRunGlyph& g : Leaves->PageCanvas()->Face().LayOutRun(line.Text, 0, 0).Glyphs)
                EXPECT_NE(g.Glyph, 0u) << "missing glyph for U+" << std::hex << unsigned(g.Code);
        Leaves->EndDoc();
        ASSERT_EQ(Leaves->PageCount(), 1);
        EXPECT_GE(int(drawn.size()), c.MinLines);
        EXPECT_LE(int(drawn.size()), c.MaxLines);
        QString joined;
        for (const TDrawnText& line : drawn) {
            EXPECT_LE(line.X + line.Width, right) << line.Text.toStdString();
            joined += line.Text;
            EXPECT_TRUE(IsClusterBoundary(c.Text, joined.size()))
                << "line ends inside a cluster: " << line.Text.toStdString();
        }
        EXPECT_EQ(joined, c.Text);
        const QString pdf = dir.filePath(QString::fromLatin1(c.Script) + ".pdf");
        Leaves->ExportPdf(pdf, 1, 0);
        // Each line comes back as drawn, a blank between lines.
        const QString extracted = PdfPageTexts(pdf).join(u' ');
        if (c.BlanksExact)
            EXPECT_EQ(extracted, TextsOf(drawn).join(u' '));
        else
            EXPECT_EQ(WithoutBlanks(extracted), c.Text);
    }
}

}  // namespace
