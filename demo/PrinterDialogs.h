// SPDX-License-Identifier: MIT
#pragma once
// Printer set-up over the application-wide printer: what the user picks
// there (printer, paper, orientation) becomes the printer's setting.

class QWidget;

// Printer set-up: the user picks printer, paper and orientation. False when
// cancelled, and then nothing changes. Without a printer the choice is the
// paper and orientation of the PDF (ChosenPdfSheet).
bool RunPrinterSetup(QWidget* parent);
