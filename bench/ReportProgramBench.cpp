// SPDX-License-Identifier: MIT
// Whole processes in the same run: `leaves pdf` of the 1,000-row ledger
// program, against wkhtmltopdf and weasyprint on the same ledger as an HTML
// table whose header row repeats on every page and whose day groups stay on
// one page. Each contender's turn starts its program and waits for its PDF;
// the turns alternate within every iteration.
#include "Interleaved.h"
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
    const TLoadedProgram program = ReadReportProgramFile(LedgerProgram);
    SetPrinter(CreateLayoutPrinter(program.Page));
    QWidget window;
    auto* component = new TLeaves(&window);
    RunReportProgram(program, *component);
    SetPrinter(nullptr);
    return component->PageCount();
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

// `leaves pdf` and each installed HTML converter, in turn: counters
// "<name>_per_run" in seconds.
void BM_ReportProgramVsHtml(benchmark::State& state) {
    QTemporaryDir dir;
    const QString html = dir.filePath("ledger.html");
    QFile file(html);
    file.open(QIODevice::WriteOnly);
    file.write(LedgerHtml());
    file.close();
    TInterleaved race;
    race.Add("leaves", ProcessRun(state, QStringLiteral(LEAVES_COMMAND),
                                  {"pdf", LedgerProgram, "-o", dir.filePath("leaves.pdf"), "--quiet"},
                                  dir.filePath("leaves.pdf")));
    const struct {
        const char* Name;
        QStringList Options;
    } converters[] = {{"wkhtmltopdf", {"--quiet", "--page-size", "A4"}}, {"weasyprint", {}}};
    for (const auto& c : converters) {
        const QString out = dir.filePath(QStringLiteral("%1.pdf").arg(c.Name));
        if (Installed(c.Name)) race.Add(c.Name, ProcessRun(state, c.Name, c.Options + QStringList{html, out}, out));
    }
    race.Measure(state, 1, "_per_run");
    state.counters["pages"] = LedgerPages();
}

BENCHMARK(BM_ReportProgramVsHtml)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2)->Repetitions(3);

}  // namespace
