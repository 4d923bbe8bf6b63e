// SPDX-License-Identifier: MIT
// Export of page images to a vector PDF file, on a machine without printers:
// the text stays text in page order, fonts are embedded as subsets, a bitmap on
// every page is stored once, and a file that cannot be written is an error
// that leaves no file behind.
#include "PdfTools.h"
#include "TestSupport.h"
#include "base/Rounding.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <set>

using namespace leaves;

namespace {

const QStringList kPageTexts = {"Page one: alpha", "Page two: bravo", "Page three: charlie"};

// The file fontconfig gives for a family.
QString RealFontFile(const QString& family) {
    QProcess p;
    p.start("fc-match", {"-f", "%{file}", family});
    return p.waitForFinished(5000) ? QString::fromLocal8Bit(p.readAllStandardOutput()) : QString();
}

class PdfExport : public LeavesTest {
protected:
    void SetUp() override {
        LeavesTest::SetUp();
        if (!PdfToolsInstalled()) GTEST_SKIP() << "poppler-utils is not installed (tools/setup installs it)";
        ASSERT_TRUE(FDir.isValid());
        SetCurrentFontEngine(nullptr);  // real fonts, so the PDF holds real text
        TTestPrinterSetup none;
        none.Names.clear();
        Create(none);

        QImage logo(40, 20, QImage::Format_RGB32);
        logo.fill(Qt::blue);
        Leaves->BeginDoc();
        for (const QString& text : kPageTexts) {
            if (text != kPageTexts.first()) Leaves->NewPage();
            Leaves->WriteText(text);
            TMetafileCanvas& canvas = *Leaves->PageCanvas();
            canvas.Rectangle(100, 200, 300, 260);
            canvas.StretchDraw({100, 300, 180, 340}, logo);
        }
        Leaves->EndDoc();
        ASSERT_EQ(Leaves->PageCount(), 3);
    }

    QString Path(const QString& name) const { return FDir.filePath(name); }

    QTemporaryDir FDir;
};

TEST_F(PdfExport, WritesTextFontsAndImagesOnce) {
    const QString pdf = Path("report.pdf");
    Leaves->ExportPdf(pdf, 1, 0);
    EXPECT_EQ(PdfInfo(pdf, "Pages"), "3");
    EXPECT_TRUE(PdfInfo(pdf, "Page size").endsWith("(A4)")) << PdfInfo(pdf, "Page size").toStdString();
    EXPECT_EQ(PdfPageTexts(pdf), kPageTexts);

    // Embedded as a tagged subset, with a Unicode map for search and copy.
    const QStringList fonts = PdfFonts(pdf);
    ASSERT_EQ(fonts.size(), 1) << fonts.join('\n').toStdString();
    const QStringList f = fonts[0].split(' ', Qt::SkipEmptyParts);  // name type encoding emb sub uni object ID
    ASSERT_GE(f.size(), 7) << fonts[0].toStdString();
    EXPECT_EQ(f.mid(f.size() - 5, 3), QStringList({"yes", "yes", "yes"})) << "emb sub uni: " << fonts[0].toStdString();
    EXPECT_EQ(f[1] + ' ' + f[2], "CID TrueType") << fonts[0].toStdString();
    const qint64 fontFile = QFileInfo(RealFontFile("Liberation Mono")).size();
    ASSERT_GT(fontFile, 0);
    const QList<qint64> embedded = EmbeddedFontSizes(pdf);
    ASSERT_EQ(embedded.size(), 1);
    EXPECT_LT(embedded[0], fontFile / 4) << "a subset of the font's " << fontFile << " bytes";

    // One use per page, all of one image object, not JPEG; the rectangles are no images.
    const QStringList images = PdfImages(pdf);
    ASSERT_EQ(images.size(), 3) << images.join('\n').toStdString();
    std::set<QString> objects;
    for (const QString& row : images) {
        const QStringList i = row.split(' ', Qt::SkipEmptyParts);
        ASSERT_GE(i.size(), 12) << row.toStdString();
        EXPECT_EQ(i.mid(3, 2), QStringList({"40", "20"}));
        EXPECT_EQ(i[8], "image") << "stored without loss: " << row.toStdString();
        objects.insert(i[10] + ' ' + i[11]);
    }
    EXPECT_EQ(objects.size(), 1u);
}

// Two fonts over several pages: each embedded once as its own tagged subset,
// each page's text in its place.
TEST_F(PdfExport, TwoFontsOverSeveralPages) {
    const QStringList texts = {"Sans on one", "Mono on two", "Sans again on three", "Mono again on four"};
    Leaves->BeginDoc();
    for (const QString& text : texts) {
        if (text != texts.first()) Leaves->NewPage();
        Leaves->Font().SetName(text.startsWith("Sans") ? "Arial" : "Courier New");
        Leaves->WriteText(text);
    }
    Leaves->EndDoc();
    const QString pdf = Path("fonts.pdf");
    Leaves->ExportPdf(pdf, 1, 0);
    EXPECT_EQ(PdfPageTexts(pdf), texts);
    std::set<QString> names;
    for (const QString& row : PdfFonts(pdf)) {
        const QStringList f = row.split(' ', Qt::SkipEmptyParts);
        ASSERT_GE(f.size(), 7) << row.toStdString();
        EXPECT_EQ(f.mid(f.size() - 5, 3), QStringList({"yes", "yes", "yes"})) << row.toStdString();
        EXPECT_EQ(f[0][6], '+') << row.toStdString();
        names.insert(f[0].mid(7));
    }
    EXPECT_EQ(names, std::set<QString>({"LiberationSans", "LiberationMono"}));
    EXPECT_EQ(EmbeddedFontSizes(pdf).size(), 2);
}

// Fonts of 2,400 and 10,000 pt at 600 dpi: ems of 20,000 and 83,333 pixels,
// past the sizes Qt reports a sound ascent for and loads a font at. The text
// is measured with the font's own proportions (Liberation Sans: ascent 0.905,
// descent 0.212 em; "H" 1479 and "i" 455 of 2048 units) and comes back from
// the PDF; the sheet is large enough to hold its glyphs.
TEST_F(PdfExport, FontLargerThanQtLoadsIsExported) {
    TTestPrinterSetup sheet;
    sheet.Width = sheet.Height = 150000;
    Create(sheet);
    for (const int size : {2400, 10000}) {
        SCOPED_TRACE(size);
        const int em = MulDiv(size, 600, 72);
        Leaves->BeginDoc();
        Leaves->Font().SetName("Arial");
        Leaves->Font().SetSize(size);
        Leaves->WriteText("Hi");
        const TTextMetrics& m = Leaves->PageCanvas()->TextMetrics();
        EXPECT_NEAR(m.Ascent, 0.905 * em, em / 500);
        EXPECT_NEAR(m.Descent, 0.212 * em, em / 500);
        EXPECT_NEAR(Leaves->PageCanvas()->TextWidth(QStringLiteral("Hi")),
                    static_cast<double>((1479 + 455) * int64_t{em} / 2048), 2);
        Leaves->EndDoc();
        const QString pdf = Path("large.pdf");
        Leaves->ExportPdf(pdf, 1, 0);
        EXPECT_EQ(PdfPageTexts(pdf), QStringList{"Hi"});
    }
}

TEST_F(PdfExport, RangeOfPages) {
    const QString pdf = Path("range.pdf");
    Leaves->ExportPdf(pdf, 2, 3);
    EXPECT_EQ(PdfPageTexts(pdf), kPageTexts.mid(1));
    // A list, in the order given.
    Leaves->ExportPdf(pdf, std::vector<int>{3, 1});
    EXPECT_EQ(PdfPageTexts(pdf), (QStringList{kPageTexts[2], kPageTexts[0]}));
}

// Pages of a printer with unequal resolutions keep their sheet and text.
TEST_F(PdfExport, UnequalResolutionsKeepTheSheet) {
    TTestPrinterSetup sheet;
    sheet.DpiX = 300;
    sheet.Width = 2480;  // A4 at 300 by 600 dpi
    Create(sheet);
    Leaves->BeginDoc();
    Leaves->WriteText(kPageTexts[0]);
    Leaves->EndDoc();
    const QString pdf = Path("wide.pdf");
    Leaves->ExportPdf(pdf, 1, 0);
    EXPECT_TRUE(PdfInfo(pdf, "Page size").endsWith("(A4)")) << PdfInfo(pdf, "Page size").toStdString();
    EXPECT_EQ(PdfPageTexts(pdf), kPageTexts.mid(0, 1));
}

// The message names the file and the system's reason; nothing is left behind,
// and a file already there stays as it was.
TEST_F(PdfExport, FileThatCannotBeWrittenIsAnError) {
    QFile old(Path("old.pdf"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    old.close();
    struct TCase {
        QString File;
        int From, To;
        QString Reason;
    };
    const TCase cases[] = {
        {Path("missing/report.pdf"), 1, 0, "No such file or directory"},
        {Path("."), 1, 0, "Is a directory"},
        {Path("old.pdf"), 3, 2, "there are no pages in the range."},
        {Path("old.pdf"), 0, 4, "there is no page 4."},  // the list {4}
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.File.toStdString());
        try {
            if (c.From == 0)
                Leaves->ExportPdf(c.File, std::vector<int>{c.To});
            else
                Leaves->ExportPdf(c.File, c.From, c.To);
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().startsWith("Cannot write " + QDir::toNativeSeparators(c.File) + ": "))
                << e.Message().toStdString();
            EXPECT_TRUE(e.Message().endsWith(c.Reason)) << e.Message().toStdString();
        }
    }
    EXPECT_FALSE(QFile::exists(Path("missing")));
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files), QStringList{"old.pdf"});
    QFile kept(Path("old.pdf"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "old");
}

// A long document: laid out, every page shown in the preview and painted on
// the way to the last, every page shown again on the way back, and exported
// whole, each page with its own text.
TEST_F(PdfExport, TenThousandPages) {
    constexpr int kPages = 10000;
    Leaves->BeginDoc();
    Leaves->AddFooterText("Page <<pagenumber>>");
    for (int p = 1; p <= kPages; ++p) {
        if (p > 1) Leaves->NewPage();
        Leaves->WriteText(QStringLiteral("Line of page %1").arg(p));
    }
    Leaves->EndDoc();
    ASSERT_EQ(Leaves->PageCount(), kPages);
    Leaves->resize(200, 280);
    Leaves->SetZoom(-2);
    QImage shown(Leaves->size(), QImage::Format_RGB32);
    for (int p = 1; p <= kPages; ++p) {
        Leaves->SetPreviewPage(p);
        Leaves->render(&shown);
    }
    for (int p = kPages; p >= 1; --p) {
        Leaves->SetPreviewPage(p);
        ASSERT_EQ(Leaves->PreviewPage(), p);
    }
    const QString pdf = Path("long.pdf");
    Leaves->ExportPdf(pdf, 1, 0);
    const QStringList texts = PdfPageTexts(pdf);
    ASSERT_EQ(texts.size(), kPages);
    for (const int p : {1, 5000, kPages}) EXPECT_EQ(texts[p - 1], QStringLiteral("Line of page %1 Page %1").arg(p));
}

}  // namespace
