// SPDX-License-Identifier: MIT
// Layout speed of the component: bare page breaks, and justified prose over
// documents of growing length (the time per page should not grow with them),
// timed in turn with its floor and with Qt's layouts of the same text on the
// same page.
#include "BenchSupport.h"
#include "FloorLayout.h"
#include "Interleaved.h"
#include "PageDump.h"
#include "QtPager.h"
#include "TextDocumentPeers.h"
#include "base/Rounding.h"
#include <leaves/testing/TestPrinter.h>
#include <memory>
#include <string>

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

// Paragraphs of prose on a fresh component, justified between BeginDoc and EndDoc.
void WriteJustified(TLeaves& l, const QString& paragraph, int count) {
    l.BeginDoc();
    l.SetTextAlign(TTextAlign::taJustified);
    for (int i = 0; i < count; ++i) l.WriteText(paragraph);
    l.EndDoc();
}

// Pages of justified prose, timed in turn: the component, its floor, Qt's
// QTextLayout paged by hand, and QTextDocument with the peer typography and
// with Qt's defaults.
void BM_Prose(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    const int paragraphs = ParagraphsFor(pages);
    const TTestPrinterSetup sheet;
    const int margin = MmToDevice(10);
    const int lineHeight = ComponentLineHeight(10);
    TInterleaved contenders;

    TBenchDocument doc;
    contenders.Add(
        "leaves", [&] { WriteJustified(doc.Leaves(), kProse, paragraphs); },
        [&] {
            doc.Renew();
            UseProseFont(doc.Leaves());
        });

    const TAdvances advances(ComponentFont(10));
    TFloorLayout floor({margin, sheet.Width - margin, margin, sheet.Height - margin},
                       static_cast<size_t>(paragraphs) * 16);
    contenders.Add("floor", [&] {
        floor.Begin();
        for (int i = 0; i < paragraphs; ++i) floor.Wrapped(kProse, advances);
        floor.End();
    });

    TQtPager pager({margin, sheet.Width - margin, margin, sheet.Height - margin, sheet.Height});
    const QFont font = PeerFont(10);
    const QTextOption justified = PeerOption(Qt::AlignJustify);
    contenders.Add(
        "qtextlayout",
        [&] {
            pager.Begin();
            for (int i = 0; i < paragraphs; ++i) pager.Paragraph(kProse, font, justified, lineHeight);
            pager.End();
        },
        [&] { pager.Clear(); });

    TTextDocumentPeers documents(contenders, [&](QTextDocument& text, const QTextBlockFormat& format) {
        InsertProse(text, paragraphs, format);
    });

    contenders.Measure(state, pages);
    DumpPagesIfAsked(doc.Leaves(), ("prose_" + std::to_string(pages)).c_str());
    if (doc.Leaves().PageCount() != pages) {
        state.SkipWithError("the prose did not fill the expected number of pages");
        return;
    }
    if (const QString difference = FirstDifference(doc.Leaves(), floor); !difference.isEmpty()) {
        state.SkipWithError(difference.toStdString().c_str());
        return;
    }
    state.counters["pages"] = pages;
    state.counters["paragraphs"] = paragraphs;
    state.counters["bytes_per_page"] = BytesPerPage(doc.Leaves());
    state.counters["qtextlayout_pages"] = pager.Pages();
    documents.SetPageCounters(state);
}
// Five repetitions: the summary takes their median, which a busy moment does not move.
BENCHMARK(BM_Prose)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Repetitions(5);

// One paragraph as long as Pages pages of prose: the time per page must not
// grow with the paragraph's length (no re-measuring, no copying per line).
void BM_OneLongParagraph(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    QString paragraph;
    for (int i = 0, n = ParagraphsFor(pages); i < n; ++i) paragraph += kProse + u' ';
    TBenchDocument doc;
    for (auto _ : state) {
        state.PauseTiming();
        doc.Renew();
        UseProseFont(doc.Leaves());
        state.ResumeTiming();
        WriteJustified(doc.Leaves(), paragraph, 1);
    }
    DumpPagesIfAsked(doc.Leaves(), ("long_paragraph_" + std::to_string(pages)).c_str());
    SetPageCounters(state, doc.Leaves().PageCount());
}
BENCHMARK(BM_OneLongParagraph)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

}  // namespace
