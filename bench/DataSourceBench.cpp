// SPDX-License-Identifier: MIT
// Data reports from their real sources. The sales example's 100,000-row
// ledger read from SQLite (its query makes the rows), laid out and written
// to PDF in one process; and a 10,000-row ledger from one CSV file laid out
// by `leaves pdf` as a process against Typst's warm compiler, both a table
// with a repeated heading and a running balance in exact decimals.
#include "ProgramDocument.h"
#include "Typst.h"
#include <leaves/Leaves.h>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <optional>
#include <stdexcept>

using namespace leaves;

namespace {

constexpr int kSqliteLedgerRows = 100000;  // as examples/sales/ledger.json's query makes them

void BM_SqliteLedgerToPdf(benchmark::State& state) {
    QTemporaryDir folder;
    int pages = 0;
    for (auto _ : state) {
        WithProgramDocument(QStringLiteral(LEAVES_EXAMPLES "/sales/ledger.json"), [&](TLeaves& leaves) {
            leaves.ExportPdf(folder.filePath(QStringLiteral("ledger.pdf")), 1, 0);
            pages = leaves.PageCount();
        });
    }
    state.counters["pages"] = pages;
    state.counters["rows_per_second"] =
        benchmark::Counter(double(kSqliteLedgerRows) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SqliteLedgerToPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);

constexpr int kTypstRows = 10000;
constexpr int kRuns = 5;

// The ledger's rows as the sales example's query makes them, as CSV.
QByteArray LedgerCsv() {
    QByteArray csv = "day,text,amount\r\n";
    for (int i = 1; i <= kTypstRows; ++i) {
        const std::int64_t cents = std::int64_t{i} * 7919 % 200000 - 80000;
        const std::int64_t whole = (cents < 0 ? -cents : cents);
        csv += QStringLiteral("%1,Entry %2,%3%4.%5\r\n")
                   .arg(QDate(2016, 1, 1).addDays(i / 30).toString(Qt::ISODate))
                   .arg(i)
                   .arg(cents < 0 ? QStringLiteral("-") : QString())
                   .arg(whole / 100)
                   .arg(whole % 100, 2, 10, QLatin1Char('0'))
                   .toUtf8();
    }
    return csv;
}

const char* const LeavesLedger = R"({"page": {"paper": "A4", "font": {"name": "Liberation Sans", "size": 9}},
 "sources": {"ledger": {"type": "csv", "file": "ledger.csv", "columns": {"amount": "decimal"}}},
 "calls": [
  {"call": "SetMargins", "left": 15, "top": 12, "right": 15, "bottom": 12},
  {"set": "TextAlign", "value": "taCenter"},
  {"call": "AddFooterText", "text": "Page <<pagenumber>> of <<pagecount>>"},
  {"set": "TextAlign", "value": "taLeft"},
  {"call": "AddColumn", "left": 15, "right": 40},
  {"call": "AddColumn", "left": 42, "right": 128},
  {"call": "AddColumn", "left": 130, "right": 161, "kind": "ckRight"},
  {"call": "AddColumn", "left": 163, "right": 195, "kind": "ckRight"},
  {"set": "Font.Style", "value": ["fsBold"]},
  {"call": "AddColumnHeader", "texts": ["Date", "Entry", "Amount", "Balance"]},
  {"set": "Font.Style", "value": []},
  {"call": "ForEachRow", "source": "ledger", "calls": [{"call": "WriteColumns", "format": true,
   "values": ["{day}", "{text}", "{amount}", "{running(amount)}"]}]}
 ]})";

const char* const TypstLedger = R"(#set page(paper: "a4", margin: (x: 15mm, y: 12mm),
  footer: context align(center)[Page #counter(page).display() of #counter(page).final().first()])
#set text(font: "Liberation Sans", size: 9pt)
#let rows = csv("ledger.csv", row-type: dictionary)
#let cells = {
  let balance = decimal("0")
  let cells = ()
  for r in rows {
    let amount = decimal(r.amount)
    balance += amount
    cells.push(r.day)
    cells.push(r.text)
    cells.push(align(right, str(amount)))
    cells.push(align(right, str(balance)))
  }
  cells
}
#table(columns: (25mm, 1fr, 32mm, 32mm), stroke: none, inset: (x: 2pt, y: 2.7pt),
  table.header(repeat: true, [*Date*], [*Entry*], align(right)[*Amount*], align(right)[*Balance*]),
  ..cells)
)";

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The seconds of one run of `leaves` with Arguments; nothing (and the
// benchmark stopped) when it fails.
std::optional<double> LeavesRun(benchmark::State& state, const QStringList& arguments) {
    QElapsedTimer clock;
    clock.start();
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(LEAVES_COMMAND), arguments);
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        state.SkipWithError("leaves pdf failed");
        return std::nullopt;
    }
    return double(clock.nsecsElapsed()) / 1e9;
}

// Counters "leaves_per_run" and "typst_per_run", each the mean seconds of
// kRuns runs, and "speedup", the one over the other.
void BM_CsvLedgerVsTypst(benchmark::State& state) {
    TTypst typst;
    if (!typst.Available()) {
        state.SkipWithError("Typst's compiler is not installed: bench/run installs it");
        return;
    }
    QTemporaryDir folder;
    if (!WriteFile(folder.filePath(QStringLiteral("ledger.csv")), LedgerCsv()) ||
        !WriteFile(folder.filePath(QStringLiteral("ledger.json")), LeavesLedger) ||
        !WriteFile(folder.filePath(QStringLiteral("ledger.typ")), TypstLedger)) {
        state.SkipWithError("cannot write the ledger");
        return;
    }
    const QStringList arguments{QStringLiteral("pdf"), QStringLiteral("--quiet"),
                                folder.filePath(QStringLiteral("ledger.json")), QStringLiteral("-o"),
                                folder.filePath(QStringLiteral("leaves.pdf"))};
    const QString typstMain = folder.filePath(QStringLiteral("ledger.typ"));
    const QString typstOut = folder.filePath(QStringLiteral("typst.pdf"));
    try {
        typst.Pdf(typstMain, typstOut);  // the compiler warm before the clock starts
        for (auto _ : state) {
            double leavesSeconds = 0, typstSeconds = 0;
            for (int i = 0; i < kRuns; ++i) {
                const auto run = LeavesRun(state, arguments);
                if (!run) return;
                leavesSeconds += *run;
                QElapsedTimer clock;
                clock.start();
                typst.Pdf(typstMain, typstOut);
                typstSeconds += double(clock.nsecsElapsed()) / 1e9;
            }
            state.SetIterationTime(leavesSeconds / kRuns);
            state.counters["leaves_per_run"] = leavesSeconds / kRuns;
            state.counters["typst_per_run"] = typstSeconds / kRuns;
            state.counters["speedup"] = typstSeconds / leavesSeconds;
        }
    } catch (const std::runtime_error& e) {
        state.SkipWithError(e.what());
    }
}
BENCHMARK(BM_CsvLedgerVsTypst)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);

}  // namespace
