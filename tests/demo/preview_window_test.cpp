// The preview window driven through its buttons and keys.
#include "DemoTestSupport.h"
#include "Preview.h"
#include "ProgramRun.h"
#include <leaves/Leaves.h>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <cmath>
#include <memory>

using namespace leaves;

namespace {

class PreviewWindowTest : public DemoTest {
protected:
    // A preview window over Owner with a document of Pages pages, shown.
    void Show(int pages, QRect ownerGeometry = QRect(100, 100, 577, 500)) {
        Owner = std::make_unique<QWidget>();
        Owner->setGeometry(ownerGeometry);
        Form = new TPreviewForm(Owner.get());
        TLeaves& leaves = *Form->Leaves1;
        leaves.BeginDoc();
        for (int page = 1; page <= pages; ++page) {
            leaves.WriteText(QStringLiteral("Page %1").arg(page));
            if (page < pages) leaves.NewPage();
        }
        leaves.EndDoc();
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form));
    }

    // Makes the fitted page of the default test sheet show at Zoom percent,
    // by the height of the window.
    void FitAt(int zoom) {
        const TTestPrinterSetup sheet;
        const double pageOnScreen = double(sheet.Height) * 96 / sheet.DpiY;
        const int client = 20 + int(std::ceil(zoom * pageOnScreen / 100)) + 1;
        Form->resize(2000, Form->height() + client - Form->Leaves1->ClientHeight());
        QCoreApplication::processEvents();
    }

    void ExpectNavigation(bool first, bool prev, bool next, bool last) {
        EXPECT_EQ(Form->btnFirst->isEnabled(), first);
        EXPECT_EQ(Form->btnPrev->isEnabled(), prev);
        EXPECT_EQ(Form->btnNext->isEnabled(), next);
        EXPECT_EQ(Form->btnLast->isEnabled(), last);
    }

    std::unique_ptr<QWidget> Owner;
    TPreviewForm* Form = nullptr;  // owned by Owner
};

TEST_F(PreviewWindowTest, OnePageDocumentDisablesAllNavigation) {
    Show(1);
    EXPECT_EQ(Form->PanelText(0), QStringLiteral("  Page 1 of 1"));
    ExpectNavigation(false, false, false, false);
}

TEST_F(PreviewWindowTest, ShownDocumentCoversTheOwnerAndFitsThePage) {
    Show(3);
    EXPECT_EQ(Form->geometry(), Owner->geometry());
    EXPECT_EQ(Form->PanelText(0), QStringLiteral("  Page 1 of 3"));
    EXPECT_EQ(Form->PanelText(1), QStringLiteral("Fit"));
    EXPECT_EQ(Form->PanelText(2), QStringLiteral("Test Printer  -  A4 (210 x 297mm)"));
    ExpectNavigation(false, false, true, true);
}

TEST_F(PreviewWindowTest, ButtonsPageThroughTheDocument) {
    Show(3);
    ClickButton(Form->btnNext);
    EXPECT_EQ(Form->PanelText(0), QStringLiteral("  Page 2 of 3"));
    ExpectNavigation(true, true, true, true);
    ClickButton(Form->btnLast);
    EXPECT_EQ(Form->PanelText(0), QStringLiteral("  Page 3 of 3"));
    ExpectNavigation(true, true, false, false);
    ClickButton(Form->btnPrev);
    EXPECT_EQ(Form->Leaves1->PreviewPage(), 2);
    ClickButton(Form->btnFirst);
    EXPECT_EQ(Form->PanelText(0), QStringLiteral("  Page 1 of 3"));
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
        Show(1);
        FitAt(57);
        ASSERT_EQ(Form->Leaves1->Zoom(), 57);
        EXPECT_EQ(Form->ZoomIndex(), 2);
        EXPECT_EQ(Form->PanelText(1), QStringLiteral("Fit"));
        ClickButton(c.In ? Form->btnZoomIn : Form->btnZoomOut);
        EXPECT_EQ(Form->Leaves1->Zoom(), c.Zoom);
        EXPECT_EQ(Form->PanelText(1), QString::fromUtf8(c.Panel));
    }
}

TEST_F(PreviewWindowTest, MouseZoomStepShowsInTheStatusBar) {
    Show(1);
    FitAt(57);
    auto* sheet = Form->Leaves1->viewport()->findChild<QWidget*>();
    ASSERT_NE(sheet, nullptr);
    QTest::mouseClick(sheet, Qt::LeftButton, {}, sheet->rect().center());
    EXPECT_EQ(Form->Leaves1->Zoom(), 70);
    EXPECT_EQ(Form->PanelText(1), QStringLiteral("70%"));
    EXPECT_EQ(Form->ZoomIndex(), 2);
    ClickButton(Form->btnZoomIn);
    EXPECT_EQ(Form->Leaves1->Zoom(), 100);
}

TEST_F(PreviewWindowTest, KeyboardPagingUpdatesStatusBarAndButtons) {
    Show(3);
    QWidget* leaves = Form->Leaves1;
    QTest::keyClick(leaves, Qt::Key_PageDown);  // the whole page is in view: on to the next
    EXPECT_EQ(Form->PanelText(0), QStringLiteral("  Page 2 of 3"));
    ExpectNavigation(true, true, true, true);
    QTest::keyClick(leaves, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(Form->PanelText(0), QStringLiteral("  Page 3 of 3"));
    ExpectNavigation(true, true, false, false);
    QTest::keyClick(leaves, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(Form->PanelText(0), QStringLiteral("  Page 1 of 3"));
    ExpectNavigation(false, false, true, true);
}

TEST_F(PreviewWindowTest, FitAboveTheTopLevelCanOnlyZoomOut) {
    // A small sheet, 1000 by 1400 printer pixels at 600 dpi, fits at well over 150 %.
    TTestPrinterSetup small;
    small.Width = 1000;
    small.Height = 1400;
    UsePrinter(small);
    Show(1);
    ASSERT_GT(Form->Leaves1->Zoom(), 150);
    EXPECT_EQ(Form->ZoomIndex(), 5);
    const int fit = Form->Leaves1->Zoom();
    ClickButton(Form->btnZoomIn);
    EXPECT_EQ(Form->Leaves1->Zoom(), fit);
    EXPECT_EQ(Form->PanelText(1), QStringLiteral("Fit"));
    ClickButton(Form->btnZoomOut);
    EXPECT_EQ(Form->Leaves1->Zoom(), 150);
    EXPECT_EQ(Form->PanelText(1), QStringLiteral("150%"));
}

TEST_F(PreviewWindowTest, EscapeClosesWhicheverControlHasTheFocus) {
    for (const bool onComponent : {true, false}) {
        SCOPED_TRACE(onComponent ? "focus on the preview" : "focus on the window");
        Show(2);
        QWidget* target = onComponent ? static_cast<QWidget*>(Form->Leaves1) : Form;
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_FALSE(Form->isVisible());
    }
}

TEST_F(PreviewWindowTest, WithoutPrinterTheStatusBarSaysSo) {
    UsePrinter(TTestPrinterSetup{.Names = {}});
    Show(1);
    EXPECT_EQ(Form->PanelText(2), QStringLiteral("No printer installed"));
}

TEST_F(PreviewWindowTest, CancellingThePrintDialogLeavesAllAsItWas) {
    Show(3);
    ClickButton(Form->btnNext);
    const int zoom = Form->Leaves1->Zoom();
    bool asked = false;
    WhenModal<QPrintDialog>([&asked](QPrintDialog& dialog) {
        asked = true;
        dialog.reject();
    });
    ClickButton(Form->btnPrint);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(Form->isVisible());
    EXPECT_EQ(Form->Leaves1->PreviewPage(), 2);
    EXPECT_EQ(Form->Leaves1->Zoom(), zoom);
    EXPECT_EQ(Form->Leaves1->PageCount(), 3);
    EXPECT_EQ(TestPrinterNow().JobsEnded(), 0);
}

TEST_F(PreviewWindowTest, PrintingARangePrintsItsPagesAndCloses) {
    Show(3);
    int offered = 0;
    Form->AskPrintChoice = [&offered](QWidget*, int pageCount) {
        offered = pageCount;
        return std::optional<TPrintChoice>({2, 3, QString()});
    };
    ClickButton(Form->btnPrint);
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
        dialog.findChild<QSpinBox*>(QStringLiteral("from"))->setValue(2);
        dialog.findChild<QSpinBox*>(QStringLiteral("to"))->setValue(3);
        dialog.findChild<QLineEdit*>(QStringLiteral("filename"))->setText(file);
        dialog.accept();
    });
    ClickButton(Form->btnPrint);
    EXPECT_EQ(TestPrinterNow().JobsEnded(), 0);
    EXPECT_EQ(PdfPageCount(file), 2);
    EXPECT_FALSE(Form->isVisible());
}

TEST_F(PreviewWindowTest, PrintFailureIsShownAndTheWindowStaysOpen) {
    UsePrinter(TTestPrinterSetup{.Names = {}});
    Show(2);
    Form->AskPrintChoice = [](QWidget*, int pageCount) { return std::optional<TPrintChoice>({1, pageCount, QString()}); };
    QString message;
    WhenModal<QMessageBox>([&message](QMessageBox& box) {
        message = box.text();
        box.accept();
    });
    ClickButton(Form->btnPrint);
    EXPECT_EQ(message, QStringLiteral("No printer driver is currently installed."));
    EXPECT_TRUE(Form->isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(PreviewWindowTest, SaveAsPdfWritesTheDocumentAndKeepsTheWindowOpen) {
    Show(2);
    const QString file = Folder.filePath(QStringLiteral("preview.pdf"));
    Form->AskPdfFileName = [&file](QWidget*) { return file; };
    ClickButton(Form->btnSavePdf);
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_TRUE(Form->isVisible());
}

TEST_F(PreviewWindowTest, SaveAsPdfToAnUnwritableFileShowsTheError) {
    Show(1);
    const QString file = Folder.filePath(QStringLiteral("missing-folder/preview.pdf"));
    Form->AskPdfFileName = [&file](QWidget*) { return file; };
    QString message;
    WhenModal<QMessageBox>([&message](QMessageBox& box) {
        message = box.text();
        box.accept();
    });
    ClickButton(Form->btnSavePdf);
    EXPECT_TRUE(message.contains(file)) << message.toStdString();
    EXPECT_TRUE(Form->isVisible());
    EXPECT_FALSE(QFile::exists(file));
}

}  // namespace
