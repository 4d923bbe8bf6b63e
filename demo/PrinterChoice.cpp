// SPDX-License-Identifier: MIT
#include "PrinterChoice.h"

#include <leaves/Exception.h>
#include <leaves/Leaves.h>

using namespace leaves;

namespace {
TPdfSheet& PdfSheet() {
    static TPdfSheet sheet;
    return sheet;
}
}  // namespace

const TPdfSheet& ChosenPdfSheet() { return PdfSheet(); }

void SetChosenPdfSheet(const TPdfSheet& sheet) { PdfSheet() = sheet; }

TPrinterOrientation ChosenPrinterOrientation() {
    if (!PrinterInstalled()) return ChosenPdfSheet().Orientation;
    try {
        return Printer().Orientation();
    } catch (const Exception&) {
        return TPrinterOrientation::poPortrait;  // the component falls back to the screen's sheet too
    }
}
