// SPDX-License-Identifier: MIT
#include <leaves/Exception.h>
#include <leaves/Leaves.h>
#include <leaves/PrintChoice.h>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace leaves {

void StartAtCurrentPrinter(QPrinter& printer) {
    if (!PrinterInstalled()) return;
    try {
        const TPrinter& current = Printer();
        printer.setPrinterName(current.PrinterName());
        QSizeF sheetMm(current.PhysicalWidth() * 25.4 / current.DpiX(),
                       current.PhysicalHeight() * 25.4 / current.DpiY());
        if (sheetMm.width() > sheetMm.height()) sheetMm.transpose();  // the paper is named in portrait
        printer.setPageSize(QPageSize(sheetMm, QPageSize::Millimeter));
        printer.setPageOrientation(current.Orientation() == TPrinterOrientation::poLandscape ? QPageLayout::Landscape
                                                                                             : QPageLayout::Portrait);
    } catch (const Exception&) {
        // A printer that cannot answer: the dialog starts at Qt's defaults.
    }
}

std::optional<TPrintChoice> AskPrintChoiceWithDialog(QWidget* parent, int pageCount) {
    QPrinter printer;
    StartAtCurrentPrinter(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    dialog.setMinMax(1, pageCount);
    dialog.setFromTo(1, pageCount);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    TPrintChoice choice{1, pageCount, QString()};
    // A range the user typed; zero when all pages are chosen.
    if (printer.fromPage() > 0) {
        choice.From = printer.fromPage();
        choice.To = printer.toPage();
    }
    // "Print to file" makes a PDF, never a job on the printer.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        choice.PdfFile = printer.outputFileName();
    else
        ApplyPrintDialogSettings(printer);
    return choice;
}

bool AskPageSetupWithDialog(QWidget* parent) {
    if (!PrinterInstalled()) return false;
    QPrinter printer;
    StartAtCurrentPrinter(printer);
    QPageSetupDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    ApplyPrintDialogSettings(printer);
    return true;
}

}  // namespace leaves
