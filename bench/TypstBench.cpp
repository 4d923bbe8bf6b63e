// SPDX-License-Identifier: MIT
// The invoice and the ledger programs to PDF against Typst on the same pages
// (bench/typst/invoice.typ; the ledger's sheets from LedgerMarkup.h), in
// turn: `leaves pdf` as a whole process, the component warm in this process
// (the program read, run and exported), and a warm Typst compiler (Typst.h).
// Counters "<name>_per_run" in seconds and the PDFs' page counts (Typst's
// CPU counter holds only this process's wait: its compiler is no child that
// has ended).
#include "Interleaved.h"
#include "LedgerMarkup.h"
#include "ProgramDocument.h"
#include "Typst.h"
#include <leaves/Leaves.h>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <stdexcept>

using namespace leaves;

namespace {

// The component's ledger pages hold 60 rows (15 day groups) each.
constexpr int kLedgerRowsPerPage = 60;

void Race(benchmark::State& state, const QString& program, const QString& typst, const QTemporaryDir& dir) {
    TTypst compiler;
    const QString process = dir.filePath("leaves.pdf"), warm = dir.filePath("warm.pdf"),
                  typstPdf = dir.filePath("typst.pdf");
    TInterleaved race;
    race.Add("leaves", [&] {
        QProcess leaves;
        leaves.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        leaves.start(QStringLiteral(LEAVES_COMMAND), {"pdf", program, "-o", process, "--quiet"});
        if (!leaves.waitForFinished(300000) || leaves.exitCode() != 0) state.SkipWithError("leaves pdf failed");
    });
    race.Add("leaves_warm", [&] { WithProgramDocument(program, [&](TLeaves& l) { l.ExportPdf(warm, 1, 0); }); });
    if (compiler.Available())
        race.Add("typst", [&] {
            try {
                compiler.Pdf(typst, typstPdf);
            } catch (const std::runtime_error& e) {
                state.SkipWithError(e.what());
            }
        });
    race.Measure(state, 1, "_per_run");
    state.counters["leaves_pages"] = PdfPageCount(process);
    if (compiler.Available()) state.counters["typst_pages"] = PdfPageCount(typstPdf);
}

void Copy(const QString& from, const QString& to) {
    QFile::remove(to);
    QFile::copy(from, to);
}

void BM_InvoiceVsTypst(benchmark::State& state) {
    const QTemporaryDir dir;
    Copy(QStringLiteral(LEAVES_BENCH_DIR "/typst/invoice.typ"), dir.filePath("invoice.typ"));
    Copy(QStringLiteral(LEAVES_EXAMPLES "/logo.svg"), dir.filePath("logo.svg"));
    Race(state, ExampleProgram(QStringLiteral("invoice")), dir.filePath("invoice.typ"), dir);
}
BENCHMARK(BM_InvoiceVsTypst)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10)->Repetitions(3);

void BM_LedgerVsTypst(benchmark::State& state) {
    const QTemporaryDir dir;
    const QString program = ExampleProgram(QStringLiteral("ledger")), typst = dir.filePath("ledger.typ");
    QFile file(typst);
    file.open(QIODevice::WriteOnly);
    file.write(PagedLedgerTypst(program, kLedgerRowsPerPage));
    file.close();
    Race(state, program, typst, dir);
}
BENCHMARK(BM_LedgerVsTypst)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(4)->Repetitions(3);

}  // namespace
