// SPDX-License-Identifier: MIT
// --export-pdf: the sample report as a PDF, written without a display.
#include "DemoTestSupport.h"
#include "Glyphs.h"
#include "ProgramRun.h"
#include "ReportRun.h"
#include <leaves/Leaves.h>
#include <QFile>
#include <QProcess>

using namespace leaves;

namespace {

// Runs the real program with --export-pdf and checks what it leaves behind: its exit code, its
// printed word list and the file itself. Export starts the program in the test's folder, and Tool
// runs an outside reader over the result. The expected page count comes from the same report
// written into a component inside the test process, so the two paths check each other.
class ExportPdfTest : public DemoTest {
protected:
    TProgramRun Export(const QString& file) {
        return RunProgram({QStringLiteral("--export-pdf"), file}, Folder.path(), HeadlessEnvironment());
    }
    // A non-zero exit code is recorded as a failure but does not stop the test; the caller still
    // gets whatever was printed.
    static QString Tool(const QString& program, const QStringList& arguments) {
        QProcess tool;
        tool.start(program, arguments);
        tool.waitForFinished(60000);
        EXPECT_EQ(tool.exitCode(), 0) << program.toStdString() << ": " << tool.readAllStandardError().toStdString();
        return QString::fromUtf8(tool.readAllStandardOutput());
    }
    // The component's page count for the sample report on the screen's A4.
    int PagesOnScreenA4() {
        UsePrinter(TTestPrinterSetup{.Names = {}});
        WriteWords({});
        TReportRun run;
        QWidget window;
        // The window owns the component. It is declared after run, so both go before run does.
        auto* leaves = new TLeaves(&window);
        run.Write(*leaves, SamplePicture());
        return leaves->PageCount();
    }
};

TEST_F(ExportPdfTest, WritesEverySectionAndListsTheUnknownWords) {
    // No words.txt here: the copy beside the program serves.
    const QString pdf = Folder.filePath(QStringLiteral("report.pdf"));
    const TProgramRun run = Export(pdf);
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.startsWith(
        QStringLiteral("\nThe following words weren't found in the \"words.txt\" dictionary ...\n\n")))
        << run.Out.toStdString();
    // The line breaks on both sides pin a whole line of the list, not a part of a longer one.
    EXPECT_TRUE(run.Out.contains(QStringLiteral("\nsettabstops on page 1\n"))) << run.Out.toStdString();
    EXPECT_TRUE(run.Out.contains(pdf));

    // The final "-" sends the text to standard output, which is what Tool returns.
    const QString text = Tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const char* section :
         {"This is a quick TLeaves demo", "Report layout and print preview", "Click left mouse button to zoom in",
          "Tab Demo", "The asterisks show tabstops.", "Paper width = 210mm and height = 297mm", "Chapter One",
          "Now a columned report ...", "Credit for returned product", "(500.00)", "Total",
          "Printing an image, an arrow and some angled text ...", "Chapter Two", "The End!", "Page 1", "Page 2"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(section))) << section;
    EXPECT_FALSE(text.contains(QStringLiteral("Ignored as no 4th column defined")));

    // Counted only after the export, since PagesOnScreenA4 writes a word list of its own and the
    // export above relies on there being none.
    EXPECT_EQ(PdfPageCount(pdf), PagesOnScreenA4());
}

TEST_F(ExportPdfTest, TheSameReportGivesTheSameFileEveryTime) {
    // Three runs of the program, so three processes with their own hash
    // seeds and addresses.
    QByteArray files[3];
    for (QByteArray& bytes : files) {
        // The same path each time, so a difference between the files cannot come from their name.
        const QString pdf = Folder.filePath(QStringLiteral("again.pdf"));
        ASSERT_EQ(Export(pdf).ExitCode, 0);
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        bytes = file.readAll();
    }
    // Three empty files would be equal too.
    EXPECT_FALSE(files[0].isEmpty());
    EXPECT_TRUE(files[0] == files[1]);
    EXPECT_TRUE(files[0] == files[2]);
}

TEST_F(ExportPdfTest, UnwritableFileFailsWithItsMessage) {
    // The folder in this path is never made, so the file cannot be created.
    const QString pdf = Folder.filePath(QStringLiteral("missing-folder/report.pdf"));
    const TProgramRun run = Export(pdf);
    EXPECT_FALSE(run.Crashed);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(run.Err.contains(pdf)) << run.Err.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
}

}  // namespace
