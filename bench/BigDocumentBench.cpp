// SPDX-License-Identifier: MIT
// Ten thousand pages of report sections, each followed by ledger entries in
// columns: laid out, paged through in the preview to the last page and back,
// exported to PDF and printed to the test printer. The figure is the growth
// of the process's peak memory from before BeginDoc over all of it, per page;
// each stage is timed too.
#include "BenchSupport.h"
#include "MemoryGrowth.h"
#include "MixedDocument.h"
#include "PageDump.h"
#include <leaves/testing/TestPrinter.h>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace leaves;

namespace {

constexpr int kPages = 10000;

void WriteBigDocument(TLeaves& l) { WriteMixedDocument(l, kPages); }

// Every page shown at the fitting zoom and painted, to the last and back.
void PageThrough(TLeaves& l) {
    l.resize(600, 800);
    l.SetZoom(-2);
    QImage shown(l.size(), QImage::Format_RGB32);
    const auto show = [&](int page) {
        l.SetPreviewPage(page);
        l.render(&shown);
    };
    for (int p = 1; p <= l.PageCount(); ++p) show(p);
    for (int p = l.PageCount(); p >= 1; --p) show(p);
}

void BM_TenThousandPages(benchmark::State& state) {
    ParagraphsFor(1);  // loads the fonts before the measurement (on a document of its own)
    TBenchDocument doc;
    // A printer that keeps no picture of its pages (one pixel each), so that
    // what is measured is the component's.
    TTestPrinterSetup printer;
    printer.RecordScale = 0;
    SetPrinter(std::make_unique<TTestPrinter>(printer));
    doc.Renew();
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("big.pdf"));
    for (auto _ : state) {
        const TMemoryGrowth memory;
        if (!memory.Failure().isEmpty()) {
            state.SkipWithError(memory.Failure().toStdString().c_str());
            return;
        }
        TLeaves& l = doc.Leaves();
        // Each stage's time, and the peak growth when it is through.
        const std::pair<const char*, std::function<void()>> stages[] = {
            {"build", [&] { WriteBigDocument(l); }},
            {"preview", [&] { PageThrough(l); }},
            {"pdf", [&] { l.ExportPdf(pdf, 1, l.PageCount()); }},
            {"print", [&] { l.Print(1, l.PageCount()); }},
        };
        for (const auto& [name, run] : stages) {
            QElapsedTimer clock;
            clock.start();
            run();
            state.counters[std::string(name) + "_s"] = static_cast<double>(clock.elapsed()) / 1e3;
            state.counters[std::string(name) + "_peak_kb_per_page"] = memory.PeakKB() / l.PageCount();
        }
        state.counters["pages"] = l.PageCount();
        state.counters["peak_kb_per_page"] = memory.PeakKB() / l.PageCount();
        state.counters["held_kb_per_page"] = memory.CurrentKB() / l.PageCount();
        state.counters["pdf_bytes_per_page"] = static_cast<double>(QFileInfo(pdf).size()) / l.PageCount();
        state.counters["recorded_bytes_per_page"] = BytesPerPage(l);
    }
    DumpPagesIfAsked(doc.Leaves(), "ten_thousand_pages");
    if (doc.Leaves().PageCount() != kPages) state.SkipWithError("the document did not fill the expected pages");
}
BENCHMARK(BM_TenThousandPages)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
