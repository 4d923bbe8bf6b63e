// Layout speed of the component: bare page breaks, and justified prose over
// documents of growing length (the time per page should not grow with them).
#include "BenchSupport.h"

using namespace leaves;

namespace {

void BM_EmptyPages(benchmark::State& state) {
    constexpr int kPages = 1000;
    TBenchDocument doc;
    for (auto _ : state) {
        state.PauseTiming();
        doc.Renew();
        TLeaves& l = doc.Leaves();
        state.ResumeTiming();
        l.BeginDoc();
        for (int i = 0; i < kPages; ++i) l.NewPage();
        l.EndDoc();
    }
    SetPageCounters(state, doc.Leaves().PageCount());
}
BENCHMARK(BM_EmptyPages)->Unit(benchmark::kMillisecond)->UseRealTime();

// Times Write on a fresh component, between BeginDoc (justified prose font)
// and EndDoc.
template <typename Write>
void TimeJustifiedDocument(benchmark::State& state, TBenchDocument& doc, Write write) {
    for (auto _ : state) {
        state.PauseTiming();
        doc.Renew();
        TLeaves& l = doc.Leaves();
        UseProseFont(l);
        state.ResumeTiming();
        l.BeginDoc();
        l.SetTextAlign(TTextAlign::taJustified);
        write(l);
        l.EndDoc();
    }
}

void BM_JustifiedProse(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    const int paragraphs = ParagraphsFor(pages);
    TBenchDocument doc;
    TimeJustifiedDocument(state, doc, [&](TLeaves& l) {
        for (int i = 0; i < paragraphs; ++i) l.WriteText(kProse);
    });
    const TLeaves& l = doc.Leaves();
    if (l.PageCount() != pages) {
        state.SkipWithError("the prose did not fill the expected number of pages");
        return;
    }
    SetPageCounters(state, pages);
    state.counters["paragraphs"] = paragraphs;
    state.counters["bytes_per_page"] = BytesPerPage(l);
}
// Five repetitions: the summary takes their median, which a busy moment does not move.
BENCHMARK(BM_JustifiedProse)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

// One paragraph as long as Pages pages of prose: the time per page must not
// grow with the paragraph's length (no re-measuring, no copying per line).
void BM_OneLongParagraph(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    QString paragraph;
    for (int i = 0, n = ParagraphsFor(pages); i < n; ++i) paragraph += kProse + u' ';
    TBenchDocument doc;
    TimeJustifiedDocument(state, doc, [&](TLeaves& l) { l.WriteText(paragraph); });
    SetPageCounters(state, doc.Leaves().PageCount());
}
BENCHMARK(BM_OneLongParagraph)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

}  // namespace
