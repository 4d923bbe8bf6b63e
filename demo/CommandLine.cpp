// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include "resources/InstalledWordLists.h"
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

namespace {
// Reads the arguments into TDemoOptions, reports errors on standard error and settles whether Qt
// runs offscreen. ChooseOffscreenWithoutDisplay has to come before the application object, which
// reads QT_QPA_PLATFORM as it is built; HasDisplay and ParseCommandLine come after it. Bad
// arguments end the program through FailOnArguments, so ParseCommandLine returns only when they
// are in order.
[[noreturn]] void FailOnArguments(const QString& whatIsWrong) {
    ReportError(whatIsWrong);
    std::exit(ExitBadArguments);
}
}  // namespace

void ChooseOffscreenWithoutDisplay() {
    // A platform already chosen wins. A variable that is set but empty counts as unset, here and
    // below.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

bool HasDisplay() { return QGuiApplication::platformName() != QStringLiteral("offscreen"); }

TDemoOptions ParseCommandLine(const QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate(
            "LeavesDemo",
            "Shows the TLeaves report component: builds a sample report, previews it with paging, zoom and\n"
            "printing, and lists the report's words that its dictionary does not hold.\n"
            "The dictionary is \"words.txt\" in the current folder, else the first of these that exists:\n%1")
            .arg(QStringLiteral("  ") + InstalledWordLists().join(QStringLiteral("\n  "))));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption exportPdf(
        QStringLiteral("export-pdf"),
        QCoreApplication::translate(
            "LeavesDemo",
            "Write the sample report to <file> as PDF and list its unknown words, without opening a "
            "window (works without a display)."),
        QStringLiteral("file"));
    parser.addOption(exportPdf);
    // Errors in this program's own form; once the arguments parse, process()
    // answers --help and --version.
    if (!parser.parse(app.arguments())) FailOnArguments(parser.errorText());
    // On a bad argument process() would print Qt's own message and exit with its own code, which
    // is why parse() goes first.
    parser.process(app);
    if (!parser.positionalArguments().isEmpty())
        FailOnArguments(QCoreApplication::translate("LeavesDemo", "unexpected argument '%1'")
                            .arg(parser.positionalArguments().constFirst()));
    TDemoOptions options;
    options.ExportPdf = parser.value(exportPdf);
    // value() is empty both when the option is absent and for "--export-pdf=". Without isSet the
    // second would pass for a request to open the window.
    if (parser.isSet(exportPdf) && options.ExportPdf.isEmpty())
        FailOnArguments(QCoreApplication::translate("LeavesDemo", "--export-pdf needs a file name"));
    return options;
}

void ReportError(const QString& whatIsWrong) {
    QString what = whatIsWrong.trimmed();
    if (what.endsWith(u'.')) what.chop(1);  // the hint follows the message
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(QCoreApplication::translate("LeavesDemo", "%1; see --help").arg(what)));
}
