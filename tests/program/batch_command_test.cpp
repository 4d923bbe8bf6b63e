// SPDX-License-Identifier: MIT
// Many report programs in one `leaves` run (--output-dir, --jobs): each
// report written as a single run writes it, failures named without stopping
// the rest, and the arguments a batch refuses.
#include "BatchJobs.h"
#include "CommandLine.h"
#include "OutOfMemory.h"
#include "ProgramTestSupport.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace leaves;

namespace {

const QByteArray TwoPages = ProgramText(
    R"({"call": "WriteText", "text": "Page one"}, {"call": "NewPage"}, {"call": "WriteText", "text": "Page two"})");
const QByteArray OnePage = ProgramText(R"({"call": "WriteText", "text": "Only page"})");
const QByteArray UnknownCall = ProgramText(R"({"call": "Frobnicate"})");

class BatchCommand : public ::testing::Test {
protected:
    void Write(const QString& name, const QByteArray& text) {
        ASSERT_TRUE(QDir(Folder.path()).mkpath(QFileInfo(name).path()));
        QFile file(Folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    }
    QByteArray Read(const QString& name) {
        QFile file(Folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    TCommandRun Run(const QStringList& arguments, const QStringList& launcher = {}) {
        return RunLeaves(arguments, Folder.path(), {}, launcher);
    }
    // Files and folders, hidden ones too (a staged output left behind).
    QStringList Entries(const QString& folder) {
        return QDir(Folder.filePath(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir Folder;
};

// The reports that can be written are, byte for byte as single runs write
// them; the failed one is absent, named with a single run's message, and
// listed at the end with exit status 1.
TEST_F(BatchCommand, AFailedReportIsNamedAndTheOthersAreWritten) {
    Write("two.json", TwoPages);
    Write("bad.json", UnknownCall);
    Write("one.json", OnePage);
    const TCommandRun single = Run({"pdf", "bad.json", "-o", "bad.pdf"});
    ASSERT_EQ(single.Exit, 2);
    const QString message = single.Err.trimmed().mid(QStringLiteral("leaves: ").size());
    const TCommandRun run = Run({"pdf", "two.json", "bad.json", "one.json", "--output-dir", "out", "--jobs", "2"});
    EXPECT_EQ(run.Exit, 1);
    EXPECT_EQ(Entries("out"), (QStringList{"one.pdf", "two.pdf"}));
    const QStringList lines = run.Err.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines, (QStringList{"leaves: bad.json: " + message, "leaves: 1 of 3 reports failed:", "  bad.json"}))
        << run.Err.toStdString();
    for (const QString name : {"two", "one"}) {
        ASSERT_EQ(Run({"pdf", name + ".json", "-q"}).Exit, 0);
        EXPECT_EQ(Read("out/" + name + ".pdf"), Read(name + ".pdf")) << name.toStdString();
    }
}

// One worker renders every report after the others, several share them out
// in another order: the files are the same, and the same as single runs give.
TEST_F(BatchCommand, TheFilesDoNotDependOnTheWorkers) {
    Write("two.json", TwoPages);
    Write("one é.json", OnePage);  // a name beyond ASCII, with a space
    const QString examples = ExamplesFolder();
    const QStringList programs = {examples + "/invoice.json", Folder.filePath("two.json"),
                                  examples + "/sample-report.json", Folder.filePath("one é.json"),
                                  examples + "/ledger.json"};
    const QStringList outputs = {"invoice.pdf", "ledger.pdf", "one é.pdf", "sample-report.pdf", "two.pdf"};
    for (const QString jobs : {"1", "3"}) {
        const TCommandRun run =
            Run(QStringList{"pdf"} + programs + QStringList{"--output-dir", "jobs" + jobs, "--jobs", jobs});
        EXPECT_EQ(run.Exit, 0) << run.Err.toStdString();
        EXPECT_EQ(run.Err.trimmed(), "leaves: wrote 5 reports to jobs" + jobs);
        EXPECT_EQ(Entries("jobs" + jobs), outputs);
    }
    for (const QString& program : programs) {
        const QString name = QFileInfo(program).completeBaseName() + ".pdf";
        ASSERT_EQ(Run({"pdf", program, "-o", "single-" + name, "-q"}).Exit, 0);
        EXPECT_EQ(Read("jobs1/" + name), Read("single-" + name)) << name.toStdString();
        EXPECT_EQ(Read("jobs3/" + name), Read("single-" + name)) << name.toStdString();
    }
}

// PNG: a folder of pages for each program, with the command's --dpi.
TEST_F(BatchCommand, PngPagesGoIntoAFolderForEachProgram) {
    Write("two.json", TwoPages);
    Write("one.json", OnePage);
    const TCommandRun run = Run({"png", "two.json", "one.json", "--output-dir", "out", "--dpi", "20", "-q"});
    ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Err, QString());
    EXPECT_EQ(Entries("out"), (QStringList{"one", "two"}));
    EXPECT_EQ(Entries("out/one"), QStringList{"page-1.png"});
    EXPECT_EQ(Entries("out/two"), (QStringList{"page-1.png", "page-2.png"}));
    ASSERT_EQ(Run({"png", "two.json", "-o", "single", "--dpi", "20", "-q"}).Exit, 0);
    EXPECT_EQ(Read("out/two/page-2.png"), Read("single/page-2.png"));
}

// A worker that dies amid a report (here out of memory) fails that report
// alone: another worker takes over the rest of the queue.
TEST_F(BatchCommand, AWorkerThatDiesFailsItsReportOnly) {
    if (!AllocationsCanBeCapped()) GTEST_SKIP() << "allocations can be capped only under AddressSanitizer";
    Write("huge.json",
          ProgramText(R"({"call": "WriteText", "text": ")" + QString(BeyondTheAllocationCap, u'x') + R"("})"));
    Write("one.json", OnePage);
    Write("two.json", TwoPages);
    const TCommandRun run = Run({"pdf", "huge.json", "one.json", "two.json", "--output-dir", "out", "--jobs", "1"},
                                {"env", "ASAN_OPTIONS=" + CappedAllocationOptions()});
    EXPECT_EQ(run.Exit, 1);
    EXPECT_EQ(Entries("out"), (QStringList{"one.pdf", "two.pdf"}));
    EXPECT_TRUE(run.Err.contains("leaves: out of memory\n")) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains("leaves: huge.json: the worker process ended (exit status 1)\n"))
        << run.Err.toStdString();
    EXPECT_TRUE(run.Err.endsWith("leaves: 1 of 3 reports failed:\n  huge.json\n")) << run.Err.toStdString();
}

// A batch ended by SIGTERM takes its workers with it: the page files staged
// for the report in work go with them, as a single run's would.
TEST_F(BatchCommand, EndingTheBatchEndsItsWorkersAndLeavesNoPages) {
    QStringList pages;
    for (int i = 0; i < 40; ++i)
        pages << QStringLiteral(R"({"call": "WriteText", "text": "Page %1"}, {"call": "NewPage"})").arg(i);
    Write("many.json", ProgramText(pages.join(", ") + R"(, {"call": "NewLine"})"));
    const QString folder = Folder.filePath("out/many");
    QProcess leaves;
    leaves.setWorkingDirectory(Folder.path());
    leaves.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    leaves.start(LEAVES_COMMAND, {"png", "many.json", "--output-dir", "out", "--dpi", "300", "-q"});
    ASSERT_TRUE(leaves.waitForStarted());
    const auto staged = [&] {
        for (const QString& name : QDir(folder).entryList({".leaves-*"}, QDir::Dirs | QDir::Hidden))
            if (!QDir(folder + "/" + name).entryList(QDir::Files).isEmpty()) return true;
        return false;
    };
    QElapsedTimer clock;
    clock.start();
    while (!staged() && leaves.state() == QProcess::Running && !clock.hasExpired(60000)) QThread::msleep(5);
    ASSERT_TRUE(staged()) << "no page was staged";
    ASSERT_EQ(::kill(static_cast<pid_t>(leaves.processId()), SIGTERM), 0);  // the batch alone
    ASSERT_TRUE(leaves.waitForFinished(60000));
    EXPECT_EQ(leaves.exitStatus(), QProcess::CrashExit);
    // The worker ends on its own signal, just after.
    clock.restart();
    while (!Entries("out/many").isEmpty() && !clock.hasExpired(60000)) QThread::msleep(5);
    EXPECT_EQ(Entries("out/many"), QStringList());
}

// Refused before any report starts: nothing is written.
TEST_F(BatchCommand, RefusedBeforeAnyReport) {
    const bool root = ::geteuid() == 0;
    if (root && QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        GTEST_SKIP() << "setpriv (util-linux) is needed to run the command as another user";
    Write("one.json", OnePage);
    Write("other/one.json", TwoPages);
    Write("file", "not a folder");
    ASSERT_TRUE(QDir(Folder.path()).mkdir("shut"));
    for (const auto& [name, mode] : {std::pair{".", 0777}, {"shut", 0555}})
        ASSERT_EQ(::chmod(QFile::encodeName(Folder.filePath(name)).constData(), static_cast<mode_t>(mode)), 0);
    // As nobody when the tests run as root, who may write anywhere.
    const QStringList asUser =
        root ? QStringList{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"} : QStringList{};
    const struct {
        QStringList Arguments;
        int Exit;
        const char* Error;
    } cases[] = {
        {{"pdf", "one.json", "other/one.json", "--output-dir", "out"},
         2,
         "one.json and other/one.json would both write out/one.pdf; rename one"},
        {{"png", "one.json", "other/one.json", "--output-dir", "out"},
         2,
         "one.json and other/one.json would both write out/one; rename one"},
        {{"pdf", "one.json", "--output-dir", "shut"}, 1, "Cannot write shut: Permission denied"},
        {{"pdf", "one.json", "--output-dir", "shut/deeper"}, 1, "Cannot write shut/deeper: the folder cannot be made."},
        {{"pdf", "one.json", "--output-dir", "file"}, 1, "Cannot write file: the folder cannot be made."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        const TCommandRun run = Run(c.Arguments, asUser);
        EXPECT_EQ(run.Exit, c.Exit);
        EXPECT_EQ(run.Err.trimmed().toStdString(), std::string("leaves: ") + c.Error);
    }
    EXPECT_EQ(Entries("shut"), QStringList());
    EXPECT_FALSE(QFileInfo::exists(Folder.filePath("out")));
}

// The arguments of a batch, and of a single run beside them.
TEST(BatchCommandLine, ArgumentsAndTheirErrors) {
    const struct {
        QStringList Arguments;
        const char* Error;  // none: accepted
    } cases[] = {
        {{"pdf", "a.json", "b.json"}, "unexpected argument \"b.json\""},
        {{"pdf", "a.json", "--jobs", "2"}, "--jobs needs --output-dir"},
        {{"pdf", "a.json", "--output-dir", "out", "--jobs", "0"}, "--jobs must be a whole number from 1 to 1024"},
        {{"pdf", "a.json", "--output-dir", "out", "-o", "a.pdf"}, "--output and --output-dir exclude each other"},
        {{"pdf", "a.json", "-", "--output-dir", "out"}, "--output-dir takes program files, not standard input"},
        {{"pdf", "a.json", "--output-dir="}, "--output-dir needs a folder"},
        {{"print", "a.json", "--output-dir", "out"}, "--output-dir does not apply to \"print\""},
        {{"pdf", "a.json", "--batch-worke"}, "unknown option --batch-worke"},
        {{"png", "a.json", "b.json", "--output-dir", "out", "--jobs", "3"}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        const TParsedCommandLine parsed = ParseCommandLine(QStringList{"leaves"} + c.Arguments);
        EXPECT_EQ(parsed.Error.toStdString(), c.Error ? c.Error : "");
        if (!c.Error) {
            ASSERT_TRUE(parsed.Line);
            EXPECT_EQ(parsed.Line->Programs, (QStringList{"a.json", "b.json"}));
            EXPECT_EQ(parsed.Line->OutputDir, "out");
            EXPECT_EQ(parsed.Line->Jobs, 3);
        }
    }
}

// A job and a result cross the socket as one line each, whatever their texts
// hold; a line that is none is refused.
TEST(BatchJobs, LinesCarryAnyTextWhole) {
    const TBatchJob job{"a\nb é.json", "out/a\nb é.pdf", {{"customer", "42"}, {"note", "say \"hi\"\n"}}};
    const QByteArray jobLine = JobLine(job);
    ASSERT_EQ(jobLine.count('\n'), 1);
    ASSERT_TRUE(jobLine.endsWith('\n'));
    const auto read = ReadJobLine(jobLine.chopped(1));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Program, job.Program);
    EXPECT_EQ(read->Output, job.Output);
    EXPECT_EQ(read->Parameters, job.Parameters);
    const TBatchResult result{2, {"a.json:1:2: call 1 (X): unknown call", "second\nline"}};
    const QByteArray resultLine = ResultLine(result);
    ASSERT_EQ(resultLine.count('\n'), 1);
    const auto back = ReadResultLine(resultLine.chopped(1));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Status, 2);
    EXPECT_EQ(back->Messages, result.Messages);
    for (const QByteArray& bad : {QByteArray("not json"), QByteArray("[1]"), QByteArray(R"({"output": "x.pdf"})")})
        EXPECT_FALSE(ReadJobLine(bad)) << bad.constData();
    EXPECT_FALSE(ReadResultLine(R"({"messages": []})"));
}

}  // namespace
