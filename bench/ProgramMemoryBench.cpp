// SPDX-License-Identifier: MIT
// The memory a report program costs: a 50 MB program file of calls, mostly
// line advances and short texts and rows, read and laid out as `leaves` does.
// The figure is the rise of the peak resident memory from before the file is
// read to the end of the document (TMemoryGrowth: freed heap handed back and
// the kernel's high-water mark reset first), less the rise that the same calls
// made from C++ cause on a component of their own, per byte of the file: what
// the program form adds to the pages it lays out, its file's bytes included.
// Resident memory, not counted allocations: it is what the machine runs out
// of, and it sees what malloc keeps back and what the kernel maps for the
// file alike. The rise with the pages is reported beside it.
#include "LayoutPrinter.h"
#include "MemoryGrowth.h"
#include "ReportProgram.h"
#include <leaves/Leaves.h>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>

using namespace leaves;

namespace {

constexpr qint64 kMegabytes = 50;

QString Entry(int n) { return QStringLiteral("Entry %1 booked").arg(n); }
QString Amount(int n) { return QStringLiteral("%1.%2").arg(n % 997).arg(n % 100, 2, 10, QLatin1Char('0')); }

// One block of the program's calls, as text and as the same calls in C++.
QByteArray Block(int n) {
    return QStringLiteral(
               "  {\"call\": \"WriteText\", \"text\": \"%1\"},\n"
               "  {\"call\": \"NewLine\"},\n"
               "  {\"call\": \"WriteColumns\", \"values\": [\"%2\", \"%3\"]},\n"
               "  {\"call\": \"NewLine\"},\n"
               "  {\"call\": \"NewLines\", \"count\": 2},\n"
               "  {\"call\": \"NewLine\"},\n")
        .arg(Entry(n))
        .arg(n)
        .arg(Amount(n))
        .toUtf8();
}
void BlockInCpp(TLeaves& l, int n) {
    l.WriteText(Entry(n));
    l.NewLine();
    l.WriteColumns({QString::number(n), Amount(n)});
    l.NewLine();
    l.NewLines(2);
    l.NewLine();
}
void ColumnsInCpp(TLeaves& l) {
    l.AddColumn(20, 60, TColumnKind::ckLeft);
    l.AddColumn(70, 120, TColumnKind::ckCurrency);
}

struct TProgramFile {
    QString Path;
    qint64 Bytes = 0;
    int Blocks = 0;
};

// The program, written once: two columns, then blocks until the size is reached.
const TProgramFile& ProgramFile() {
    static QTemporaryDir folder;
    static const TProgramFile file = [] {
        TProgramFile f{folder.filePath(QStringLiteral("calls.json"))};
        QFile out(f.Path);
        if (!out.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(f.Path));
        QByteArray text =
            "{\"calls\": [\n"
            "  {\"call\": \"AddColumn\", \"left\": 20, \"right\": 60},\n"
            "  {\"call\": \"AddColumn\", \"left\": 70, \"right\": 120, \"kind\": \"ckCurrency\"},\n";
        while (text.size() < kMegabytes << 20) text += Block(f.Blocks++);
        text += "  {\"call\": \"NewLine\"}\n]}\n";
        if (out.write(text) != text.size() || !out.flush()) qFatal("cannot write %s", qPrintable(f.Path));
        f.Bytes = text.size();
        return f;
    }();
    return file;
}

// The peak rise in KB while Work runs on a fresh component laid out on the
// program's page; negative when the mark cannot be reset.
double PeakKB(const std::function<void(TLeaves&)>& work) {
    SetPrinter(CreateLayoutPrinter(TPageSettings{}));
    double peak = -1;
    {
        QWidget window;
        auto* component = new TLeaves(&window);
        const TMemoryGrowth memory;
        if (memory.Failure().isEmpty()) {
            work(*component);
            peak = memory.PeakKB();
        }
    }
    SetPrinter(nullptr);
    return peak;
}

void BM_ProgramMemory50MB(benchmark::State& state) {
    const TProgramFile& file = ProgramFile();
    for (auto _ : state) {
        const double cpp = PeakKB([&](TLeaves& l) {
            l.BeginDoc();
            ColumnsInCpp(l);
            for (int n = 0; n < file.Blocks; ++n) BlockInCpp(l, n);
            l.NewLine();
            l.EndDoc();
        });
        const double program = PeakKB([&](TLeaves& l) { RunReportProgram(ReadReportProgramFile(file.Path), l); });
        if (cpp < 0 || program < 0) {
            state.SkipWithError("cannot reset the peak resident size");
            return;
        }
        const double bytes = static_cast<double>(file.Bytes);
        state.counters["bytes_per_file_byte"] = (program - cpp) * 1024 / bytes;
        state.counters["with_pages_bytes_per_file_byte"] = program * 1024 / bytes;
        state.counters["pages_mb"] = cpp / 1024;
    }
    state.counters["file_mb"] = static_cast<double>(file.Bytes) / (1 << 20);
    state.counters["calls"] = 6.0 * file.Blocks + 3;
}
BENCHMARK(BM_ProgramMemory50MB)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);

}  // namespace
