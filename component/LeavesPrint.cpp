// SPDX-License-Identifier: MIT
// Printing: the current printer's paper by name, a page range printed as one
// job, and the same page images exported to a vector PDF file.
#include "base/OutputFile.h"
#include "base/Rounding.h"
#include "component/LeavesPrivate.h"
#include "pdf/PdfWriter.h"
#include "printing/PdfPageWriter.h"
#include <leaves/Exception.h>
#include <leaves/Leaves.h>
#include <QCoreApplication>
#include <QDir>
#include <algorithm>

namespace leaves {

namespace {

struct TPaperName {
    int Width, Height;  // whole millimetres, in the orientation named
    const char* Name;   // UTF-8, translated when it is given
};

// Sizes match exactly; the sheet's orientation is part of the name.
constexpr TPaperName kPaperNames[] = {
    {210, 148, QT_TRANSLATE_NOOP("Leaves", "A5 (210 x 148mm)")},
    {297, 210, QT_TRANSLATE_NOOP("Leaves", "A4 (297 x 210mm)")},
    {279, 216, QT_TRANSLATE_NOOP("Leaves", "Letter (11 x 8½\")")},
    {356, 216, QT_TRANSLATE_NOOP("Leaves", "Legal (14 x 8½\")")},
    {420, 297, QT_TRANSLATE_NOOP("Leaves", "A3 (420 x 297mm)")},
    {148, 210, QT_TRANSLATE_NOOP("Leaves", "A5 (148 x 210mm)")},
    {210, 297, QT_TRANSLATE_NOOP("Leaves", "A4 (210 x 297mm)")},
    {216, 279, QT_TRANSLATE_NOOP("Leaves", "Letter (8½ x 11\")")},
    {216, 356, QT_TRANSLATE_NOOP("Leaves", "Legal (8½ x 14\")")},
    {297, 420, QT_TRANSLATE_NOOP("Leaves", "A3 (297 x 420mm)")},
};

//: A print job's and a PDF's title: %1 is the application's name.
QString JobTitle() {
    return QCoreApplication::translate("Leaves", "%1 document").arg(QCoreApplication::applicationName());
}

QString NoPrinter() { return QCoreApplication::translate("Leaves", "No printer driver is currently installed."); }

}  // namespace

QString GetPaperName() {
    int width = 0, height = 0;
    try {
        const TPrinter& printer = Printer();
        const int dpiX = printer.DpiX();
        const int dpiY = printer.DpiY();
        if (dpiX <= 0 || dpiY <= 0) return QCoreApplication::translate("Leaves", "Unknown paper");
        width = MulDiv(printer.PhysicalWidth(), 254, SaturateInt(int64_t{dpiX} * 10));
        height = MulDiv(printer.PhysicalHeight(), 254, SaturateInt(int64_t{dpiY} * 10));
    } catch (const Exception&) {
        // The name is shown to the user: a printer that cannot answer has no known paper.
        return QCoreApplication::translate("Leaves", "Unknown paper");
    }
    for (const TPaperName& paper : kPaperNames)
        if (paper.Width == width && paper.Height == height) return QCoreApplication::translate("Leaves", paper.Name);
    return QCoreApplication::translate("Leaves", "Custom (%1 x %2mm)").arg(width).arg(height);
}

// Another printer, or, in printer mode, the same one with another resolution or
// sheet (a paper chosen in the print dialog) than the metrics last read.
bool TLeavesPrivate::PrinterChanged() {
    if (GetPrinterName() != Device.Metrics.PrinterName) return true;
    if (Device.ForceScreenResolution) return false;
    TPrinter& printer = Printer();
    if (printer.Orientation() != Device.Orientation) printer.SetOrientation(Device.Orientation);
    const TDeviceMetrics now{Device.Metrics.PrinterName, printer.DpiX(),           printer.DpiY(),
                             printer.PhysicalWidth(),    printer.PhysicalHeight(), printer.PhysicalOffsetX(),
                             printer.PhysicalOffsetY()};
    return now != Device.Metrics;
}

// In 64 bits, so that no page number overflows; any negative last index is empty.
TLeavesPrivate::TPageRange TLeavesPrivate::PageRange(int fromPage, int toPage) const {
    const int64_t last = q->PageCount() - 1;
    const int64_t first = std::max<int64_t>(int64_t{fromPage} - 1, 0);
    const int64_t end = toPage == 0 ? last : std::min<int64_t>(int64_t{toPage} - 1, last);
    return {static_cast<int>(std::min<int64_t>(first, last + 1)), static_cast<int>(std::max<int64_t>(end, -1))};
}

std::vector<int> TLeavesPrivate::RangePages(int fromPage, int toPage) const {
    const TPageRange range = PageRange(fromPage, toPage);
    std::vector<int> pages;
    for (int index = range.First; index <= range.Last; ++index) pages.push_back(index + 1);
    return pages;
}

void TLeaves::Print(int fromPage, int toPage) { Print(d->RangePages(fromPage, toPage)); }

void TLeaves::Print(const std::vector<int>& pages) {
    if (!d->Device.HasPrinter) throw Exception(NoPrinter());
    if (d->PrinterChanged()) {
        d->LoadPrinterMetrics();
        if (!d->Device.HasPrinter) throw Exception(NoPrinter());  // the printer no longer answers
    }
    // Pages go one to one only onto the device they were laid out for; any
    // other is filled with the whole sheet, however many prints ago it changed.
    const bool stretch = d->Device.LaidOutFor != d->Device.Metrics;
    for (const int number : pages)
        if (number < 1 || number > PageCount())
            throw Exception(QCoreApplication::translate("Leaves", "There is no page %1.").arg(number));
    TPrinter& printer = Printer();
    printer.SetOrientation(Orientation());
    printer.BeginDoc(JobTitle());
    try {
        for (size_t i = 0; i < pages.size(); ++i) {
            const TMetafile& page = *d->Pages.List[static_cast<size_t>(pages[i] - 1)];
            QPainter& canvas = printer.Canvas();
            if (d->Device.ForceScreenResolution) {
                const int width = printer.PhysicalWidth();
                const int height = printer.PhysicalHeight();
                const int offsetX = printer.PhysicalOffsetX();
                const int offsetY = printer.PhysicalOffsetY();
                page.PlayScaled(canvas, QRectF(-offsetX, -offsetY, width, height));
            } else if (stretch) {
                page.PlayScaled(canvas, QRectF(-d->Device.Metrics.OffsetX, -d->Device.Metrics.OffsetY,
                                               d->Device.Metrics.PageWidth, d->Device.Metrics.PageHeight));
            } else {
                page.Play(canvas, -d->Device.Metrics.OffsetX, -d->Device.Metrics.OffsetY);
            }
            if (i + 1 < pages.size()) printer.NewPage();
        }
        printer.EndDoc();
    } catch (...) {
        printer.Abort();  // nothing of a failed job is printed
        throw;
    }
}

void TLeaves::ExportPdf(const QString& fileName, int fromPage, int toPage) {
    ExportPdf(fileName, d->RangePages(fromPage, toPage));
}

void TLeaves::ExportPdf(const QString& fileName, const std::vector<int>& pages) {
    const QString shownName = QDir::toNativeSeparators(fileName);
    if (pages.empty())
        throw Exception(
            QCoreApplication::translate("Leaves", "Cannot write %1: there are no pages in the range.").arg(shownName));
    for (const int number : pages)
        if (number < 1 || number > PageCount())
            throw Exception(QCoreApplication::translate("Leaves", "Cannot write %1: there is no page %2.")
                                .arg(shownName, QString::number(number)));
    try {
        // A regular file is replaced only when complete; a device or a pipe is written directly.
        TOutputFile file(fileName);
        // The sheet of the first page: a standard paper when it is one to within a pixel.
        const TMetafile& first = *d->Pages.List[static_cast<size_t>(pages.front() - 1)];
        const QSizeF sheet =
            PdfSheetForPixels(first.Width(), first.Height(), d->Device.LaidOutFor.DpiX, d->Device.LaidOutFor.DpiY)
                .Layout.fullRect(QPageLayout::Point)
                .size();
        TPdfWriter writer(file.Device(), JobTitle());
        if (d->Structure.Tagged) writer.SetStructure(d->Structure.Elements);
        writer.SetLanguage(d->Structure.Language);
        for (const int number : pages) {
            const size_t index = static_cast<size_t>(number - 1);
            const std::vector<TStructMarks>& marks = d->Structure.PageMarks;
            writer.AddPage(d->Pages.List[index]->Content(), sheet, d->Device.LaidOutFor.DpiX, d->Device.LaidOutFor.DpiY,
                           index < marks.size() ? &marks[index] : nullptr);
        }
        writer.Finish();
        file.Commit();
    } catch (const Exception& e) {
        throw Exception(QCoreApplication::translate("Leaves", "Cannot write %1: %2").arg(shownName, e.Message()));
    }
}

}  // namespace leaves
