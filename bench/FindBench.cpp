// SPDX-License-Identifier: MIT
// Finding a word in a 1000-page report: the first search of a document,
// which reads the pages' text, and a later one over the text already read.
// The document is the justified prose with a header and a footer carrying
// the page number; it is laid out untimed.
#include "BenchSupport.h"
#include "component/PageTextIndex.h"

using namespace leaves;

namespace {

constexpr int kPages = 1000;

// The prose report, laid out once for every benchmark here.
TLeaves& ProseReport() {
    static TBenchDocument doc;
    static const bool written = [] {
        WriteProseReport(doc.Leaves(), kPages);
        return true;
    }();
    (void)written;
    return doc.Leaves();
}

// A word of every paragraph, some matches per page.
const QString kNeedle = QStringLiteral("Warehouse");

void SetFindCounters(benchmark::State& state, size_t matches, int pages) {
    state.counters["matches"] = static_cast<double>(matches);
    state.counters["pages"] = pages;
}

void BM_FindFirstSearch(benchmark::State& state) {
    TLeaves& l = ProseReport();
    size_t matches = 0;
    for (auto _ : state) {
        // As the component's first search of a document: read the text, then search.
        std::vector<std::unique_ptr<TMetafile>> pages;  // the index reads them through this list
        TPageTextIndex index;
        state.PauseTiming();
        for (int p = 0; p < l.PageCount(); ++p) pages.push_back(std::make_unique<TMetafile>(l.Page(p)));
        state.ResumeTiming();
        index.Build(pages);
        matches = index.Find(kNeedle, {}).size();
        benchmark::DoNotOptimize(matches);
        state.PauseTiming();
        pages.clear();
        state.ResumeTiming();
    }
    SetFindCounters(state, matches, l.PageCount());
}
BENCHMARK(BM_FindFirstSearch)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

void BM_FindInReadText(benchmark::State& state) {
    TLeaves& l = ProseReport();
    l.FindText(kNeedle);  // the text is read
    size_t matches = 0;
    for (auto _ : state) {
        matches = l.FindText(kNeedle).size();
        benchmark::DoNotOptimize(matches);
    }
    SetFindCounters(state, matches, l.PageCount());
}
BENCHMARK(BM_FindInReadText)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

}  // namespace
