// SPDX-License-Identifier: MIT
#include "PrinterDialogs.h"

#include "PdfSheetDialog.h"
#include "PrinterChoice.h"
#include <leaves/Exception.h>
#include <leaves/Leaves.h>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

using namespace leaves;

namespace {
// Makes the dialog's printer start at the application printer's printer,
// paper and orientation, so that accepting the dialog unchanged changes nothing.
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
}  // namespace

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

bool RunPrinterSetup(QWidget* parent) {
    if (!PrinterInstalled()) {
        // Qt's dialog would offer an empty list of printers: the choice is
        // the PDF's paper and orientation instead.
        TPdfSheetDialog dialog(parent, ChosenPdfSheet());
        if (dialog.exec() != QDialog::Accepted) return false;
        SetChosenPdfSheet(dialog.Sheet());
        return true;
    }
    QPrinter printer;
    StartAtCurrentPrinter(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("LeavesDemo", "Printer Setup"));
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    // The dialog confirms a choice here rather than printing.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QCoreApplication::translate("LeavesDemo", "OK"));
    if (dialog.exec() != QDialog::Accepted) return false;
    ApplyPrintDialogSettings(printer);
    return true;
}
