// SPDX-License-Identifier: MIT
// Tagged PDF export: the document's structure as written (paragraphs,
// headings, tables, figures with their alternative text) in the order
// written, page furniture as artifacts, and an untagged export unchanged.
#include "PdfTools.h"
#include "TestSupport.h"
#include <leaves/Exception.h>
#include <QFile>
#include <QTemporaryDir>

using namespace leaves;

namespace {

class TaggedPdf : public LeavesTest {
protected:
    void SetUp() override {
        LeavesTest::SetUp();
        if (!PdfToolsInstalled()) GTEST_SKIP() << "poppler-utils is not installed (tools/setup installs it)";
        ASSERT_TRUE(FDir.isValid());
        SetCurrentFontEngine(nullptr);  // real fonts, so the PDF holds real text
        TTestPrinterSetup none;
        none.Names.clear();
        Create(none);
        Leaves->SetTaggedPdf(true);
    }

    QString Export(const QString& name = "doc.pdf") {
        const QString pdf = FDir.filePath(name);
        Leaves->ExportPdf(pdf, 1, 0);
        EXPECT_EQ(PdfCheckProblems(pdf), QString());
        return pdf;
    }

    // The elements of the exported document as pdfinfo lists them, under its Document element.
    QString Structure() {
        QString text = PdfStructText(Export());
        text.remove("Syntax Warning");  // none expected: left in so that a warning shows in the comparison
        return text;
    }

    QByteArray Bytes(const QString& pdf) {
        QFile file(pdf);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir FDir;
};

// A report with what every kind of structure comes from; without Structure,
// the same pages without a role or an alternative text.
void WriteReport(TLeaves& l, const QImage& picture, bool structure = true) {
    l.BeginDoc();
    l.AddHeaderText("Running header");
    l.AddHeaderLine(false);
    l.AddFooterText("Page <<pagenumber>>");
    if (structure) l.SetStructureRole(TStructureRole::srHeading1);
    l.WriteText("Quarterly report");
    l.SetStructureRole(TStructureRole::srParagraph);
    l.WriteText("First paragraph.\nSecond paragraph.");
    l.AddColumn(20, 60, TColumnKind::ckLeft);
    l.AddColumn(60, 100, TColumnKind::ckRight);
    l.AddColumnHeader({"Item", "Amount"});
    l.WriteColumns({"Apples", "12"});
    l.DrawColumnLines(false);
    l.WriteColumns({"", "7"});  // an empty cell keeps its place in the row
    if (structure) l.SetNextPictureAltText("A blue square");
    l.DrawBitmap({20, 150, 60, 170}, picture);
    // A drawing of the caller's is one figure too.
    l.DrawPicture({70, 150, 90, 170}, structure ? "A triangle" : "", [](TMetafileCanvas& canvas, const TRect& r) {
        canvas.Polygon({{r.Left, r.Bottom}, {r.Right, r.Bottom}, {(r.Left + r.Right) / 2, r.Top}});
    });
    l.DrawRectangle(10, 180, 100, 190);
    l.WriteText("Closing words.");
    l.EndDoc();
}

QImage Picture() {
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    return picture;
}

TEST_F(TaggedPdf, ListsTheReportAsWrittenWithoutItsFurniture) {
    WriteReport(*Leaves, Picture());
    Leaves->SetDocumentLanguage("en-GB");
    const QString pdf = Export();
    EXPECT_EQ(PdfStructText(pdf).toStdString(), R"(Document
  H1 (block)
    "Quarterly report"
  P (block)
    "First paragraph."
  P (block)
    "Second paragraph."
  Table (block)
    TR
      TH:
         /Scope /Column
        "Item"
      TH:
         /Scope /Column
        "Amount"
    TR
      TD
        "Apples"
      TD
        "12"
    TR
      TD
      TD
        "7"
  Figure
    ""
  Figure
    ""
  P (block)
    "Closing words."
)");
    EXPECT_EQ(PdfInfo(pdf, "Tagged"), "yes");
    const QString objects = PdfJson(pdf);
    EXPECT_TRUE(objects.contains(R"("/Alt": "u:A blue square")"));
    EXPECT_TRUE(objects.contains(R"("/Alt": "u:A triangle")"));
    EXPECT_TRUE(objects.contains(R"("/Lang": "u:en-GB")"));
    // The header and footer are on the page, but not in the structure.
    EXPECT_TRUE(PdfPageTexts(pdf).value(0).contains("Running header"));
}

TEST_F(TaggedPdf, UntaggedExportIsUnchangedByStructure) {
    // The same pages, once written with roles and alternative texts: with
    // tagging off, neither leaves a trace.
    WriteReport(*Leaves, Picture());
    Leaves->SetTaggedPdf(false);
    const QString untagged = Export("untagged.pdf");
    EXPECT_EQ(PdfStructText(untagged), QString());
    EXPECT_EQ(PdfInfo(untagged, "Tagged"), "no");

    WriteReport(*Leaves, Picture(), false);
    EXPECT_EQ(Bytes(Export("plain.pdf")), Bytes(untagged));
}

TEST_F(TaggedPdf, AParagraphAcrossPagesIsOneElement) {
    Leaves->BeginDoc();
    Leaves->AddHeaderText("Header");
    Leaves->AddFooterText("Footer");
    Leaves->SetYPos(260);
    Leaves->WriteText(
        "Opening words of a paragraph that wraps over several lines of the page and on past its "
        "foot, where the footer comes first, then the next page's header, and then the rest of "
        "it, closing words.");
    Leaves->EndDoc();
    ASSERT_EQ(Leaves->PageCount(), 2);
    // One element, its text from both pages (a line of the list each), and nothing of the furniture between.
    const QStringList lines = Structure().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4) << lines.join('\n').toStdString();
    EXPECT_EQ(lines[1], "  P (block)");
    EXPECT_TRUE(lines[2].startsWith("    \"Opening words")) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].endsWith("closing words.\"")) << lines[3].toStdString();
    const QString all = lines.join('\n');
    EXPECT_FALSE(all.contains("Footer") || all.contains("Header")) << all.toStdString();
}

TEST_F(TaggedPdf, AMovedGroupKeepsItsPlaceInTheOrder) {
    // A group that moves whole to the next page, and one too tall for any
    // page, which runs on from there over the pages after.
    for (const int paragraphs : {3, 80}) {
        SCOPED_TRACE(paragraphs);
        Leaves->BeginDoc();
        Leaves->AddHeaderText("Header");
        Leaves->AddFooterText("Footer");
        Leaves->WriteText("Before");
        Leaves->SetYPos(270);
        Leaves->BeginGroup();
        Leaves->WriteText("Group heading");
        for (int i = 1; i <= paragraphs; ++i) Leaves->WriteText(QString("Group paragraph %1").arg(i));
        Leaves->EndGroup();
        Leaves->WriteText("After");
        Leaves->EndDoc();
        const QString pdf = Export();
        EXPECT_TRUE(PdfPageTexts(pdf).value(1).contains("Group heading")) << "the group moved";
        QString expected = "Document\n  P (block)\n    \"Before\"\n  P (block)\n    \"Group heading\"\n";
        for (int i = 1; i <= paragraphs; ++i) expected += QString("  P (block)\n    \"Group paragraph %1\"\n").arg(i);
        expected += "  P (block)\n    \"After\"\n";
        EXPECT_EQ(PdfStructText(pdf).toStdString(), expected.toStdString());
    }
}

TEST_F(TaggedPdf, ATableOverPagesIsOneTableWithItsHeadingsOnce) {
    Leaves->BeginDoc();
    Leaves->AddColumn(20, 60, TColumnKind::ckLeft);
    Leaves->AddColumnHeader({"Entry"});
    const int rows = 200;  // over pages, and more elements than one object stream packs
    for (int i = 1; i <= rows; ++i) Leaves->WriteColumns({QString("Row %1").arg(i)});
    Leaves->EndDoc();
    ASSERT_GT(Leaves->PageCount(), 1);
    const QString pdf = Export();
    EXPECT_GE(PdfPageTexts(pdf).value(1).count("Entry"), 1) << "the headings are repeated on the page";
    const QString text = PdfStructText(pdf);
    EXPECT_EQ(text.count("Table (block)"), 1) << text.toStdString();
    EXPECT_EQ(text.count("TH:"), 1) << text.toStdString();
    EXPECT_EQ(text.count("    TR\n"), rows + 1) << text.toStdString();
    EXPECT_TRUE(text.contains(QString("\"Row %1\"").arg(rows)));
}

TEST_F(TaggedPdf, StructureRolesTagTheTextWrittenAfterThem) {
    Leaves->BeginDoc();
    const std::pair<TStructureRole, const char*> roles[] = {
        {TStructureRole::srHeading1, "H1"}, {TStructureRole::srHeading2, "H2"}, {TStructureRole::srHeading3, "H3"},
        {TStructureRole::srHeading4, "H4"}, {TStructureRole::srHeading5, "H5"}, {TStructureRole::srHeading6, "H6"},
        {TStructureRole::srParagraph, "P"}};
    QString expected = "Document\n";
    for (const auto& [role, tag] : roles) {
        Leaves->SetStructureRole(role);
        Leaves->WriteText(QString("Text as %1").arg(tag));
        expected += QString("  %1 (block)\n    \"Text as %1\"\n").arg(tag);
        Leaves->SetStructureRole(TStructureRole::srNone);  // decoration: not in the structure
        Leaves->WriteText("* * *");
        Leaves->WriteTextAt("ornament", 150);
    }
    Leaves->EndDoc();
    EXPECT_EQ(Structure().toStdString(), expected.toStdString());
}

TEST_F(TaggedPdf, DocumentLanguageTakesLanguageTagsOnly) {
    for (const char* tag : {"en", "en-GB", "de-CH-1996", "zh-Hant-TW", ""}) {
        EXPECT_NO_THROW(Leaves->SetDocumentLanguage(tag)) << tag;
        EXPECT_EQ(Leaves->DocumentLanguage(), tag);
    }
    Leaves->SetDocumentLanguage("fr");
    for (const char* tag : {"e", "english language", "en_GB", "en-", "-en", "12", "en-toolongsubtag", "(en)"}) {
        EXPECT_THROW(Leaves->SetDocumentLanguage(tag), Exception) << tag;
        EXPECT_EQ(Leaves->DocumentLanguage(), "fr") << "kept";
    }
}

}  // namespace
