// SPDX-License-Identifier: MIT
// The program's command line, run as its own process without a display.
#include "DemoTestSupport.h"
#include "ProgramRun.h"
#include <QRegularExpression>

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

TEST_F(CommandLineTest, ErrorsShareOneFormWithTheirExitStatus) {
    const QString missing = Folder.filePath(QStringLiteral("missing-folder/report.pdf"));
    const struct {
        QStringList Arguments;
        const char* WhatIsWrong;  // none: the message names the file
        int ExitCode;             // 2: bad arguments; 1: a run that failed
    } cases[] = {
        {{QStringLiteral("--bogus")}, "Unknown option 'bogus'", 2},
        {{QStringLiteral("report.pdf")}, "unexpected argument 'report.pdf'", 2},
        {{QStringLiteral("--export-pdf")}, "Missing value after '--export-pdf'", 2},
        {{QStringLiteral("--export-pdf"), QString()}, "--export-pdf needs a file name", 2},
        {{}, "no display is available (set DISPLAY), or write the report with --export-pdf FILE", 1},
        {{QStringLiteral("--export-pdf"), missing}, nullptr, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Arguments.join(u' ').toStdString());
        const TProgramRun run = Run(c.Arguments);
        EXPECT_FALSE(run.Crashed);
        EXPECT_EQ(run.ExitCode, c.ExitCode);
        EXPECT_TRUE(run.Out.isEmpty()) << run.Out.toStdString();
        // One line of the program's own (Qt may warn about the session too):
        // the program's name, what is wrong, and the hint.
        const QStringList lines =
            run.Err.split(u'\n', Qt::SkipEmptyParts).filter(QRegularExpression(QStringLiteral("^LeavesDemo: ")));
        ASSERT_EQ(lines.size(), 1) << run.Err.toStdString();
        EXPECT_TRUE(lines[0].endsWith(QStringLiteral("; see --help"))) << lines[0].toStdString();
        EXPECT_FALSE(lines[0].contains(QStringLiteral(".;")));
        const QString what = c.WhatIsWrong ? QString::fromUtf8(c.WhatIsWrong) : missing;
        EXPECT_TRUE(lines[0].contains(what)) << lines[0].toStdString();
    }
}

}  // namespace
