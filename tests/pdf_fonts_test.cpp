// SPDX-License-Identifier: MIT
// The fonts an exported PDF embeds: families whose own files cannot be
// embedded get a face that can, named in a warning; CFF outlines are
// subset like TrueType ones, under the version of PDF they need.
#include "PdfTools.h"
#include "TestSupport.h"
#include "pdf/FontTables.h"
#include "pdf/PdfWriter.h"
#include <leaves/MetafileCanvas.h>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QRawFont>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace leaves;

namespace {

constexpr int kDpi = 150;
// An A4 sheet at that resolution, in whole pixels as poppler renders it.
constexpr int kWidth = (595 * kDpi + 71) / 72, kHeight = (842 * kDpi + 71) / 72;

// Collects the warnings given while it lives.
class TWarnings {
public:
    TWarnings() { FPrevious = qInstallMessageHandler(&Collect); }
    ~TWarnings() { qInstallMessageHandler(FPrevious); }
    static QStringList& Messages() {
        static QStringList messages;
        return messages;
    }

private:
    static void Collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtWarningMsg) Messages() << message;
    }
    QtMessageHandler FPrevious;
};

class PdfFontsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!PdfToolsInstalled()) GTEST_SKIP() << "poppler-utils is not installed (tools/setup installs it)";
        ASSERT_TRUE(FDir.isValid());
    }

    // Each line in its family and style, one below the other.
    struct TLine {
        QString Family;
        TFontStyles Style;
        QString Text;
    };
    static TMetafile Page(const std::vector<TLine>& lines, int em) {
        TMetafile page;
        page.SetWidth(kWidth);
        page.SetHeight(kHeight);
        {
            TMetafileCanvas canvas(page, RealFontEngine());
            canvas.SetBkMode(TBkMode::bmTransparent);
            int y = 20;
            for (const TLine& line : lines) {
                TLogFont font;
                font.FaceName = line.Family;
                font.Height = -em;
                font.Style = line.Style;
                canvas.SetFont({font, Qt::black});
                canvas.TextOut(20, y, line.Text);
                y += em * 2;
            }
        }
        return page;
    }
    QString Write(const TMetafile& page) {
        const QString path = FDir.filePath(QStringLiteral("fonts%1.pdf").arg(++FCount));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        TPdfWriter writer(file, QStringLiteral("Fonts"));
        writer.AddPage(page.Content(), QSizeF(595, 842), kDpi, kDpi);
        writer.Finish();
        return path;
    }
    QString Write(const std::vector<TLine>& lines, int em) { return Write(Page(lines, em)); }

    QTemporaryDir FDir;
    int FCount = 0;
};

QByteArray Header(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(8) : QByteArray();
}

// Dark pixels of a rendered page.
qint64 Ink(const QImage& image) {
    qint64 ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ink += qGray(image.pixel(x, y)) < 128;
    return ink;
}

// Helvetica, Times and Courier are Type 1 files here (fonts-urw-base35):
// their OpenType twins draw them, the export succeeds and says so.
TEST_F(PdfFontsTest, TypeOneFamiliesAreEmbeddedThroughTheirOpenTypeFiles) {
    TWarnings warnings;
    TWarnings::Messages().clear();
    const QString path =
        Write({{QStringLiteral("Helvetica"), 0, QStringLiteral("Helvetica here")},
               {QStringLiteral("Times"), 0, QStringLiteral("Times there")},
               {QStringLiteral("Courier"), unsigned(TFontStyle::fsBold), QStringLiteral("Courier bold")}},
              37);
    EXPECT_EQ(PdfPageTexts(path), QStringList{QStringLiteral("Helvetica here Times there Courier bold")});
    const QStringList fonts = PdfFonts(path);
    ASSERT_EQ(fonts.size(), 3) << fonts.join('\n').toStdString();
    for (const QString& row : fonts) EXPECT_TRUE(row.contains(QStringLiteral(" yes yes "))) << row.toStdString();
    for (const char* family : {"Nimbus Sans Regular", "Nimbus Roman Regular", "Nimbus Mono PS Bold"}) {
        const QString expected =
            QStringLiteral("The font %1 has no outlines that can be embedded: %1 from ").arg(family);
        EXPECT_TRUE(TWarnings::Messages().join('\n').contains(expected))
            << TWarnings::Messages().join('\n').toStdString();
    }
    EXPECT_EQ(Header(path), "%PDF-1.6") << "the OpenType files have CFF outlines";
}

// A family Qt's database does not list (an alias, an unknown name) is mapped
// by fontconfig before Qt sees it; the face is the one Qt's own fallback
// would have given, in every style.
TEST_F(PdfFontsTest, UnlistedFamiliesGetTheFaceQtWouldGive) {
    for (const char* family : {"Arial", "Courier New", "Times New Roman", "No Such Family"}) {
        for (const unsigned style : {0u, unsigned(TFontStyle::fsBold), unsigned(TFontStyle::fsItalic),
                                     unsigned(TFontStyle::fsBold) | unsigned(TFontStyle::fsItalic)}) {
            SCOPED_TRACE(std::string(family) + " " + std::to_string(style));
            TLogFont font;
            font.FaceName = QString::fromLatin1(family);
            font.Height = -40;
            font.Style = style;
            const QRawFont ours = RealFontEngine().Face(font)->GlyphFont(0);
            QFont request(font.FaceName);
            request.setPixelSize(40);
            request.setBold(HasStyle(style, TFontStyle::fsBold));
            request.setItalic(HasStyle(style, TFontStyle::fsItalic));
            const QRawFont qt = QRawFont::fromFont(request);
            EXPECT_EQ(ours.familyName(), qt.familyName());
            EXPECT_EQ(ours.styleName(), qt.styleName());
            EXPECT_TRUE(ours.fontTable("head") == qt.fontTable("head"));
        }
    }
}

// Inter has CFF outlines: a subset of each face, bold drawn as bold.
TEST_F(PdfFontsTest, CffFacesAreSubsetAndKeepTheirWeight) {
    const QString text = QStringLiteral("Weight of the stroke");
    const QString regular = Write({{QStringLiteral("Inter"), 0, text}}, 60);
    const QString bold = Write({{QStringLiteral("Inter"), unsigned(TFontStyle::fsBold), text}}, 60);
    EXPECT_EQ(Header(regular), "%PDF-1.6");
    for (const QString& path : {regular, bold}) {
        EXPECT_LT(QFile(path).size(), 20000);
        const QStringList fonts = PdfFonts(path);
        ASSERT_EQ(fonts.size(), 1);
        EXPECT_TRUE(fonts[0].contains(QStringLiteral("CID Type 0C (OT)"))) << fonts[0].toStdString();
        EXPECT_EQ(PdfPageTexts(path), QStringList{text});
    }
    const qint64 regularInk = Ink(RenderPdfPage(regular, 1, 72)), boldInk = Ink(RenderPdfPage(bold, 1, 72));
    EXPECT_GT(boldInk, regularInk * 5 / 4);
}

// TrueType faces alone keep the oldest version that has what the file uses.
TEST_F(PdfFontsTest, TrueTypeFacesKeepVersionOnePointFour) {
    EXPECT_EQ(Header(Write({{QStringLiteral("Liberation Sans"), 0, QStringLiteral("Plain")}}, 20)), "%PDF-1.4");
}

// A character no installed font has is drawn as the face's missing-glyph
// box, in the PDF as on the screen, TrueType and CFF alike.
TEST_F(PdfFontsTest, MissingGlyphsShowTheBoxTheScreenShows) {
    for (const char* family : {"Liberation Sans", "Inter"}) {
        SCOPED_TRACE(family);
        const TMetafile page = Page({{QString::fromLatin1(family), 0, QStringLiteral("a\uE001b")}}, 60);
        const QImage rendered = RenderPdfPage(Write(page), 1, kDpi).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(rendered.size(), QSize(kWidth, kHeight));
        const QImage replayed = PagePicture(page, 1);
        EXPECT_LT(DifferingShare(replayed, rendered, 64), 0.03);
        EXPECT_LT(DifferingShare(rendered, replayed, 64), 0.03);
    }
}

// Ten thousand ideographs, every other one: the font's character map, a few
// long runs, would come out one run a character, more than the subsetter
// makes room for. The subset is made without it and is embedded, a small
// part of the font.
TEST_F(PdfFontsTest, ScatteredIdeographsAreEmbeddedAsASubset) {
    const QString family = QStringLiteral("WenQuanYi Micro Hei");
    std::vector<TLine> lines;
    for (char32_t first = 0x4e00; first < 0x4e00 + 20000; first += 200) {
        QString text;
        for (char32_t ch = first; ch < first + 200; ch += 2) text += QString::fromUcs4(&ch, 1);
        lines.push_back({family, 0, text});
    }
    TWarnings warnings;
    TWarnings::Messages().clear();
    const TMetafile page = Page(lines, 8);
    const QString path = Write(page);
    EXPECT_EQ(TWarnings::Messages(), QStringList());
    const QStringList fonts = PdfFonts(path);
    ASSERT_EQ(fonts.size(), 1);
    EXPECT_TRUE(fonts[0].contains(QStringLiteral(" yes yes yes "))) << fonts[0].toStdString();
    const QList<qint64> sizes = EmbeddedFontSizes(path);
    ASSERT_EQ(sizes.size(), 1);
    EXPECT_LT(sizes[0], QRawFont::fromFont(QFont(family)).fontTable("glyf").size() / 2);
    EXPECT_EQ(PdfCheckProblems(path), QString());
    QString errors;
    const QImage rendered = RenderPdfPage(path, 1, kDpi, false, &errors).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(errors, QString());
    const QImage replayed = PagePicture(page, 1);
    EXPECT_LT(DifferingShare(replayed, rendered, 64), 0.03);
    EXPECT_LT(DifferingShare(rendered, replayed, 64), 0.03);
}

// The name table of a font called Family, in its Regular style.
QByteArray NameTable(const QString& family) {
    const std::vector<std::pair<uint16_t, QString>> names{
        {1, family},
        {2, QStringLiteral("Regular")},
        {4, family + QStringLiteral(" Regular")},
        {6, QString(family).remove(' ') + QStringLiteral("-Regular")}};
    QByteArray table, strings;
    AppendU16(table, 0);
    AppendU16(table, static_cast<uint16_t>(names.size()));
    AppendU16(table, static_cast<uint16_t>(6 + 12 * names.size()));
    for (const auto& [id, text] : names) {
        const qsizetype offset = strings.size();
        for (const QChar c : text) AppendU16(strings, c.unicode());
        for (const qsizetype field :
             {qsizetype{3}, qsizetype{1}, qsizetype{0x409}, qsizetype{id}, strings.size() - offset, offset})
            AppendU16(table, static_cast<uint16_t>(field));
    }
    return table + strings;
}

// A font whose head table has the wrong magic number draws on the screen,
// but the subsetter will not read it: the whole font is embedded, said in a
// warning, and draws the page as the screen does.
TEST_F(PdfFontsTest, FontsTheSubsetterRefusesAreEmbeddedWhole) {
    const QRawFont source = QRawFont::fromFont(QFont(QStringLiteral("Liberation Sans")));
    std::map<QByteArray, QByteArray> tables;
    for (const char* tag : {"head", "hhea", "maxp", "hmtx", "loca", "glyf", "cmap", "OS/2", "post"})
        tables[tag] = source.fontTable(tag);
    PutU32(tables["head"], 12, 0x12345678);
    tables["name"] = NameTable(QStringLiteral("Refused Sans"));
    const QByteArray file = AssembleSfnt(0x00010000, tables);
    const int id = QFontDatabase::addApplicationFontFromData(file);
    ASSERT_GE(id, 0);
    ASSERT_EQ(QFontDatabase::applicationFontFamilies(id), QStringList{QStringLiteral("Refused Sans")});

    TWarnings warnings;
    TWarnings::Messages().clear();
    const TMetafile page = Page({{QStringLiteral("Refused Sans"), 0, QStringLiteral("Whole and drawn")}}, 60);
    const QString path = Write(page);
    EXPECT_EQ(TWarnings::Messages(),
              QStringList{
                  QStringLiteral("The font Refused Sans is embedded whole in the PDF: its outlines cannot be subset")});
    const QStringList fonts = PdfFonts(path);
    ASSERT_EQ(fonts.size(), 1);
    EXPECT_TRUE(fonts[0].contains(QStringLiteral(" yes yes yes "))) << fonts[0].toStdString();
    const QList<qint64> sizes = EmbeddedFontSizes(path);
    ASSERT_EQ(sizes.size(), 1);
    EXPECT_GT(sizes[0], tables["glyf"].size());
    EXPECT_EQ(PdfPageTexts(path), QStringList{QStringLiteral("Whole and drawn")});
    const QImage rendered = RenderPdfPage(path, 1, kDpi).convertToFormat(QImage::Format_RGB32);
    const QImage replayed = PagePicture(page, 1);
    EXPECT_LT(DifferingShare(replayed, rendered, 64), 0.03);
    EXPECT_LT(DifferingShare(rendered, replayed, 64), 0.03);
    QFontDatabase::removeApplicationFont(id);
}

}  // namespace
