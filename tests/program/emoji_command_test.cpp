// SPDX-License-Identifier: MIT
// Emoji on the pages `leaves` writes: in colour where a colour emoji font is
// installed (its bitmaps on the PNG pages, one image object per distinct
// emoji in the PDF, whose text still gives the emoji back), and as outlines,
// with no images, where fontconfig offers no colour font (a private
// configuration for the command's process that rejects them).
#include "PdfTools.h"
#include "ProgramTestSupport.h"
#include "text/SystemFonts.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace leaves;

namespace {

const QString kLine = QStringLiteral("Hi 😀 and 😀 🇩🇪 👨\u200d👩\u200d👧\u200d👦 x");

// The pixels whose channels differ by more than a faint tint: none in black text.
int Coloured(const QImage& image) {
    EXPECT_FALSE(image.isNull());
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            coloured += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 40;
        }
    return coloured;
}

class EmojiCommand : public ::testing::Test {
protected:
    void SetUp() override {
        if (!PdfToolsInstalled()) GTEST_SKIP() << "poppler-utils or qpdf missing";
        ASSERT_TRUE(Dir.isValid());
        const QByteArray program = ProgramText(QStringLiteral(R"(
            {"set": "Font.Name", "value": "Liberation Sans"},
            {"set": "Font.Size", "value": 16},
            {"call": "WriteText", "text": "%1"})")
                                                   .arg(kLine));
        QFile file(Dir.filePath(QStringLiteral("emoji.json")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(program);
        file.close();
        ReadProgram(program);  // kept for the check against the schema
        // Fontconfig reads the machine's configuration and then rejects every colour font.
        QFile config(Dir.filePath(QStringLiteral("no-colour.conf")));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <selectfont><rejectfont><pattern><patelt name="color"><bool>true</bool></patelt></pattern></rejectfont></selectfont>
</fontconfig>
)");
    }

    // Runs `leaves` on the program, without colour fonts when asked.
    TCommandRun Leaves(const QStringList& arguments, bool withoutColourFonts) {
        const QStringList launcher = withoutColourFonts
                                         ? QStringList{QStringLiteral("env"), QStringLiteral("FONTCONFIG_FILE=") +
                                                                                  Dir.filePath("no-colour.conf")}
                                         : QStringList();
        const TCommandRun run = RunLeaves(arguments + QStringList{QStringLiteral("-q")}, Dir.path(), {}, launcher);
        EXPECT_EQ(run.Exit, 0) << qPrintable(run.Err);
        return run;
    }

    // The coloured pixels of the first page, written as PNG at 150 dpi.
    int ColouredPixels(bool withoutColourFonts) {
        const QString folder = Dir.filePath(withoutColourFonts ? "outlines" : "colour");
        QDir().mkpath(folder);
        Leaves({QStringLiteral("png"), QStringLiteral("emoji.json"), QStringLiteral("--dpi"), QStringLiteral("150"),
                QStringLiteral("-o"), folder},
               withoutColourFonts);
        return Coloured(QImage(folder + QStringLiteral("/page-1.png")));
    }

    QString Pdf(bool withoutColourFonts) {
        const QString pdf = Dir.filePath(withoutColourFonts ? "outlines.pdf" : "colour.pdf");
        Leaves({QStringLiteral("pdf"), QStringLiteral("emoji.json"), QStringLiteral("-o"), pdf}, withoutColourFonts);
        EXPECT_EQ(PdfCheckProblems(pdf), QString());
        return pdf;
    }

    QTemporaryDir Dir;
};

// The object numbers of the colour images (not their masks) pdfimages lists.
QSet<QString> ImageObjects(const QString& pdf) {
    QSet<QString> objects;
    for (const QString& row : PdfImages(pdf)) {
        const QStringList fields = row.simplified().split(' ');
        if (fields.size() > 10 && fields[2] == QLatin1String("image")) objects.insert(fields[10]);
    }
    return objects;
}

TEST_F(EmojiCommand, ColourFontDrawsBitmapsOnPagesAndOneImageObjectPerEmojiInThePdf) {
    if (!ColourEmojiInstalled()) GTEST_SKIP() << "no colour emoji font installed";
    EXPECT_GT(ColouredPixels(false), 500);
    const QString pdf = Pdf(false);
    // Three distinct emoji, the first drawn twice.
    EXPECT_EQ(ImageObjects(pdf).size(), 3);
    EXPECT_EQ(PdfPageTexts(pdf).join(' ').simplified().toStdString(), kLine.toStdString());
    EXPECT_GT(Coloured(RenderPdfPage(pdf, 1, 150)), 500);
}

TEST_F(EmojiCommand, WithoutAColourFontEmojiAreOutlines) {
    EXPECT_EQ(ColouredPixels(true), 0);
    const QString pdf = Pdf(true);
    EXPECT_TRUE(ImageObjects(pdf).isEmpty());
    // In outlines the family is its four people; the joiners between them show nothing.
    EXPECT_EQ(PdfPageTexts(pdf).join(' ').simplified().toStdString(),
              QString(kLine).remove(QChar(0x200d)).toStdString());
}

}  // namespace
