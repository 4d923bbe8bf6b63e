#pragma once
// Qt's print dialogs over the application-wide printer: what the user picks
// there (printer, paper, orientation, copies) becomes the printer's setting.
class QWidget;

// Asks which pages to print. From and To hold the whole document (1 to the
// page count) on entry and the chosen range on return; "All" keeps the whole
// document. False when cancelled, and then nothing changes.
bool AskPrintRange(QWidget* parent, int& from, int& to);

// Printer set-up: the user picks printer, paper and orientation. False when
// cancelled, and then nothing changes.
bool RunPrinterSetup(QWidget* parent);
