// SPDX-License-Identifier: MIT
#pragma once
// Places in a PDF document: a destination (a page opened at a height), the
// outline tree of entries that open them, and link annotations.
#include <QByteArray>
#include <QRectF>
#include <QString>
#include <vector>

namespace leaves {

class TPdfDocument;

struct TPdfDestination {
    int PageObject = 0;
    double Top = 0;  // points from the page's bottom edge
};

struct TPdfOutlineEntry {
    QString Title;
    int Level = 1;  // an entry nests under the entry before it of a lower level
    TPdfDestination Destination;
};

// "[12 0 R /XYZ null 700 null]": the page at that height, the zoom and
// left edge as they are.
void AppendDestination(QByteArray& out, const TPdfDestination& destination);
// Writes the outline's objects; the number of its root, 0 for no entries.
int WriteOutline(TPdfDocument& document, const std::vector<TPdfOutlineEntry>& entries);

struct TPdfLinkAnnotation {
    int Object = 0;
    QRectF Rect;  // points, PDF coordinates
    QString Uri;  // empty: Destination
    TPdfDestination Destination;
};
// Writes a link annotation, printed (as PDF/A asks) and without a border.
void WriteLinkAnnotation(TPdfDocument& document, const TPdfLinkAnnotation& link);

}  // namespace leaves
