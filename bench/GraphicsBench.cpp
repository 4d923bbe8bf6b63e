// SPDX-License-Identifier: MIT
// Pages that all draw the same bitmap: the pixels must be held once, so the
// memory per page stays that of a few operations however many pages there are.
#include "BenchSupport.h"
#include <QImage>
#include <unordered_set>

using namespace leaves;

namespace {

void BM_SharedBitmapPages(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    QImage bitmap(512, 512, QImage::Format_RGB32);  // 1 MiB
    bitmap.fill(Qt::darkCyan);
    TBenchDocument doc;
    for (auto _ : state) {
        state.PauseTiming();
        doc.Renew();
        TLeaves& l = doc.Leaves();
        state.ResumeTiming();
        l.BeginDoc();
        for (int i = 0; i < pages; ++i) {
            if (i > 0) l.NewPage();
            l.DrawBitmap({20, 20, 120, 120}, bitmap);
            l.DrawBitmap({20, 150, 190, 250}, bitmap);
        }
        l.EndDoc();
    }
    const TLeaves& l = doc.Leaves();
    std::unordered_set<const uchar*> buffers;
    for (int i = 0; i < l.PageCount(); ++i)
        for (const QImage& image : l.Page(i).Content().Images) buffers.insert(image.constBits());
    SetPageCounters(state, l.PageCount());
    state.counters["pixel_buffers"] = static_cast<double>(buffers.size());
    state.counters["bytes_per_page_beside_pixels"] =
        BytesPerPage(l) - static_cast<double>(bitmap.sizeInBytes()) / l.PageCount();
}
BENCHMARK(BM_SharedBitmapPages)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
