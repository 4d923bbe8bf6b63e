// SPDX-License-Identifier: MIT
// Layout speed of the component: bare page breaks, and justified prose over
// documents of growing length (the time per page should not grow with them),
// timed in turn with its floors and with Qt's layouts of the same text on the
// same page; prose whose paragraphs differ, and prose laid out cold.
#include "BenchSupport.h"
#include "FloorLayout.h"
#include "Interleaved.h"
#include "PageDump.h"
#include "QtPager.h"
#include "TextDocumentPeers.h"
#include "base/Rounding.h"
#include <leaves/testing/TestPrinter.h>
#include <memory>
#include <random>
#include <string>
#include <vector>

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
void WriteJustified(TLeaves& l, const std::vector<QString>& paragraphs) {
    l.BeginDoc();
    l.SetTextAlign(TTextAlign::taJustified);
    for (const QString& paragraph : paragraphs) l.WriteText(paragraph);
    l.EndDoc();
}

void WriteJustified(TLeaves& l, const QString& paragraph, int count) {
    WriteJustified(l, std::vector<QString>(static_cast<size_t>(count), paragraph));
}

// Count paragraphs of kProse's words, each shuffled on its own (Fisher-Yates
// over a fixed-seed Mersenne twister, the same on every library), so that no
// two lines repeat as the sample paragraph's do.
std::vector<QString> VariedProse(int count) {
    const QStringList words = kProse.split(u' ');
    std::mt19937 random(29);
    std::vector<QString> paragraphs;
    for (int p = 0; p < count; ++p) {
        QStringList shuffled = words;
        for (qsizetype i = shuffled.size() - 1; i > 0; --i)
            shuffled.swapItemsAt(i, static_cast<qsizetype>(random() % static_cast<uint32_t>(i + 1)));
        paragraphs.push_back(shuffled.join(u' '));
    }
    return paragraphs;
}

// Paragraphs of justified prose, timed in turn: the component, its floors,
// Qt's QTextLayout paged by hand, and QTextDocument with the peer typography
// and with Qt's defaults. Pages is the count the paragraphs must fill, or 0
// for as many as they do (counted untimed).
void ProseRace(benchmark::State& state, const std::vector<QString>& paragraphs, int pages, const char* dump) {
    const TTestPrinterSetup sheet;
    const int margin = MmToDevice(10);
    const int lineHeight = ComponentLineHeight(10);
    TInterleaved contenders;

    TBenchDocument doc;
    const auto prepare = [&] {
        doc.Renew();
        UseProseFont(doc.Leaves());
    };
    if (pages == 0) {
        prepare();
        WriteJustified(doc.Leaves(), paragraphs);
        pages = doc.Leaves().PageCount();
    }
    contenders.Add(
        "leaves", [&] { WriteJustified(doc.Leaves(), paragraphs); }, prepare);

    const TAdvances advances(ComponentFont(10));
    const TFloorLayout::TArea area{margin, sheet.Width - margin, margin, sheet.Height - margin};
    TFloorLayout floor(area, paragraphs.size() * 16),
        fastFloor(area, paragraphs.size() * 16, TFloorLayout::TWrap::EightAtATime);
    for (const auto& [name, layout] : {std::pair{"floor", &floor}, std::pair{"fast_floor", &fastFloor}})
        contenders.Add(name, [&paragraphs, &advances, f = layout] {
            f->Begin();
            for (const QString& paragraph : paragraphs) f->Wrapped(paragraph, advances);
            f->End();
        });

    TQtPager pager({margin, sheet.Width - margin, margin, sheet.Height - margin, sheet.Height});
    const QFont font = PeerFont(10);
    const QTextOption justified = PeerOption(Qt::AlignJustify);
    contenders.Add(
        "qtextlayout",
        [&] {
            pager.Begin();
            for (const QString& paragraph : paragraphs) pager.Paragraph(paragraph, font, justified, lineHeight);
            pager.End();
        },
        [&] { pager.Clear(); });

    TTextDocumentPeers documents(contenders, [&](QTextDocument& text, const QTextBlockFormat& format) {
        InsertParagraphs(text, paragraphs, format);
    });

    contenders.Measure(state, pages);
    DumpPagesIfAsked(doc.Leaves(), dump);
    if (doc.Leaves().PageCount() != pages) {
        state.SkipWithError("the prose did not fill the expected number of pages");
        return;
    }
    for (const TFloorLayout* f : {&floor, &fastFloor})
        if (const QString difference = FirstDifference(doc.Leaves(), *f); !difference.isEmpty()) {
            state.SkipWithError(difference.toStdString().c_str());
            return;
        }
    state.counters["pages"] = pages;
    state.counters["paragraphs"] = static_cast<double>(paragraphs.size());
    state.counters["bytes_per_page"] = BytesPerPage(doc.Leaves());
    state.counters["qtextlayout_pages"] = pager.Pages();
    documents.SetPageCounters(state);
}

void BM_Prose(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    const std::vector<QString> paragraphs(static_cast<size_t>(ParagraphsFor(pages)), kProse);
    ProseRace(state, paragraphs, pages, ("prose_" + std::to_string(pages)).c_str());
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

// As many paragraphs as the prose of Pages pages, each the same words in an
// order of its own: the branch predictor learns no line.
void BM_VariedProse(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    ProseRace(state, VariedProse(ParagraphsFor(pages)), 0, ("varied_prose_" + std::to_string(pages)).c_str());
}
BENCHMARK(BM_VariedProse)->Arg(100)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5);

// The prose of Pages pages laid out into memory the process has not touched:
// every component of every repetition stays alive until the process ends
// (about 1 MB each), so none reuses memory another one freed.
void BM_ColdProse(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    const int paragraphs = ParagraphsFor(pages);
    static std::vector<std::unique_ptr<TBenchDocument>> documents;
    for (auto _ : state) {
        state.PauseTiming();
        documents.push_back(std::make_unique<TBenchDocument>());
        UseProseFont(documents.back()->Leaves());
        state.ResumeTiming();
        WriteJustified(documents.back()->Leaves(), kProse, paragraphs);
    }
    SetPageCounters(state, pages);
}
BENCHMARK(BM_ColdProse)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20)->Repetitions(5);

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
