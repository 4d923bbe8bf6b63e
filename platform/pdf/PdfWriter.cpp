// SPDX-License-Identifier: MIT
#include "pdf/PdfWriter.h"

#include "pdf/PdfDocument.h"
#include "pdf/PdfPageContent.h"
#include "pdf/PdfResources.h"
#include "pdf/PdfStructureTree.h"
#include "pdf/PdfSyntax.h"
#include <leaves/Exception.h>
#include <QCoreApplication>
#include <utility>

namespace leaves {

// Writes recorded pages out as PDF objects. The page tree and the shared resource dictionary get
// their object numbers at construction, so each page can refer to them although their bodies are
// written only by Finish. AddPage writes a page's content and page object at once and keeps the
// object number for the tree. Finish is called once, after the last page, because the fonts, page
// list and structure depend on all pages.
TPdfWriter::TPdfWriter(QIODevice& out, const QString& title)
    : FDocument(std::make_unique<TPdfDocument>(out)),
      FResources(std::make_unique<TPdfResources>(*FDocument)),
      FTitle(title),
      FPages(FDocument->ReserveObject()),
      FResourcesObject(FDocument->ReserveObject()) {}

TPdfWriter::~TPdfWriter() = default;

void TPdfWriter::SetStructure(const std::vector<TStructElement>& elements) {
    FElements = &elements;
    FStructure = std::make_unique<TPdfStructureTree>(elements);
}

void TPdfWriter::SetLanguage(const QString& language) { FLanguage = language; }

void TPdfWriter::AddPage(const TRecording& page, const QSizeF& size, int dpiX, int dpiY, const TStructMarks* marks) {
    // The negated comparisons also reject a NaN size, which a test for zero or less would let
    // through.
    if (dpiX <= 0 || dpiY <= 0 || !(size.width() > 0) || !(size.height() > 0))
        throw Exception(QCoreApplication::translate("LeavesPlatform", "a page has no size or no resolution"));
    // Pixels to points, y turned downwards from the sheet's top edge.
    QByteArray content;
    // At 600 dpi on a sheet 792 points high the matrix is 0.12 0 0 -0.12 0 792: pixel row 0 lands
    // at 792, the top edge, and row 6600 at 0.
    AppendNumberSp(content, 72.0 / dpiX);
    content.append("0 0 ");
    AppendNumberSp(content, -72.0 / dpiY);
    content.append("0 ");
    AppendNumberSp(content, size.height());
    content.append("cm\n");
    std::vector<int> mcidElements;
    if (FStructure) {
        static const TStructMarks kNoMarks;
        TPdfPageTags tags{marks ? *marks : kNoMarks, *FElements, mcidElements};
        content.append(PdfPageContent(page, *FResources, &tags));
    } else {
        content.append(PdfPageContent(page, *FResources));
    }
    // The content stream is written completely before the page object is begun, so the two objects
    // do not interleave.
    const int contents = FDocument->ReserveObject();
    FDocument->WriteStream(contents, QByteArray(), content);

    const int object = FDocument->ReserveObject();
    QByteArray& body = FDocument->BeginObject(object);
    body.append("<</Type /Page /Parent ");
    AppendRef(body, FPages);
    body.append(" /MediaBox [0 0 ");
    AppendNumberSp(body, size.width());
    AppendNumber(body, size.height());
    body.append("] /Resources ");
    AppendRef(body, FResourcesObject);
    body.append(" /Contents ");
    AppendRef(body, contents);
    if (FStructure) {
        // Tab order follows the structure.
        body.append(" /StructParents ");
        // StructParents holds the key under which a PDF reader looks up this page's marked content
        // in the structure's parent tree.
        AppendInt(body, FStructure->AddPage(object, std::move(mcidElements)));
        body.append(" /Tabs /S");
    }
    body.append(">>");
    FDocument->EndObject();
    // The order of this list is the page order of the document.
    FPageObjects.push_back(object);
}

void TPdfWriter::Finish() {
    // By now every page's content has been generated against FResources, so one dictionary can
    // serve them all.
    FResources->Fonts.Write(*FDocument);
    FDocument->BeginObject(FResourcesObject).append(FResources->Dictionary());
    FDocument->EndObject();

    QByteArray& pages = FDocument->BeginObject(FPages);
    pages.append("<</Type /Pages /Kids [");
    for (const int page : FPageObjects) {
        AppendRef(pages, page);
        pages.append(' ');
    }
    pages.append("] /Count ");
    // The tree is flat, with each page a direct kid of the root, so the number of kids is also the
    // page count.
    AppendInt(pages, static_cast<int64_t>(FPageObjects.size()));
    pages.append(">>");
    FDocument->EndObject();

    // The 0 for an untagged document is a placeholder that never reaches the file, as the
    // reference is written only with a structure.
    const int structure = FStructure ? FStructure->Write(*FDocument) : 0;
    const int catalog = FDocument->ReserveObject();
    QByteArray& root = FDocument->BeginObject(catalog);
    root.append("<</Type /Catalog ");
    root.append(FDocument->CatalogVersion());
    root.append("/Pages ");
    AppendRef(root, FPages);
    if (FStructure) {
        root.append(" /MarkInfo <</Marked true>> /StructTreeRoot ");
        AppendRef(root, structure);
    }
    if (!FLanguage.isEmpty()) {
        root.append(" /Lang ");
        AppendTextString(root, FLanguage);
    }
    root.append(">>");
    FDocument->EndObject();

    const int info = FDocument->ReserveObject();
    QByteArray& information = FDocument->BeginObject(info);
    information.append("<</Title ");
    AppendTextString(information, FTitle);
    information.append(" /Creator ");
    AppendTextString(information, QCoreApplication::applicationName());
    information.append(" /Producer ");
    AppendTextString(information, QCoreApplication::applicationName());
    information.append(">>");
    FDocument->EndObject();
    FDocument->Finish(catalog, info);
}

}  // namespace leaves
