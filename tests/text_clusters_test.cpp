// SPDX-License-Identifier: MIT
// Letters with combining marks, clusters no one font has, characters that
// show nothing and the soft hyphen, on the machine's fonts: marks sit on
// their letters as the precomposed letters do, every cluster comes from a font
// that has all of it, invisible characters take no room and draw nothing, and
// a soft hyphen shows only where the line breaks after it.
#include "PdfTools.h"
#include "TestSupport.h"
#include "pdf/PdfWriter.h"
#include "text/FontFacePrivate.h"
#include <leaves/Leaves.h>
#include <leaves/MetafileCanvas.h>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace leaves;

namespace {

std::shared_ptr<const TFontFace> Sans(int em) {
    TLogFont font;
    font.FaceName = QStringLiteral("Liberation Sans");
    font.Height = -em;
    return RealFontEngine().Face(font);
}

QImage Drawn(const TFontFace& face, const QString& text) {
    QImage image(face.TextWidth(text) + 40, face.Metrics().Height + 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    face.Draw(painter, 20, 10, text, Qt::black, 0, 0, 0, 0);
    return image;
}

// The text pdftotext gives back for lines of Liberation Sans at 25 pixels,
// white space as single blanks.
QString PdfTextOf(const QStringList& lines) {
    QTemporaryDir dir;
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
    const QString path = dir.filePath(QStringLiteral("clusters.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return QString();
    TPdfWriter writer(file, QStringLiteral("Clusters"));
    writer.AddPage(page.Content(), QSizeF(595, 842), 150, 150);
    writer.Finish();
    file.close();
    EXPECT_EQ(PdfCheckProblems(path), QString());
    return PdfPageTexts(path).join(' ').simplified();
}

// The same words precomposed and with their marks as separate characters.
struct TForms {
    QString Precomposed, Decomposed;
};
const TForms kForms[] = {
    {QStringLiteral("Köln"), QStringLiteral("Ko\u0308ln")},
    {QStringLiteral("garçon"), QStringLiteral("garc\u0327on")},
    {QStringLiteral("Ångström"), QStringLiteral("A\u030angstro\u0308m")},
    {QStringLiteral("Việt Nam"), QStringLiteral("Vie\u0323\u0302t Nam")},
    {QStringLiteral("Nguyễn"), QStringLiteral("Nguye\u0302\u0303n")},
    {QStringLiteral("ἀλήθεια ᾠδή"), QStringLiteral("α\u0313λη\u0301θεια ω\u0313\u0345δη\u0301")},
    {QStringLiteral("Йошкар-Ола ёлка"), QStringLiteral("И\u0306ошкар-Ола е\u0308лка")},
};

TEST(TextClusters, DecomposedWordsDrawAsTheirPrecomposedForms) {
    const auto face = Sans(40);
    for (const TForms& forms : kForms) {
        SCOPED_TRACE(forms.Precomposed.toStdString());
        const int width = face->TextWidth(forms.Precomposed);
        EXPECT_EQ(face->TextWidth(forms.Decomposed), width);
        EXPECT_EQ(face->LayOutRun(forms.Decomposed, 0, 0).Width, width);
        EXPECT_EQ(face->FitCount(forms.Decomposed, width), forms.Decomposed.size());
        const QImage precomposed = Drawn(*face, forms.Precomposed), decomposed = Drawn(*face, forms.Decomposed);
        ASSERT_EQ(decomposed.size(), precomposed.size());
        EXPECT_LT(DifferingShare(decomposed, precomposed, 96), 0.01);
    }
    // A letter and its marks are one piece: a line never ends between them.
    const QString text = QStringLiteral("ao\u0308\u0301b");
    const int a = face->Advance(U'a');
    EXPECT_EQ(face->FitCount(text, a), 1);
    // A spacing mark widens its letter: a line that has room for the letter alone ends before it.
    const QString spacing = QStringLiteral("xa\u0903");
    const int x = face->Advance(U'x');
    const TFit fit = FitText(*face, spacing, x + a);
    EXPECT_EQ(fit.Count, 1);
    EXPECT_EQ(fit.Width, x);
    EXPECT_EQ(face->FitCount(text, face->TextWidth(text.left(4))), 4);
}

TEST(TextClusters, PdfGivesBackDecomposedWordsAsWritten) {
    if (!PdfToolsInstalled()) GTEST_SKIP() << "poppler-utils is not installed (tools/setup installs it)";
    QStringList lines;
    for (const TForms& forms : kForms) lines << forms.Precomposed + u' ' + forms.Decomposed;
    // Either form is the same text; a reader may give back either.
    EXPECT_EQ(PdfTextOf(lines).normalized(QString::NormalizationForm_C),
              lines.join(' ').normalized(QString::NormalizationForm_C));
}

// Liberation Sans has no Tamil; of the faces fontconfig prefers for it, the
// first that has some Tamil letters (Noto Sans Grantha) lacks the others.
TEST(TextClusters, EveryClusterComesFromAFontThatHasAllOfIt) {
    const QString tamil = QStringLiteral("வணக்கம் தமிழ் பாடம்");
    const auto face = Sans(40);
    const TRunLayout run = face->LayOutRun(tamil, 0, 0);
    ASSERT_FALSE(run.Glyphs.empty());
    for (const TRunGlyph& g : run.Glyphs) {
        EXPECT_NE(g.Glyph, 0u) << "no missing-glyph box for the cluster at " << g.First;
        if (g.Code > 32) {
            EXPECT_NE(g.Font, 0) << "Liberation Sans has no Tamil";
        }
    }
    EXPECT_EQ(run.Width, face->TextWidth(tamil));
    if (!PdfToolsInstalled()) GTEST_SKIP() << "poppler-utils is not installed (tools/setup installs it)";
    EXPECT_EQ(PdfTextOf({tamil}), tamil);
}

// Format controls, joiners, direction marks, isolates, fillers, variation
// selectors and the soft hyphen in the middle of a line.
const char16_t kInvisible[] = {0x00ad, 0x034f, 0x061c, 0x180e, 0x200b, 0x200c, 0x200d, 0x200e, 0x200f,
                               0x202a, 0x202b, 0x202c, 0x202d, 0x202e, 0x2060, 0x2061, 0x2062, 0x2063,
                               0x2064, 0x2066, 0x2067, 0x2068, 0x2069, 0xfe0f, 0xfeff};

TEST(TextClusters, InvisibleCharactersTakeNoRoomAndDrawNothing) {
    const auto face = Sans(40);
    const QString plain = QStringLiteral("ab");
    const QImage expected = Drawn(*face, plain);
    QStringList lines;
    for (const char16_t invisible : kInvisible) {
        const QString text = QStringLiteral("a") + QChar(invisible) + QStringLiteral("b");
        SCOPED_TRACE(QString::number(invisible, 16).toStdString());
        EXPECT_EQ(face->TextWidth(text), face->TextWidth(plain));
        const TRunLayout run = face->LayOutRun(text, 0, 0);
        ASSERT_EQ(run.Glyphs.size(), 2u);
        EXPECT_EQ(run.Glyphs[1].Code, U'b');
        EXPECT_EQ(Drawn(*face, text), expected);
        lines << text;
    }
    // Shaped, a mark's variation selector and a grapheme joiner show nothing either.
    const TRunLayout hebrew = face->LayOutRun(QStringLiteral("\u05e9\u05b8\ufe00\u034f\u05dc\u200f"), 0, 0);
    for (const TRunGlyph& g : hebrew.Glyphs)
        EXPECT_TRUE(g.Code >= 0x0591 && g.Code < 0x05f5) << std::hex << unsigned(g.Code);
    if (!PdfToolsInstalled()) GTEST_SKIP() << "poppler-utils is not installed (tools/setup installs it)";
    EXPECT_EQ(PdfTextOf(lines), QStringLiteral("ab ").repeated(lines.size()).trimmed());
}

// The component's lines with the test engine: every character advances half
// the em, and a soft hyphen nothing.
class TextClustersLayout : public LeavesTest {};

TEST_F(TextClustersLayout, SoftHyphenShowsOnlyWhereTheLineBreaksAfterIt) {
    // Numbers of growing length, so that the lines end at varied places.
    QString paragraph;
    for (int i = 1; i < 40; ++i)
        paragraph += QStringLiteral("Kapitäns\u00admütze %1 Donau\u00addampf\u00adschiff\u00adfahrt ").arg(i * i * i);
    QString written = paragraph.simplified();
    written.remove(QChar(0x00ad));
    for (const TTextAlign align : {TTextAlign::taLeft, TTextAlign::taJustified}) {
        SCOPED_TRACE(static_cast<int>(align));
        Create();
        Leaves->BeginDoc();
        Leaves->SetTextAlign(align);
        int left = 0, right = 0;
        Probe->GetTextArea(left, right);
        Leaves->WriteText(paragraph);
        const auto drawn = OpenPageTexts(*Leaves);
        ASSERT_GT(drawn.size(), 3u);
        // Lines that end in a hyphen join their next without a blank.
        QString joined;
        int hyphenated = 0;
        for (size_t i = 0; i < drawn.size(); ++i) {
            const QString& text = drawn[i].Text;
            SCOPED_TRACE(text.toStdString());
            EXPECT_LE(drawn[i].X + drawn[i].Width, right);
            if (align == TTextAlign::taJustified && i + 1 < drawn.size()) {
                EXPECT_EQ(drawn[i].X + drawn[i].Width, right) << "the hyphen counts in the justified width";
            }
            EXPECT_FALSE(text.endsWith(QChar(0x00ad)));
            QString shown = text;
            shown.remove(QChar(0x00ad));
            if (shown.endsWith(u'-')) {
                ++hyphenated;
                shown.chop(1);
                joined += shown;
            } else {
                joined += shown + u' ';
            }
        }
        EXPECT_GT(hyphenated, 0);
        EXPECT_EQ(joined.simplified(), written);
    }
    // A paragraph that ends in a soft hyphen does not break there: no hyphen.
    Leaves->BeginDoc();
    Leaves->WriteText(QStringLiteral("Donau\u00ad"));
    EXPECT_EQ(TextsOf(OpenPageTexts(*Leaves)), QStringList{QStringLiteral("Donau\u00ad")});
}

}  // namespace
