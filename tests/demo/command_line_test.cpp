// SPDX-License-Identifier: MIT
// The program's command line, run as its own process without a display.
#include "DemoTestSupport.h"
#include "OutOfMemory.h"
#include "ProgramRun.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <new>

using namespace leaves;

namespace {

class CommandLineTest : public DemoTest {
protected:
    // No display: the program must choose the offscreen platform itself.
    TProgramRun Run(const QStringList& arguments) {
        return RunProgram(arguments, Folder.path(), HeadlessEnvironment());
    }
};

TEST_F(CommandLineTest, HelpAndVersionAnswerWithoutADisplay) {
    const TProgramRun help = Run({QStringLiteral("--help")});
    EXPECT_EQ(help.ExitCode, 0) << help.Err.toStdString();
    EXPECT_TRUE(help.Out.contains(QStringLiteral("--export-pdf <file>"))) << help.Out.toStdString();
    EXPECT_TRUE(help.Out.contains(QStringLiteral("words.txt")));
    const TProgramRun version = Run({QStringLiteral("--version")});
    EXPECT_EQ(version.ExitCode, 0);
    EXPECT_EQ(version.Out.trimmed(), QStringLiteral("LeavesDemo 0.1.0"));
}

// Every error is one line of the program's own: its name, what is wrong and,
// where more arguments could mend it, the hint; with its exit status. Nothing
// is written where the program was asked to write.
TEST_F(CommandLineTest, ErrorsShareOneFormWithTheirExitStatus) {
    const QString missing = Folder.filePath(QStringLiteral("missing-folder/report.pdf"));
    // A dictionary larger than one allocation may be, where allocations can be capped.
    const QString huge = Folder.filePath(QStringLiteral("huge"));
    ASSERT_TRUE(QDir().mkpath(huge));
    QFile words(huge + QStringLiteral("/words.txt"));
    ASSERT_TRUE(words.open(QIODevice::WriteOnly) &&
                words.write(QByteArray(BeyondTheAllocationCap, 'w')) == BeyondTheAllocationCap);
    words.close();
    QProcessEnvironment outOfMemory = HeadlessEnvironment();
    outOfMemory.insert(QStringLiteral("ASAN_OPTIONS"), CappedAllocationOptions());
    QProcessEnvironment noFonts = HeadlessEnvironment();
    noFonts.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("minimal"));
    const struct {
        QStringList Arguments;
        const char* WhatIsWrong;  // none: the message names the file
        int ExitCode;             // 2: bad arguments; 1: a run that failed
        bool Hint = true;         // the line ends with "; see --help"
        const QProcessEnvironment* Environment = nullptr;
        QString Folder = {};
    } cases[] = {
        {{QStringLiteral("--bogus")}, "Unknown option 'bogus'", 2},
        {{QStringLiteral("report.pdf")}, "unexpected argument 'report.pdf'", 2},
        {{QStringLiteral("--export-pdf")}, "Missing value after '--export-pdf'", 2},
        {{QStringLiteral("--export-pdf"), QString()}, "--export-pdf needs a file name", 2},
        {{}, "no display is available (set DISPLAY), or write the report with --export-pdf FILE", 1},
        {{QStringLiteral("--export-pdf"), missing}, nullptr, 1},
        {{QStringLiteral("--export-pdf"), QStringLiteral("report.pdf")}, "out of memory", 1, false, &outOfMemory, huge},
        {{QStringLiteral("--export-pdf"), QStringLiteral("report.pdf")},
         "No fonts are available on this display platform",
         1,
         true,
         &noFonts},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Arguments.join(u' ').toStdString());
        if (c.Environment == &outOfMemory && !AllocationsCanBeCapped()) continue;
        const TProgramRun run = RunProgram(c.Arguments, c.Folder.isEmpty() ? Folder.path() : c.Folder,
                                           c.Environment ? *c.Environment : HeadlessEnvironment());
        EXPECT_FALSE(run.Crashed);
        EXPECT_EQ(run.ExitCode, c.ExitCode);
        EXPECT_TRUE(run.Out.isEmpty()) << run.Out.toStdString();
        // One line of the program's own (Qt may warn about the session too):
        // the program's name, what is wrong, and the hint.
        const QStringList lines =
            run.Err.split(u'\n', Qt::SkipEmptyParts).filter(QRegularExpression(QStringLiteral("^LeavesDemo: ")));
        ASSERT_EQ(lines.size(), 1) << run.Err.toStdString();
        EXPECT_EQ(lines[0].endsWith(QStringLiteral("; see --help")), c.Hint) << lines[0].toStdString();
        EXPECT_FALSE(lines[0].contains(QStringLiteral(".;")));
        const QString what = c.WhatIsWrong ? QString::fromUtf8(c.WhatIsWrong) : missing;
        EXPECT_TRUE(lines[0].contains(what)) << lines[0].toStdString();
    }
    EXPECT_EQ(QDir(huge).entryList(QDir::Files), QStringList{QStringLiteral("words.txt")});
    EXPECT_FALSE(QFile::exists(Folder.filePath(QStringLiteral("report.pdf"))));
}

// Out of memory inside an event handler: the application object ends the
// program with the same line, rather than showing a box it has no memory for.
TEST(DemoApplicationDeathTest, OutOfMemoryInAnEventHandlerEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            QObject receiver;
            QMetaObject::invokeMethod(
                &receiver, [] { throw std::bad_alloc(); }, Qt::QueuedConnection);
            QCoreApplication::processEvents();
        },
        ::testing::ExitedWithCode(1), "LeavesDemo: out of memory\n$");
}

}  // namespace
