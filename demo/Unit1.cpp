// SPDX-License-Identifier: MIT
#include "Unit1.h"

#include "Glyphs.h"
#include "PixelFont.h"
#include "Preview.h"
#include "PrinterDialogs.h"
#include "ReportRun.h"
#include "ToolBar.h"
#include "UnknownWordLines.h"
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>
#include <QToolBar>
#include <QVBoxLayout>
#include <memory>

using namespace leaves;

namespace {
// Sets up the main window in code and runs its three commands. The constructor makes the tool bar
// and then the panel, whose hidden label holds the sample picture and whose memo stays hidden
// until a preview reports unknown words. The preview command takes the picture from that label,
// writes the report into a fresh preview dialog's component, shows it modally and then turns the
// words gathered by the run into lines for the memo.
const QSize ButtonSize(86, 36);
}

TForm1::TForm1() {
    setWindowTitle(QCoreApplication::translate("LeavesDemo", "TLeaves Demo"));
    setFont(PixelFont(QStringLiteral("Arial"), 12));
    setGeometry(407, 131, 429, 585);
    CreateToolBar();
    CreatePanel();
}

void TForm1::CreateToolBar() {
    ToolBar1 = CreateFlatToolBar(this);
    btnPreviewReport = AddToolButton(ToolBar1, QCoreApplication::translate("LeavesDemo", "Preview &Report"),
                                     QStringLiteral("preview-report"), ButtonSize, [this] { btnPreviewReportClick(); });
    ToolBar1->addSeparator();
    btnPrinterSetup = AddToolButton(ToolBar1, QCoreApplication::translate("LeavesDemo", "Printer &Setup"),
                                    QStringLiteral("printer-setup"), ButtonSize, [this] { btnPrinterSetupClick(); });
    ToolBar1->addSeparator();
    btnClose = AddToolButton(ToolBar1, QCoreApplication::translate("LeavesDemo", "&Close"), QStringLiteral("close"),
                             ButtonSize, [this] { btnCloseClick(); });
    addToolBar(Qt::TopToolBarArea, ToolBar1);
}

void TForm1::CreatePanel() {
    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Image1 = new QLabel(Panel1);
    Image1->setPixmap(QPixmap::fromImage(SamplePicture()));
    Image1->setGeometry(13, 15, 64, 64);
    Image1->hide();
    Memo1 = new QPlainTextEdit(Panel1);
    Memo1->setReadOnly(true);
    // Each entry reads "word on page N" left to right, also where the word is
    // Arabic or Hebrew.
    QTextOption leftToRight = Memo1->document()->defaultTextOption();
    // defaultTextOption returns a copy, so the changed option has to be set back on the document.
    leftToRight.setTextDirection(Qt::LeftToRight);
    Memo1->document()->setDefaultTextOption(leftToRight);
    auto* layout = new QVBoxLayout(Panel1);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1);
    Memo1->hide();
    setCentralWidget(Panel1);
}

void TForm1::btnPreviewReportClick() {
    // Declared ahead of the dialog and so destroyed after it; its word list is still read once
    // exec has returned.
    TReportRun run;
    // The window, its component and its pages go when the command ends,
    // also when writing or showing the report fails.
    const std::unique_ptr<TPreviewDialog> previewForm = CreatePreviewForm(this);
    // Written before exec, because the dialog reads the page count and loads its page pictures
    // when it is shown.
    run.Write(*previewForm->Leaves(), Image1->pixmap().toImage());
    previewForm->exec();
    Memo1->clear();
    const QStringList lines = UnknownWordLines(run.UnknownWords());
    // With no unknown words the memo stays cleared; one that an earlier preview has shown remains
    // visible but empty.
    if (lines.isEmpty()) return;
    Memo1->setPlainText(lines.join(u'\n'));
    Memo1->show();
}

// The choice is read by the next preview and by printing.
void TForm1::btnPrinterSetupClick() { RunPrinterSetup(this); }

void TForm1::btnCloseClick() { close(); }
