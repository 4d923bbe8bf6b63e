// SPDX-License-Identifier: MIT
// Printing a document end to end through a private CUPS scheduler: what
// reaches the queue for a page range and for the print dialog's choices, and
// that a job failing on its way leaves nothing in the queue or on disk.
#include "CupsScheduler.h"
#include "FailingPrinter.h"
#include "FileSizeLimit.h"
#include "PdfTools.h"
#include <leaves/Leaves.h>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QWidget>

using namespace leaves;

namespace {

using TestQueue::QueueName;

const QStringList kPageTexts = {"Page one: alpha", "Page two: bravo", "Page three: charlie"};

class CupsPrinting : public CupsScheduler {
protected:
    void SetUp() override {
        CupsScheduler::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        if (!PdfToolsInstalled()) GTEST_SKIP() << "poppler-utils is not installed (tools/setup installs it)";
        // Print files are made here, so that one left behind shows.
        FTempDir = FDir->filePath("tmp");
        ASSERT_TRUE(QDir().mkpath(FTempDir));
        FTemp.emplace("TMPDIR", FTempDir);

        FWindow = std::make_unique<QWidget>();
        FLeaves = new TLeaves(FWindow.get());
        FLeaves->BeginDoc();
        for (const QString& text : kPageTexts) {
            if (text != kPageTexts.first()) FLeaves->NewPage();
            FLeaves->WriteText(text);
        }
        FLeaves->EndDoc();
        ASSERT_EQ(FLeaves->PageCount(), 3);
    }

    void TearDown() override {
        FWindow.reset();
        FTemp.reset();
        CupsScheduler::TearDown();
    }

    // The document of a job as a file the PDF tools can read.
    QString SpooledFile(int job) {
        const QString path = FDir->filePath(QStringLiteral("job-%1.pdf").arg(job));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(Spooled(job)) > 0);
        return path;
    }

    QString JobTitle() const { return QCoreApplication::applicationName() + " document"; }

    QString FTempDir;
    std::optional<TEnvOverride> FTemp;
    std::unique_ptr<QWidget> FWindow;
    TLeaves* FLeaves = nullptr;  // owned by FWindow
};

TEST_F(CupsPrinting, PageRangeArrivesAsOneJob) {
    FLeaves->Print(2, 3);
    ASSERT_EQ(CompletedJobs(1).size(), 1) << SchedulerLog().toStdString();
    EXPECT_EQ(PageLog(), QStringList{"1|" + JobTitle() + "|A4|1|one-sided|separate-documents-collated-copies|50"});
    const QString pdf = SpooledFile(1);
    EXPECT_EQ(PdfInfo(pdf, "Pages"), "2");
    EXPECT_TRUE(PdfInfo(pdf, "Page size").endsWith("(A4)")) << PdfInfo(pdf, "Page size").toStdString();
    EXPECT_EQ(PdfInfo(pdf, "Title"), JobTitle());
    EXPECT_EQ(PdfPageTexts(pdf), kPageTexts.mid(1));
    EXPECT_TRUE(QDir(FTempDir).isEmpty());
}

TEST_F(CupsPrinting, PaperNameOfTheQueue) {
    EXPECT_EQ(GetPaperName(), "A4 (210 x 297mm)");
    Printer().SetOrientation(TPrinterOrientation::poLandscape);
    EXPECT_EQ(GetPaperName(), "A4 (297 x 210mm)");
    Printer().SetPaper(QPageSize(QPageSize::Letter));
    EXPECT_EQ(GetPaperName(), "Letter (11 x 8½\")");
}

// Copies, collation, duplex and paper as chosen in Qt's print dialog; the pages
// laid out for A4 fill the Letter sheet.
TEST_F(CupsPrinting, PrintDialogChoicesGoWithTheJob) {
    QPrinter dialog(QPrinterInfo::printerInfo(QueueName), QPrinter::HighResolution);
    dialog.setCopyCount(2);
    dialog.setCollateCopies(false);
    dialog.setDuplex(QPrinter::DuplexLongSide);
    dialog.setPageSize(QPageSize(QPageSize::Letter));
    ApplyPrintDialogSettings(dialog);
    FLeaves->Print(1, 1);
    ASSERT_EQ(CompletedJobs(1).size(), 1) << SchedulerLog().toStdString();
    EXPECT_EQ(PageLog(),
              QStringList{"1|" + JobTitle() + "|Letter|2|two-sided-long-edge|separate-documents-uncollated-copies|50"});
    const QString pdf = SpooledFile(1);
    EXPECT_EQ(PdfInfo(pdf, "Pages"), "1");
    EXPECT_TRUE(PdfInfo(pdf, "Page size").startsWith("612 x 792")) << PdfInfo(pdf, "Page size").toStdString();
    EXPECT_EQ(PdfPageTexts(pdf), kPageTexts.mid(0, 1));
}

// A printer instance (lpoptions) prints on its queue. (Its saved options are
// read from the home folder libcups saw first in this process, so they are not
// checked here.)
TEST_F(CupsPrinting, InstancePrintsOnItsQueue) {
    const QString instance = QString(QueueName) + "/urgent";
    const TRun saved = Run("lpoptions", {"-h", FSocket, "-p", instance, "-o", "job-priority=90"});
    if (!saved.Ok) GTEST_SKIP() << "lpoptions cannot save an instance: " << saved.Output.toStdString();
    Printer().SelectPrinter(instance);
    FLeaves->Print(1, 1);
    ASSERT_EQ(CompletedJobs(1).size(), 1) << SchedulerLog().toStdString();
    EXPECT_TRUE(PageLog().value(0).startsWith("1|" + JobTitle() + "|A4|")) << PageLog().value(0).toStdString();
}

// The error passes to the caller; no job is queued (lpstat, the spool folder,
// and the next job's number) and no print file is left behind.
TEST_F(CupsPrinting, ErrorWhileDrawingLeavesNothingInTheQueue) {
    SetPrinter(std::make_unique<TFailingPrinter>(CreateCupsPrinter(), 3));
    try {
        FLeaves->Print(1, 0);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Page image failure");
    }
    EXPECT_FALSE(Printer().Printing());
    const TRun jobs = Run(FLpstat, {"-h", FSocket, "-W", "all", "-o", QueueName});
    EXPECT_TRUE(jobs.Ok) << jobs.Output.toStdString();
    EXPECT_EQ(jobs.Output.trimmed(), "");
    EXPECT_EQ(QDir(FDir->filePath("spool")).entryList({"d*"}, QDir::Files), QStringList());
    EXPECT_TRUE(QDir(FTempDir).isEmpty()) << QDir(FTempDir).entryList().join(' ').toStdString();

    FLeaves->Print(1, 2);  // two pages: the failing third is not reached
    ASSERT_EQ(CompletedJobs(1).size(), 1) << SchedulerLog().toStdString();
    EXPECT_TRUE(PageLog().value(0).startsWith("1|")) << "the failed job took no job number";
    EXPECT_EQ(PdfPageTexts(SpooledFile(1)), kPageTexts.mid(0, 2));
    EXPECT_TRUE(QDir(FTempDir).isEmpty());
}

// A queue that refuses the job: the scheduler's reason reaches the caller and
// the print file is removed all the same.
TEST_F(CupsPrinting, RefusedJobIsAnErrorAndLeavesNoFile) {
    const QString reject = QFileInfo(FLpadmin).dir().filePath("cupsreject");
    if (!QFileInfo(reject).isExecutable()) GTEST_SKIP() << "cupsreject is not installed";
    const TRun refused = Run(reject, {"-h", FSocket, QueueName});
    ASSERT_TRUE(refused.Ok) << refused.Output.toStdString();
    try {
        FLeaves->Print(1, 0);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Cannot print on %1: ").arg(QueueName)))
            << e.Message().toStdString();
        EXPECT_GT(e.Message().size(), QStringLiteral("Cannot print on %1: ").arg(QueueName).size());
    }
    EXPECT_FALSE(Printer().Printing());
    EXPECT_TRUE(QDir(FTempDir).isEmpty());
}

// A queue deleted after the document was laid out for it: the scheduler's
// word that it does not exist, not the reason of a failed file.
TEST_F(CupsPrinting, DeletedQueueIsNamedAsMissing) {
    const TRun removed = Run(FLpadmin, {"-h", FSocket, "-x", QueueName});
    ASSERT_TRUE(removed.Ok) << removed.Output.toStdString();
    try {
        FLeaves->Print(1, 0);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Cannot print on %1: The printer or class does not exist.").arg(QueueName));
    }
    EXPECT_FALSE(Printer().Printing());
    EXPECT_TRUE(QDir(FTempDir).isEmpty());
}

// A scheduler that has gone away (killed after the document was laid out):
// said so, not taken for a missing queue or a file that is not there; and the
// print file is removed all the same.
TEST_F(CupsPrinting, SchedulerThatHasGoneAwayIsNamed) {
    FCupsd.kill();
    ASSERT_TRUE(FCupsd.waitForFinished(5000));
    try {
        FLeaves->Print(1, 0);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cannot print on %1: the print service does not answer").arg(QueueName));
    }
    EXPECT_FALSE(Printer().Printing());
    EXPECT_TRUE(QDir(FTempDir).isEmpty());
}

// A stopped (disabled) queue still accepts jobs: the job waits in it until the
// queue is started again.
TEST_F(CupsPrinting, StoppedQueueKeepsTheJob) {
    const QString disable = QFileInfo(FLpadmin).dir().filePath("cupsdisable");
    if (!QFileInfo(disable).isExecutable()) GTEST_SKIP() << "cupsdisable is not installed";
    const TRun stopped = Run(disable, {"-h", FSocket, QueueName});
    ASSERT_TRUE(stopped.Ok) << stopped.Output.toStdString();
    FLeaves->Print(1, 0);
    const TRun jobs = Run(FLpstat, {"-h", FSocket, "-W", "not-completed", "-o", QueueName});
    EXPECT_EQ(jobs.Output.split('\n', Qt::SkipEmptyParts).size(), 1) << jobs.Output.toStdString();
    EXPECT_TRUE(QDir(FTempDir).isEmpty());
}

// A spool disk that takes no more: the message names the print file and the
// system's reason, and nothing is queued or left behind.
TEST_F(CupsPrinting, FullSpoolDiskNamesTheFileAndTheReason) {
    const QRegularExpression expected("^Cannot write the print file " + QRegularExpression::escape(FTempDir) +
                                      "/leaves-print-\\w{6}\\.pdf: File too large$");
    for (const rlim_t room : {rlim_t{0}, rlim_t{1024}}) {  // full from the start, or after the first bytes
        SCOPED_TRACE(room);
        QString message;
        {
            const TFileSizeLimit limit(room);
            try {
                FLeaves->Print(1, 0);
            } catch (const Exception& e) {
                message = e.Message();
            }
        }
        EXPECT_TRUE(expected.match(message).hasMatch()) << message.toStdString();
        EXPECT_FALSE(Printer().Printing());
        EXPECT_TRUE(QDir(FTempDir).isEmpty());
    }
    const TRun jobs = Run(FLpstat, {"-h", FSocket, "-W", "all", "-o", QueueName});
    EXPECT_EQ(jobs.Output.trimmed(), "");
}

}  // namespace
