// The program's command line, run as its own process without a display.
#include "DemoTestSupport.h"
#include "ProgramRun.h"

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

TEST_F(CommandLineTest, BadArgumentsFailWithTheirMessage) {
    const struct {
        QStringList Arguments;
        const char* Message;
    } cases[] = {
        {{QStringLiteral("--bogus")}, "Unknown option 'bogus'"},
        {{QStringLiteral("report.pdf")}, "unexpected argument 'report.pdf'"},
        {{QStringLiteral("--export-pdf")}, "Missing value after '--export-pdf'"},
        {{QStringLiteral("--export-pdf"), QString()}, "--export-pdf needs a file name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Arguments.join(u' ').toStdString());
        const TProgramRun run = Run(c.Arguments);
        EXPECT_FALSE(run.Crashed);
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_TRUE(run.Err.contains(QString::fromUtf8(c.Message))) << run.Err.toStdString();
    }
}

TEST_F(CommandLineTest, WithoutADisplayTheWindowCannotOpen) {
    const TProgramRun run = Run({});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(run.Err.contains(QStringLiteral("no display is available"))) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains(QStringLiteral("--export-pdf")));
}

}  // namespace
