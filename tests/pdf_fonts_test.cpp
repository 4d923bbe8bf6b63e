// SPDX-License-Identifier: MIT
// The fonts an exported PDF embeds: families whose own files cannot be
// embedded get a face that can, named in a warning; CFF outlines are
// subset like TrueType ones, under the version of PDF they need.
#include "PdfTools.h"
#include "pdf/PdfWriter.h"
#include <leaves/MetafileCanvas.h>
#include <QFile>
#include <QFont>
#include <QRawFont>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace leaves;

namespace {

constexpr int kDpi = 150;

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
    QString Write(const std::vector<TLine>& lines, int em) {
        TMetafile page;
        {
            TMetafileCanvas canvas(page, RealFontEngine());
            canvas.BkMode = TBkMode::bmTransparent;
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
        const QString path = FDir.filePath(QStringLiteral("fonts%1.pdf").arg(++FCount));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        TPdfWriter writer(file, QStringLiteral("Fonts"));
        writer.AddPage(page.Content(), QSizeF(595, 842), kDpi, kDpi);
        writer.Finish();
        return path;
    }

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

}  // namespace
