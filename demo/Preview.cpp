#include "Preview.h"

#include "Glyphs.h"
#include "PixelFont.h"
#include "ToolBar.h"
#include <leaves/Leaves.h>
#include <QAction>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QShortcut>
#include <QShowEvent>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

using namespace leaves;

namespace {

const QSize ButtonSize(39, 36);

// Shows the wait cursor for its lifetime, restored also when an exception leaves.
class TWaitCursor {
public:
    TWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

QString AskPdfFileNameWithDialog(QWidget* parent) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Save as PDF"), QStringLiteral("report.pdf"),
                                        QStringLiteral("PDF documents (*.pdf)"));
}

}  // namespace

TPreviewForm::TPreviewForm(QWidget* owner)
    : QDialog(owner), AskPrintChoice(AskPrintChoiceWithDialog), AskPdfFileName(AskPdfFileNameWithDialog) {
    setWindowTitle(QStringLiteral("Preview"));
    setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
    setGeometry(244, 190, 577, 300);
    FormCreate();
}

void TPreviewForm::FormCreate() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    CreateToolBar();
    Leaves1 = new TLeaves(this);
    Leaves1->OnPreviewPageChanged = [this](TLeaves*) { Leaves1PreviewPageChanged(); };
    Leaves1->OnZoomChanged = [this](TLeaves*, int zoom, TZoomStatus status) { Leaves1ZoomChanged(zoom, status); };
    Leaves1->setCursor(MagnifierCursor());
    CreateStatusBar();
    layout->addWidget(ToolBar1);
    layout->addWidget(Leaves1, 1);
    layout->addWidget(StatusBar1);
    Leaves1->setFocus();
    // Escape closes the window whichever control has the focus.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QDialog::reject);
}

void TPreviewForm::CreateToolBar() {
    ToolBar1 = CreateFlatToolBar(this);
    btnFirst = AddToolButton(ToolBar1, QStringLiteral("&First"), QStringLiteral("first"), ButtonSize);
    btnPrev = AddToolButton(ToolBar1, QStringLiteral("Pre&v"), QStringLiteral("prev"), ButtonSize);
    btnNext = AddToolButton(ToolBar1, QStringLiteral("&Next"), QStringLiteral("next"), ButtonSize);
    btnLast = AddToolButton(ToolBar1, QStringLiteral("&Last"), QStringLiteral("last"), ButtonSize);
    ToolBar1->addSeparator();
    btnZoomIn = AddToolButton(ToolBar1, QStringLiteral("&In"), QStringLiteral("zoom-in"), ButtonSize);
    btnZoomOut = AddToolButton(ToolBar1, QStringLiteral("&Out"), QStringLiteral("zoom-out"), ButtonSize);
    ToolBar1->addSeparator();
    btnPrint = AddToolButton(ToolBar1, QStringLiteral("&Print"), QStringLiteral("print"), ButtonSize);
    btnSavePdf = AddToolButton(ToolBar1, QStringLiteral("Save as P&DF..."), QStringLiteral("save-pdf"), ButtonSize);
    ToolBar1->addSeparator();
    btnClose = AddToolButton(ToolBar1, QStringLiteral("&Close"), QStringLiteral("close"), ButtonSize);
    for (QAction* button : {btnFirst, btnPrev, btnNext, btnLast}) {
        button->setEnabled(false);
        connect(button, &QAction::triggered, this, [this, button] { btnFirstClick(button); });
    }
    connect(btnZoomIn, &QAction::triggered, this, &TPreviewForm::btnZoomInClick);
    connect(btnZoomOut, &QAction::triggered, this, &TPreviewForm::btnZoomOutClick);
    connect(btnPrint, &QAction::triggered, this, &TPreviewForm::BtnPrintClick);
    connect(btnSavePdf, &QAction::triggered, this, &TPreviewForm::btnSavePdfClick);
    connect(btnClose, &QAction::triggered, this, &QDialog::reject);
}

void TPreviewForm::CreateStatusBar() {
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    const std::array<int, 3> widths{110, 50, 0};  // the last panel takes the rest
    const std::array<Qt::Alignment, 3> alignments{Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignLeft};
    for (size_t i = 0; i < FPanels.size(); ++i) {
        auto* panel = new QLabel(StatusBar1);
        panel->setAlignment(alignments[i] | Qt::AlignVCenter);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (widths[i] > 0) panel->setFixedWidth(widths[i]);
        StatusBar1->addWidget(panel, widths[i] > 0 ? 0 : 1);
        FPanels[i] = panel;
    }
    FPanels[0]->setText(QStringLiteral("  Page 1 of 1"));
    FPanels[1]->setText(QStringLiteral("WIDTH"));
}

QString TPreviewForm::PanelText(int index) const { return FPanels.at(static_cast<size_t>(index))->text(); }

void TPreviewForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TPreviewForm::FormShow() {
    setWindowState(Qt::WindowNoState);
    if (const QWidget* owner = parentWidget()) setGeometry(owner->geometry());
    layout()->activate();  // Leaves1 takes its size before the page is fitted
    Leaves1->SetZoom(-2);
    if (Leaves1->PageCount() > 1) {
        btnNext->setEnabled(true);
        btnLast->setEnabled(true);
    }
    FPanels[2]->setText(PrinterInstalled() ? GetPrinterName() + QStringLiteral("  -  ") + GetPaperName()
                                           : QStringLiteral("No printer installed"));
}

void TPreviewForm::btnFirstClick(QAction* sender) {
    Leaves1->setUpdatesEnabled(false);
    if (sender == btnFirst) Leaves1->SetPreviewPage(1);
    else if (sender == btnPrev) Leaves1->SetPreviewPage(Leaves1->PreviewPage() - 1);
    else if (sender == btnNext) Leaves1->SetPreviewPage(Leaves1->PreviewPage() + 1);
    else Leaves1->SetPreviewPage(Leaves1->PageCount());
    Leaves1->VertScrollBar().SetPosition(0);
    Leaves1->HorzScrollBar().SetPosition(0);
    Leaves1->setUpdatesEnabled(true);
    Leaves1->update();
    UpdateButtons();
}

void TPreviewForm::ApplyZoomIndex(int index) {
    FZoomIndex = index;
    Leaves1->SetZoom(ZoomLevels[static_cast<size_t>(index)]);
}

void TPreviewForm::btnZoomInClick() {
    if (FZoomIndex < static_cast<int>(ZoomLevels.size()) - 1) ApplyZoomIndex(FZoomIndex + 1);
}

void TPreviewForm::btnZoomOutClick() {
    if (FZoomIndex > 0) ApplyZoomIndex(FZoomIndex - 1);
}

void TPreviewForm::BtnPrintClick() {
    const std::optional<TPrintChoice> choice = AskPrintChoice(this, Leaves1->PageCount());
    if (!choice) return;
    {
        const TWaitCursor wait;
        if (choice->PdfFile.isEmpty()) Leaves1->Print(choice->From, choice->To);
        else Leaves1->ExportPdf(choice->PdfFile, choice->From, choice->To);
    }
    accept();
}

void TPreviewForm::btnSavePdfClick() {
    const QString fileName = AskPdfFileName(this);
    if (fileName.isEmpty()) return;
    const TWaitCursor wait;
    Leaves1->ExportPdf(fileName, 1, Leaves1->PageCount());
}

void TPreviewForm::Leaves1PreviewPageChanged() {
    FPanels[0]->setText(QStringLiteral("  Page %1 of %2").arg(Leaves1->PreviewPage()).arg(Leaves1->PageCount()));
    UpdateButtons();
}

void TPreviewForm::Leaves1ZoomChanged(int zoom, TZoomStatus status) {
    // The first level not below the zoom.
    FZoomIndex = 0;
    while (FZoomIndex < static_cast<int>(ZoomLevels.size()) - 1 && zoom > ZoomLevels[static_cast<size_t>(FZoomIndex)])
        ++FZoomIndex;
    switch (status) {
        case TZoomStatus::zsPercent: FPanels[1]->setText(QStringLiteral("%1%").arg(zoom)); break;
        case TZoomStatus::zsFit: FPanels[1]->setText(QStringLiteral("Fit")); break;
        case TZoomStatus::zsWidth: FPanels[1]->setText(QStringLiteral("Width")); break;
    }
}

void TPreviewForm::UpdateButtons() {
    const bool notFirst = Leaves1->PreviewPage() != 1;
    const bool notLast = Leaves1->PreviewPage() != Leaves1->PageCount();
    btnFirst->setEnabled(notFirst);
    btnPrev->setEnabled(notFirst);
    btnNext->setEnabled(notLast);
    btnLast->setEnabled(notLast);
}
