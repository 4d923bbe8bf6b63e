// SPDX-License-Identifier: MIT
// The preview window driven through its buttons and keys.
#include "DemoTestSupport.h"
#include "Preview.h"
#include "ProgramRun.h"
#include <leaves/Leaves.h>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <cmath>
#include <memory>

using namespace leaves;

namespace {

// Sets an environment variable for its lifetime.
class TScopedEnvironment {
public:
    // Members are set up in the order they are declared, so the old value and whether it existed
    // are both read before the body overwrites the variable. The flag is needed because qgetenv
    // returns an empty array both for an unset variable and for one set to nothing.
    TScopedEnvironment(const char* name, const QString& value)
        : FName(name), FOld(qgetenv(name)), FWasSet(qEnvironmentVariableIsSet(name)) {
        qputenv(name, QFile::encodeName(value));
    }
    // Runs on every way out of the scope, including the early return of a failed ASSERT, so a
    // changed variable does not reach the next test. A variable that was not set before is
    // removed, not left behind empty.
    ~TScopedEnvironment() {
        if (FWasSet)
            qputenv(FName, FOld);
        else
            qunsetenv(FName);
    }
    // A copy would restore the variable a second time, at the end of its own lifetime.
    TScopedEnvironment(const TScopedEnvironment&) = delete;
    TScopedEnvironment& operator=(const TScopedEnvironment&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char* FName;
    QByteArray FOld;
    bool FWasSet;
};

class PreviewWindowTest : public DemoTest {
protected:
    void SetUp() override {
        DemoTest::SetUp();
        // The last folder is static and outlives each window. Without this reset, a test that
        // saves a PDF would change the folder suggested in the tests that run after it.
        TPreviewDialog::SetLastPdfFolder({});
    }

    // A preview window over Owner with a document of Pages pages, shown.
    void Show(int pages, QRect ownerGeometry = QRect(100, 100, 577, 500)) {
        // Replacing Owner deletes the widget of an earlier call and, with it, that call's window.
        // This is what lets a test call Show several times; pointers taken from the earlier Form
        // are invalid from here on.
        Owner = std::make_unique<QWidget>();
        Owner->setGeometry(ownerGeometry);
        // The smart pointer lets go because Owner, as the parent, deletes the window. Keeping both
        // would delete it twice.
        Form = CreatePreviewForm(Owner.get()).release();
        TLeaves& leaves = *Form->Leaves();
        leaves.BeginDoc();
        for (int page = 1; page <= pages; ++page) {
            leaves.WriteText(QStringLiteral("Page %1").arg(page));
            // Breaks go between pages only: for 3 pages, NewPage is called after pages 1 and 2,
            // and EndDoc follows page 3.
            if (page < pages) leaves.NewPage();
        }
        leaves.EndDoc();
        Form->show();
        // ASSERT macros need a function that returns void, and a failure here leaves Show only,
        // not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form));
    }

    // Makes the fitted page of the default test sheet show at Zoom percent,
    // by the height of the window.
    void FitAt(int zoom) {
        const TTestPrinterSetup sheet;
        // Printer pixels divided by dots per inch give inches, and 96 pixels to the inch give the
        // height at 100 %. A sheet 6600 pixels high at 600 dpi would be 1056 pixels.
        const double pageOnScreen = double(sheet.Height) * 96 / sheet.DpiY;
        // Rounding up and adding one keeps the height beyond the fixed 20 pixels just above what
        // the zoom needs, so a fit that rounds down still reaches it. For a 1056-pixel page at 57
        // %: 601.92 becomes 602, and the client height 20 + 602 + 1 = 623.
        const int client = 20 + int(std::ceil(zoom * pageOnScreen / 100)) + 1;
        // The large width leaves the height to decide the fit. The window grows by the client
        // height still lacking, which keeps the space its other parts take: a window of 500 with a
        // client height of 420 needs 500 + 623 - 420 = 703 to get 623.
        Form->resize(2000, Form->height() + client - Form->Leaves()->ClientHeight());
        // Lets pending layout and resize events arrive, so that the caller reads the zoom of the
        // new size.
        QCoreApplication::processEvents();
    }

    void ExpectNavigation(bool first, bool prev, bool next, bool last) {
        EXPECT_EQ(Form->Action(TPreviewAction::paFirst)->isEnabled(), first);
        EXPECT_EQ(Form->Action(TPreviewAction::paPrior)->isEnabled(), prev);
        EXPECT_EQ(Form->Action(TPreviewAction::paNext)->isEnabled(), next);
        EXPECT_EQ(Form->Action(TPreviewAction::paLast)->isEnabled(), last);
    }

    // Clicks Button, whose action fails, and returns the error message it
    // shows. The window stays open, the wait cursor is gone by the time the
    // message shows, and the button still repaints as it goes down and up.
    QString ClickFailing(QAction* button) {
        // Both locals are filled by the handler while ClickButton runs, so the handler has to be
        // in place before the click. If no message box appears, message stays empty and the check
        // after the click fails.
        QString message;
        bool waitCursor = false;
        WhenModal<QMessageBox>([&](QMessageBox& box) {
            message = box.text();
            waitCursor = QGuiApplication::overrideCursor() != nullptr;
            box.accept();
        });
        ClickButton(button);
        EXPECT_FALSE(message.isEmpty());
        EXPECT_FALSE(waitCursor);
        // Qt keeps override cursors on a stack, so null here means that each one set was also
        // restored.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(Form->isVisible());
        ExpectButtonRepaints(button);
        return message;
    }

    std::unique_ptr<QWidget> Owner;
    TPreviewDialog* Form = nullptr;  // owned by Owner
};

TEST_F(PreviewWindowTest, OnePageDocumentDisablesAllNavigation) {
    Show(1);
    EXPECT_EQ(Form->PanelText(TPreviewPanel::ppPage), QStringLiteral("  Page 1 of 1"));
    ExpectNavigation(false, false, false, false);
}

TEST_F(PreviewWindowTest, ShownDocumentCoversTheOwnerAndFitsThePage) {
    Show(3);
    EXPECT_EQ(Form->geometry(), Owner->geometry());
    EXPECT_EQ(Form->PanelText(TPreviewPanel::ppPage), QStringLiteral("  Page 1 of 3"));
    EXPECT_EQ(Form->PanelText(TPreviewPanel::ppZoom), QStringLiteral("Fit"));
    EXPECT_EQ(Form->PanelText(TPreviewPanel::ppPrinter), QStringLiteral("Test Printer  -  A4 (210 x 297mm)"));
    ExpectNavigation(false, false, true, true);
}

// Walks 1, 2, 3, 2, 1, so the buttons are checked at both ends and in the middle. Each click
// starts from the page the one before it left.
TEST_F(PreviewWindowTest, ButtonsPageThroughTheDocument) {
    Show(3);
    ClickButton(Form->Action(TPreviewAction::paNext));
    EXPECT_EQ(Form->PanelText(TPreviewPanel::ppPage), QStringLiteral("  Page 2 of 3"));
    ExpectNavigation(true, true, true, true);
    ClickButton(Form->Action(TPreviewAction::paLast));
    EXPECT_EQ(Form->PanelText(TPreviewPanel::ppPage), QStringLiteral("  Page 3 of 3"));
    ExpectNavigation(true, true, false, false);
    ClickButton(Form->Action(TPreviewAction::paPrior));
    EXPECT_EQ(Form->Leaves()->PreviewPage(), 2);
    ClickButton(Form->Action(TPreviewAction::paFirst));
    EXPECT_EQ(Form->PanelText(TPreviewPanel::ppPage), QStringLiteral("  Page 1 of 3"));
    ExpectNavigation(false, false, true, true);
}

TEST_F(PreviewWindowTest, ZoomStepsStartFromTheFirstLevelNotBelowTheFit) {
    // From a fit of 57 % (level 2, 75 %): In goes to 100 %, not 75 %; Out to 50 %.
    const struct {
        bool In;
        int Zoom;
        const char* Panel;
    } cases[] = {{true, 100, "100%"}, {false, 50, "50%"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Panel);
        // A new window for each case, since the click of the case before has replaced the fit with
        // a fixed level.
        Show(1);
        FitAt(57);
        // Stops here if FitAt missed its target, as the levels expected below hold only for this
        // fit.
        ASSERT_EQ(Form->Leaves()->Zoom(), 57);
        // The index counts from 0 through 25, 50, 75, 100, 150 and 200 %. The first level not
        // below 57 is 75, at index 2; In then takes index 3 and Out index 1.
        EXPECT_EQ(Form->ZoomIndex(), 2);
        EXPECT_EQ(Form->PanelText(TPreviewPanel::ppZoom), QStringLiteral("Fit"));
        ClickButton(c.In ? Form->Action(TPreviewAction::paZoomIn) : Form->Action(TPreviewAction::paZoomOut));
        EXPECT_EQ(Form->Leaves()->Zoom(), c.Zoom);
        EXPECT_EQ(Form->PanelText(TPreviewPanel::ppZoom), QString::fromUtf8(c.Panel));
    }
}

TEST_F(PreviewWindowTest, ZoomButtonsAreDisabledAtTheEndsOfTheSteps) {
    Show(1);
    FitAt(20);  // below the first level: Out would do nothing
    ASSERT_EQ(Form->Leaves()->Zoom(), 20);
    EXPECT_TRUE(Form->Action(TPreviewAction::paZoomIn)->isEnabled());
    EXPECT_FALSE(Form->Action(TPreviewAction::paZoomOut)->isEnabled());
    // One click each: up through every level to the top, then down to the bottom.
    const struct {
        bool In;
        int Zoom;
        bool InEnabled, OutEnabled;
    } clicks[] = {{true, 50, true, true},   {true, 75, true, true},   {true, 100, true, true},  {true, 150, true, true},
                  {true, 200, false, true}, {false, 150, true, true}, {false, 100, true, true}, {false, 75, true, true},
                  {false, 50, true, true},  {false, 25, true, false}};
    // The rows depend on their order, each starting at the zoom the row before left. The first
    // goes from the fit of 20 % to 50 %, passing over 25 %, because 25 % is already the level the
    // fit counts as.
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.Zoom);
        ClickButton(click.In ? Form->Action(TPreviewAction::paZoomIn) : Form->Action(TPreviewAction::paZoomOut));
        EXPECT_EQ(Form->Leaves()->Zoom(), click.Zoom);
        EXPECT_EQ(Form->Action(TPreviewAction::paZoomIn)->isEnabled(), click.InEnabled);
        EXPECT_EQ(Form->Action(TPreviewAction::paZoomOut)->isEnabled(), click.OutEnabled);
    }
}

TEST_F(PreviewWindowTest, MouseZoomStepShowsInTheStatusBar) {
    Show(1);
    FitAt(57);
    // The click must go to the widget that shows the page, a child of the viewport, and its
    // position is in that widget's own coordinates.
    auto* sheet = Form->Leaves()->viewport()->findChild<QWidget*>();
    ASSERT_NE(sheet, nullptr);
    QTest::mouseClick(sheet, Qt::LeftButton, {}, sheet->rect().center());
    EXPECT_EQ(Form->Leaves()->Zoom(), 70);
    EXPECT_EQ(Form->PanelText(TPreviewPanel::ppZoom), QStringLiteral("70%"));
    // 70 % is not one of the levels. The first level not below it is 75 %, at index 2, so the next
    // In goes to 100 %.
    EXPECT_EQ(Form->ZoomIndex(), 2);
    ClickButton(Form->Action(TPreviewAction::paZoomIn));
    EXPECT_EQ(Form->Leaves()->Zoom(), 100);
}

TEST_F(PreviewWindowTest, KeyboardPagingUpdatesStatusBarAndButtons) {
    Show(3);
    QWidget* leaves = Form->Leaves();
    QTest::keyClick(leaves, Qt::Key_PageDown);  // the whole page is in view: on to the next
    EXPECT_EQ(Form->PanelText(TPreviewPanel::ppPage), QStringLiteral("  Page 2 of 3"));
    ExpectNavigation(true, true, true, true);
    QTest::keyClick(leaves, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(Form->PanelText(TPreviewPanel::ppPage), QStringLiteral("  Page 3 of 3"));
    ExpectNavigation(true, true, false, false);
    // From page 3 this lands on page 1, not 2, which tells a jump to the first page from a step
    // back by one.
    QTest::keyClick(leaves, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(Form->PanelText(TPreviewPanel::ppPage), QStringLiteral("  Page 1 of 3"));
    ExpectNavigation(false, false, true, true);
}

TEST_F(PreviewWindowTest, FitAboveTheTopLevelCanOnlyZoomOut) {
    // A small sheet, 1000 by 1400 printer pixels at 600 dpi, fits at well over 150 %.
    TTestPrinterSetup small;
    small.Width = 1000;
    small.Height = 1400;
    // Has to come before Show, which lays the document out for the printer in use. At 96 dpi this
    // sheet is only 160 by 224 pixels, so the window enlarges it to fit.
    UsePrinter(small);
    Show(1);
    ASSERT_GT(Form->Leaves()->Zoom(), 150);
    // For a fit over 150 % the index is that of the top level, 200 %. That leaves no level for In,
    // while Out goes to index 4, which is 150 %.
    EXPECT_EQ(Form->ZoomIndex(), 5);
    EXPECT_FALSE(Form->Action(TPreviewAction::paZoomIn)->isEnabled());
    const int fit = Form->Leaves()->Zoom();
    ClickButton(Form->Action(TPreviewAction::paZoomIn));
    EXPECT_EQ(Form->Leaves()->Zoom(), fit);
    EXPECT_EQ(Form->PanelText(TPreviewPanel::ppZoom), QStringLiteral("Fit"));
    ClickButton(Form->Action(TPreviewAction::paZoomOut));
    EXPECT_EQ(Form->Leaves()->Zoom(), 150);
    EXPECT_EQ(Form->PanelText(TPreviewPanel::ppZoom), QStringLiteral("150%"));
}

TEST_F(PreviewWindowTest, EscapeClosesWhicheverControlHasTheFocus) {
    for (const bool onComponent : {true, false}) {
        SCOPED_TRACE(onComponent ? "focus on the preview" : "focus on the window");
        Show(2);
        // The cast gives both branches a common type; pointers to the two unrelated widget classes
        // would not convert to each other.
        QWidget* target = onComponent ? static_cast<QWidget*>(Form->Leaves()) : Form;
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_FALSE(Form->isVisible());
    }
}

TEST_F(PreviewWindowTest, WithoutPrinterTheStatusBarSaysSo) {
    UsePrinter(TTestPrinterSetup{.Names = {}});
    Show(1);
    EXPECT_EQ(Form->PanelText(TPreviewPanel::ppPrinter), QStringLiteral("No printer installed  -  PDF on A4"));
}

TEST_F(PreviewWindowTest, CancellingThePrintDialogLeavesAllAsItWas) {
    Show(3);
    ClickButton(Form->Action(TPreviewAction::paNext));
    const int zoom = Form->Leaves()->Zoom();
    bool asked = false;
    WhenModal<QPrintDialog>([&asked](QPrintDialog& dialog) {
        asked = true;
        dialog.reject();
    });
    ClickButton(Form->Action(TPreviewAction::paPrint));
    // Without this check the test would also pass if the button did nothing, since all the checks
    // below expect no change.
    EXPECT_TRUE(asked);
    EXPECT_TRUE(Form->isVisible());
    EXPECT_EQ(Form->Leaves()->PreviewPage(), 2);
    EXPECT_EQ(Form->Leaves()->Zoom(), zoom);
    EXPECT_EQ(Form->Leaves()->PageCount(), 3);
    EXPECT_EQ(TestPrinterNow().JobsEnded(), 0);
}

TEST_F(PreviewWindowTest, PrintingARangePrintsItsPagesAndCloses) {
    Show(3);
    int offered = 0;
    // Takes the place of the print dialog: the answer holds the first and last page, both
    // included, so 2 to 3 prints two pages.
    Form->SetAskPrintChoice([&offered](QWidget*, int pageCount) {
        offered = pageCount;
        return std::optional<TPrintChoice>({2, 3, QString()});
    });
    ClickButton(Form->Action(TPreviewAction::paPrint));
    EXPECT_EQ(offered, 3);
    EXPECT_EQ(TestPrinterNow().JobsEnded(), 1);
    EXPECT_EQ(TestPrinterNow().Pages().size(), 2u);
    EXPECT_FALSE(Form->isVisible());
    EXPECT_EQ(Form->result(), QDialog::Accepted);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(PreviewWindowTest, PrintToFileWritesTheChosenPagesAsPdf) {
    Show(3);
    const QString file = Folder.filePath(QStringLiteral("printed.pdf"));
    WhenModal<QPrintDialog>([&](QPrintDialog& dialog) {
        EXPECT_EQ(dialog.fromPage(), 1);
        EXPECT_EQ(dialog.toPage(), 3);
        // The dialog's own fields, as the user fills them in: the test
        // printer is no system printer, so the dialog offers a file.
        dialog.findChild<QRadioButton*>(QStringLiteral("printRange"))->setChecked(true);
        // These fields belong to Qt's own dialog and are found by their object names. findChild
        // returns null if a name does not match, and the call on it would then crash the test.
        dialog.findChild<QSpinBox*>(QStringLiteral("from"))->setValue(2);
        dialog.findChild<QSpinBox*>(QStringLiteral("to"))->setValue(3);
        dialog.findChild<QLineEdit*>(QStringLiteral("filename"))->setText(file);
        dialog.accept();
    });
    ClickButton(Form->Action(TPreviewAction::paPrint));
    // The pages went to the file, so the test printer must not have seen a job.
    EXPECT_EQ(TestPrinterNow().JobsEnded(), 0);
    EXPECT_EQ(PdfPageCount(file), 2);
    EXPECT_FALSE(Form->isVisible());
}

TEST_F(PreviewWindowTest, PrintFailureIsShownAndTheWindowStaysOpen) {
    UsePrinter(TTestPrinterSetup{.Names = {}});
    Show(2);
    Form->SetAskPrintChoice([](QWidget*, int pageCount) {
        return std::optional<TPrintChoice>({1, pageCount, QString()});
    });
    EXPECT_EQ(ClickFailing(Form->Action(TPreviewAction::paPrint)),
              QStringLiteral("No printer driver is currently installed."));
}

TEST_F(PreviewWindowTest, SaveAsPdfWritesTheDocumentAndSaysWhere) {
    Show(2);
    // The folder is made first because saving into one that does not exist fails.
    ASSERT_TRUE(QDir(Folder.path()).mkdir(QStringLiteral("out")));
    const QString file = Folder.filePath(QStringLiteral("out/preview.pdf"));
    QStringList suggested;
    Form->SetAskPdfFileName([&](QWidget*, const QString& suggestedFile) {
        suggested.append(suggestedFile);
        return file;
    });
    ClickButton(Form->Action(TPreviewAction::paSavePdf));
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_TRUE(Form->isVisible());
    EXPECT_EQ(Form->StatusBar()->currentMessage(), QStringLiteral("Saved ") + file);
    // The panels come back when the page changes.
    ClickButton(Form->Action(TPreviewAction::paNext));
    EXPECT_EQ(Form->StatusBar()->currentMessage(), QString());
    EXPECT_EQ(Form->PanelText(TPreviewPanel::ppPage), QStringLiteral("  Page 2 of 2"));
    // The next save, also from a new preview window, starts in the folder last used.
    ClickButton(Form->Action(TPreviewAction::paSavePdf));
    // The new window replaces the old one and its file name callback, so the callback is set
    // again. The folder last used is not lost with the old window.
    Show(1);
    Form->SetAskPdfFileName([&](QWidget*, const QString& suggestedFile) {
        suggested.append(suggestedFile);
        return QString();
    });
    ClickButton(Form->Action(TPreviewAction::paSavePdf));
    ASSERT_EQ(suggested.size(), 3);
    EXPECT_FALSE(suggested[0].startsWith(Folder.path())) << suggested[0].toStdString();
    // Only the folder is remembered, not the name: after saving out/preview.pdf the suggestion is
    // out/report.pdf.
    EXPECT_EQ(suggested[1], Folder.filePath(QStringLiteral("out/report.pdf")));
    EXPECT_EQ(suggested[2], suggested[1]);
    EXPECT_EQ(Form->StatusBar()->currentMessage(), QString());  // cancelled: nothing saved
}

TEST_F(PreviewWindowTest, SaveAsPdfStartsInTheDocumentsFolder) {
    // A private home folder, with no user-dirs settings that name another.
    const TScopedEnvironment home("HOME", Folder.filePath(QStringLiteral("home")));
    const TScopedEnvironment config("XDG_CONFIG_HOME", Folder.filePath(QStringLiteral("config")));
    const struct {
        const char* Case;
        const char* Start;  // the folder made in the home folder, where the dialog starts
    } cases[] = {
        {"with a documents folder", "home/Documents"},
        {"without one", "home"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // Clears what the case before made. Otherwise home/Documents would still exist in the
        // second case, which needs a home folder without it.
        QDir(Folder.filePath(QStringLiteral("home"))).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(Folder.filePath(QString::fromUtf8(c.Start))));
        Show(1);
        QString folder, fileName;
        WhenModal<QFileDialog>([&](QFileDialog& dialog) {
            folder = dialog.directory().absolutePath();
            // value(0) gives an empty string when nothing is selected, where indexing an empty
            // list would not be valid; the comparison below then fails cleanly.
            fileName = dialog.selectedFiles().value(0);
            dialog.reject();
        });
        ClickButton(Form->Action(TPreviewAction::paSavePdf));
        EXPECT_EQ(folder, Folder.filePath(QString::fromUtf8(c.Start)));
        EXPECT_EQ(fileName, Folder.filePath(QString::fromUtf8(c.Start) + QStringLiteral("/report.pdf")));
        EXPECT_TRUE(Form->isVisible());
    }
}

TEST_F(PreviewWindowTest, SaveAsPdfToAnUnwritableFileShowsTheError) {
    Show(1);
    // The parent folder is never created, so the file cannot be opened for writing, whatever
    // rights the user running the test has.
    const QString file = Folder.filePath(QStringLiteral("missing-folder/preview.pdf"));
    Form->SetAskPdfFileName([&file](QWidget*, const QString&) { return file; });
    const QString message = ClickFailing(Form->Action(TPreviewAction::paSavePdf));
    EXPECT_TRUE(message.contains(file)) << message.toStdString();
    EXPECT_FALSE(QFile::exists(file));
    // A failed save must not leave the "Saved" message that a successful one shows.
    EXPECT_EQ(Form->StatusBar()->currentMessage(), QString());
}

}  // namespace
