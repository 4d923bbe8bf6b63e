// SPDX-License-Identifier: MIT
#include "PdfSheetDialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

using namespace leaves;

namespace {
// The papers offered, the common ISO and North American ones.
constexpr std::array kPapers{QPageSize::A3, QPageSize::A4,     QPageSize::A5,
                             QPageSize::B5, QPageSize::Letter, QPageSize::Legal};
}  // namespace

// Lets the user choose a paper and an orientation, starting from the sheet passed in. The
// constructor builds the controls and selects the starting values; Sheet() later reads the
// selection straight from the controls, so nothing is stored in between. Sheet() also answers
// after a cancel, so a caller checks the result of exec() first.
TPdfSheetDialog::TPdfSheetDialog(QWidget* parent, const TPdfSheet& sheet) : QDialog(parent) {
    setWindowTitle(QCoreApplication::translate("LeavesDemo", "Printer Setup"));
    auto* message =
        new QLabel(QCoreApplication::translate("LeavesDemo",
                                               "No printer is installed. The report is laid out on this paper, and "
                                               "Save as PDF in the preview writes it to a file."),
                   this);
    message->setWordWrap(true);

    cbPaper = new QComboBox(this);
    // Each item carries its page size id as data; the starting paper and Sheet() go by that id,
    // not by the displayed name.
    for (const QPageSize::PageSizeId id : kPapers) cbPaper->addItem(QPageSize::name(id), static_cast<int>(id));
    const int current = cbPaper->findData(static_cast<int>(sheet.Paper.id()));
    // findData gives -1 for a paper not in the list. A4 has to stay in kPapers, or this second
    // lookup gives -1 too and no paper is selected.
    cbPaper->setCurrentIndex(current >= 0 ? current : cbPaper->findData(static_cast<int>(QPageSize::A4)));

    rbPortrait = new QRadioButton(QCoreApplication::translate("LeavesDemo", "P&ortrait"), this);
    rbLandscape = new QRadioButton(QCoreApplication::translate("LeavesDemo", "&Landscape"), this);
    // The group keeps the two buttons exclusive, which is why Sheet() need only ask rbLandscape.
    auto* orientation = new QButtonGroup(this);
    orientation->addButton(rbPortrait);
    orientation->addButton(rbLandscape);
    (sheet.Orientation == TPrinterOrientation::poLandscape ? rbLandscape : rbPortrait)->setChecked(true);
    auto* orientationRow = new QHBoxLayout;
    orientationRow->addWidget(rbPortrait);
    orientationRow->addWidget(rbLandscape);
    orientationRow->addStretch();

    auto* form = new QFormLayout;
    form->addRow(QCoreApplication::translate("LeavesDemo", "&Paper:"), cbPaper);
    form->addRow(QCoreApplication::translate("LeavesDemo", "Orientation:"), orientationRow);

    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Constructed on the dialog, this layout becomes its top layout; the form and the row get
    // their owner when they are added.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(message);
    layout->addLayout(form);
    layout->addWidget(Buttons);
    setMinimumWidth(360);
}

TPdfSheet TPdfSheetDialog::Sheet() const {
    return {QPageSize(static_cast<QPageSize::PageSizeId>(cbPaper->currentData().toInt())),
            rbLandscape->isChecked() ? TPrinterOrientation::poLandscape : TPrinterOrientation::poPortrait};
}
