// SPDX-License-Identifier: MIT
#include "PrinterDialogs.h"

#include "PdfSheetDialog.h"
#include "PrinterChoice.h"
#include <leaves/Leaves.h>
#include <leaves/PrintChoice.h>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

using namespace leaves;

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
