#include "Preview.h"

#include "Glyphs.h"
#include "PixelFont.h"
#include "ToolBar.h"
#include <leaves/Leaves.h>
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QShortcut>
#include <QShowEvent>
#include <QStandardPaths>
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

QString AskPdfFileNameWithDialog(QWidget* parent, const QString& suggestedFile) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Save as PDF"), suggestedFile,
                                        QStringLiteral("PDF documents (*.pdf)"));
}

// Where Save as PDF starts: the last folder used, else the documents folder,
// else the home folder.
QString SuggestedPdfFile() {
    QString folder = TPreviewForm::LastPdfFolder;
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    }
    return QDir(folder).filePath(QStringLiteral("report.pdf"));
}

}  // namespace

QString TPreviewForm::LastPdfFolder;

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
    // The four share one handler, which tells them apart by the button clicked.
    using TButton = QAction* TPreviewForm::*;
    const auto navigation = [this](TButton button) { return [this, button] { btnFirstClick(this->*button); }; };
    btnFirst = AddToolButton(ToolBar1, QStringLiteral("&First"), QStringLiteral("first"), ButtonSize,
                             navigation(&TPreviewForm::btnFirst));
    btnPrev = AddToolButton(ToolBar1, QStringLiteral("Pre&v"), QStringLiteral("prev"), ButtonSize,
                            navigation(&TPreviewForm::btnPrev));
    btnNext = AddToolButton(ToolBar1, QStringLiteral("&Next"), QStringLiteral("next"), ButtonSize,
                            navigation(&TPreviewForm::btnNext));
    btnLast = AddToolButton(ToolBar1, QStringLiteral("&Last"), QStringLiteral("last"), ButtonSize,
                            navigation(&TPreviewForm::btnLast));
    ToolBar1->addSeparator();
    btnZoomIn = AddToolButton(ToolBar1, QStringLiteral("&In"), QStringLiteral("zoom-in"), ButtonSize,
                              [this] { btnZoomInClick(); });
    btnZoomOut = AddToolButton(ToolBar1, QStringLiteral("&Out"), QStringLiteral("zoom-out"), ButtonSize,
                               [this] { btnZoomOutClick(); });
    ToolBar1->addSeparator();
    btnPrint = AddToolButton(ToolBar1, QStringLiteral("&Print"), QStringLiteral("print"), ButtonSize,
                             [this] { BtnPrintClick(); });
    btnSavePdf = AddToolButton(ToolBar1, QStringLiteral("Save as P&DF..."), QStringLiteral("save-pdf"), ButtonSize,
                               [this] { btnSavePdfClick(); });
    ToolBar1->addSeparator();
    btnClose = AddToolButton(ToolBar1, QStringLiteral("&Close"), QStringLiteral("close"), ButtonSize, [this] { reject(); });
    for (QAction* button : {btnFirst, btnPrev, btnNext, btnLast}) button->setEnabled(false);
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
    const QString fileName = AskPdfFileName(this, SuggestedPdfFile());
    if (fileName.isEmpty()) return;
    {
        const TWaitCursor wait;
        Leaves1->ExportPdf(fileName, 1, Leaves1->PageCount());
    }
    LastPdfFolder = QFileInfo(fileName).absolutePath();
    // Covers the panels until the page or the zoom changes.
    StatusBar1->showMessage(QStringLiteral("Saved ") + QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath()));
}

void TPreviewForm::Leaves1PreviewPageChanged() {
    StatusBar1->clearMessage();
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
    StatusBar1->clearMessage();
    UpdateZoomButtons();
}

void TPreviewForm::UpdateButtons() {
    const bool notFirst = Leaves1->PreviewPage() != 1;
    const bool notLast = Leaves1->PreviewPage() != Leaves1->PageCount();
    btnFirst->setEnabled(notFirst);
    btnPrev->setEnabled(notFirst);
    btnNext->setEnabled(notLast);
    btnLast->setEnabled(notLast);
}

// In and Out are enabled exactly when they would change the zoom.
void TPreviewForm::UpdateZoomButtons() {
    btnZoomIn->setEnabled(FZoomIndex < static_cast<int>(ZoomLevels.size()) - 1);
    btnZoomOut->setEnabled(FZoomIndex > 0);
}
