// SPDX-License-Identifier: MIT
// The outline and the links of an exported PDF: each entry opens its page at
// its height, nested as written and carried with a moved group; links go to
// their URL or page, and only web and mail URLs are taken.
#include "PdfTools.h"
#include "TestSupport.h"
#include <leaves/Exception.h>
#include <QJsonArray>
#include <QTemporaryDir>
#include <functional>

using namespace leaves;

namespace {

constexpr double kA4Height = 842;  // points, as the page sizes of Qt give A4
constexpr double kPointsPerPixel = 72.0 / 254;

// The objects of a file as qpdf lists them, by reference ("12 0 R").
class TPdfObjects {
public:
    explicit TPdfObjects(const QString& pdf) : FObjects(PdfObjects(pdf)) {}
    QJsonObject Value(const QJsonValue& ref) const {
        return FObjects.value("obj:" + ref.toString()).toObject().value("value").toObject();
    }
    QJsonObject Trailer() const { return FObjects.value("trailer").toObject().value("value").toObject(); }
    QJsonObject Catalog() const { return Value(Trailer().value("/Root")); }
    QJsonArray Pages() const { return Value(Catalog().value("/Pages")).value("/Kids").toArray(); }

private:
    QJsonObject FObjects;
};

// Title, page number (from 1) and top of an outline entry's destination; Level from 1.
struct TEntry {
    QString Title;
    int Level;
    int Page;
    double Top;
};

// The outline's entries in order, depth first.
std::vector<TEntry> Outline(const TPdfObjects& pdf) {
    std::vector<TEntry> entries;
    const QJsonArray pages = pdf.Pages();
    const std::function<void(const QJsonObject&, int)> walk = [&](const QJsonObject& parent, int level) {
        for (QJsonValue ref = parent.value("/First"); ref.isString();) {
            const QJsonObject item = pdf.Value(ref);
            const QJsonArray dest = item.value("/Dest").toArray();
            EXPECT_EQ(dest.at(1).toString(), "/XYZ");
            entries.push_back({item.value("/Title").toString().mid(2), level,
                               static_cast<int>(pages.toVariantList().indexOf(dest.at(0).toVariant())) + 1,
                               dest.at(3).toDouble()});
            walk(item, level + 1);
            ref = item.value("/Next");
        }
    };
    walk(pdf.Value(pdf.Catalog().value("/Outlines")), 1);
    return entries;
}

class PdfOutline : public LeavesTest {
protected:
    void SetUp() override {
        LeavesTest::SetUp();
        if (!PdfToolsInstalled()) GTEST_SKIP() << "poppler-utils is not installed (tools/setup installs it)";
        ASSERT_TRUE(FDir.isValid());
        SetCurrentFontEngine(nullptr);  // real fonts, embedded
        // One millimetre is ten pixels, from the sheet's corner.
        TTestPrinterSetup setup = At254Dpi();
        setup.OffsetX = setup.OffsetY = 0;
        Create(setup);
    }
    QString Export(const std::vector<int>& pages) {
        const QString pdf = FDir.filePath("out.pdf");
        Leaves->ExportPdf(pdf, pages);
        EXPECT_EQ(PdfCheckProblems(pdf), QString());
        return pdf;
    }
    // The height in points from the bottom of a position Mm from the top.
    static double TopOf(double mm) { return kA4Height - mm * 10 * kPointsPerPixel; }
    // The same for the line Text on page Page (from 1).
    double TopOfText(int page, const QString& text) const {
        for (const TDrawnText& t : DrawnTexts(Leaves->Page(page - 1)))
            if (t.Text == text) return kA4Height - t.Y * kPointsPerPixel;
        ADD_FAILURE() << text.toStdString() << " is not on page " << page;
        return 0;
    }

    QTemporaryDir FDir;
};

TEST_F(PdfOutline, EntriesOpenTheirPageAtTheirHeightNestedAsWritten) {
    Leaves->BeginDoc();
    Leaves->AddBookmark("Chapter 1");
    Leaves->WriteText("Chapter 1");
    Leaves->NewLine();
    Leaves->NewLines(5);
    Leaves->AddBookmark("Section 1.1", 2);
    Leaves->WriteText("Section 1.1");
    Leaves->NewLine();
    Leaves->NewPage();
    Leaves->AddBookmark("Section 1.1.1", 3);
    Leaves->AddBookmark("Section 1.2", 2);
    Leaves->WriteText("Section 1.2");
    Leaves->NewLine();
    // A group begun near the foot of the page moves whole to the next one,
    // its entry with it, to where its first line lands.
    Leaves->SetYPos(260);
    Leaves->BeginGroup();
    Leaves->AddBookmark(QString::fromUtf8("Chapter 2 — kept together"));
    for (int i = 0; i < 6; ++i) {
        Leaves->WriteText(QStringLiteral("Kept line %1").arg(i));
        Leaves->NewLine();
    }
    Leaves->EndGroup();
    Leaves->EndDoc();
    ASSERT_EQ(Leaves->PageCount(), 3);
    ASSERT_EQ(TextsOf(DrawnTexts(Leaves->Page(2))).value(0), "Kept line 0");

    const std::vector<TEntry> entries = Outline(TPdfObjects(Export({1, 2, 3})));
    ASSERT_EQ(entries.size(), 5u);
    const struct {
        const char* Title;
        int Level, Page;
        double Top;
    } expected[] = {
        {"Chapter 1", 1, 1, TopOfText(1, "Chapter 1")},
        {"Section 1.1", 2, 1, TopOfText(1, "Section 1.1")},
        {"Section 1.1.1", 3, 2, TopOfText(2, "Section 1.2")},
        {"Section 1.2", 2, 2, TopOfText(2, "Section 1.2")},
        {"Chapter 2 — kept together", 1, 3, TopOfText(3, "Kept line 0")},
    };
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(expected[i].Title);
        EXPECT_EQ(entries[i].Title, QString::fromUtf8(expected[i].Title));
        EXPECT_EQ(entries[i].Level, expected[i].Level);
        EXPECT_EQ(entries[i].Page, expected[i].Page);
        EXPECT_NEAR(entries[i].Top, expected[i].Top, 0.01);
    }
    EXPECT_EQ(TPdfObjects(Export({1, 2, 3})).Catalog().value("/PageMode").toString(), "/UseOutlines");

    // Pages exported in another order keep their entries; those of pages left out go.
    const std::vector<TEntry> part = Outline(TPdfObjects(Export({3, 1})));
    ASSERT_EQ(part.size(), 3u);
    EXPECT_EQ((std::vector<int>{part[0].Page, part[1].Page, part[2].Page}), (std::vector<int>{2, 2, 1}));
}

TEST_F(PdfOutline, HeadingsAddTheirOwnEntriesWhenAsked) {
    const auto write = [&](bool asked) {
        Leaves->SetHeadingBookmarks(asked);
        Leaves->BeginDoc();
        Leaves->SetStructureRole(TStructureRole::srHeading1);
        Leaves->WriteText("Chapter one   ");  // the title is trimmed, as the line
        Leaves->SetStructureRole(TStructureRole::srParagraph);
        Leaves->WriteText("Body text is no entry.");
        Leaves->SetStructureRole(TStructureRole::srHeading2);
        Leaves->WriteText("Deep\nSecond heading line");  // each paragraph its own entry
        Leaves->SetStructureRole(TStructureRole::srNone);
        Leaves->WriteText("Decoration");
        // A heading that does not fit at the page's foot opens the next page.
        Leaves->SetYPos(295);
        Leaves->SetStructureRole(TStructureRole::srHeading1);
        Leaves->WriteText("Moved on");
        Leaves->EndDoc();
    };
    write(true);
    ASSERT_EQ(Leaves->PageCount(), 2);
    const std::vector<TEntry> entries = Outline(TPdfObjects(Export({1, 2})));
    const struct {
        const char* Title;
        int Level, Page;
    } expected[] = {{"Chapter one", 1, 1}, {"Deep", 2, 1}, {"Second heading line", 2, 1}, {"Moved on", 1, 2}};
    ASSERT_EQ(entries.size(), std::size(expected));
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(expected[i].Title);
        EXPECT_EQ(entries[i].Title, QString::fromUtf8(expected[i].Title));
        EXPECT_EQ(entries[i].Level, expected[i].Level);
        EXPECT_EQ(entries[i].Page, expected[i].Page);
        EXPECT_NEAR(entries[i].Top, TopOfText(expected[i].Page, expected[i].Title), 0.01);
    }
    // Not asked: the same document has no outline.
    write(false);
    EXPECT_FALSE(TPdfObjects(Export({1, 2})).Catalog().contains("/Outlines"));
}

TEST_F(PdfOutline, LinksGoToTheirUrlOrPage) {
    Leaves->BeginDoc();
    Leaves->WriteText("Contents");
    Leaves->NewLine();
    Leaves->AddLink({20, 30, 80, 40}, "https://example.org/a?b=c d");
    Leaves->AddLink({20, 50, 80, 60}, "mailto:office@example.org");
    Leaves->AddLinkToPage({20, 70, 80, 80}, 2, 100);
    Leaves->AddLinkToPage({20, 90, 80, 95}, 9, 0);  // a page the document lacks: left out
    Leaves->WriteText("See ");
    Leaves->WriteText("terms");
    Leaves->AddLinkToLastText("https://example.org/terms");
    const TDrawnText terms = OpenPageTexts(*Leaves).back();
    Leaves->NewPage();
    Leaves->WriteText("Second page");
    Leaves->NewLine();
    Leaves->EndDoc();
    const TPdfObjects pdf(Export({1, 2}));
    const QJsonArray pages = pdf.Pages();
    const QJsonArray annotations = pdf.Value(pages[0]).value("/Annots").toArray();
    ASSERT_EQ(annotations.size(), 4);
    const QJsonObject web = pdf.Value(annotations[0]);
    EXPECT_EQ(web.value("/Subtype").toString(), "/Link");
    EXPECT_EQ(web.value("/F").toInt(), 4);
    const QJsonArray rect = web.value("/Rect").toArray();
    const double expected[] = {200 * kPointsPerPixel, TopOf(40), 800 * kPointsPerPixel, TopOf(30)};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(rect[i].toDouble(), expected[i], 0.01) << i;
    EXPECT_EQ(web.value("/A").toObject().value("/URI").toString(), "u:https://example.org/a?b=c%20d");
    EXPECT_EQ(pdf.Value(annotations[1]).value("/A").toObject().value("/URI").toString(), "u:mailto:office@example.org");
    const QJsonArray dest = pdf.Value(annotations[2]).value("/Dest").toArray();
    EXPECT_EQ(dest[0], pages[1]);
    EXPECT_NEAR(dest[3].toDouble(), TopOf(100), 0.01);
    // The last text run, as wide as it is drawn and as tall as its font's line.
    const QJsonArray run = pdf.Value(annotations[3]).value("/Rect").toArray();
    ASSERT_EQ(terms.Text, "terms");
    const double around[] = {terms.X * kPointsPerPixel, kA4Height - (terms.Y + 42) * kPointsPerPixel,
                             (terms.X + terms.Width) * kPointsPerPixel, kA4Height - terms.Y * kPointsPerPixel};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(run[i].toDouble(), around[i], i == 1 ? 3 : 0.01) << i;
    // Without the page it leads to, an internal link is left out.
    const TPdfObjects alone(Export({1}));
    EXPECT_EQ(alone.Value(alone.Pages()[0]).value("/Annots").toArray().size(), 3);
}

// Tagged and PDF/A together, their pieces in one catalog: the structure's
// objects packed, the cross-reference a stream that identifies the file, and
// the outline and links beside the structure tree.
TEST_F(PdfOutline, ATaggedPdfAFileKeepsItsOutlineLinksAndStructure) {
    Leaves->SetTaggedPdf(true);
    Leaves->SetPdfConformance(TPdfConformance::pcPdfA2b);
    Leaves->SetDocumentLanguage("en-GB");
    Leaves->BeginDoc();
    Leaves->SetStructureRole(TStructureRole::srHeading1);
    Leaves->AddBookmark("Contents");
    Leaves->WriteText("Contents");
    Leaves->NewLine();
    Leaves->SetStructureRole(TStructureRole::srParagraph);
    Leaves->AddLinkToPage({20, 70, 80, 80}, 2, 0);
    Leaves->WriteText("See the second page");
    Leaves->NewLine();
    Leaves->NewPage();
    Leaves->NewLines(10);
    Leaves->SetStructureRole(TStructureRole::srHeading1);
    Leaves->AddBookmark("Second");
    Leaves->WriteText("Second");
    Leaves->NewLine();
    Leaves->EndDoc();
    const QString pdf = Export({1, 2});  // qpdf --check finds nothing
    EXPECT_EQ(PdfStructText(pdf).toStdString(),
              "Document\n  H1 (block)\n    \"Contents\"\n  P (block)\n    \"See the second page\"\n"
              "  H1 (block)\n    \"Second\"\n");
    EXPECT_TRUE(PdfXmp(pdf).contains("<pdfaid:part>2</pdfaid:part>"));

    const TPdfObjects objects(pdf);
    const QJsonObject trailer = objects.Trailer();
    EXPECT_EQ(trailer.value("/Type").toString(), "/XRef") << "a tagged file's cross-reference is a stream";
    const QJsonArray id = trailer.value("/ID").toArray();
    ASSERT_EQ(id.size(), 2);
    EXPECT_EQ(id[0], id[1]);
    const QJsonObject catalog = objects.Catalog();
    for (const char* key : {"/StructTreeRoot", "/MarkInfo", "/Lang", "/Metadata", "/OutputIntents", "/Outlines"})
        EXPECT_TRUE(catalog.contains(key)) << key;
    const std::vector<TEntry> entries = Outline(objects);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].Title, "Second");
    EXPECT_EQ(entries[1].Page, 2);
    EXPECT_NEAR(entries[1].Top, TopOfText(2, "Second"), 0.01);
    const QJsonArray annotations = objects.Value(objects.Pages()[0]).value("/Annots").toArray();
    ASSERT_EQ(annotations.size(), 1);
    EXPECT_EQ(objects.Value(annotations[0]).value("/Dest").toArray().at(0), objects.Pages()[1]);

    // The identifier comes from the bytes: the same document, the same one.
    const QJsonArray again = TPdfObjects(Export({1, 2})).Trailer().value("/ID").toArray();
    EXPECT_EQ(again, id);
}

TEST_F(PdfOutline, BadBookmarksAndUrlsAreRefused) {
    Leaves->BeginDoc();
    for (const char* url :
         {"ftp://example.org/", "javascript:alert(1)", "file:///etc/passwd", "https://", "example.org"}) {
        try {
            Leaves->AddLink({0, 0, 10, 10}, url);
            ADD_FAILURE() << url << " was taken";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains("only http, https and mailto")) << e.Message().toStdString();
        }
    }
    EXPECT_THROW(Leaves->AddBookmark("", 1), Exception);
    EXPECT_THROW(Leaves->AddBookmark("Too deep", 10), Exception);
    EXPECT_THROW(Leaves->AddLinkToPage({0, 0, 10, 10}, 0, 0), Exception);
    EXPECT_THROW(Leaves->AddLinkToLastText("https://example.org/"), Exception) << "no text on the page yet";
    Leaves->EndDoc();
}

}  // namespace
