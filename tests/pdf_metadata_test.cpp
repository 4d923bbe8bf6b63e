// SPDX-License-Identifier: MIT
// What an exported PDF says of itself: the caller's title, author, subject,
// keywords and date in the information dictionary and the same in XMP, and
// a PDF/A-2b file meeting each requirement that can be checked directly.
#include "PdfTools.h"
#include "TestSupport.h"
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTimeZone>

using namespace leaves;

namespace {

// Exports one small document, a line of text and a picture, under different settings and reads
// back what the file says of itself. SetUp builds the document before each test, so a test only
// sets metadata or conformance and then calls Export, which also runs the file check. Settings
// have to come before Export, since it writes the file at once. Results are read through the PDF
// tools or searched for in the raw bytes.
class PdfMetadata : public LeavesTest {
protected:
    void SetUp() override {
        LeavesTest::SetUp();
        if (!PdfToolsInstalled()) GTEST_SKIP() << "poppler-utils is not installed (tools/setup installs it)";
        ASSERT_TRUE(FDir.isValid());
        SetCurrentFontEngine(nullptr);  // real fonts, embedded
        TTestPrinterSetup none;
        none.Names.clear();
        Create(none);
        QImage shaded(20, 20, QImage::Format_ARGB32);
        // Blue at alpha 128 of 255, so the exports have transparency to write, which PDF/A-2
        // allows and PDF/A-1 does not.
        shaded.fill(qRgba(0, 0, 255, 128));
        Leaves->BeginDoc();
        Leaves->WriteText(QStringLiteral("Archived text"));
        Leaves->DrawBitmap({20, 40, 40, 60}, shaded);
        Leaves->EndDoc();
    }

    QString Export(const QString& name) {
        const QString pdf = FDir.filePath(name);
        Leaves->ExportPdf(pdf, 1, 0);
        EXPECT_EQ(PdfCheckProblems(pdf), QString());
        return pdf;
    }

    // A search in these bytes finds only what stands uncompressed in the file; text inside a
    // deflated stream goes unseen.
    static QByteArray Bytes(const QString& pdf) {
        QFile file(pdf);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QTemporaryDir FDir;
};

TEST_F(PdfMetadata, TitleIsTheFileNameUntilTheCallerGivesOne) {
    const QString unnamed = Export("quarterly.report.pdf");
    EXPECT_EQ(PdfInfo(unnamed, "Title"), "quarterly.report");
    EXPECT_FALSE(Bytes(unnamed).contains("/Metadata")) << "no XMP when no metadata is set";
    Leaves->SetTitle(QStringLiteral("Quarterly report"));
    EXPECT_EQ(PdfInfo(Export("q.pdf"), "Title"), "Quarterly report");
}

TEST_F(PdfMetadata, InformationAndXmpAgree) {
    // The ampersand and angle brackets must be escaped in XML but not in the dictionary, and the Ü
    // lies outside ASCII, so both encodings are tried.
    const QString title = QStringLiteral("Bilanz & <Übersicht>");
    Leaves->SetTitle(title);
    Leaves->SetAuthor(QStringLiteral("Anna Müller"));
    Leaves->SetSubject(QStringLiteral("Year-end accounts"));
    Leaves->SetKeywords(QStringLiteral("accounts, 2026"));
    // The zone is 3600 seconds east of UTC, so XMP ends the time with +01:00 and the dictionary
    // with +01'00', the clock time staying 14:30 in both.
    Leaves->SetCreationDate(QDateTime(QDate(2026, 1, 5), QTime(14, 30), QTimeZone(3600)));
    const QString pdf = Export("accounts.pdf");
    EXPECT_EQ(PdfInfo(pdf, "Title"), title);
    EXPECT_EQ(PdfInfo(pdf, "Author"), "Anna Müller");
    EXPECT_EQ(PdfInfo(pdf, "Subject"), "Year-end accounts");
    EXPECT_EQ(PdfInfo(pdf, "Keywords"), "accounts, 2026");
    const QString xmp = PdfXmp(pdf);
    for (const char* expected :
         {"<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">Bilanz &amp; &lt;Übersicht&gt;</rdf:li>",
          "<dc:creator><rdf:Seq><rdf:li>Anna Müller</rdf:li>",
          "<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">Year-end accounts</rdf:li>",
          "<pdf:Keywords>accounts, 2026</pdf:Keywords>", "<xmp:CreateDate>2026-01-05T14:30:00+01:00</xmp:CreateDate>"})
        EXPECT_TRUE(xmp.contains(QString::fromUtf8(expected))) << expected << "\n" << xmp.toStdString();
    EXPECT_TRUE(Bytes(pdf).contains("/CreationDate (D:20260105143000+01'00')"));
    EXPECT_FALSE(xmp.contains("pdfaid")) << "plain PDF names no PDF/A level";
}

TEST_F(PdfMetadata, PdfA2bMeetsEachRequirement) {
    Leaves->SetPdfConformance(TPdfConformance::pcPdfA2b);
    const QString pdf = Export("archive.pdf");
    const QString xmp = PdfXmp(pdf);
    EXPECT_TRUE(xmp.contains("<pdfaid:part>2</pdfaid:part>")) << xmp.toStdString();
    EXPECT_TRUE(xmp.contains("<pdfaid:conformance>B</pdfaid:conformance>"));
    EXPECT_TRUE(xmp.contains("<rdf:li xml:lang=\"x-default\">archive</rdf:li>")) << "the title, as the dictionary's";
    EXPECT_EQ(PdfInfo(pdf, "Title"), "archive");

    const QJsonObject objects = PdfObjects(pdf);
    const QJsonObject trailer = objects.value("trailer").toObject().value("value").toObject();
    EXPECT_FALSE(trailer.contains("/Encrypt"));
    const QJsonArray id = trailer.value("/ID").toArray();
    ASSERT_EQ(id.size(), 2);
    // The first identifier stays with a file for good and the second changes with each update, so
    // a file just written has both alike.
    EXPECT_EQ(id[0], id[1]);
    // A reference such as 12 0 R is looked up under the key obj:12 0 R. A missing key yields an
    // empty object, so a broken link shows as a failed check further on, not a crash.
    const QJsonObject catalog =
        objects.value("obj:" + trailer.value("/Root").toString()).toObject().value("value").toObject();
    const QJsonArray intents = catalog.value("/OutputIntents").toArray();
    ASSERT_EQ(intents.size(), 1);
    const QJsonObject intent = intents[0].toObject();
    EXPECT_EQ(intent.value("/S").toString(), "/GTS_PDFA1");
    const QJsonObject profile =
        objects.value("obj:" + intent.value("/DestOutputProfile").toString()).toObject().value("stream").toObject();
    EXPECT_EQ(profile.value("dict").toObject().value("/N").toInt(), 3);

    // Nothing PDF/A forbids: no interpolated images, no external content, no
    // actions; and every font embedded with its Unicode map.
    const QByteArray bytes = Bytes(pdf);
    for (const char* forbidden : {"/Interpolate true", "/Encrypt", "/URI", "/Launch", "/GoToR", "/JavaScript", "/F ("})
        EXPECT_FALSE(bytes.contains(forbidden)) << forbidden;
    const QStringList fonts = PdfFonts(pdf);
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString& font : fonts) {
        // Counted from the end, because a font type such as CID TrueType holds a space and shifts
        // the columns after it: of the last five, size - 5 is emb and size - 3 is uni.
        const QStringList f = font.split(' ', Qt::SkipEmptyParts);  // ... emb sub uni object ID
        EXPECT_EQ(f[f.size() - 5], "yes") << "embedded: " << font.toStdString();
        EXPECT_EQ(f[f.size() - 3], "yes") << "Unicode map: " << font.toStdString();
    }
    // The identifier comes from the content: the same document gives the same file.
    const QTemporaryDir other;
    // The name must stay archive.pdf, as the title comes from it and another title would change
    // the bytes; the other directory keeps the first file in place.
    const QString again = other.filePath("archive.pdf");
    Leaves->ExportPdf(again, 1, 0);
    EXPECT_EQ(Bytes(again), bytes);
}

}  // namespace
