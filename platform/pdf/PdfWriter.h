// SPDX-License-Identifier: MIT
#pragma once
// A PDF document written directly from recorded pages. Each page is a sheet
// of a size in points whose recording is in device pixels at a resolution,
// origin at the sheet's top-left corner. Text stays text in embedded font
// subsets with a Unicode map, lines and shapes stay vectors, and a bitmap
// shown on several pages is stored once. Errors throw Exception with the
// reason as a clause ("the font X cannot be embedded: ..."), to follow the
// name of the file being written.
#include "pdf/PdfStructure.h"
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

class TPdfWriter {
public:
    // Starts the document on Out, which must stay open while the writer lives.
    TPdfWriter(QIODevice& out, const QString& title);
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
    // artifact without them).
    void AddPage(const TRecording& page, const QSizeF& size, int dpiX, int dpiY, const TStructMarks* marks = nullptr);
    // Writes fonts, the page tree and the end of the file.
    void Finish();

private:
    std::unique_ptr<TPdfDocument> FDocument;
    std::unique_ptr<TPdfResources> FResources;
    QString FTitle;
    QString FLanguage;
    const std::vector<TStructElement>* FElements = nullptr;
    std::unique_ptr<TPdfStructureTree> FStructure;
    int FPages, FResourcesObject;
    std::vector<int> FPageObjects;
};

}  // namespace leaves
