// SPDX-License-Identifier: MIT
// The PDF writer's stream compression at each of libdeflate's levels, on the
// raw streams of the benchmark documents (the ledger and invoice programs and
// 100 pages of prose): time on one thread and compressed bytes, per page.
#include "BenchSupport.h"
#include "ProgramDocument.h"
#include "pdf/Deflate.h"
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <libdeflate.h>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

using namespace leaves;

namespace {

struct TStreams {
    std::vector<QByteArray> Raw;
    int Pages = 0;
};

// The streams of a PDF the component wrote, inflated again.
std::vector<QByteArray> RawStreams(const QByteArray& pdf) {
    std::vector<QByteArray> raw;
    const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    const QByteArray lengthKey = "/FlateDecode /Length ", streamKey = ">>\nstream\n";
    for (qsizetype at = pdf.indexOf(lengthKey); at >= 0; at = pdf.indexOf(lengthKey, at)) {
        at += lengthKey.size();
        const qsizetype dataStart = pdf.indexOf(streamKey, at) + streamKey.size();
        const qsizetype length = pdf.mid(at, dataStart - streamKey.size() - at).toLongLong();
        QByteArray out(std::max<qsizetype>(length * 8, 1 << 16), Qt::Uninitialized);
        for (;;) {
            size_t written = 0;
            const libdeflate_result r =
                libdeflate_zlib_decompress(inflater.get(), pdf.constData() + dataStart, static_cast<size_t>(length),
                                           out.data(), static_cast<size_t>(out.size()), &written);
            if (r == LIBDEFLATE_INSUFFICIENT_SPACE) {
                out.resize(out.size() * 2);
                continue;
            }
            if (r != LIBDEFLATE_SUCCESS) throw std::runtime_error("a stream did not inflate");
            out.resize(static_cast<qsizetype>(written));
            break;
        }
        raw.push_back(std::move(out));
        at = dataStart + length;
    }
    return raw;
}

TStreams StreamsOf(TLeaves& leaves) {
    const QTemporaryDir dir;
    const QString file = dir.filePath("doc.pdf");
    leaves.ExportPdf(file, 1, 0);
    QFile pdf(file);
    pdf.open(QIODevice::ReadOnly);
    return {RawStreams(pdf.readAll()), leaves.PageCount()};
}

const std::map<std::string, TStreams>& Documents() {
    static const std::map<std::string, TStreams> documents = [] {
        std::map<std::string, TStreams> d;
        for (const char* name : {"ledger", "invoice"})
            WithProgramDocument(ExampleProgram(name), [&](TLeaves& l) { d[name] = StreamsOf(l); });
        TBenchDocument prose;
        UseProseFont(prose.Leaves());
        prose.Leaves().BeginDoc();
        prose.Leaves().SetTextAlign(TTextAlign::taJustified);
        for (int i = 0, n = ParagraphsFor(100); i < n; ++i) prose.Leaves().WriteText(kProse);
        prose.Leaves().EndDoc();
        d["prose"] = StreamsOf(prose.Leaves());
        return d;
    }();
    return documents;
}

// Counters "<document>_us_per_page" (one thread) and "<document>_bytes_per_page"
// at level Arg; "<document>_raw_bytes_per_page" beside them.
void BM_DeflateLevel(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    TDeflater deflater(static_cast<int>(state.range(0)));
    const std::map<std::string, TStreams>& documents = Documents();
    std::map<std::string, double> seconds;
    std::map<std::string, qsizetype> bytes, raw;
    QByteArray out;
    for (auto _ : state) {
        double iteration = 0;
        for (const auto& [name, doc] : documents) {
            qsizetype written = 0, in = 0;
            const Clock::time_point start = Clock::now();
            for (const QByteArray& stream : doc.Raw) {
                out.clear();
                written += deflater.AppendCompressed(out, stream);
                in += stream.size();
            }
            const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
            seconds[name] += elapsed;
            iteration += elapsed;
            bytes[name] = written;
            raw[name] = in;
        }
        state.SetIterationTime(iteration);
    }
    const double iterations = static_cast<double>(state.iterations());
    for (const auto& [name, doc] : documents) {
        const double pages = doc.Pages;
        state.counters[name + "_us_per_page"] = seconds[name] / iterations / pages * 1e6;
        state.counters[name + "_bytes_per_page"] = static_cast<double>(bytes[name]) / pages;
        state.counters[name + "_raw_bytes_per_page"] = static_cast<double>(raw[name]) / pages;
    }
}
BENCHMARK(BM_DeflateLevel)->DenseRange(1, 12)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(3);

}  // namespace
