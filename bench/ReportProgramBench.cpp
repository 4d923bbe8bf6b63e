// SPDX-License-Identifier: MIT
// Whole processes in the same run: the start of a `leaves` process, and
// `leaves pdf` of the 1,000-row ledger
// program, against wkhtmltopdf and weasyprint on the same ledger as HTML
// (LedgerMarkup.h). Each contender's turn starts its program and waits for its
// PDF; the turns alternate within every iteration.
#include "Interleaved.h"
#include "LedgerMarkup.h"
#include "ProgramDocument.h"
#include <leaves/Leaves.h>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace leaves;

namespace {

const QString LedgerProgram = ExampleProgram(QStringLiteral("ledger"));

int LedgerPages() {
    int pages = 0;
    WithProgramDocument(LedgerProgram, [&](TLeaves& l) { pages = l.PageCount(); });
    return pages;
}

// One run of Program with Arguments, which must write Out; a failure stops the
// benchmark with the program's name.
std::function<void()> ProcessRun(benchmark::State& state, const QString& program, const QStringList& arguments,
                                 const QString& out) {
    return [&state, program, arguments, out] {
        QFile::remove(out);
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, arguments);
        if (!process.waitForFinished(300000) || process.exitCode() != 0 || !QFile::exists(out))
            state.SkipWithError(qPrintable(program + " failed"));
    };
}

bool Installed(const QString& program) {
    return !QStandardPaths::findExecutable(program).isEmpty() || QFile::exists(program);
}

bool WkhtmltopdfPatched() {
    QProcess version;
    version.start(QStringLiteral("wkhtmltopdf"), {QStringLiteral("--version")});
    return version.waitForFinished() && version.readAllStandardOutput().contains("patched qt");
}

// The component's ledger pages hold 60 rows (15 day groups) each.
constexpr int kLedgerRowsPerPage = 60;

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& data) {
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(data);
    return path;
}

// `leaves pdf` and each installed HTML converter, in turn: counters
// "<name>_per_run" in seconds (and "<name>_cpu_per_run", the process's CPU).
// Under their first names, the converters as first raced: wkhtmltopdf with
// its default 200 ms wait for scripts, and both paginating the ledger
// themselves. As "<name>_paged", the honest race: no wait, and the HTML of
// the component's own pages (header, column headings and page number on
// every sheet), whose page counts are reported as "<name>_pages".
void BM_ReportProgramVsHtml(benchmark::State& state) {
    QTemporaryDir dir;
    const QString html = WriteFile(dir, "ledger.html", LedgerHtml(LedgerProgram));
    int sheets = 0;
    const QString paged = WriteFile(dir, "paged.html", PagedLedgerHtml(LedgerProgram, kLedgerRowsPerPage, &sheets));
    TInterleaved race;
    race.Add("leaves", ProcessRun(state, QStringLiteral(LEAVES_COMMAND),
                                  {"pdf", LedgerProgram, "-o", dir.filePath("leaves.pdf"), "--quiet"},
                                  dir.filePath("leaves.pdf")));
    // The paged HTML carries the headers and the sheet breaks: Debian's
    // wkhtmltopdf, built on an unpatched Qt, has no running headers of its own
    // and cannot turn its shrinking off (a patched one is told to).
    QStringList honest{
        "--quiet", "--javascript-delay", "0", "--page-size", "A4", "-T", "12mm", "-B", "12mm", "-L", "15mm", "-R",
        "15mm"};
    if (WkhtmltopdfPatched()) honest << "--disable-smart-shrinking";
    const struct {
        const char* Program;
        const char* Name;
        QStringList Options;
        const QString& Html;
    } converters[] = {
        {"wkhtmltopdf", "wkhtmltopdf", {"--quiet", "--page-size", "A4"}, html},
        {"weasyprint", "weasyprint", {}, html},
        {"wkhtmltopdf", "wkhtmltopdf_paged", honest, paged},
        {"weasyprint", "weasyprint_paged", {}, paged},
    };
    std::vector<std::pair<std::string, QString>> outputs;
    for (const auto& c : converters) {
        const QString out = dir.filePath(QStringLiteral("%1.pdf").arg(c.Name));
        if (!Installed(c.Program)) continue;
        race.Add(c.Name, ProcessRun(state, c.Program, c.Options + QStringList{c.Html, out}, out));
        outputs.emplace_back(c.Name, out);
    }
    race.Measure(state, 1, "_per_run");
    state.counters["pages"] = LedgerPages();
    state.counters["html_pages"] = sheets;
    state.counters["leaves_pages"] = PdfPageCount(dir.filePath("leaves.pdf"));
    for (const auto& [name, out] : outputs) state.counters[name + "_pages"] = PdfPageCount(out);
}

BENCHMARK(BM_ReportProgramVsHtml)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2)->Repetitions(3);

// What a `leaves` process costs before and around its report, in turn: an
// empty process (/bin/true), `leaves --version` (its libraries and a core
// application), and `leaves pdf` of a one-line report (the application, the
// fonts, one page and its PDF): counters "<name>_per_run" in seconds.
void BM_CommandStart(benchmark::State& state) {
    QTemporaryDir dir;
    const QString program = WriteFile(dir, "line.json", R"({"page": {"paper": "A4", "resolution": 600,
        "font": {"name": "Arial", "size": 10}}, "calls": [{"call": "WriteText", "text": "One line."}]})");
    const QString pdf = dir.filePath("line.pdf");
    TInterleaved race;
    race.Add("true", [&state] {
        QProcess process;
        process.start(QStringLiteral("/bin/true"));
        if (!process.waitForFinished() || process.exitCode() != 0) state.SkipWithError("/bin/true failed");
    });
    race.Add("version", [&state] {
        QProcess process;
        process.start(QStringLiteral(LEAVES_COMMAND), {QStringLiteral("--version")});
        if (!process.waitForFinished() || process.exitCode() != 0) state.SkipWithError("leaves --version failed");
    });
    race.Add("line", ProcessRun(state, QStringLiteral(LEAVES_COMMAND), {"pdf", program, "-o", pdf, "--quiet"}, pdf));
    race.Measure(state, 1, "_per_run");
}
BENCHMARK(BM_CommandStart)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20)->Repetitions(5);

}  // namespace
