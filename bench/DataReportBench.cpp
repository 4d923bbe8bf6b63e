// SPDX-License-Identifier: MIT
// A data report from read rows to PDF: a 100,000-row ledger of dated,
// signed amounts, grouped by month with its totals, each row with the
// running balance, a page total carried forward in the footer; read,
// laid out and exported in one process. The rows are a table built here
// (seeded, the same every run), as a source gives them once read, so the
// figure is the loop, its totals and the layout, not a file format.
#include "LayoutPrinter.h"
#include "ReportProgram.h"
#include <leaves/Leaves.h>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>

using namespace leaves;

namespace {

constexpr int kRows = 100000;

TDataTable Ledger() {
    TDataTable t{{{"date", TDataType::dtDate},
                  {"month", TDataType::dtText},
                  {"text", TDataType::dtText},
                  {"amount", TDataType::dtDecimal}},
                 {}};
    t.Rows.reserve(kRows);
    std::uint32_t seed = 20260101;
    const QDate first(2016, 1, 1);
    for (int i = 0; i < kRows; ++i) {
        seed = seed * 1664525u + 1013904223u;  // a fixed sequence: the same ledger every run
        const QDate day = first.addDays(i / 30);
        const std::int64_t cents = std::int64_t(seed >> 12) % 200000 - 80000;
        t.Rows.push_back(
            {day, day.toString(QStringLiteral("yyyy-MM")), QStringLiteral("Entry %1").arg(i + 1), TDecimal(cents, 2)});
    }
    return t;
}

const char* const Program =
    R"({"page": {"paper": "A4", "resolution": 600, "font": {"name": "Liberation Sans", "size": 9}},
 "calls": [
  {"call": "AddHeaderText", "text": "General ledger"},
  {"set": "TextAlign", "value": "taRight"},
  {"call": "AddFooterText", "text": "Carried forward <<carried>>"},
  {"set": "TextAlign", "value": "taLeft"},
  {"call": "AddColumn", "left": 15, "right": 40},
  {"call": "AddColumn", "left": 42, "right": 120},
  {"call": "AddColumn", "left": 122, "right": 155, "kind": "ckCurrency"},
  {"call": "AddColumn", "left": 157, "right": 195, "kind": "ckCurrency"},
  {"call": "AddColumnHeader", "texts": ["Date", "Entry", "Amount", "Balance"]},
  {"call": "ForEachRow", "source": "ledger",
   "groups": [{"by": "month", "footer": [
       {"call": "WriteColumns", "format": true, "values": ["", "{month}: {count()} entries", "{sum(amount):money}"]}]}],
   "pageTotal": {"sum": "amount", "format": "money"},
   "calls": [{"call": "WriteColumns", "format": true,
              "values": ["{date}", "{text}", "{amount:money}", "{running(amount):money}"]}],
   "footer": [{"call": "WriteColumns", "format": true, "values": ["", "Total", "{sum(amount):money}"]}]}
 ]})";

void BM_DataReportRows(benchmark::State& state) {
    const TLoadedProgram program = ReadReportProgram(Program, QStringLiteral("ledger.json"), QString(), {},
                                                     {{QStringLiteral("ledger"), Ledger()}});
    SetPrinter(CreateLayoutPrinter(program.Page));
    QTemporaryDir folder;
    int pages = 0;
    for (auto _ : state) {
        QWidget window;
        auto* leaves = new TLeaves(&window);
        RunReportProgram(program, *leaves);
        leaves->ExportPdf(folder.filePath(QStringLiteral("ledger.pdf")), 1, 0);
        pages = leaves->PageCount();
    }
    SetPrinter(nullptr);
    state.counters["pages"] = pages;
    state.counters["rows_per_second"] =
        benchmark::Counter(double(kRows) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DataReportRows)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);

}  // namespace
