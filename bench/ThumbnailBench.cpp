// SPDX-License-Identifier: MIT
// Drawing the preview window's page pictures: one picture of a page of
// justified prose under a header, at the thumbnail panel's size, per
// iteration, across ten different pages laid out untimed.
#include "BenchSupport.h"
#include <leaves/PageThumbnail.h>

using namespace leaves;

namespace {

void BM_Thumbnail(benchmark::State& state) {
    TBenchDocument doc;
    TLeaves& l = doc.Leaves();
    WriteProseReport(l, 10);
    const QSize box(104, 104);  // the panel's picture box
    int page = 0;
    for (auto _ : state) {
        const TMetafile& image = l.Page(page);
        QImage picture = DrawPageThumbnail(image, ThumbnailSize(image, box));
        benchmark::DoNotOptimize(picture);
        page = (page + 1) % l.PageCount();
    }
}
BENCHMARK(BM_Thumbnail)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

}  // namespace
