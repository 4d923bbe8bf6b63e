// SPDX-License-Identifier: MIT
#include "printing/PdfPageWriter.h"

#include <leaves/Exception.h>
#include <QCoreApplication>
#include <QPageSize>
#include <algorithm>

namespace leaves {

// Paints PDF pages in device pixels through a QPainter opened on a QPdfWriter. PdfSheetForPixels
// derives a sheet from pixel dimensions; the constructor sets up the writer and starts painting,
// and Finish ends the painter, which completes the document.
TPdfSheet PdfSheetForPixels(int width, int height, int dpiX, int dpiY) {
    // For example, 4960 by 7016 pixels at 600 dpi give 595.2 by 841.92 points, near enough to A4
    // for the fuzzy match.
    const double w = width * 72.0 / dpiX, h = height * 72.0 / dpiY;
    // Paper sizes are defined in portrait; the orientation turns them.
    const QPageSize size(QSizeF(std::min(w, h), std::max(w, h)), QPageSize::Point, QString(), QPageSize::FuzzyMatch);
    // A square sheet counts as portrait.
    const auto orientation = w > h ? QPageLayout::Landscape : QPageLayout::Portrait;
    return {QPageLayout(size, orientation, QMarginsF()), dpiX, dpiY};
}

TPdfPageWriter::TPdfPageWriter(QIODevice& out, const TPdfSheet& sheet, const QString& title) : FWriter(&out) {
    QPageLayout layout = sheet.Layout;
    // The minimum goes first: a layout from a printer carries its unprintable edges as minimum
    // margins, and zero margins below them would be refused.
    layout.setMinimumMargins(QMarginsF());
    layout.setMargins(QMarginsF());
    layout.setMode(QPageLayout::FullPageMode);
    FWriter.setPageLayout(layout);
    FWriter.setResolution(sheet.DpiX);
    FWriter.setTitle(title);
    FWriter.setCreator(QCoreApplication::applicationName());
    if (!FPainter.begin(&FWriter))
        throw Exception(QCoreApplication::translate("LeavesPlatform", "Cannot start the PDF document."));
    // Bitmaps of a report (logos, charts) are kept exact rather than JPEG-compressed.
    FPainter.setRenderHint(QPainter::LosslessImageRendering);
    // One writer resolution: vertical pixels are scaled to it.
    if (sheet.DpiY != sheet.DpiX) FPainter.scale(1.0, static_cast<double>(sheet.DpiX) / sheet.DpiY);
}

TPdfPageWriter::~TPdfPageWriter() {
    // After a successful Finish the painter is inactive, so it is not ended twice.
    if (FPainter.isActive()) FPainter.end();
}

void TPdfPageWriter::NewPage() {
    if (!FWriter.newPage())
        throw Exception(QCoreApplication::translate("LeavesPlatform", "Cannot start a new page of the PDF document."));
}

void TPdfPageWriter::Finish() {
    if (!FPainter.end())
        throw Exception(QCoreApplication::translate("LeavesPlatform", "Cannot complete the PDF document."));
}

}  // namespace leaves
