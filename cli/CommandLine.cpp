// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include "PaperNames.h"
#include <map>

namespace leaves {

namespace {

const std::map<QString, TCommand> Commands = {
    {QStringLiteral("pdf"), TCommand::Pdf},     {QStringLiteral("png"), TCommand::Png},
    {QStringLiteral("print"), TCommand::Print}, {QStringLiteral("preview"), TCommand::Preview},
    {QStringLiteral("words"), TCommand::Words},
};

// The options each command takes besides the common ones.
QStringList CommandOptions(TCommand command) {
    switch (command) {
        case TCommand::Pdf: return {QStringLiteral("--output")};
        case TCommand::Png: return {QStringLiteral("--output"), QStringLiteral("--dpi")};
        case TCommand::Print:
            return {QStringLiteral("--printer"), QStringLiteral("--copies"), QStringLiteral("--duplex")};
        case TCommand::Preview: return {};
        case TCommand::Words: return {QStringLiteral("--dictionary")};
    }
    return {};
}

std::optional<int> WholeNumber(const QString& text, int min, int max) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < min || value > max) return std::nullopt;
    return value;
}

}  // namespace

QString HelpText() {
    return QStringLiteral(
        "Usage: leaves COMMAND REPORT.json [OPTIONS]\n"
        "Lays out a report program (a JSON file of calls on the report engine) and\n"
        "writes, prints, previews or checks its pages. REPORT.json may be '-' for\n"
        "standard input.\n"
        "\n"
        "Commands:\n"
        "  pdf      write the pages to one PDF file        (-o FILE, default REPORT.pdf)\n"
        "  png      write one PNG file a page into a folder (-o DIR, default .; --dpi N)\n"
        "  print    print the pages as one job             (--printer QUEUE, --copies N, --duplex)\n"
        "  preview  show the pages in a window with paging and zoom\n"
        "  words    list the words a dictionary lacks, with their pages (--dictionary FILE)\n"
        "\n"
        "Options:\n"
        "  -o, --output PATH     the PDF file or PNG folder; '-' for standard output\n"
        "                        (png: one page only)\n"
        "      --pages LIST      pages to use: numbers and ranges, e.g. 2-5,9 or 7-\n"
        "      --paper NAME      paper for the report instead of the program's own:\n"
        "                        A3, A4, A5, A6, B4, B5, Letter, Legal, Executive, Tabloid\n"
        "      --landscape       lay the pages out in landscape\n"
        "      --dpi N           pixels per inch of the PNG files (default 96)\n"
        "      --printer QUEUE   the print queue (default: the system's default)\n"
        "      --copies N        copies to print (default 1)\n"
        "      --duplex          print on both sides of the sheet (long edge)\n"
        "      --dictionary FILE the word list, one word a line\n"
        "  -q, --quiet           no summary and no progress on standard error\n"
        "  -h, --help            show this help and leave\n"
        "      --version         show the version and leave\n"
        "\n"
        "Exit status: 0 done, 1 the run failed (output, printer), 2 bad arguments or a\n"
        "bad report program (the message gives FILE:LINE:COLUMN and the call).\n"
        "An output file appears complete or not at all.\n");
}

TParsedCommandLine ParseCommandLine(const QStringList& arguments) {
    TParsedCommandLine parsed;
    const auto fail = [&](const QString& message) {
        parsed.Error = message;
        return parsed;
    };
    TCommandLine line;
    std::optional<TCommand> command;
    QStringList positional;
    QStringList given;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString arg = arguments[i];
        if (arg == QStringLiteral("-h") || arg == QStringLiteral("--help") || arg == QStringLiteral("help")) {
            parsed.Text = HelpText();
            return parsed;
        }
        if (arg == QStringLiteral("--version")) {
            parsed.Text = QStringLiteral("leaves " LEAVES_VERSION "\n");
            return parsed;
        }
        if (arg == QStringLiteral("-") || !arg.startsWith(u'-')) {
            positional.append(arg);
            continue;
        }
        QString value;
        bool hasValue = false;
        if (arg.startsWith(QStringLiteral("--")) && arg.contains(u'=')) {
            value = arg.mid(arg.indexOf(u'=') + 1);
            arg = arg.left(arg.indexOf(u'='));
            hasValue = true;
        }
        if (arg == QStringLiteral("-o")) arg = QStringLiteral("--output");
        if (arg == QStringLiteral("-q")) arg = QStringLiteral("--quiet");
        const QStringList flags = {QStringLiteral("--landscape"), QStringLiteral("--quiet"),
                                   QStringLiteral("--duplex")};
        const QStringList valued = {QStringLiteral("--output"),    QStringLiteral("--pages"),
                                    QStringLiteral("--paper"),     QStringLiteral("--dpi"),
                                    QStringLiteral("--printer"),   QStringLiteral("--copies"),
                                    QStringLiteral("--dictionary")};
        if (flags.contains(arg)) {
            if (hasValue) return fail(QStringLiteral("%1 takes no value").arg(arg));
        } else if (valued.contains(arg)) {
            if (!hasValue) {
                if (i + 1 >= arguments.size()) return fail(QStringLiteral("%1 needs a value").arg(arg));
                value = arguments[++i];
            }
        } else {
            return fail(QStringLiteral("unknown option %1").arg(arguments[i]));
        }
        given.append(arg);
        if (arg == QStringLiteral("--landscape"))
            line.Landscape = true;
        else if (arg == QStringLiteral("--quiet"))
            line.Quiet = true;
        else if (arg == QStringLiteral("--duplex"))
            line.Duplex = true;
        else if (arg == QStringLiteral("--output"))
            line.Output = value;
        else if (arg == QStringLiteral("--printer"))
            line.PrinterName = value;
        else if (arg == QStringLiteral("--dictionary"))
            line.Dictionary = value;
        else if (arg == QStringLiteral("--pages")) {
            QString error;
            const auto spans = ParsePageSelection(value, error);
            if (!spans) return fail(error);
            line.Pages = *spans;
        } else if (arg == QStringLiteral("--paper")) {
            line.Paper = PaperByName(value);
            if (!line.Paper)
                return fail(QStringLiteral("--paper: unknown paper \"%1\"; known are %2")
                                .arg(value, PaperNames().join(QStringLiteral(", "))));
        } else if (arg == QStringLiteral("--dpi")) {
            const auto dpi = WholeNumber(value, 10, 2400);
            if (!dpi) return fail(QStringLiteral("--dpi must be a whole number from 10 to 2400"));
            line.Dpi = *dpi;
        } else if (arg == QStringLiteral("--copies")) {
            const auto copies = WholeNumber(value, 1, 999);
            if (!copies) return fail(QStringLiteral("--copies must be a whole number from 1 to 999"));
            line.Copies = *copies;
        }
    }
    if (positional.isEmpty()) return fail(QStringLiteral("no command given"));
    const auto found = Commands.find(positional[0]);
    if (found == Commands.end()) return fail(QStringLiteral("unknown command \"%1\"").arg(positional[0]));
    command = found->second;
    if (positional.size() < 2) return fail(QStringLiteral("no report program given"));
    if (positional.size() > 2) return fail(QStringLiteral("unexpected argument \"%1\"").arg(positional[2]));
    line.Command = *command;
    line.Program = positional[1];
    const QStringList common = {QStringLiteral("--pages"), QStringLiteral("--paper"), QStringLiteral("--landscape"),
                                QStringLiteral("--quiet")};
    const QStringList own = CommandOptions(line.Command);
    for (const QString& option : given)
        if (!common.contains(option) && !own.contains(option))
            return fail(QStringLiteral("%1 does not apply to \"%2\"").arg(option, positional[0]));
    if (line.Command == TCommand::Words && line.Dictionary.isEmpty())
        return fail(QStringLiteral("words needs --dictionary FILE"));
    parsed.Line = line;
    return parsed;
}

}  // namespace leaves
