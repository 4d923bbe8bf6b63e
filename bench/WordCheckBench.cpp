// SPDX-License-Identifier: MIT
// The unknown-word check on the text path: pages of justified prose written
// with a dictionary that holds all but a few of their words, and the same
// pages of Chinese and Thai, whose runs the word rules part into words.
#include "BenchSupport.h"
#include <leaves/StringList.h>
#include <QRegularExpression>

using namespace leaves;

namespace {

// A sorted dictionary of Text's words (runs of letters, lower case), less
// every seventh, so that the check lists some.
void FillDictionary(TStringList& dictionary, const QString& text) {
    dictionary.SetSorted(true);
    const QStringList words =
        text.toLower().split(QRegularExpression(QStringLiteral("[^\\p{L}\\p{M}']+")), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < words.size(); ++i)
        if (i % 7 != 6 && dictionary.IndexOf(words[i]) < 0) dictionary.Add(words[i]);
}

void WordCheckPages(benchmark::State& state, const QString& paragraph, int paragraphs) {
    TStringList dictionary, unknown;
    FillDictionary(dictionary, paragraph);
    TBenchDocument doc;
    for (auto _ : state) {
        state.PauseTiming();
        doc.Renew();
        TLeaves& l = doc.Leaves();
        UseProseFont(l);
        l.SetDictionary(&dictionary);
        l.SetUnknownWords(&unknown);
        state.ResumeTiming();
        l.BeginDoc();
        l.SetTextAlign(TTextAlign::taJustified);
        for (int i = 0; i < paragraphs; ++i) l.WriteText(paragraph);
        l.EndDoc();
    }
    state.counters["unknown"] = static_cast<double>(unknown.Count());
    SetPageCounters(state, doc.Leaves().PageCount());
}

// 100 pages of the prose, the words looked up as they are written.
void BM_WordCheckProse(benchmark::State& state) { WordCheckPages(state, kProse, ParagraphsFor(100)); }
BENCHMARK(BM_WordCheckProse)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(false);

// As many paragraphs of Chinese and Thai, their words found by ICU's dictionaries.
void BM_WordCheckCjkThai(benchmark::State& state) {
    const QString paragraph = QStringLiteral(
        "北京分公司的季度报告显示销售额增长了百分之十二，东京都的新客户也比去年多。"
        "ภาษาไทยเขียนติดกันโดยไม่เว้นวรรคระหว่างคำ จึงต้องใช้พจนานุกรมเพื่อแบ่งคำ");
    WordCheckPages(state, paragraph.repeated(4), 400);
}
BENCHMARK(BM_WordCheckCjkThai)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(false);

}  // namespace
