// SPDX-License-Identifier: MIT
// What tagging adds to a PDF export: 100 pages of report sections and
// ledger entries (headings, paragraphs, rows and cells, header, footer and
// rules as artifacts) exported tagged and untagged, in turn, from the same
// laid-out document.
#include "BenchSupport.h"
#include "Interleaved.h"
#include "MixedDocument.h"
#include <QFileInfo>
#include <QTemporaryDir>

using namespace leaves;

namespace {

constexpr int kPages = 100;

void BM_TaggedPdfExport(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    const QTemporaryDir dir;
    const QString tagged = dir.filePath("tagged.pdf"), untagged = dir.filePath("untagged.pdf");
    TBenchDocument doc;
    WriteMixedDocument(doc.Leaves(), pages);
    TInterleaved contenders;
    const auto exportAs = [&](bool tags, const QString& file) {
        doc.Leaves().SetTaggedPdf(tags);
        doc.Leaves().ExportPdf(file, 1, 0);
    };
    contenders.Add("tagged", [&] { exportAs(true, tagged); });
    contenders.Add("untagged", [&] { exportAs(false, untagged); });
    contenders.Measure(state, pages);
    state.counters["pages"] = doc.Leaves().PageCount();
    state.counters["tagged_pdf_bytes"] = static_cast<double>(QFileInfo(tagged).size());
    state.counters["untagged_pdf_bytes"] = static_cast<double>(QFileInfo(untagged).size());
}
BENCHMARK(BM_TaggedPdfExport)->Arg(kPages)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5);

}  // namespace
