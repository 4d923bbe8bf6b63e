// SPDX-License-Identifier: MIT
// What the user chose in Qt's print dialog, handed to the application-wide printer.
#include <leaves/Printer.h>

#include <QPageLayout>
#include <QPrinter>

namespace leaves {

namespace {

TDuplex DuplexOf(const QPrinter& p) {
    switch (p.duplex()) {
        case QPrinter::DuplexLongSide: return TDuplex::dpLongSide;
        case QPrinter::DuplexShortSide: return TDuplex::dpShortSide;
        // Automatic duplex turns on the edge that keeps pages upright.
        case QPrinter::DuplexAuto:
            return p.pageLayout().orientation() == QPageLayout::Landscape ? TDuplex::dpShortSide : TDuplex::dpLongSide;
        case QPrinter::DuplexNone: break;
    }
    return TDuplex::dpNone;
}

}  // namespace

void ApplyPrintDialogSettings(const QPrinter& dialogPrinter) {
    TPrinter& printer = Printer();
    if (!dialogPrinter.printerName().isEmpty()) printer.SelectPrinter(dialogPrinter.printerName());
    const QPageLayout layout = dialogPrinter.pageLayout();
    printer.SetPaper(layout.pageSize());
    printer.SetOrientation(layout.orientation() == QPageLayout::Landscape ? TPrinterOrientation::poLandscape
                                                                          : TPrinterOrientation::poPortrait);
    printer.SetJobOptions({dialogPrinter.copyCount(), dialogPrinter.collateCopies(), DuplexOf(dialogPrinter)});
}

}  // namespace leaves
