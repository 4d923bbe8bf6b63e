// SPDX-License-Identifier: MIT
#include <leaves/PreviewDialog.h>

#include "dialogs/FindBar.h"
#include "dialogs/PanelEdit.h"
#include "dialogs/PreviewDialogPrivate.h"
#include "dialogs/PreviewGlyphs.h"
#include "dialogs/ThumbnailPanel.h"
#include <leaves/Exception.h>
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
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QShowEvent>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>
#include <new>

namespace leaves {

namespace {

// Runs the preview window around a TLeaves component, with a tool bar, page pictures, a find bar
// and a status bar whose panels take typed values. The public class forwards to
// TPreviewDialogPrivate, whose Create builds the widgets once. Commands change the component, and
// its signals lead back to PreviewPageChanged and ZoomChanged, which refresh the panels and
// buttons. Showing the dialog restores the stored size and zoom, and done writes them back. The
// print choice, the PDF's file name and the page setup are asked for through functions the caller
// can replace.
const QSize ButtonSize(39, 36);

// Shows the wait cursor for its lifetime, restored also when an exception leaves.
class TWaitCursor {
public:
    TWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    // Qt keeps override cursors on a stack; a copy would restore twice for one set and remove a
    // cursor that is not its own.
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

// The result is empty when the user cancels, which SavePdf takes as a reason to do nothing.
QString AskPdfFileNameWithDialog(QWidget* parent, const QString& suggestedFile) {
    return QFileDialog::getSaveFileName(parent, TPreviewDialog::tr("Save as PDF"), suggestedFile,
                                        TPreviewDialog::tr("PDF documents (*.pdf)"));
}

// Returned by reference, so that SavePdf and SetLastPdfFolder write the same string that
// SuggestedPdfFile reads. It is shared between dialogs, lasts as long as the process and is not
// kept in the settings.
QString& LastPdfFolderOfProcess() {
    static QString folder;
    return folder;
}

// Where Save as PDF starts: the last folder used, else the documents folder,
// else the home folder.
QString SuggestedPdfFile() {
    QString folder = LastPdfFolderOfProcess();
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // writableLocation may give an empty string or a folder that does not exist, hence both
        // tests.
        if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    }
    return QDir(folder).filePath(QStringLiteral("report.pdf"));
}

// Where the dialog keeps its size and zoom, in the application's settings.
const QString kSizeKey = QStringLiteral("preview/size");
const QString kZoomKey = QStringLiteral("preview/zoom");

// A zoom as SetZoom takes it: a percentage, or -2 (fit) or -1 (width).
bool IsZoomValue(int zoom) { return zoom == -2 || zoom == -1 || (zoom >= 10 && zoom <= 200); }

// The icon of the desktop's theme, else the style's own.
QIcon ThemeIcon(const QString& name, QStyle::StandardPixmap fallback) {
    return QIcon::fromTheme(name, QApplication::style()->standardIcon(fallback));
}

// Runs a command of the dialog. An error it raises is shown over the dialog
// and goes no further: an exception must not pass through Qt's own code,
// which would leave the button half-updated. Running out of memory is shown
// too: the work that ran out has unwound, and the dialog stays usable.
void RunCommand(QWidget* dialog, const std::function<void()>& command) {
    try {
        command();
    } catch (const std::bad_alloc&) {
        // Has to stand before the handler for std::exception, its base class, or the user would
        // get the text of what() instead of the translated one.
        QMessageBox::critical(dialog, QApplication::applicationName(), TPreviewDialog::tr("Out of memory"));
    } catch (const Exception& e) {
        QMessageBox::critical(dialog, QApplication::applicationName(), e.Message());
    } catch (const std::exception& e) {
        QMessageBox::critical(dialog, QApplication::applicationName(), QString::fromLocal8Bit(e.what()));
    }
}

}  // namespace

// The private part gets a reference to a dialog still under construction, which its constructor
// only stores. The widgets wait for Create, which runs once d is set.
TPreviewDialog::TPreviewDialog(QWidget* parent) : QDialog(parent), d(std::make_unique<TPreviewDialogPrivate>(*this)) {
    setWindowTitle(tr("Print preview"));
    resize(800, 1000);  // the whole tool bar and a page of text; a parent's size replaces it
    d->Create();
}

// Defined here, where TPreviewDialogPrivate is a complete type, because unique_ptr needs that to
// delete it.
TPreviewDialog::~TPreviewDialog() = default;

TLeaves* TPreviewDialog::Leaves() const { return d->Leaves; }

// The enum's value is the index under which AddButton or CreateStatusBar stored the action.
QAction* TPreviewDialog::Action(TPreviewAction action) const { return d->Actions.at(static_cast<size_t>(action)); }

QStatusBar* TPreviewDialog::StatusBar() const { return d->StatusBar; }

// Gives the text now in the panel, which during an edit is what has been typed so far and not the
// last value shown.
QString TPreviewDialog::PanelText(TPreviewPanel panel) const {
    switch (panel) {
        case TPreviewPanel::ppPage: return d->PagePanel->text();
        case TPreviewPanel::ppZoom: return d->ZoomPanel->text();
        case TPreviewPanel::ppPrinter: break;
    }
    return d->PrinterPanel->text();
}

int TPreviewDialog::ZoomIndex() const { return d->ZoomIndex; }

void TPreviewDialog::SetAskPrintChoice(TAskPrintChoice ask) { d->AskPrintChoice = std::move(ask); }

void TPreviewDialog::SetAskPdfFileName(TAskPdfFileName ask) { d->AskPdfFileName = std::move(ask); }

// An empty function converts to false and hides the Page setup button, which CreateToolBar also
// leaves hidden until a function is set here.
void TPreviewDialog::SetRelayout(TRelayout relayout) {
    d->Relayout = std::move(relayout);
    d->Act(TPreviewAction::paPageSetup)->setVisible(static_cast<bool>(d->Relayout));
}

void TPreviewDialog::SetAskPageSetup(TAskPageSetup ask) { d->AskPageSetup = std::move(ask); }

QString TPreviewDialog::LastPdfFolder() { return LastPdfFolderOfProcess(); }

void TPreviewDialog::SetLastPdfFolder(const QString& folder) { LastPdfFolderOfProcess() = folder; }

// The three questions start out as real dialogs; SetAskPrintChoice, SetAskPdfFileName and
// SetAskPageSetup put another function in their place.
TPreviewDialogPrivate::TPreviewDialogPrivate(TPreviewDialog& dialog)
    : q(dialog),
      AskPrintChoice(AskPrintChoiceWithDialog),
      AskPdfFileName(AskPdfFileNameWithDialog),
      AskPageSetup(AskPageSetupWithDialog) {}

QAction* TPreviewDialogPrivate::Act(TPreviewAction action) const { return Actions.at(static_cast<size_t>(action)); }

void TPreviewDialogPrivate::Create() {
    auto* layout = new QVBoxLayout(&q);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // This can come before Leaves exists, because the buttons' functions read the pointer only
    // when clicked.
    CreateToolBar();
    Leaves = new TLeaves(&q);
    // The connected functions use the status bar, its panels and the page pictures, which are made
    // below. Leaves must not change its page or zoom until those exist.
    ConnectLeaves();
    CreateStatusBar();
    FindBar = new TFindBar(&q);
    FindBar->hide();
    FindBar->OnSearch = [this] { FindBarSearch(); };
    FindBar->OnStep = [this](int step) { StepMatch(step); };
    FindBar->OnClose = [this] { CloseFindBar(); };
    Thumbnails = new TThumbnailPanel(*Leaves, &q);
    Thumbnails->hide();
    auto* pages = new QHBoxLayout;
    pages->setSpacing(0);
    pages->addWidget(Thumbnails);
    // The stretch factor gives the pages all the width that the page pictures leave.
    pages->addWidget(Leaves, 1);
    layout->addWidget(ToolBar);
    layout->addLayout(pages, 1);
    layout->addWidget(FindBar);
    layout->addWidget(StatusBar);
    Leaves->setFocus();
    // Escape closes the find bar when it is open, else the dialog, whichever
    // control has the focus.
    new QShortcut(QKeySequence(Qt::Key_Escape), &q, &q, [this] { EscapePressed(); });
    new QShortcut(QKeySequence::Find, &q, &q, [this] { OpenFindBar(); });
    new QShortcut(QKeySequence(Qt::Key_F3), &q, &q, [this] { StepMatch(1); });
    new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), &q, &q, [this] { StepMatch(-1); });
    new QShortcut(QKeySequence(Qt::Key_F4), &q, &q, [this] { SetThumbnailsShown(!Thumbnails->isVisible()); });
}

// The one place the dialog hears the component's events: through its signals,
// so that the handlers stay free for the caller.
void TPreviewDialogPrivate::ConnectLeaves() {
    // With q as the context object, both connections end when the dialog is destroyed.
    QObject::connect(Leaves, &TLeaves::previewPageChanged, &q, [this] { PreviewPageChanged(); });
    QObject::connect(Leaves, &TLeaves::zoomChanged, &q,
                     [this](int zoom, TZoomStatus status) { ZoomChanged(zoom, status); });
}

// Makes the action, puts it in the tool bar and files it under its enum value, where Act and
// Action look it up. The click goes through RunCommand, so onClick may throw.
QAction* TPreviewDialogPrivate::AddButton(TPreviewAction action, const QString& caption, const QIcon& icon,
                                          std::function<void()> onClick) {
    auto* button = new QAction(icon, caption, ToolBar);
    // The button shows the icon text; kept with its '&' the button underlines
    // the letter and takes Alt+letter as its shortcut.
    button->setIconText(caption);
    ToolBar->addAction(button);
    // widgetForAction finds the button only after addAction has made it.
    ToolBar->widgetForAction(button)->setMinimumSize(ButtonSize);
    QObject::connect(button, &QAction::triggered, ToolBar,
                     [this, onClick = std::move(onClick)] { RunCommand(&q, onClick); });
    Actions.at(static_cast<size_t>(action)) = button;
    return button;
}

void TPreviewDialogPrivate::CreateToolBar() {
    ToolBar = new QToolBar(&q);
    ToolBar->setMovable(false);
    ToolBar->setFloatable(false);
    ToolBar->setIconSize(QSize(16, 16));
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    using A = TPreviewAction;
    AddButton(A::paFirst, TPreviewDialog::tr("&First"),
              ThemeIcon(QStringLiteral("go-first"), QStyle::SP_MediaSkipBackward), [this] { GoToPage(1); });
    AddButton(A::paPrior, TPreviewDialog::tr("Pre&v"), ThemeIcon(QStringLiteral("go-previous"), QStyle::SP_ArrowLeft),
              [this] { GoToPage(Leaves->PreviewPage() - 1); });
    AddButton(A::paNext, TPreviewDialog::tr("&Next"), ThemeIcon(QStringLiteral("go-next"), QStyle::SP_ArrowRight),
              [this] { GoToPage(Leaves->PreviewPage() + 1); });
    AddButton(A::paLast, TPreviewDialog::tr("&Last"), ThemeIcon(QStringLiteral("go-last"), QStyle::SP_MediaSkipForward),
              [this] { GoToPage(Leaves->PageCount()); });
    ToolBar->addSeparator();
    AddButton(A::paZoomIn, TPreviewDialog::tr("&In"), ThemeIcon(QStringLiteral("zoom-in"), QStyle::SP_ArrowUp),
              [this] { ZoomIn(); });
    AddButton(A::paZoomOut, TPreviewDialog::tr("&Out"), ThemeIcon(QStringLiteral("zoom-out"), QStyle::SP_ArrowDown),
              [this] { ZoomOut(); });
    ToolBar->addSeparator();
    AddButton(A::paPrint, TPreviewDialog::tr("&Print"),
              ThemeIcon(QStringLiteral("document-print"), QStyle::SP_DialogOkButton), [this] { Print(); });
    AddButton(A::paSavePdf, TPreviewDialog::tr("Save as P&DF..."),
              ThemeIcon(QStringLiteral("document-save-as"), QStyle::SP_DialogSaveButton), [this] { SavePdf(); });
    // Hidden until SetRelayout supplies a function that can lay the document out again.
    AddButton(A::paPageSetup, TPreviewDialog::tr("Page set&up..."),
              ThemeIcon(QStringLiteral("document-page-setup"), QStyle::SP_FileDialogDetailedView),
              [this] { PageSetup(); })
        ->setVisible(false);
    ToolBar->addSeparator();
    AddButton(A::paClose, TPreviewDialog::tr("&Close"),
              ThemeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton), [this] { q.reject(); });
    // The shortcuts belong to the actions, so the platform's zoom keys do nothing while the button
    // is disabled.
    Act(A::paZoomIn)->setShortcut(QKeySequence::ZoomIn);
    Act(A::paZoomOut)->setShortcut(QKeySequence::ZoomOut);
    // The document is not known yet. Shown turns Next and Last on when there is more than one
    // page, and UpdateButtons sets all four after a page change.
    for (const A button : {A::paFirst, A::paPrior, A::paNext, A::paLast}) Act(button)->setEnabled(false);
}

// The page, zoom and printer panels are normal widgets, which a status message covers; the two
// tool buttons are permanent ones, which stay visible beside it. This is why the functions that
// update a panel also clear the message.
void TPreviewDialogPrivate::CreateStatusBar() {
    StatusBar = new QStatusBar(&q);
    StatusBar->setSizeGripEnabled(false);
    PagePanel = new TPanelEdit(StatusBar);
    PagePanel->setFixedWidth(110);
    PagePanel->setToolTip(TPreviewDialog::tr("Type a page number and press Enter"));
    PagePanel->OnEntered = [this](const QString& typed) { return PagePanelEntered(typed); };
    ZoomPanel = new TPanelEdit(StatusBar);
    ZoomPanel->setFixedWidth(50);
    ZoomPanel->setAlignment(Qt::AlignHCenter);
    ZoomPanel->setToolTip(TPreviewDialog::tr("Type a zoom from 10 to 200 %, Fit or Width, and press Enter"));
    ZoomPanel->OnEntered = [this](const QString& typed) { return ZoomPanelEntered(typed); };
    for (TPanelEdit* panel : {PagePanel, ZoomPanel}) {
        // Moving the focus to the pages also makes the panel revert to its latest value, through
        // focusOutEvent.
        panel->OnDone = [this] { Leaves->setFocus(); };
        StatusBar->addWidget(panel);
    }
    // Find and the page pictures sit at the status bar's right end, where
    // they stay in reach however narrow the dialog.
    auto* find = new QAction(FindGlyph(), TPreviewDialog::tr("Find (Ctrl+F)"), &q);
    QObject::connect(find, &QAction::triggered, &q, [this] { OpenFindBar(); });
    auto* pictures = new QAction(ThumbnailsGlyph(), TPreviewDialog::tr("Page pictures (F4)"), &q);
    pictures->setCheckable(true);
    // Connected to triggered and not to toggled, because setChecked does not emit triggered.
    // SetThumbnailsShown can therefore set the check mark without being called again.
    QObject::connect(pictures, &QAction::triggered, &q, [this](bool checked) { SetThumbnailsShown(checked); });
    Actions.at(static_cast<size_t>(TPreviewAction::paFind)) = find;
    Actions.at(static_cast<size_t>(TPreviewAction::paPictures)) = pictures;
    for (QAction* action : {find, pictures}) {
        auto* button = new QToolButton(StatusBar);
        button->setDefaultAction(action);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        StatusBar->addPermanentWidget(button);
    }
    PrinterPanel = new QLabel(StatusBar);
    PrinterPanel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    PrinterPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StatusBar->addWidget(PrinterPanel, 1);  // the last panel takes the rest
    // Starting texts, replaced when the component reports its page and zoom.
    PagePanel->Show(PageText(1, 1));
    ZoomPanel->Show(TPreviewDialog::tr("Width"));
}

QString TPreviewDialogPrivate::PageText(int page, int count) {
    return TPreviewDialog::tr("  Page %1 of %2").arg(page).arg(count);
}

// "7", "Page 7" or "  Page 7 of 12": the first number is the page, clamped
// to the document.
bool TPreviewDialogPrivate::PagePanelEntered(const QString& typed) {
    const QRegularExpressionMatch number = QRegularExpression(QStringLiteral("\\d+")).match(typed);
    // Text without a digit, or a document without pages, is refused, and the panel then beeps.
    if (!number.hasMatch() || Leaves->PageCount() == 0) return false;
    bool ok = false;
    // A number too large for qlonglong leaves ok false and leads to the last page. The smaller of
    // page and count is taken before the cast to int, so 5000000000 in a document of 12 pages
    // gives 12 and does not overflow.
    const qlonglong page = number.captured().toLongLong(&ok);
    GoToPage(ok ? static_cast<int>(std::min<qlonglong>(page, Leaves->PageCount())) : Leaves->PageCount());
    return true;
}

// "150", "150 %", "Fit" or "Width", letters in any case.
bool TPreviewDialogPrivate::ZoomPanelEntered(const QString& typed) {
    const QString text = typed.trimmed().toLower();
    int zoom = 0;
    // The English word is accepted beside the translated one, here and for Width.
    if (text == QStringLiteral("fit") || text == TPreviewDialog::tr("Fit").toLower())
        zoom = -2;
    else if (text == QStringLiteral("width") || text == TPreviewDialog::tr("Width").toLower())
        zoom = -1;
    else {
        QString digits = text;
        // One percent sign is dropped and the space before it trimmed, so "150 %" becomes "150 "
        // and then 150. Both 9 and 201 lie outside the range and are refused.
        if (digits.endsWith(QLatin1Char('%'))) digits.chop(1);
        bool ok = false;
        zoom = digits.trimmed().toInt(&ok);
        if (!ok || zoom < 10 || zoom > 200) return false;
    }
    // The panel's own text is not set here; ZoomChanged does that when the component reports the
    // new zoom.
    Leaves->SetZoom(zoom);
    return true;
}

void TPreviewDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show event comes from the window system, as when a minimized window is
    // restored. Running Shown for it would undo the size and zoom the user has chosen since.
    if (!event->spontaneous()) d->Shown();
}

// Covers the parent, at the size and zoom of the last preview when there was
// one (the size kept within the screen), else at the parent's size fitting
// the page.
void TPreviewDialogPrivate::Shown() {
    q.setWindowState(Qt::WindowNoState);
    // This also sets the position. A stored size applied below changes only the width and height,
    // so the top-left corner stays at the parent's.
    if (const QWidget* owner = q.parentWidget()) q.setGeometry(owner->geometry());
    const QSettings settings;
    QSize size = settings.value(kSizeKey).toSize();
    // A missing setting reads as an invalid size, and the size set so far then stays.
    if (size.isValid()) {
        if (const QScreen* screen = q.screen()) size = size.boundedTo(screen->availableSize());
        // The minimum is applied after the screen's limit and wins over it. A stored 3000 by 2000
        // on a screen with 1920 by 1040 available becomes 1920 by 1040, unless the layout needs
        // more.
        q.resize(size.expandedTo(q.minimumSizeHint()));
    }
    q.layout()->activate();  // the component takes its size before the page is fitted
    const int zoom = settings.value(kZoomKey, -2).toInt();
    // A stored text that is no number reads as 0, which IsZoomValue refuses just as it does 500;
    // both fall back to -2, the whole page.
    Leaves->SetZoom(IsZoomValue(zoom) ? zoom : -2);
    if (Leaves->PageCount() > 1) {
        Act(TPreviewAction::paNext)->setEnabled(true);
        Act(TPreviewAction::paLast)->setEnabled(true);
    }
    // The report is written between the dialog's creation and its showing, so the pictures are
    // loaded here and not in Create.
    Thumbnails->Reload();
    Thumbnails->ShowPage(Leaves->PreviewPage());
    PrinterPanel->setText(PrinterText());
}

// Without a printer, the paper the document was laid out on is the PDF's.
QString TPreviewDialogPrivate::PrinterText() const {
    return PrinterInstalled()
               ? GetPrinterName() + QStringLiteral("  -  ") + GetPaperName()
               : TPreviewDialog::tr("No printer installed  -  PDF on %1").arg(Leaves->ScreenPaper().name());
}

// Shows Page (clamped by the component) from its top-left corner.
void TPreviewDialogPrivate::GoToPage(int page) {
    // Painting is held back until the page and both scroll positions are set, so the new page does
    // not flash up at the old position.
    Leaves->setUpdatesEnabled(false);
    Leaves->SetPreviewPage(page);
    Leaves->VertScrollBar().SetPosition(0);
    Leaves->HorzScrollBar().SetPosition(0);
    Leaves->setUpdatesEnabled(true);
    Leaves->update();
    UpdateButtons();
}

void TPreviewDialogPrivate::ApplyZoomIndex(int index) {
    // Set at once for the next step; ZoomChanged works it out again from the zoom that the
    // component reports.
    ZoomIndex = index;
    Leaves->SetZoom(ZoomSteps[static_cast<size_t>(index)]);
}

void TPreviewDialogPrivate::ZoomIn() {
    if (ZoomIndex < static_cast<int>(ZoomSteps.size()) - 1) ApplyZoomIndex(ZoomIndex + 1);
}

void TPreviewDialogPrivate::ZoomOut() {
    if (ZoomIndex > 0) ApplyZoomIndex(ZoomIndex - 1);
}

void TPreviewDialogPrivate::Print() {
    const std::optional<TPrintChoice> choice = AskPrintChoice(&q, Leaves->PageCount());
    // No choice means that the user cancelled, and the preview stays open.
    if (!choice) return;
    {
        // The enclosing block restores the cursor before the dialog closes. An exception from the
        // output restores it too and skips accept, so the preview is still there when RunCommand
        // shows the error.
        const TWaitCursor wait;
        // A file name in the choice sends the same range of pages to a PDF instead of the printer.
        if (choice->PdfFile.isEmpty())
            Leaves->Print(choice->From, choice->To);
        else
            Leaves->ExportPdf(choice->PdfFile, choice->From, choice->To);
    }
    q.accept();
}

void TPreviewDialogPrivate::SavePdf() {
    const QString fileName = AskPdfFileName(&q, SuggestedPdfFile());
    if (fileName.isEmpty()) return;
    {
        const TWaitCursor wait;
        // Saves the whole document and, unlike Print, leaves the dialog open.
        Leaves->ExportPdf(fileName, 1, Leaves->PageCount());
    }
    // Reached only when the export has not thrown, so a failed one does not change where the next
    // file dialog starts.
    LastPdfFolderOfProcess() = QFileInfo(fileName).absolutePath();
    // Covers the panels until the page or the zoom changes.
    StatusBar->showMessage(
        TPreviewDialog::tr("Saved %1").arg(QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath())));
}

void TPreviewDialogPrivate::PageSetup() {
    // Without a relayout function the question is not even asked, and a cancelled question leaves
    // the document alone.
    if (!Relayout || !AskPageSetup(&q)) return;
    const int page = Leaves->PreviewPage();
    {
        const TWaitCursor wait;
        Relayout(*Leaves);
    }
    // The new layout may have fewer pages: from page 9 of 12, a relayout to 7 pages shows page 7.
    Leaves->SetPreviewPage(std::min(page, Leaves->PageCount()));
    // Called outright, because the page number may be the same as before while the page count, the
    // paper and the pictures differ, as when page 3 of 5 becomes page 3 of 8.
    DocumentChanged();
}

void TPreviewDialogPrivate::DocumentChanged() {
    // Reloaded first, because PreviewPageChanged ends by asking the panel for the current page.
    Thumbnails->Reload();
    PreviewPageChanged();
    PrinterPanel->setText(PrinterText());
}

void TPreviewDialogPrivate::PreviewPageChanged() {
    // A message left standing would cover the page panel that is about to change.
    StatusBar->clearMessage();
    PagePanel->Show(PageText(Leaves->PreviewPage(), Leaves->PageCount()));
    UpdateButtons();
    Thumbnails->ShowPage(Leaves->PreviewPage());
}

void TPreviewDialogPrivate::ZoomChanged(int zoom, TZoomStatus status) {
    // The first level not below the zoom.
    ZoomIndex = 0;
    // Stops at the last level when the zoom is above them all. If the steps held 50, 75 and 100, a
    // zoom of 60 would give index 1, from which Out leads to 50 and In to 100.
    while (ZoomIndex < static_cast<int>(ZoomSteps.size()) - 1 && zoom > ZoomSteps[static_cast<size_t>(ZoomIndex)])
        ++ZoomIndex;
    switch (status) {
        case TZoomStatus::zsPercent: ZoomPanel->Show(QStringLiteral("%1%").arg(zoom)); break;
        case TZoomStatus::zsFit: ZoomPanel->Show(TPreviewDialog::tr("Fit")); break;
        case TZoomStatus::zsWidth: ZoomPanel->Show(TPreviewDialog::tr("Width")); break;
    }
    StatusBar->clearMessage();
    UpdateZoomButtons();
}

// Compares the page shown with both ends of the document. With a single page both tests are false
// and all four buttons are off.
void TPreviewDialogPrivate::UpdateButtons() {
    const bool notFirst = Leaves->PreviewPage() != 1;
    const bool notLast = Leaves->PreviewPage() != Leaves->PageCount();
    Act(TPreviewAction::paFirst)->setEnabled(notFirst);
    Act(TPreviewAction::paPrior)->setEnabled(notFirst);
    Act(TPreviewAction::paNext)->setEnabled(notLast);
    Act(TPreviewAction::paLast)->setEnabled(notLast);
}

// In and Out are enabled exactly when they would change the zoom.
void TPreviewDialogPrivate::UpdateZoomButtons() {
    Act(TPreviewAction::paZoomIn)->setEnabled(ZoomIndex < static_cast<int>(ZoomSteps.size()) - 1);
    Act(TPreviewAction::paZoomOut)->setEnabled(ZoomIndex > 0);
}

void TPreviewDialogPrivate::OpenFindBar() {
    FindBar->show();
    FindBar->FindEdit->setFocus();
    // Closing the bar keeps the text of the last search; selected, it can be typed over at once.
    FindBar->FindEdit->selectAll();
}

void TPreviewDialogPrivate::CloseFindBar() {
    FindBar->hide();
    Leaves->ClearMatches();
    StatusBar->clearMessage();
    // The control that had the focus may just have been hidden, so the keys go back to the pages.
    Leaves->setFocus();
}

// Each press undoes one layer: an edit in a status-bar panel, then the find bar, then the dialog.
// With a page number half typed and the find bar open, it takes three presses to close the dialog.
void TPreviewDialogPrivate::EscapePressed() {
    // The window is compared so that a panel in another preview dialog does not count.
    if (auto* panel = dynamic_cast<TPanelEdit*>(QApplication::focusWidget()); panel && panel->window() == &q) {
        panel->Revert();
        Leaves->setFocus();
    } else if (FindBar->isVisible())
        CloseFindBar();
    else
        q.reject();
}

// A new text or option: the first match on or after the page shown.
void TPreviewDialogPrivate::FindBarSearch() {
    const QString text = FindBar->FindEdit->text();
    if (text.isEmpty()) {
        Leaves->ClearMatches();
        StatusBar->clearMessage();
        return;
    }
    const auto& matches = Leaves->FindText(
        text, {.MatchCase = FindBar->MatchCase->isChecked(), .WholeWords = FindBar->WholeWords->isChecked()});
    // Skips the matches on earlier pages, which relies on their being in page order. With matches
    // on pages 2, 5 and 9 and page 6 shown, first becomes 2. From page 10 it becomes 3, the number
    // of matches, and 3 % 3 wraps round to the first.
    size_t first = 0;
    while (first < matches.size() && matches[first].Page < Leaves->PreviewPage()) ++first;
    // The test for an empty list also keeps the remainder from dividing by zero.
    if (!matches.empty()) Leaves->ShowMatch(static_cast<int>(first % matches.size()));
    ShowMatchStatus();
}

void TPreviewDialogPrivate::StepMatch(int step) {
    if (!FindBar->isVisible()) {
        OpenFindBar();
        if (FindBar->FindEdit->text().isEmpty()) return;
    }
    const int n = static_cast<int>(Leaves->Matches().size());
    if (n > 0) {
        // The remainder is taken twice because % keeps the sign of a negative number. With 5
        // matches, a step back from 0 gives -1 % 5 = -1, and adding 5 gives 4, the last; a step on
        // from 4 gives 5 % 5 = 0.
        const int current = Leaves->CurrentMatch();
        // From no current match, forward starts at the first and back at the last.
        const int next = current < 0 ? (step > 0 ? 0 : n - 1) : ((current + step) % n + n) % n;
        Leaves->ShowMatch(next);
    }
    ShowMatchStatus();
}

void TPreviewDialogPrivate::ShowMatchStatus() {
    // With no text to find there is neither a count nor a "Not found" to report.
    if (FindBar->FindEdit->text().isEmpty()) return;
    const int n = static_cast<int>(Leaves->Matches().size());
    // CurrentMatch counts from 0 and the user from 1, so index 2 among 7 matches reads "Match 3 of
    // 7".
    StatusBar->showMessage(n == 0 ? TPreviewDialog::tr("Not found")
                                  : TPreviewDialog::tr("Match %1 of %2").arg(Leaves->CurrentMatch() + 1).arg(n));
}

void TPreviewDialogPrivate::SetThumbnailsShown(bool shown) {
    // F4 comes here without going through the action, so the button's check mark has to be set to
    // agree with the panel.
    Act(TPreviewAction::paPictures)->setChecked(shown);
    Thumbnails->setVisible(shown);
    if (shown) Thumbnails->ShowPage(Leaves->PreviewPage());
}

// accept and reject both call done, so the size and zoom are stored whether the dialog ends by
// printing, by its Close button or by Escape.
void TPreviewDialog::done(int result) {
    QSettings settings;
    settings.setValue(kSizeKey, size());
    // Fit and width are stored as modes and not as the percentage they came to. A page fitted at
    // 63 % is kept as -2, so the next preview fits the page to its own window again.
    const TZoomStatus status = d->Leaves->ZoomStatus();
    settings.setValue(kZoomKey, status == TZoomStatus::zsFit     ? -2
                                : status == TZoomStatus::zsWidth ? -1
                                                                 : d->Leaves->Zoom());
    QDialog::done(result);
}

}  // namespace leaves
