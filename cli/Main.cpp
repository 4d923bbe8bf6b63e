// The `leaves` command: renders, prints, previews and checks report programs.
#include "CommandLine.h"
#include "RunCommand.h"
#include <QApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    const leaves::TParsedCommandLine parsed = leaves::ParseCommandLine(arguments);
    if (!parsed.Error.isEmpty()) {
        std::fprintf(stderr, "leaves: %s\nTry 'leaves --help'.\n", qPrintable(parsed.Error));
        return 2;
    }
    if (!parsed.Line) {
        std::fputs(qPrintable(parsed.Text), stdout);
        return 0;
    }
    // Only the preview needs a window system; every other command runs headless.
    if (parsed.Line->Command != leaves::TCommand::Preview && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("leaves"));
    return leaves::RunCommand(*parsed.Line);
}
