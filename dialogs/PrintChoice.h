// SPDX-License-Identifier: MIT
#pragma once
// Qt's print dialog over the application-wide printer: what the user picks
// there (printer, paper, orientation, copies) becomes the printer's setting.
#include <leaves/Export.h>
#include <QString>
#include <optional>

class QPrinter;
class QWidget;

namespace leaves {

/// What to print and where: pages From to To (1-based), on the application
/// printer, or into PdfFile when the user chose to print to a file.
struct TPrintChoice {
    /// The first page to print, 1-based.
    int From = 1;
    /// The last page to print, 1-based.
    int To = 1;
    /// The PDF to write instead of printing; empty to print.
    QString PdfFile;
};

/// Asks which pages of a document of PageCount pages to print, offering all
/// of them; "All" keeps the whole document. Nothing when cancelled, and then
/// nothing changes.
LEAVES_EXPORT std::optional<TPrintChoice> AskPrintChoiceWithDialog(QWidget* parent, int pageCount);

/// Qt's page set-up over the application printer: the paper and orientation
/// chosen become the printer's. False when cancelled, or when no printer is
/// installed (there is no sheet to choose then), and then nothing changes.
LEAVES_EXPORT bool AskPageSetupWithDialog(QWidget* parent);

/// Makes Printer start at the application printer's printer, paper and
/// orientation, so that a print dialog over it accepted unchanged changes
/// nothing. Without a printer, or one that cannot answer, it keeps Qt's defaults.
LEAVES_EXPORT void StartAtCurrentPrinter(QPrinter& printer);

}  // namespace leaves
