// SPDX-License-Identifier: MIT
#include "Preview.h"

#include "FindBar.h"
#include "Glyphs.h"
#include "PanelEdit.h"
#include "PixelFont.h"
#include "PreviewGlyphs.h"
#include "ThumbnailPanel.h"
#include "ToolBar.h"
#include <leaves/Leaves.h>
#include <leaves/ZoomSteps.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QShowEvent>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace leaves;

namespace {

// Builds the preview window around one TLeaves component, which holds the current page, the zoom
// and the search matches. Buttons, shortcuts and the two editable panels pass their requests to
// Leaves1, and its two callbacks then bring the panels, buttons and thumbnails up to date.
// FormCreate runs once from the constructor, FormShow when the program shows the window, and
// done() stores the size and zoom that the next FormShow reads. FZoomIndex links the zoom to the
// list of steps used by In and Out.
const QSize ButtonSize(39, 36);

// Shows the wait cursor for its lifetime, restored also when an exception leaves.
class TWaitCursor {
public:
    TWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    // A copy's destructor would restore the cursor once more than it was overridden, so copying is
    // barred.
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

// The result is empty when the user cancels, and btnSavePdfClick then writes nothing.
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
        // Qt may name a documents folder that does not exist, hence the check on disk.
        if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    }
    return QDir(folder).filePath(QStringLiteral("report.pdf"));
}

// Where the window keeps its size and zoom between runs.
const QString kSettingsOrganisation = QStringLiteral("Leaves");
const QString kSettingsApplication = QStringLiteral("LeavesDemo");
const QString kSizeKey = QStringLiteral("preview/size");
const QString kZoomKey = QStringLiteral("preview/zoom");

// A zoom as SetZoom takes it: a percentage, or -2 (fit) or -1 (width).
bool IsZoomValue(int zoom) { return zoom == -2 || zoom == -1 || (zoom >= 10 && zoom <= 200); }

}  // namespace

// Static, so every preview in this run shares it. Unlike the size and zoom, it is not written to
// the settings.
QString TPreviewForm::LastPdfFolder;

TPreviewForm::TPreviewForm(QWidget* owner)
    : QDialog(owner), AskPrintChoice(AskPrintChoiceWithDialog), AskPdfFileName(AskPdfFileNameWithDialog) {
    setWindowTitle(QStringLiteral("Preview"));
    setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
    // A starting geometry only: FormShow replaces it with the owner's when there is an owner, and
    // then applies the stored size when there is one.
    setGeometry(244, 190, 577, 300);
    FormCreate();
}

void TPreviewForm::FormCreate() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    CreateToolBar();
    Leaves1 = new TLeaves(this);
    // The two handlers use the status bar, the panels and the thumbnails, which are created
    // further down. Nothing before those lines may change the page or the zoom.
    Leaves1->SetOnPreviewPageChanged([this](TLeaves*) { Leaves1PreviewPageChanged(); });
    Leaves1->SetOnZoomChanged([this](TLeaves*, int zoom, TZoomStatus status) { Leaves1ZoomChanged(zoom, status); });
    Leaves1->setCursor(MagnifierCursor());
    CreateStatusBar();
    FindBar1 = new TFindBar(this);
    FindBar1->hide();
    FindBar1->OnSearch = [this] { FindBarSearch(); };
    FindBar1->OnStep = [this](int step) { StepMatch(step); };
    FindBar1->OnClose = [this] { CloseFindBar(); };
    Thumbnails1 = new TThumbnailPanel(*Leaves1, this);
    Thumbnails1->hide();
    auto* pages = new QHBoxLayout;
    pages->setSpacing(0);
    pages->addWidget(Thumbnails1);
    // The stretch of 1 gives the pages all the width that the thumbnails leave.
    pages->addWidget(Leaves1, 1);
    layout->addWidget(ToolBar1);
    layout->addLayout(pages, 1);
    layout->addWidget(FindBar1);
    layout->addWidget(StatusBar1);
    Leaves1->setFocus();
    // Escape closes the find bar when it is open, else the window, whichever
    // control has the focus.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, [this] { EscapePressed(); });
    new QShortcut(QKeySequence::Find, this, this, [this] { OpenFindBar(); });
    new QShortcut(QKeySequence(Qt::Key_F3), this, this, [this] { StepMatch(1); });
    new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), this, this, [this] { StepMatch(-1); });
    new QShortcut(QKeySequence(Qt::Key_F4), this, this, [this] { SetThumbnailsShown(!Thumbnails1->isVisible()); });
}

void TPreviewForm::CreateToolBar() {
    ToolBar1 = CreateFlatToolBar(this);
    // The four share one handler, which tells them apart by the button clicked.
    using TButton = QAction* TPreviewForm::*;
    // The button is passed as a pointer to member and read at the click. When the handler is made,
    // AddToolButton has not yet returned the action, so capturing the member's value here would
    // keep what it held before the assignment.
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
    // reject() ends in done(), so closing from here stores the size and zoom too.
    btnClose =
        AddToolButton(ToolBar1, QStringLiteral("&Close"), QStringLiteral("close"), ButtonSize, [this] { reject(); });
    // Disabled until FormShow or a page change finds a page to go to.
    for (QAction* button : {btnFirst, btnPrev, btnNext, btnLast}) button->setEnabled(false);
}

void TPreviewForm::CreateStatusBar() {
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    FPagePanel = new TPanelEdit(StatusBar1);
    FPagePanel->setFixedWidth(110);
    FPagePanel->setToolTip(QStringLiteral("Type a page number and press Enter"));
    // The handler returns false for text it cannot use, and leaves the page as it is.
    FPagePanel->OnEntered = [this](const QString& typed) { return PagePanelEntered(typed); };
    FZoomPanel = new TPanelEdit(StatusBar1);
    FZoomPanel->setFixedWidth(50);
    FZoomPanel->setAlignment(Qt::AlignHCenter);
    FZoomPanel->setToolTip(QStringLiteral("Type a zoom from 10 to 200 %, Fit or Width, and press Enter"));
    FZoomPanel->OnEntered = [this](const QString& typed) { return ZoomPanelEntered(typed); };
    for (TPanelEdit* panel : {FPagePanel, FZoomPanel}) {
        panel->OnDone = [this] { Leaves1->setFocus(); };
        StatusBar1->addWidget(panel);
    }
    // Find and the page pictures sit at the status bar's right end: the tool
    // bar fills the width of the main window the preview covers.
    btnFind = new QAction(FindGlyph(), QStringLiteral("Find (Ctrl+F)"), this);
    connect(btnFind, &QAction::triggered, this, [this] { OpenFindBar(); });
    btnThumbnails = new QAction(ThumbnailsGlyph(), QStringLiteral("Page pictures (F4)"), this);
    btnThumbnails->setCheckable(true);
    // Qt sends triggered for a user's click but not for setChecked, so SetThumbnailsShown can set
    // the check mark without being called again from here.
    connect(btnThumbnails, &QAction::triggered, this, [this](bool checked) { SetThumbnailsShown(checked); });
    for (QAction* action : {btnFind, btnThumbnails}) {
        auto* button = new QToolButton(StatusBar1);
        button->setDefaultAction(action);
        button->setAutoRaise(true);
        // Without this a click would take the keyboard focus from the page or the find box.
        button->setFocusPolicy(Qt::NoFocus);
        // Permanent widgets stay visible while showMessage covers the panels added with addWidget.
        StatusBar1->addPermanentWidget(button);
    }
    FPrinterPanel = new QLabel(StatusBar1);
    FPrinterPanel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FPrinterPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StatusBar1->addWidget(FPrinterPanel, 1);  // the last panel takes the rest
    FPagePanel->Show(QStringLiteral("  Page 1 of 1"));
    FZoomPanel->Show(QStringLiteral("WIDTH"));
}

// Index 0 is the page, 1 the zoom and 2 the printer. Any other index makes at() throw
// std::out_of_range, a negative one too, since it converts to a very large size_t.
QString TPreviewForm::PanelText(int index) const {
    const std::array<QString, 3> texts{FPagePanel->text(), FZoomPanel->text(), FPrinterPanel->text()};
    return texts.at(static_cast<size_t>(index));
}

// "7", "Page 7" or "  Page 7 of 12": the first number is the page, clamped
// to the document.
bool TPreviewForm::PagePanelEntered(const QString& typed) {
    const QRegularExpressionMatch number = QRegularExpression(QStringLiteral("\\d+")).match(typed);
    if (!number.hasMatch() || Leaves1->PageCount() == 0) return false;
    bool ok = false;
    // The limit is applied in 64 bits before narrowing to int. With 12 pages, 4294967297 gives
    // page 12; narrowed first, it would turn into 1. A number too long even for 64 bits leaves ok
    // false and also gives the last page.
    const qlonglong page = number.captured().toLongLong(&ok);
    GoToPage(ok ? static_cast<int>(std::min<qlonglong>(page, Leaves1->PageCount())) : Leaves1->PageCount());
    return true;
}

// "150", "150 %", "Fit" or "Width", letters in any case.
bool TPreviewForm::ZoomPanelEntered(const QString& typed) {
    const QString text = typed.trimmed().toLower();
    int zoom = 0;
    if (text == QStringLiteral("fit"))
        zoom = -2;
    else if (text == QStringLiteral("width"))
        zoom = -1;
    else {
        QString digits = text;
        // One percent sign is dropped, then the space before it: "150 %" becomes "150 " and then
        // 150. "150%%", "9" and "201" are refused without touching the zoom.
        if (digits.endsWith(QLatin1Char('%'))) digits.chop(1);
        bool ok = false;
        zoom = digits.trimmed().toInt(&ok);
        if (!ok || zoom < 10 || zoom > 200) return false;
    }
    // The panel's text and the zoom buttons are not set here; Leaves1ZoomChanged does that.
    Leaves1->SetZoom(zoom);
    return true;
}

void TPreviewForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Running FormShow for those would throw away the user's current size and zoom.
    if (!event->spontaneous()) FormShow();
}

// Covers the owner, at the size and zoom of the last preview when there was
// one (the size kept within the screen), else at the owner's size fitting
// the page.
void TPreviewForm::FormShow() {
    setWindowState(Qt::WindowNoState);
    if (const QWidget* owner = parentWidget()) setGeometry(owner->geometry());
    const QSettings settings(kSettingsOrganisation, kSettingsApplication);
    QSize size = settings.value(kSizeKey).toSize();
    // A setting that was never stored reads as an invalid size, and the owner's size stays.
    if (size.isValid()) {
        if (const QScreen* screen = this->screen()) size = size.boundedTo(screen->availableSize());
        // The minimum is applied after the screen limit, so it wins when the two conflict. Only
        // the size changes; the position stays the owner's.
        resize(size.expandedTo(minimumSizeHint()));
    }
    layout()->activate();  // Leaves1 takes its size before the page is fitted
    const int zoom = settings.value(kZoomKey, -2).toInt();
    // The stored number is checked because the settings can hold anything: 500, or text that reads
    // as 0, falls back to fit.
    Leaves1->SetZoom(IsZoomValue(zoom) ? zoom : -2);
    if (Leaves1->PageCount() > 1) {
        btnNext->setEnabled(true);
        btnLast->setEnabled(true);
    }
    Thumbnails1->Reload();
    Thumbnails1->ShowPage(Leaves1->PreviewPage());
    // Without a printer, the paper the document was laid out on is the PDF's.
    FPrinterPanel->setText(
        PrinterInstalled() ? GetPrinterName() + QStringLiteral("  -  ") + GetPaperName()
                           : QStringLiteral("No printer installed  -  PDF on %1").arg(Leaves1->ScreenPaper().name()));
}

// The last branch takes btnLast and would take any other action too, so a further button sharing
// this handler needs its own test.
void TPreviewForm::btnFirstClick(QAction* sender) {
    if (sender == btnFirst)
        GoToPage(1);
    else if (sender == btnPrev)
        GoToPage(Leaves1->PreviewPage() - 1);
    else if (sender == btnNext)
        GoToPage(Leaves1->PreviewPage() + 1);
    else
        GoToPage(Leaves1->PageCount());
}

// Shows Page (clamped by the component) from its top-left corner.
void TPreviewForm::GoToPage(int page) {
    // Painting is held back so that the new page does not first appear at the old scroll position.
    Leaves1->setUpdatesEnabled(false);
    Leaves1->SetPreviewPage(page);
    Leaves1->VertScrollBar().SetPosition(0);
    Leaves1->HorzScrollBar().SetPosition(0);
    Leaves1->setUpdatesEnabled(true);
    Leaves1->update();
    UpdateButtons();
}

// Index must lie from 0 to ZoomSteps.size() - 1, since the list is read without a check; both
// callers test the bound first.
void TPreviewForm::ApplyZoomIndex(int index) {
    FZoomIndex = index;
    Leaves1->SetZoom(ZoomSteps[static_cast<size_t>(index)]);
}

void TPreviewForm::btnZoomInClick() {
    if (FZoomIndex < static_cast<int>(ZoomSteps.size()) - 1) ApplyZoomIndex(FZoomIndex + 1);
}

void TPreviewForm::btnZoomOutClick() {
    if (FZoomIndex > 0) ApplyZoomIndex(FZoomIndex - 1);
}

void TPreviewForm::BtnPrintClick() {
    const std::optional<TPrintChoice> choice = AskPrintChoice(this, Leaves1->PageCount());
    // No choice means the user cancelled, and the preview stays open.
    if (!choice) return;
    {
        // The block ends the wait cursor before the window closes.
        const TWaitCursor wait;
        // An empty file name stands for the printer; otherwise the same page range goes to the
        // PDF.
        if (choice->PdfFile.isEmpty())
            Leaves1->Print(choice->From, choice->To);
        else
            Leaves1->ExportPdf(choice->PdfFile, choice->From, choice->To);
    }
    // Reached only when printing or exporting returned normally; an exception leaves the preview
    // open.
    accept();
}

void TPreviewForm::btnSavePdfClick() {
    const QString fileName = AskPdfFileName(this, SuggestedPdfFile());
    if (fileName.isEmpty()) return;
    {
        const TWaitCursor wait;
        Leaves1->ExportPdf(fileName, 1, Leaves1->PageCount());
    }
    // Set after the export, so that one which throws does not change where the next dialog starts.
    LastPdfFolder = QFileInfo(fileName).absolutePath();
    // Covers the panels until the page or the zoom changes.
    StatusBar1->showMessage(QStringLiteral("Saved ") +
                            QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath()));
}

void TPreviewForm::Leaves1PreviewPageChanged() {
    // A message such as "Saved ..." hides the page panel, so it has to go before the new page
    // number can be seen.
    StatusBar1->clearMessage();
    FPagePanel->Show(QStringLiteral("  Page %1 of %2").arg(Leaves1->PreviewPage()).arg(Leaves1->PageCount()));
    UpdateButtons();
    Thumbnails1->ShowPage(Leaves1->PreviewPage());
}

void TPreviewForm::Leaves1ZoomChanged(int zoom, TZoomStatus status) {
    // The first level not below the zoom.
    FZoomIndex = 0;
    // Stopping at the last step keeps the index valid for a zoom above them all. If the steps were
    // 50, 75 and 100, a zoom of 60 would give index 1, and 120 would give index 2.
    while (FZoomIndex < static_cast<int>(ZoomSteps.size()) - 1 && zoom > ZoomSteps[static_cast<size_t>(FZoomIndex)])
        ++FZoomIndex;
    switch (status) {
        case TZoomStatus::zsPercent: FZoomPanel->Show(QStringLiteral("%1%").arg(zoom)); break;
        case TZoomStatus::zsFit: FZoomPanel->Show(QStringLiteral("Fit")); break;
        case TZoomStatus::zsWidth: FZoomPanel->Show(QStringLiteral("Width")); break;
    }
    StatusBar1->clearMessage();
    UpdateZoomButtons();
}

void TPreviewForm::UpdateButtons() {
    const bool notFirst = Leaves1->PreviewPage() != 1;
    // On page 1 of 1 both flags are false and all four buttons are disabled; on page 3 of 5 all
    // four are enabled.
    const bool notLast = Leaves1->PreviewPage() != Leaves1->PageCount();
    btnFirst->setEnabled(notFirst);
    btnPrev->setEnabled(notFirst);
    btnNext->setEnabled(notLast);
    btnLast->setEnabled(notLast);
}

// In and Out are enabled exactly when they would change the zoom.
void TPreviewForm::UpdateZoomButtons() {
    btnZoomIn->setEnabled(FZoomIndex < static_cast<int>(ZoomSteps.size()) - 1);
    btnZoomOut->setEnabled(FZoomIndex > 0);
}

void TPreviewForm::OpenFindBar() {
    FindBar1->show();
    FindBar1->FindEdit->setFocus();
    // With the old text selected, typing replaces it, also when the bar was already open.
    FindBar1->FindEdit->selectAll();
}

void TPreviewForm::CloseFindBar() {
    FindBar1->hide();
    Leaves1->ClearMatches();
    StatusBar1->clearMessage();
    Leaves1->setFocus();
}

void TPreviewForm::EscapePressed() {
    // A page or zoom panel being edited comes first: Escape drops the typed text and closes
    // nothing. The focus widget is application-wide, so the window is compared to leave panels of
    // other windows alone.
    if (auto* panel = dynamic_cast<TPanelEdit*>(QApplication::focusWidget()); panel && panel->window() == this) {
        panel->Revert();
        Leaves1->setFocus();
    } else if (FindBar1->isVisible())
        CloseFindBar();
    else
        reject();
}

// A new text or option: the first match on or after the page shown.
void TPreviewForm::FindBarSearch() {
    const QString text = FindBar1->FindEdit->text();
    // Clearing the box ends the search: the matches go, and so does the message about them.
    if (text.isEmpty()) {
        Leaves1->ClearMatches();
        StatusBar1->clearMessage();
        return;
    }
    const auto& matches = Leaves1->FindText(
        text, {.MatchCase = FindBar1->MatchCase->isChecked(), .WholeWords = FindBar1->WholeWords->isChecked()});
    // The scan relies on matches in page order. With matches on pages 2, 2 and 5, page 3 starts at
    // index 2; from page 6 the scan runs off the end at 3, and 3 % 3 wraps to the first. An empty
    // list is tested before the division, which would otherwise be by zero.
    size_t first = 0;
    while (first < matches.size() && matches[first].Page < Leaves1->PreviewPage()) ++first;
    if (!matches.empty()) Leaves1->ShowMatch(static_cast<int>(first % matches.size()));
    // Comes after ShowMatch, because a page change clears the status message.
    ShowMatchStatus();
}

void TPreviewForm::StepMatch(int step) {
    // F3 also works with the bar closed: it opens the bar, and steps on only when there is text in
    // it.
    if (!FindBar1->isVisible()) {
        OpenFindBar();
        if (FindBar1->FindEdit->text().isEmpty()) return;
    }
    const int n = static_cast<int>(Leaves1->Matches().size());
    if (n > 0) {
        // The remainder is taken twice because C++ keeps the sign of a negative one. With 5
        // matches, back from 0 gives -1, then 4; forward from 4 gives 5, then 0.
        const int current = Leaves1->CurrentMatch();
        // From no current match, forward starts at the first and back at the last.
        const int next = current < 0 ? (step > 0 ? 0 : n - 1) : ((current + step) % n + n) % n;
        Leaves1->ShowMatch(next);
    }
    ShowMatchStatus();
}

void TPreviewForm::ShowMatchStatus() {
    // Without a search text there is nothing to report, and a message already shown stays.
    if (FindBar1->FindEdit->text().isEmpty()) return;
    const int n = static_cast<int>(Leaves1->Matches().size());
    StatusBar1->showMessage(n == 0 ? QStringLiteral("Not found")
                                   : QStringLiteral("Match %1 of %2").arg(Leaves1->CurrentMatch() + 1).arg(n));
}

// F4 and the button both come through here, which keeps the button's check mark in step with the
// panel.
void TPreviewForm::SetThumbnailsShown(bool shown) {
    btnThumbnails->setChecked(shown);
    Thumbnails1->setVisible(shown);
    if (shown) Thumbnails1->ShowPage(Leaves1->PreviewPage());
}

// Accepting, rejecting and closing the window all end here, so each of them stores the settings.
void TPreviewForm::done(int result) {
    QSettings settings(kSettingsOrganisation, kSettingsApplication);
    settings.setValue(kSizeKey, size());
    const TZoomStatus status = Leaves1->ZoomStatus();
    // Fit and width are stored as modes rather than as the percentage they gave, so the next
    // preview fits its own window size.
    settings.setValue(kZoomKey, status == TZoomStatus::zsFit     ? -2
                                : status == TZoomStatus::zsWidth ? -1
                                                                 : Leaves1->Zoom());
    QDialog::done(result);
}
