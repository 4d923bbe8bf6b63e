// SPDX-License-Identifier: MIT
#pragma once
// What the user chose in printer set-up: for the application-wide printer,
// or, when no printer is installed, for the PDF the report is saved as.
#include <leaves/Printer.h>
#include <QPageSize>

// The paper and orientation of the PDF when no printer is installed.
struct TPdfSheet {
    QPageSize Paper{QPageSize::A4};
    leaves::TPrinterOrientation Orientation = leaves::TPrinterOrientation::poPortrait;
};

// The PDF sheet chosen in this run (A4 portrait until one is chosen); the
// next report without a printer is laid out on it.
const TPdfSheet& ChosenPdfSheet();
void SetChosenPdfSheet(const TPdfSheet& sheet);

// The printer's orientation, or the PDF sheet's when no printer is installed;
// portrait when the printer cannot answer. A report is laid out in it so that
// the choice made in printer set-up holds.
leaves::TPrinterOrientation ChosenPrinterOrientation();
