#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

void ChooseOffscreenWithoutDisplay() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

bool HasDisplay() { return QGuiApplication::platformName() != QStringLiteral("offscreen"); }

TDemoOptions ParseCommandLine(const QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Shows the TLeaves report component: builds a sample report, previews it with paging, zoom and\n"
        "printing, and lists the report's words that the dictionary \"words.txt\" does not hold.\n"
        "The dictionary is read from the current folder, else from the copy beside the program or in\n"
        "../share/leaves/ from the program's folder, where the program's installation puts it."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption exportPdf(
        QStringLiteral("export-pdf"),
        QStringLiteral("Write the sample report to <file> as PDF and list its unknown words, without opening a "
                       "window (works without a display)."),
        QStringLiteral("file"));
    parser.addOption(exportPdf);
    parser.process(app);
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "%s: unexpected argument '%s'; see --help\n", qPrintable(QCoreApplication::applicationName()),
                     qPrintable(parser.positionalArguments().constFirst()));
        std::exit(1);
    }
    TDemoOptions options;
    options.ExportPdf = parser.value(exportPdf);
    if (parser.isSet(exportPdf) && options.ExportPdf.isEmpty()) {
        std::fprintf(stderr, "%s: --export-pdf needs a file name\n", qPrintable(QCoreApplication::applicationName()));
        std::exit(1);
    }
    return options;
}
