// SPDX-License-Identifier: MIT
#pragma once
// Qt's print dialogs over the application-wide printer: what the user picks
// there (printer, paper, orientation, copies) becomes the printer's setting.
#include <QString>
#include <optional>

class QWidget;

// What to print and where: pages From to To (1-based), on the application
// printer, or into PdfFile when the user chose to print to a file.
struct TPrintChoice {
    int From = 1;
    int To = 1;
    QString PdfFile;
};

// Asks which pages of a document of PageCount pages to print, offering all
// of them; "All" keeps the whole document. Nothing when cancelled, and then
// nothing changes.
std::optional<TPrintChoice> AskPrintChoiceWithDialog(QWidget* parent, int pageCount);

// Printer set-up: the user picks printer, paper and orientation. False when
// cancelled, and then nothing changes. Without a printer the choice is the
// paper and orientation of the PDF (ChosenPdfSheet).
bool RunPrinterSetup(QWidget* parent);
