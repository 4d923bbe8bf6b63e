// SPDX-License-Identifier: MIT
#pragma once
// A PDF document written directly from recorded pages. Each page is a sheet
// of a size in points whose recording is in device pixels at a resolution,
// origin at the sheet's top-left corner. Text stays text in embedded font
// subsets with a Unicode map, lines and shapes stay vectors, and a bitmap
// shown on several pages is stored once. Errors throw Exception with the
// reason as a clause ("the font X cannot be embedded: ..."), to follow the
// name of the file being written.
#include "pdf/PdfMetadata.h"
#include "pdf/PdfOutline.h"
#include "pdf/PdfStructure.h"
#include <leaves/Geometry.h>
#include <QSizeF>
#include <QString>
#include <memory>
#include <vector>

class QIODevice;

namespace leaves {

class TPdfDocument;
class TPdfStructureTree;
struct TPdfResources;
struct TRecording;

// A link on a page: its rectangle in the page's pixels, to a URI or to a
// page added (an index) at a height in that page's pixels from its top.
struct TPdfLink {
    TRect Rect;
    QString Uri;          // empty: a link to TargetPage
    int TargetPage = -1;  // none: the link is left out
    int TargetY = 0;
};

class TPdfWriter {
public:
    // Starts the document on Out, which must stay open while the writer lives.
    TPdfWriter(QIODevice& out, const QString& title);
    // The same, saying of itself what Metadata holds (its Creator filled in
    // with the application's name when empty); a PDF/A-2b document is
    // identified, has an sRGB output intent and no interpolated images, and
    // the writer throws Exception when the profile is not installed.
    TPdfWriter(QIODevice& out, const TPdfMetadata& metadata);
    ~TPdfWriter();
    TPdfWriter(const TPdfWriter&) = delete;
    TPdfWriter& operator=(const TPdfWriter&) = delete;

    // Tags the document, before its first page: Elements, which must outlive
    // the writer, are its structure in reading order.
    void SetStructure(const std::vector<TStructElement>& elements);
    // The document's language (/Lang), a language tag; none when empty.
    void SetLanguage(const QString& language);
    // Appends a page of Size points showing Page, whose pixels are DpiX by
    // DpiY to the inch; tagged, Marks say what its content is (all of it an
    // artifact without them). Links are the page's link annotations.
    void AddPage(const TRecording& page, const QSizeF& size, int dpiX, int dpiY, const TStructMarks* marks = nullptr,
                 const std::vector<TPdfLink>& links = {});
    // An outline entry of Level opening page Page (an index of the pages
    // added, when Finish comes) at Y pixels from its top.
    void AddOutlineEntry(const QString& title, int level, int page, int y);
    // Writes fonts, the page tree and the end of the file.
    void Finish();

private:
    // Writes the XMP packet and the output intent where wanted; the catalog's
    // entries that name them.
    QByteArray WriteMetadataObjects();
    // Page Page (an index) at Y of its pixels from the top.
    TPdfDestination Destination(int page, int y) const;

    struct TPage {
        int Object;
        double Height;  // points
        int DpiY;
    };
    struct TPendingLink {
        TPdfLinkAnnotation Annotation;
        int TargetPage, TargetY;
    };
    struct TPendingEntry {
        QString Title;
        int Level, Page, Y;
    };

    std::unique_ptr<TPdfDocument> FDocument;
    std::unique_ptr<TPdfResources> FResources;
    TPdfMetadata FMetadata;
    QByteArray FProfile;  // the output intent's ICC profile (PDF/A)
    QString FLanguage;
    const std::vector<TStructElement>* FElements = nullptr;
    std::unique_ptr<TPdfStructureTree> FStructure;
    int FPages, FResourcesObject;
    std::vector<TPage> FPageList;
    std::vector<TPendingLink> FLinks;  // written when every page is known
    std::vector<TPendingEntry> FOutline;
};

}  // namespace leaves
