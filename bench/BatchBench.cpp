// SPDX-License-Identifier: MIT
// Many invoices in one `leaves pdf --output-dir` against one `leaves pdf` a
// report, as whole processes in turn: the batch with one worker, with one a
// core, and the same invoices run one process each, one after the other.
#include "Interleaved.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

// Enough reports that a worker's start weighs little beside its share of
// them; a process each is timed on fewer.
constexpr int InvoicesPerCore = 100;
constexpr int SingleRuns = 100;

// Runs the command with Arguments; a failure stops the benchmark.
void RunLeaves(benchmark::State& state, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(LEAVES_COMMAND), arguments);
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        state.SkipWithError("leaves failed");
}

// Counters "one_process_per_report", "batch_1_per_report" and
// "batch_all_per_report" in seconds of wall time, the same with "_cpu_" in
// CPU seconds (the command's processes and their workers), "cores", and
// "load" (the one-minute load average as the benchmark began).
void BM_BatchInvoices(benchmark::State& state) {
    const int cores = QThread::idealThreadCount();
    const int count = InvoicesPerCore * cores;
    QTemporaryDir dir;
    QFile::copy(QStringLiteral(LEAVES_EXAMPLES "/logo.svg"), dir.filePath("logo.svg"));
    QStringList programs;
    for (int i = 0; i < count; ++i) {
        programs.append(dir.filePath(QStringLiteral("invoice-%1.json").arg(i, 4, 10, QChar(u'0'))));
        QFile::copy(QStringLiteral(LEAVES_EXAMPLES "/invoice.json"), programs.back());
    }
    const QString out = dir.filePath("out");
    const auto batch = [&](int jobs) {
        return [&state, &programs, out, jobs] {
            QDir(out).removeRecursively();
            RunLeaves(state, QStringList{"pdf"} + programs +
                                 QStringList{"--output-dir", out, "--jobs", QString::number(jobs), "--quiet"});
        };
    };
    TInterleaved race;
    race.Add("one_process", [&] {
        for (int i = 0; i < SingleRuns; ++i)
            RunLeaves(state, {"pdf", programs[i % count], "-o", dir.filePath("single.pdf"), "--quiet"});
    });
    race.Add("batch_1", batch(1));
    race.Add("batch_all", batch(cores));
    double load = 0;
    getloadavg(&load, 1);
    race.Measure(state, 1, "_per_run");
    for (const auto& [name, reports] : {std::pair{"one_process", SingleRuns}, {"batch_1", count}, {"batch_all", count}})
        for (const std::string time : {"", "_cpu"}) {
            const std::string run = name + time + "_per_run";
            state.counters[name + time + "_per_report"] = state.counters[run] / reports;
            state.counters.erase(run);
        }
    state.counters["cores"] = cores;
    state.counters["load"] = load;
}

BENCHMARK(BM_BatchInvoices)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);

}  // namespace
