// SPDX-License-Identifier: MIT
// The main window's preview command, driven through its button: the
// dictionary it reads and the unknown-word list it shows afterwards.
#include "DemoTestSupport.h"
#include "PdfSheetDialog.h"
#include "PdfTools.h"
#include "Preview.h"
#include "Unit1.h"
#include <leaves/Leaves.h>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using namespace leaves;

namespace {

class MainWindowTest : public DemoTest {
protected:
    void SetUp() override {
        DemoTest::SetUp();
        Form1.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form1));
    }

    enum class TCloseBy { Escape, CloseButton, Printing };

    // Clicks "Preview Report" and closes the preview with Escape, its Close
    // button or by printing page 1; returns the memo's lines. PageCount, when
    // given, receives the number of pages the preview showed.
    QStringList PreviewAndClose(TCloseBy closeBy = TCloseBy::Escape, int* pageCount = nullptr) {
        bool shown = false;
        WhenModal<TPreviewDialog>([&shown, closeBy, pageCount](TPreviewDialog& preview) {
            shown = true;
            if (pageCount) *pageCount = preview.Leaves()->PageCount();
            switch (closeBy) {
                case TCloseBy::Escape: QTest::keyClick(preview.Leaves(), Qt::Key_Escape); break;
                case TCloseBy::CloseButton: ClickButton(preview.Action(TPreviewAction::paClose)); break;
                case TCloseBy::Printing:
                    preview.SetAskPrintChoice([](QWidget*, int) {
                        return std::optional<TPrintChoice>({1, 1, QString()});
                    });
                    ClickButton(preview.Action(TPreviewAction::paPrint));
                    break;
            }
        });
        ClickButton(Form1.btnPreviewReport);
        EXPECT_TRUE(shown);
        return Form1.Memo1->toPlainText().split(u'\n');
    }

    TForm1 Form1;
};

const QString Title = QStringLiteral("The following words weren't found in the \"words.txt\" dictionary ...");

TEST_F(MainWindowTest, EmptyDictionaryListsEveryWordWithItsPage) {
    WriteWords({});
    int pageCount = 0;
    const QStringList lines = PreviewAndClose(TCloseBy::Escape, &pageCount);
    EXPECT_TRUE(Form1.Memo1->isVisible());
    ASSERT_GT(lines.size(), 3);
    EXPECT_EQ(lines.mid(0, 3), QStringList({QString(), Title, QString()}));
    // A word in lower case or in a script without case, then its page.
    const QRegularExpression entry(
        QStringLiteral("^[\\p{Ll}\\p{Lo}][\\p{Ll}\\p{Lo}\\p{Mn}0-9'-]* on page [1-9][0-9]*$"));
    for (const QString& line : lines.mid(3)) EXPECT_TRUE(entry.match(line).hasMatch()) << line.toStdString();
    // Every occurrence gets its own line: "the" is in the sentence twice,
    // which the report writes 32 times.
    EXPECT_GE(lines.filter(QRegularExpression(QStringLiteral("^the on page "))).size(), 64);
    // In writing order: the header of page 1 first, the footer of the last page last.
    EXPECT_EQ(lines.mid(3, 6), QStringList({"this on page 1", "is on page 1", "a on page 1", "quick on page 1",
                                            "tleaves on page 1", "demo on page 1"}));
    EXPECT_TRUE(lines.contains(QStringLiteral("click on page 1")));
    // The number is the page: the footer's last word is on the last page.
    ASSERT_GE(pageCount, 2);
    const QString lastPage = QString::number(pageCount);
    EXPECT_EQ(lines.last(), QStringLiteral("page on page ") + lastPage);
    EXPECT_TRUE(lines.contains(QStringLiteral("end on page ") + lastPage));
}

// An entry for an Arabic word still reads "word on page N" from the left:
// the word first, then where it is.
TEST_F(MainWindowTest, RightToLeftWordsAreListedLeftToRight) {
    WriteWords({});
    PreviewAndClose();
    const QTextDocument& memo = *Form1.Memo1->document();
    const QTextBlock entry = memo.find(QStringLiteral("\u062c\u0627\u0647\u0632 on page")).block();
    ASSERT_TRUE(entry.isValid());
    ASSERT_TRUE(entry.layout() && entry.layout()->lineCount() == 1);
    const QTextLine line = entry.layout()->lineAt(0);
    EXPECT_LT(line.cursorToX(1), line.cursorToX(static_cast<int>(entry.text().indexOf(u"on page"))));
}

TEST_F(MainWindowTest, EveryWayOfClosingGivesTheSameList) {
    WriteWords({QStringLiteral("the"), QStringLiteral("quick")});
    const QStringList afterEscape = PreviewAndClose(TCloseBy::Escape);
    EXPECT_FALSE(afterEscape.contains(QStringLiteral("quick on page 1")));
    EXPECT_EQ(PreviewAndClose(TCloseBy::CloseButton), afterEscape);
    EXPECT_EQ(PreviewAndClose(TCloseBy::Printing), afterEscape);
    EXPECT_EQ(TestPrinterNow().Pages().size(), 1u);
}

TEST_F(MainWindowTest, CompleteDictionaryLeavesTheMemoEmptyButVisible) {
    WriteWords({});
    QStringList words;
    for (const QString& line : PreviewAndClose().mid(3)) words.append(line.section(u' ', 0, 0));
    // Every word of the report in capitals: the look-up ignores case.
    WriteWords(words.join(u'\n').toUpper().split(u'\n'));
    PreviewAndClose();
    // The first preview has already shown the memo; the second empties it but does not hide it
    // again.
    EXPECT_TRUE(Form1.Memo1->isVisible());
    EXPECT_EQ(Form1.Memo1->toPlainText(), QString());
}

TEST_F(MainWindowTest, CompleteDictionaryOnFirstPreviewKeepsTheMemoHidden) {
    WriteWords({});
    QStringList words;
    for (const QString& line : PreviewAndClose().mid(3)) words.append(line.section(u' ', 0, 0));
    TForm1 fresh;
    fresh.show();
    WriteWords(words);
    WhenModal<TPreviewDialog>([](TPreviewDialog& preview) { QTest::keyClick(preview.Leaves(), Qt::Key_Escape); });
    ClickButton(fresh.btnPreviewReport);
    EXPECT_FALSE(fresh.Memo1->isVisible());
}

TEST_F(MainWindowTest, UnreadableDictionaryShowsTheErrorAndPreviewsNothing) {
    const struct {
        const char* Case;
        bool MakeFolder;  // "words.txt" is a folder, not a file
        const char* Message;
    } cases[] = {
        {"missing", false, "Cannot open file \"words.txt\": No such file or directory"},
        {"a folder", true, "Cannot open file \"words.txt\": file to open is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        if (c.MakeFolder) {
            ASSERT_TRUE(QDir().mkdir(QStringLiteral("words.txt")));
        }
        QString message;
        bool previewed = false;
        WhenModal<QMessageBox>([&](QMessageBox& box) {
            message = box.text();
            for (const QObject* child : Form1.children())
                previewed |= dynamic_cast<const TPreviewDialog*>(child) != nullptr;
            box.accept();
        });
        ClickButton(Form1.btnPreviewReport);
        EXPECT_EQ(message, QString::fromUtf8(c.Message));
        EXPECT_FALSE(previewed);
        EXPECT_FALSE(Form1.Memo1->isVisible());
        ExpectButtonRepaints(Form1.btnPreviewReport);
    }
}

TEST_F(MainWindowTest, PrinterSetupChoiceShapesTheNextPreview) {
    WriteWords({});
    WhenModal<QPrintDialog>([](QPrintDialog& dialog) { dialog.reject(); });
    ClickButton(Form1.btnPrinterSetup);
    EXPECT_EQ(TestPrinterNow().Orientation(), TPrinterOrientation::poPortrait);

    WhenModal<QPrintDialog>([](QPrintDialog& dialog) {
        dialog.printer()->setPageOrientation(QPageLayout::Landscape);
        dialog.accept();
    });
    ClickButton(Form1.btnPrinterSetup);
    EXPECT_EQ(TestPrinterNow().Orientation(), TPrinterOrientation::poLandscape);
    TPoint sheet;
    WhenModal<TPreviewDialog>([&sheet](TPreviewDialog& preview) {
        preview.Leaves()->GetPaperSizeMm(sheet);
        preview.reject();
    });
    ClickButton(Form1.btnPreviewReport);
    EXPECT_EQ(sheet, (TPoint{297, 210}));
}

// Without a printer, printer set-up chooses the PDF's paper and orientation:
// the next report is laid out on them and saved as PDF on them. Cancelling
// keeps the earlier choice.
TEST_F(MainWindowTest, PrinterSetupWithoutPrinterChoosesThePdfSheet) {
    UsePrinter(TTestPrinterSetup{.Names = {}});
    WriteWords({});
    const auto setUp = [this](const char* paper, bool landscape, bool accept) {
        WhenModal<TPdfSheetDialog>([=](TPdfSheetDialog& dialog) {
            dialog.cbPaper->setCurrentIndex(dialog.cbPaper->findText(QString::fromUtf8(paper)));
            QTest::mouseClick(landscape ? dialog.rbLandscape : dialog.rbPortrait, Qt::LeftButton);
            QPushButton* button = dialog.Buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
            QTest::mouseClick(button, Qt::LeftButton);
        });
        ClickButton(Form1.btnPrinterSetup);
    };
    const QString pdf = Folder.filePath(QStringLiteral("report.pdf"));
    const auto previewAndSave = [this, &pdf] {
        TPoint sheet;
        QString panel;
        WhenModal<TPreviewDialog>([&](TPreviewDialog& preview) {
            preview.Leaves()->GetPaperSizeMm(sheet);
            panel = preview.PanelText(TPreviewPanel::ppPrinter);
            preview.SetAskPdfFileName([&pdf](QWidget*, const QString&) { return pdf; });
            ClickButton(preview.Action(TPreviewAction::paSavePdf));
            preview.reject();
        });
        ClickButton(Form1.btnPreviewReport);
        return std::pair{sheet, panel};
    };

    setUp("A5", true, true);
    EXPECT_EQ(previewAndSave(), std::pair(TPoint{210, 148}, QStringLiteral("No printer installed  -  PDF on A5")));
    // A5 in landscape: wider than high.
    EXPECT_EQ(PdfInfo(pdf, QStringLiteral("Page size")), QStringLiteral("595 x 420 pts (A5)"));

    setUp("Letter / ANSI A", false, false);
    EXPECT_EQ(previewAndSave().first, (TPoint{210, 148}));

    // The dialog starts at the choice made before.
    WhenModal<TPdfSheetDialog>([](TPdfSheetDialog& dialog) {
        EXPECT_EQ(dialog.cbPaper->currentText(), QStringLiteral("A5"));
        EXPECT_TRUE(dialog.rbLandscape->isChecked());
        dialog.reject();
    });
    ClickButton(Form1.btnPrinterSetup);
}

}  // namespace
