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

namespace {
TPdfMetadata Titled(const QString& title) {
    TPdfMetadata metadata;
    metadata.Title = title;
    return metadata;
}
}  // namespace

TPdfWriter::TPdfWriter(QIODevice& out, const QString& title) : TPdfWriter(out, Titled(title)) {}

TPdfWriter::TPdfWriter(QIODevice& out, const TPdfMetadata& metadata)
    : FDocument(std::make_unique<TPdfDocument>(out)),
      FResources(std::make_unique<TPdfResources>(*FDocument)),
      FMetadata(metadata),
      FPages(FDocument->ReserveObject()),
      FResourcesObject(FDocument->ReserveObject()) {
    if (FMetadata.Creator.isEmpty()) FMetadata.Creator = QCoreApplication::applicationName();
    if (FMetadata.PdfA2b) {
        FMetadata.Xmp = true;
        FProfile = SrgbProfile();  // before anything is written: a missing profile fails at once
        FDocument->IdentifyByContent();
        FResources->Images.SetInterpolate(false);
    }
}

TPdfWriter::~TPdfWriter() = default;

void TPdfWriter::SetStructure(const std::vector<TStructElement>& elements) {
    FElements = &elements;
    FStructure = std::make_unique<TPdfStructureTree>(elements);
}

void TPdfWriter::SetLanguage(const QString& language) { FLanguage = language; }

void TPdfWriter::AddPage(const TRecording& page, const QSizeF& size, int dpiX, int dpiY, const TStructMarks* marks,
                         const std::vector<TPdfLink>& links) {
    if (dpiX <= 0 || dpiY <= 0 || !(size.width() > 0) || !(size.height() > 0))
        throw Exception(QCoreApplication::translate("LeavesPlatform", "a page has no size or no resolution"));
    // Pixels to points, y turned downwards from the sheet's top edge.
    QByteArray content;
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
    if (!links.empty()) {
        body.append(" /Annots [");
        for (const TPdfLink& link : links) {
            const auto x = [&](int px) { return px * 72.0 / dpiX; };
            const auto y = [&](int px) { return size.height() - px * 72.0 / dpiY; };
            TPendingLink pending{{FDocument->ReserveObject(),
                                  QRectF(QPointF(x(std::min(link.Rect.Left, link.Rect.Right)),
                                                 y(std::max(link.Rect.Top, link.Rect.Bottom))),
                                         QPointF(x(std::max(link.Rect.Left, link.Rect.Right)),
                                                 y(std::min(link.Rect.Top, link.Rect.Bottom)))),
                                  link.Uri,
                                  {}},
                                 link.TargetPage,
                                 link.TargetY};
            AppendRef(body, pending.Annotation.Object);
            body.append(' ');
            FLinks.push_back(std::move(pending));
        }
        body.append(']');
    }
    if (FStructure) {
        // Tab order follows the structure.
        body.append(" /StructParents ");
        AppendInt(body, FStructure->AddPage(object, std::move(mcidElements)));
        body.append(" /Tabs /S");
    }
    body.append(">>");
    FDocument->EndObject();
    FPageList.push_back({object, size.height(), dpiY});
}

QByteArray TPdfWriter::WriteMetadataObjects() {
    QByteArray catalog;
    if (FMetadata.Xmp) {
        // Uncompressed, so that programs that look for the packet in the file's bytes find it.
        const int xmp = FDocument->ReserveObject();
        FDocument->WriteEncodedStream(xmp, " /Type /Metadata /Subtype /XML", XmpPacket(FMetadata));
        catalog.append(" /Metadata ");
        AppendRef(catalog, xmp);
    }
    if (!FProfile.isEmpty()) {
        const int profile = FDocument->ReserveObject();
        FDocument->WriteStream(profile, " /N 3", FProfile);
        catalog.append(
            " /OutputIntents [<</Type /OutputIntent /S /GTS_PDFA1 /OutputConditionIdentifier "
            "(sRGB IEC61966-2.1) /Info (sRGB IEC61966-2.1) /DestOutputProfile ");
        AppendRef(catalog, profile);
        catalog.append(">>]");
    }
    return catalog;
}

void TPdfWriter::AddOutlineEntry(const QString& title, int level, int page, int y) {
    FOutline.push_back({title, level, page, y});
}

TPdfDestination TPdfWriter::Destination(int page, int y) const {
    const TPage& target = FPageList[static_cast<size_t>(page)];
    return {target.Object, target.Height - y * 72.0 / target.DpiY};
}

void TPdfWriter::Finish() {
    for (TPendingLink& link : FLinks) {
        if (link.Annotation.Uri.isEmpty() && link.TargetPage >= 0 &&
            link.TargetPage < static_cast<int>(FPageList.size()))
            link.Annotation.Destination = Destination(link.TargetPage, link.TargetY);
        WriteLinkAnnotation(*FDocument, link.Annotation);
    }
    std::vector<TPdfOutlineEntry> outline;
    for (const TPendingEntry& entry : FOutline)
        if (entry.Page >= 0 && entry.Page < static_cast<int>(FPageList.size()))
            outline.push_back({entry.Title, entry.Level, Destination(entry.Page, entry.Y)});
    const int outlineRoot = WriteOutline(*FDocument, outline);
    FResources->Fonts.Write(*FDocument);
    FDocument->BeginObject(FResourcesObject).append(FResources->Dictionary());
    FDocument->EndObject();

    QByteArray& pages = FDocument->BeginObject(FPages);
    pages.append("<</Type /Pages /Kids [");
    for (const TPage& page : FPageList) {
        AppendRef(pages, page.Object);
        pages.append(' ');
    }
    pages.append("] /Count ");
    AppendInt(pages, static_cast<int64_t>(FPageList.size()));
    pages.append(">>");
    FDocument->EndObject();

    const QByteArray metadataEntries = WriteMetadataObjects();
    const int structure = FStructure ? FStructure->Write(*FDocument) : 0;
    const int catalog = FDocument->ReserveObject();
    QByteArray& root = FDocument->BeginObject(catalog);
    root.append("<</Type /Catalog ");
    root.append(FDocument->CatalogVersion());
    root.append("/Pages ");
    AppendRef(root, FPages);
    root.append(metadataEntries);
    if (outlineRoot) {
        root.append(" /Outlines ");
        AppendRef(root, outlineRoot);
        root.append(" /PageMode /UseOutlines");
    }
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
    FDocument->BeginObject(info).append(InfoDictionary(FMetadata));
    FDocument->EndObject();
    FDocument->Finish(catalog, info);
}

}  // namespace leaves
