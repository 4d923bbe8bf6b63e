// Whole processes in the same run: `leaves pdf` of the 1,000-row ledger
// program, against wkhtmltopdf and weasyprint on the same ledger as an HTML
// table whose header row repeats on every page and whose day groups stay on
// one page. Each iteration starts the program and waits for its PDF.
#include "LayoutPrinter.h"
#include "ReportProgram.h"
#include <leaves/Leaves.h>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>

using namespace leaves;

namespace {

const QString LedgerProgram = QStringLiteral(LEAVES_EXAMPLES "/ledger.json");

QString Cell(const QString& tag, const QString& text, bool number) {
    return QStringLiteral("<%1%2>%3</%1>")
        .arg(tag, number ? QStringLiteral(" class=n") : QString(), text.toHtmlEscaped());
}

// The ledger program's headings and rows as HTML: one tbody a day group.
QByteArray LedgerHtml() {
    QFile file(LedgerProgram);
    file.open(QIODevice::ReadOnly);
    const QJsonArray calls = QJsonDocument::fromJson(file.readAll()).object().value("calls").toArray();
    QString html = QStringLiteral(
        "<!DOCTYPE html><html><head><meta charset=utf-8><style>"
        "@page { size: A4; margin: 12mm 15mm; } body { font: 9pt 'Liberation Sans', Arial, sans-serif; }"
        "table { width: 100%; border-collapse: collapse; } thead { display: table-header-group; }"
        "th { text-align: left; text-decoration: underline; } .n { text-align: right; }"
        "tbody { page-break-inside: avoid; break-inside: avoid; } td, th { padding: 0 2mm; }"
        "</style></head><body><h4>Greenleaf Furniture Ltd &mdash; General ledger, 2026</h4><table>");
    bool open = false;
    for (const QJsonValue value : calls) {
        const QJsonObject call = value.toObject();
        const QString name = call.value("call").toString();
        const auto row = [&](const char* key, const QString& tag) {
            QString cells;
            const QJsonArray texts = call.value(key).toArray();
            for (qsizetype i = 0; i < texts.size(); ++i) cells += Cell(tag, texts[i].toString(), i >= 3);
            return QStringLiteral("<tr>%1</tr>").arg(cells);
        };
        if (name == "AddColumnHeader")
            html += "<thead>" + row("texts", "th") + "</thead>";
        else if (name == "BeginGroup")
            html += "<tbody>", open = true;
        else if (name == "EndGroup")
            html += "</tbody>", open = false;
        else if (name == "WriteColumns")
            html += (open ? QString() : QStringLiteral("<tbody>")) + row("values", "td") +
                    (open ? QString() : QStringLiteral("</tbody>"));
    }
    return (html + "</table></body></html>").toUtf8();
}

int LedgerPages() {
    const TReportProgram program = ReadReportProgramFile(LedgerProgram);
    SetPrinter(CreateLayoutPrinter(program.Page));
    QWidget window;
    auto* component = new TLeaves(&window);
    RunReportProgram(program, *component);
    SetPrinter(nullptr);
    return component->PageCount();
}

// Runs Program with Arguments once an iteration; Out is the PDF it writes.
void RunProcesses(benchmark::State& state, const QString& program, const QStringList& arguments, const QString& out) {
    if (QStandardPaths::findExecutable(program).isEmpty() && !QFile::exists(program)) {
        state.SkipWithError(qPrintable(program + " is not installed (bench/run installs it)"));
        return;
    }
    for (auto _ : state) {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, arguments);
        if (!process.waitForFinished(300000) || process.exitCode() != 0 || !QFile::exists(out)) {
            state.SkipWithError(qPrintable(program + " failed"));
            return;
        }
        state.PauseTiming();
        QFile::remove(out);
        state.ResumeTiming();
    }
}

void BM_ReportProgramPdf(benchmark::State& state) {
    QTemporaryDir dir;
    const QString out = dir.filePath("ledger.pdf");
    RunProcesses(state, QStringLiteral(LEAVES_COMMAND), {"pdf", LedgerProgram, "-o", out, "--quiet"}, out);
    state.counters["pages"] = LedgerPages();
}

// The same ledger through an HTML converter.
void HtmlConverter(benchmark::State& state, const QString& program, const QStringList& options) {
    QTemporaryDir dir;
    const QString html = dir.filePath("ledger.html"), out = dir.filePath("ledger.pdf");
    QFile file(html);
    file.open(QIODevice::WriteOnly);
    file.write(LedgerHtml());
    file.close();
    RunProcesses(state, program, options + QStringList{html, out}, out);
}

void BM_WkhtmltopdfLedger(benchmark::State& state) {
    HtmlConverter(state, QStringLiteral("wkhtmltopdf"), {"--quiet", "--page-size", "A4"});
}
void BM_WeasyprintLedger(benchmark::State& state) { HtmlConverter(state, QStringLiteral("weasyprint"), {}); }

BENCHMARK(BM_ReportProgramPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5)->Repetitions(3);
BENCHMARK(BM_WkhtmltopdfLedger)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2)->Repetitions(3);
BENCHMARK(BM_WeasyprintLedger)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2)->Repetitions(3);

}  // namespace
