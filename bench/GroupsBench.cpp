// SPDX-License-Identifier: MIT
// Ending a keep-together group moves what the group recorded on its page down
// to where it began: the cost must follow the group's size, not the page's. The same one-line group is ended on
// a page holding few and many operations.
#include "BenchSupport.h"

using namespace leaves;

namespace {

void BM_GroupEndOnAFullPage(benchmark::State& state) {
    const int pageOps = static_cast<int>(state.range(0));
    TBenchDocument doc;
    TLeaves& l = doc.Leaves();
    l.BeginDoc();
    for (int i = 0; i < pageOps; ++i) l.WriteTextAt(QStringLiteral("filler"), 20);  // no line advance
    for (auto _ : state) {
        l.SetYPos(50);  // every group at the same height, so the page never breaks
        l.BeginGroup();
        l.WriteText(QStringLiteral("one line in a group"));
        l.EndGroup();
    }
    l.EndDoc();
    if (l.PageCount() != 1) state.SkipWithError("the groups did not stay on their page");
}
// A fixed count of groups, so that both pages grow by the same amount.
BENCHMARK(BM_GroupEndOnAFullPage)->Arg(100)->Arg(100000)->Iterations(20000)->Repetitions(5)->UseRealTime();

}  // namespace
