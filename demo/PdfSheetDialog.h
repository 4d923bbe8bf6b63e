// SPDX-License-Identifier: MIT
#pragma once
// Printer set-up when no printer is installed: the paper and orientation of
// the PDF that the report is laid out on and saved as.
#include "PrinterChoice.h"
#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QRadioButton;

class TPdfSheetDialog : public QDialog {
public:
    // Starts at Sheet; a paper the list lacks starts at A4.
    TPdfSheetDialog(QWidget* parent, const TPdfSheet& sheet);

    // The paper and orientation selected now.
    TPdfSheet Sheet() const;

    QComboBox* cbPaper = nullptr;
    QRadioButton* rbPortrait = nullptr;
    QRadioButton* rbLandscape = nullptr;
    QDialogButtonBox* Buttons = nullptr;
};
