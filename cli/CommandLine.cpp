// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include "PaperNames.h"
#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <map>
#include <vector>

namespace leaves {

namespace {

// Turns the argument list into a filled command line, a text to print or an error message. Qt's
// parser first separates options from positional arguments; the checks after it look the command
// up in this table, refuse options that do not belong to it, convert and range-check the values,
// and stop at the first fault. A misspelt command or option is compared by edit distance with the
// known words for a suggestion. A new command needs an entry here and its options in
// CommandOptions.
const std::map<QString, TCommand> Commands = {
    {QStringLiteral("pdf"), TCommand::Pdf},     {QStringLiteral("png"), TCommand::Png},
    {QStringLiteral("print"), TCommand::Print}, {QStringLiteral("preview"), TCommand::Preview},
    {QStringLiteral("words"), TCommand::Words},
};

// The options each command takes besides the common ones, by long name.
QStringList CommandOptions(TCommand command) {
    // The names must match the last name of the options in ParseCommandLine, which compares the
    // two as text. An option checked there but missing here is refused for that command. With no
    // default case, a compiler can warn about a TCommand left out.
    switch (command) {
        case TCommand::Pdf: return {QStringLiteral("output"), QStringLiteral("output-dir"), QStringLiteral("tagged")};
        case TCommand::Png: return {QStringLiteral("output"), QStringLiteral("dpi"), QStringLiteral("output-dir")};
        case TCommand::Print: return {QStringLiteral("printer"), QStringLiteral("copies"), QStringLiteral("duplex")};
        case TCommand::Preview: return {};
        case TCommand::Words: return {QStringLiteral("dictionary")};
    }
    return {};
}

// toInt clears ok for empty text, stray letters and numbers too large for an int, so these end
// like a value out of range. Both bounds are allowed: with 10 and 2400, "10" gives 10 and "9"
// gives nothing.
std::optional<int> WholeNumber(const QString& text, int min, int max) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < min || value > max) return std::nullopt;
    return value;
}

// Edits from A to B: insertions, deletions, replacements of one character
// and swaps of two neighbours ("pfd" is one edit from "pdf").
qsizetype EditDistance(QStringView a, QStringView b) {
    // The table has one row more than A has characters and one column more than B, laid out row by
    // row in a single vector. Cell (i, j) holds the edits from the first i characters of A to the
    // first j of B; row and column 0 stand for the empty prefix, so either text may be empty.
    const auto columns = static_cast<size_t>(b.size()) + 1;
    std::vector<qsizetype> d((static_cast<size_t>(a.size()) + 1) * columns);
    const auto at = [&](qsizetype i, qsizetype j) -> qsizetype& {
        return d[static_cast<size_t>(i) * columns + static_cast<size_t>(j)];
    };
    // Getting from i characters to none takes i deletions, and from none to j characters takes j
    // insertions.
    for (qsizetype i = 0; i <= a.size(); ++i) at(i, 0) = i;
    for (qsizetype j = 0; j <= b.size(); ++j) at(0, j) = j;
    for (qsizetype i = 1; i <= a.size(); ++i)
        for (qsizetype j = 1; j <= b.size(); ++j) {
            // The choices are to delete a[i - 1], to insert b[j - 1], or to keep or replace the
            // character. The loops go row by row, so the three cells read here are already final.
            at(i, j) =
                std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + (a[i - 1] == b[j - 1] ? 0 : 1)});
            // A swap continues from the cell before both characters. For "pfd" and "pdf" at (3, 3)
            // that is cell (1, 1), which holds 0, so the result is 1 where two replacements would
            // cost 2. The tests on i and j come first to keep the indexes from going below zero.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
        }
    return at(a.size(), b.size());
}

// The known word closest to Typed when it is one or two edits away (one for
// a word of up to four letters, none for a single letter); else empty.
QString Closest(const QString& typed, const QStringList& known) {
    const qsizetype allowed = typed.size() <= 1 ? 0 : typed.size() <= 4 ? 1 : 2;
    QString best;
    // Starting one above the allowance lets the single comparison in the loop also reject words
    // that are too far away.
    qsizetype bestDistance = allowed + 1;
    for (const QString& word : known) {
        const qsizetype distance = EditDistance(typed, word);
        // The comparison is strict, so the first of several equally close words stays. "pnf" is
        // one edit from both "pdf" and "png" and gives "pdf", which comes first in the command
        // table.
        if (distance < bestDistance) {
            best = word;
            bestDistance = distance;
        }
    }
    return best;
}

// How an option is written on the command line: -o, --output.
QString Spelled(const QString& name) { return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name; }

// The help on many programs in one run, after the rest.
QString BatchHelpText() {
    // The whole text is one source string for the translation lookup, so changing any line of it
    // also changes the key that a translation is found by.
    return QCoreApplication::translate(
        "LeavesCommand",
        "\n"
        "Many reports in one run (pdf, png):\n"
        "  leaves pdf A.json B.json ... --output-dir DIR [--jobs N]\n"
        "      --output-dir DIR  write each program's output into DIR: NAME.pdf, or the\n"
        "                        folder NAME for png, NAME being the program's file name\n"
        "                        without .json (two programs may not share a NAME)\n"
        "      --jobs N          worker processes (default: one a processor core)\n"
        "A report that fails is named with its message and the others go on; the exit\n"
        "status is then 1, with the list of the failed programs.\n");
}

QString SingleRunHelpText() {
    // The defaults named here are plain text: 96 for --dpi and 1 for --copies repeat the initial
    // values in TCommandLine and have to change with them.
    return QCoreApplication::translate(
        "LeavesCommand",
        "Usage: leaves COMMAND REPORT.json [OPTIONS]\n"
        "Lays out a report program (a JSON file of calls on the report engine) and\n"
        "writes, prints, previews or checks its pages. REPORT.json may be '-' for\n"
        "standard input.\n"
        "\n"
        "Commands:\n"
        "  pdf      write the pages to one PDF file        (-o FILE, default REPORT.pdf;\n"
        "           for a program on standard input, standard output unless it is a terminal;\n"
        "           --tagged)\n"
        "  png      write one PNG file a page into a folder (-o DIR, default .; --dpi N)\n"
        "  print    print the pages as one job             (--printer QUEUE, --copies N, --duplex)\n"
        "  preview  show the pages in a window with paging and zoom\n"
        "  words    list the words a dictionary lacks, with their pages\n"
        "           (--dictionary FILE, default: the word list installed with leaves)\n"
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
        "      --tagged          a tagged PDF: its paragraphs, headings, tables and\n"
        "                        pictures for assistive technology\n"
        "      --dictionary FILE the word list, one word a line\n"
        "      --param NAME=VALUE  a value for the program's parameter NAME (repeatable)\n"
        "  -q, --quiet           no summary and no progress on standard error\n"
        "  -h, --help            show this help and leave\n"
        "      --version         show the version and leave\n"
        "Options take their value as the next argument, joined (-oFILE) or after '='\n"
        "(--output=FILE); '--' ends the options.\n"
        "\n"
        "Exit status: 0 done, 1 the run failed (output, printer), 2 bad arguments or a\n"
        "bad report program (the message gives FILE:LINE:COLUMN and the call).\n"
        "An output file appears complete or not at all.\n");
}

}  // namespace

// The batch text begins with a line break, which puts a blank line between the two parts.
QString HelpText() { return SingleRunHelpText() + BatchHelpText(); }

// The order of the checks decides which message a command line with several faults gets. Line is
// set only at the very end, so an error never comes with a half-filled command.
TParsedCommandLine ParseCommandLine(const QStringList& arguments) {
    TParsedCommandLine parsed;
    // Returns a copy of parsed with the message in it, so that a check can report and leave in one
    // statement.
    const auto fail = [&](const QString& message) {
        parsed.Error = message;
        return parsed;
    };
    // A value name makes an option take a value; those without one are plain switches. The empty
    // description only fills the place before it, as the help is written by hand. Where there are
    // two names the long one goes last, because the check on a command's own options reads the
    // last name.
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")}, {}, QStringLiteral("PATH"));
    const QCommandLineOption pages(QStringLiteral("pages"), {}, QStringLiteral("LIST"));
    const QCommandLineOption paper(QStringLiteral("paper"), {}, QStringLiteral("NAME"));
    const QCommandLineOption landscape(QStringLiteral("landscape"));
    const QCommandLineOption dpi(QStringLiteral("dpi"), {}, QStringLiteral("N"));
    const QCommandLineOption printer(QStringLiteral("printer"), {}, QStringLiteral("QUEUE"));
    const QCommandLineOption copies(QStringLiteral("copies"), {}, QStringLiteral("N"));
    const QCommandLineOption duplex(QStringLiteral("duplex"));
    const QCommandLineOption tagged(QStringLiteral("tagged"));
    const QCommandLineOption dictionary(QStringLiteral("dictionary"), {}, QStringLiteral("FILE"));
    const QCommandLineOption param(QStringLiteral("param"), {}, QStringLiteral("NAME=VALUE"));
    const QCommandLineOption outputDir(QStringLiteral("output-dir"), {}, QStringLiteral("DIR"));
    const QCommandLineOption jobs(QStringLiteral("jobs"), {}, QStringLiteral("N"));
    QCommandLineOption worker(QStringLiteral("batch-worker"));
    // The loop that gathers words for a suggestion reads this flag, so a mistyped option is never
    // answered with the internal one.
    worker.setFlags(QCommandLineOption::HiddenFromHelp);
    const QCommandLineOption quiet(QStringList{QStringLiteral("q"), QStringLiteral("quiet")});
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    // An option has to be in this list to be recognised, and suggestions are drawn from it too.
    const QList<QCommandLineOption> options = {output, pages, paper,   landscape, dpi,       printer, copies,
                                               duplex, tagged, dictionary, param, quiet, help, version, outputDir,
                                               jobs,   worker};
    QCommandLineParser parser;
    parser.addOptions(options);
    // parse() only records an error, where process() would print it and end the program. It takes
    // the first argument for the program's name and skips it.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        // With no unknown name the fault is of another kind, such as a missing value, and Qt's own
        // text describes it.
        if (unknown.isEmpty()) return fail(parser.errorText());
        QStringList known;
        for (const QCommandLineOption& option : options)
            if (!(option.flags() & QCommandLineOption::HiddenFromHelp)) known += option.names();
        // Only the first unknown option is reported. For "--ouput" the name is "ouput", one edit
        // from "output", so the message suggests --output.
        const QString closest = Closest(unknown.first(), known);
        return fail(QCoreApplication::translate("LeavesCommand", "unknown option %1").arg(Spelled(unknown.first())) +
                    (closest.isEmpty()
                         ? QString()
                         : QCoreApplication::translate("LeavesCommand", "; did you mean %1?").arg(Spelled(closest))));
    }
    QStringList positional = parser.positionalArguments();
    // Help and version are answered before a command is asked for, so they work alone; with both
    // given, help wins. value(0) gives an empty string on an empty list, where an index would be
    // out of range.
    if (parser.isSet(help) || positional.value(0) == QStringLiteral("help")) {
        parsed.Text = HelpText();
        return parsed;
    }
    if (parser.isSet(version)) {
        parsed.Text = QStringLiteral("leaves " LEAVES_VERSION "\n");
        return parsed;
    }
    if (positional.isEmpty()) return fail(QCoreApplication::translate("LeavesCommand", "no command given"));
    // The lookup is exact, so "PDF" is not found as "pdf".
    const auto found = Commands.find(positional[0]);
    if (found == Commands.end()) {
        QStringList names;
        for (const auto& [name, command] : Commands) names.append(name);
        const QString closest = Closest(positional[0], names);
        return fail(QCoreApplication::translate("LeavesCommand", "unknown command \"%1\"").arg(positional[0]) +
                    (closest.isEmpty()
                         ? QString()
                         : QCoreApplication::translate("LeavesCommand", "; did you mean \"%1\"?").arg(closest)));
    }
    if (positional.size() < 2) return fail(QCoreApplication::translate("LeavesCommand", "no report program given"));
    // Position 0 is the command and 1 the first program, so position 2 is the first one too many
    // unless a batch was asked for.
    if (positional.size() > 2 && !parser.isSet(outputDir))
        return fail(QCoreApplication::translate("LeavesCommand", "unexpected argument \"%1\"").arg(positional[2]));
    TCommandLine line;
    line.Command = found->second;
    // At least two positional arguments are certain by now, so the list has a first program.
    line.Programs = positional.mid(1);
    line.Program = line.Programs.front();
    const QStringList own = CommandOptions(line.Command);
    // These are the options tied to certain commands: --dpi with "words" ends here. --jobs is left
    // to its own check, which ties it to --output-dir; --pages, --paper, --landscape and --param
    // are accepted with every command.
    for (const QCommandLineOption& option : {output, dpi, printer, copies, duplex, tagged, dictionary, outputDir}) {
        const QString name = option.names().constLast();
        if (parser.isSet(option) && !own.contains(name))
            return fail(QCoreApplication::translate("LeavesCommand", "%1 does not apply to \"%2\"")
                            .arg(Spelled(name), positional[0]));
    }
    line.Output = parser.value(output);
    line.Landscape = parser.isSet(landscape);
    line.Quiet = parser.isSet(quiet);
    line.Duplex = parser.isSet(duplex);
    line.Tagged = parser.isSet(tagged);
    line.PrinterName = parser.value(printer);
    line.Dictionary = parser.value(dictionary);
    // An option that was not given also reads as empty, and empty stands for the default output.
    // An explicit empty path is refused here so that it does not pass for the default.
    if (parser.isSet(output) && line.Output.isEmpty())
        return fail(QCoreApplication::translate("LeavesCommand", "--output needs a path"));
    line.OutputDir = parser.value(outputDir);
    // A worker gets the batch's own arguments, so the checks below run again in it; RunBatchWorker
    // then sets the program and output for each job.
    line.BatchWorker = parser.isSet(worker);
    if (parser.isSet(outputDir)) {
        if (line.OutputDir.isEmpty())
            return fail(QCoreApplication::translate("LeavesCommand", "--output-dir needs a folder"));
        if (parser.isSet(output))
            return fail(QCoreApplication::translate("LeavesCommand", "--output and --output-dir exclude each other"));
        // A batch names each output after its program's file name, which standard input does not
        // have.
        if (line.Programs.contains(QStringLiteral("-")))
            return fail(
                QCoreApplication::translate("LeavesCommand", "--output-dir takes program files, not standard input"));
    }
    if (parser.isSet(jobs)) {
        if (!parser.isSet(outputDir))
            return fail(QCoreApplication::translate("LeavesCommand", "--jobs needs --output-dir"));
        // The lower bound keeps 0 out, since Jobs at 0 means that the option was not given and the
        // batch goes by the processor cores.
        const auto value = WholeNumber(parser.value(jobs), 1, 1024);
        if (!value)
            return fail(QCoreApplication::translate("LeavesCommand", "--jobs must be a whole number from 1 to 1024"));
        line.Jobs = *value;
    }
    // Without the option Pages stays empty, which selects every page.
    if (parser.isSet(pages)) {
        QString error;
        const auto spans = ParsePageSelection(parser.value(pages), error);
        if (!spans) return fail(error);
        line.Pages = *spans;
    }
    if (parser.isSet(paper)) {
        line.Paper = PaperByName(parser.value(paper));
        // No value after the lookup means that the name is unknown, while without --paper the
        // field is left unset and the program's own paper stands.
        if (!line.Paper)
            return fail(QCoreApplication::translate("LeavesCommand", "--paper: unknown paper \"%1\"; known are %2")
                            .arg(parser.value(paper), PaperNames().join(QStringLiteral(", "))));
    }
    if (parser.isSet(dpi)) {
        const auto value = WholeNumber(parser.value(dpi), 10, 2400);
        if (!value)
            return fail(QCoreApplication::translate("LeavesCommand", "--dpi must be a whole number from 10 to 2400"));
        line.Dpi = *value;
    }
    if (parser.isSet(copies)) {
        const auto value = WholeNumber(parser.value(copies), 1, 999);
        if (!value)
            return fail(QCoreApplication::translate("LeavesCommand", "--copies must be a whole number from 1 to 999"));
        line.Copies = *value;
    }
    for (const QString& given : parser.values(param)) {
        // The split is at the first equals sign, so a value may contain more of them: "a=b=c"
        // gives the name "a" and the value "b=c", and "a=" gives an empty value.
        const qsizetype equals = given.indexOf(u'=');
        const QString name = given.left(equals);
        // The index is -1 without an equals sign and 0 when the name is empty, as in "=x"; both
        // are refused before the name is used.
        if (equals <= 0)
            return fail(
                QCoreApplication::translate("LeavesCommand", "--param needs NAME=VALUE, not \"%1\"").arg(given));
        // Without this check the assignment below would silently replace the earlier value.
        if (line.Parameters.count(name))
            return fail(QCoreApplication::translate("LeavesCommand", "--param %1 is given twice").arg(name));
        line.Parameters[name] = given.mid(equals + 1);
    }
    parsed.Line = line;
    return parsed;
}

}  // namespace leaves
