// SPDX-License-Identifier: MIT
// Pictures in the direct PDF writer: a JPEG goes in as its file, grey and
// two-level pictures keep their one component and depth, and each shows
// what it holds.
#include "PdfTools.h"
#include "TestSupport.h"
#include "pdf/PdfWriter.h"
#include <leaves/MetafileCanvas.h>
#include <leaves/PictureBytes.h>
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace leaves;

namespace {

// Draws test pictures onto recorded pages, writes these with TPdfWriter and checks the file from
// outside: pdfimages tells how each picture is stored, a rendered page how it looks. HalvedPicture
// makes the pixels, Encoded turns them into file bytes, and PictureWithFileBytes joins a picture
// to such bytes so that the writer can store the file itself. At 72 dpi a pixel is a point, so a
// 64-pixel page renders to 64 pixels and can be sampled at the picture's own coordinates.
constexpr int kDpi = 72;
constexpr int kSide = 64;  // pixels of each picture and of the page

QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format, 90));
    return bytes;
}

QImage Decoded(const QByteArray& bytes) { return QImage::fromData(bytes); }

// A picture whose left half is dark and right half light.
QImage HalvedPicture(QImage::Format format) {
    QImage rgb(kSide, kSide, QImage::Format_RGB32);
    rgb.fill(0xffe0e0e0);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide / 2; ++x) rgb.setPixel(x, y, 0xff202020);
    // Thresholding sends each pixel to the nearer level, so a two-level format gets plain halves,
    // 0x20 as black and 0xe0 as white; a diffusing dither would scatter dots and spoil the sampled
    // values.
    return rgb.convertToFormat(format, Qt::ThresholdDither);
}

class PdfPictures : public ::testing::Test {
protected:
    void SetUp() override {
        if (!PdfToolsInstalled()) GTEST_SKIP() << "poppler-utils is not installed (tools/setup installs it)";
        ASSERT_TRUE(FDir.isValid());
    }

    // One page of kSide pixels for each picture, filled with it.
    QString Write(const std::vector<QImage>& pictures) {
        std::vector<TMetafile> pages(pictures.size());
        const QString path = FDir.filePath("out.pdf");
        // Declared before the writer, the file outlives it and is closed, its buffer flushed, as
        // the function returns, so the tools that open the path afterwards find the whole
        // document.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        TPdfWriter writer(file, QStringLiteral("Test"));
        for (size_t i = 0; i < pictures.size(); ++i) {
            pages[i].SetWidth(kSide);
            pages[i].SetHeight(kSide);
            TMetafileCanvas(pages[i], RealFontEngine()).StretchDraw({0, 0, kSide, kSide}, pictures[i]);
            writer.AddPage(pages[i].Content(), QSizeF(kSide, kSide), kDpi, kDpi);
        }
        writer.Finish();
        return path;
    }

    // Write reuses one name in here, so a second call in a test replaces the file behind the path
    // the first returned.
    QTemporaryDir FDir;
};

// pdfimages -list's columns: page num type width height color comp bpc enc interp object ...
QStringList Columns(const QString& row) { return row.split(u' ', Qt::SkipEmptyParts); }

TEST_F(PdfPictures, EachKindKeepsItsColourSpaceDepthAndLook) {
    // Index 1, the dark level, fills the left half: a writer that took the bits for brightness and
    // ignored the table would show the halves swapped.
    const QImage whiteIsZero = [] {
        QImage mono(kSide, kSide, QImage::Format_Mono);
        mono.setColorTable({0xffe0e0e0, 0xff202020});  // the lighter level first
        mono.fill(0);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide / 2; ++x) mono.setPixel(x, y, 1);
        return mono;
    }();
    QImage indexedGrey = HalvedPicture(QImage::Format_Indexed8);
    // The new table replaces the one the conversion made, which works as long as the dark half has
    // index 0 and the light half index 1.
    indexedGrey.setColorTable({0xff202020, 0xffe0e0e0});
    const struct {
        const char* Name;
        QImage Picture;
        const char* Color;
        const char* Bits;
        const char* Encoding;
        int Dark, Light;  // the grey levels shown on either half
    } cases[] = {
        {"grey JPEG",
         PictureWithFileBytes(HalvedPicture(QImage::Format_Grayscale8),
                              Encoded(HalvedPicture(QImage::Format_Grayscale8), "JPG")),
         "gray", "8", "jpeg", 0x20, 0xe0},
        {"colour JPEG",
         [] {
             const QByteArray file = Encoded(HalvedPicture(QImage::Format_RGB32), "JPG");
             return PictureWithFileBytes(Decoded(file), file);
         }(),
         "rgb", "8", "jpeg", 0x20, 0xe0},
        {"black and white", HalvedPicture(QImage::Format_Mono), "gray", "1", "image", 0, 0xff},
        {"two greys, lighter first", whiteIsZero, "gray", "1", "image", 0x20, 0xe0},
        {"LSB-first bitmap", HalvedPicture(QImage::Format_MonoLSB), "gray", "1", "image", 0, 0xff},
        {"grey", HalvedPicture(QImage::Format_Grayscale8), "gray", "8", "image", 0x20, 0xe0},
        {"16-bit grey", HalvedPicture(QImage::Format_Grayscale16), "gray", "8", "image", 0x20, 0xe0},
        {"grey palette", indexedGrey, "gray", "8", "image", 0x20, 0xe0},
        {"colour", HalvedPicture(QImage::Format_RGB32), "rgb", "8", "image", 0x20, 0xe0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString pdf = Write({c.Picture});
        EXPECT_EQ(PdfCheckProblems(pdf), QString());
        const QStringList rows = ::PdfImages(pdf);
        ASSERT_EQ(rows.size(), 1);
        const QStringList columns = Columns(rows[0]);
        ASSERT_GE(columns.size(), 9);
        EXPECT_EQ(columns[5], c.Color);
        EXPECT_EQ(columns[7], c.Bits);
        EXPECT_EQ(columns[8], c.Encoding);
        const QImage page = RenderPdfPage(pdf, 1, kDpi);
        ASSERT_EQ(page.size(), QSize(kSide, kSide));
        // Samples (16, 32) and (48, 32), the middle of each half and far from the edge at x = 32,
        // where JPEG loss shows most; 8 levels of slack take up the rest.
        EXPECT_NEAR(qGray(page.pixel(kSide / 4, kSide / 2)), c.Dark, 8);
        EXPECT_NEAR(qGray(page.pixel(3 * kSide / 4, kSide / 2)), c.Light, 8);
    }
}

TEST_F(PdfPictures, JpegIsTheFileItselfOnceForEveryPage) {
    const QByteArray file = Encoded(HalvedPicture(QImage::Format_RGB32), "JPG");
    const QImage picture = PictureWithFileBytes(Decoded(file), file);
    const QString pdf = Write({picture, picture, QImage(picture)});
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    // The markers on both sides show that the stream is the JPEG and nothing more, with no second
    // compression around it.
    EXPECT_TRUE(bytes.contains("stream\n" + file + "\nendstream"));
    EXPECT_EQ(bytes.count(file), 1);
    const QStringList rows = ::PdfImages(pdf);
    ASSERT_EQ(rows.size(), 3);
    for (const QString& row : rows) EXPECT_EQ(Columns(row)[10], Columns(rows[0])[10]);  // one object
}

TEST_F(PdfPictures, ChangedOrForeignPicturesAreNotTakenForTheirFile) {
    const QByteArray file = Encoded(HalvedPicture(QImage::Format_RGB32), "JPG");
    QImage changed = PictureWithFileBytes(Decoded(file), file);
    // A QImage copy shares its pixels until one side is written to, so setPixel detaches changed,
    // and before still has the pixels that match the file.
    const QImage before = changed;
    changed.setPixel(0, 0, 0xffff0000);
    EXPECT_EQ(PictureFileBytes(before), file);
    EXPECT_TRUE(PictureFileBytes(changed).isEmpty());
    const QByteArray png = Encoded(HalvedPicture(QImage::Format_RGB32), "PNG");
    // The file a picture names must be a JPEG of its size for the writer to take it.
    const QImage small = HalvedPicture(QImage::Format_RGB32).scaled(kSide / 2, kSide / 2);
    // Three mismatches: pixels changed after the file was attached, a PNG, and a 64-pixel JPEG on
    // a 32-pixel picture. Each must be stored from its pixels, which pdfimages lists as image, not
    // jpeg.
    for (const QImage& picture :
         {changed, PictureWithFileBytes(Decoded(png), png), PictureWithFileBytes(small, file)}) {
        const QStringList rows = ::PdfImages(Write({picture}));
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(Columns(rows[0])[8], "image");
    }
}

}  // namespace
