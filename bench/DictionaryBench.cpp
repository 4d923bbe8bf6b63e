// SPDX-License-Identifier: MIT
// Loading a 100 MB word list as the leaves command loads its dictionary:
// TStringList::LoadFromFile, then the sort. Pseudo-words in no order, some
// capitalised, some accented; timed, with the growth of the peak memory.
#include "MemoryGrowth.h"
#include <leaves/StringList.h>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdint>

using namespace leaves;

namespace {

constexpr qint64 kMegabytes = 100;

// The word file, written once: lines of 3 to 14 letters until the size is reached.
QString WordFile() {
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString name = folder.filePath(QStringLiteral("words.txt"));
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(name));
        QByteArray text;
        uint64_t random = 88172645463325252u;
        const auto next = [&random] {
            random ^= random << 13;
            random ^= random >> 7;
            random ^= random << 17;
            return random;
        };
        while (text.size() < kMegabytes << 20) {
            const int length = 3 + static_cast<int>(next() % 12);
            for (int i = 0; i < length; ++i) {
                const uint64_t r = next();
                if (r % 40 == 0)
                    text += "\xC3\xA9";  // é
                else
                    text += static_cast<char>((i == 0 && r % 10 == 1 ? 'A' : 'a') + static_cast<int>(r / 40 % 26));
            }
            text += '\n';
        }
        if (file.write(text) != text.size() || !file.flush()) qFatal("cannot write %s", qPrintable(name));
        return name;
    }();
    return path;
}

void BM_Dictionary100MB(benchmark::State& state) {
    const QString path = WordFile();
    for (auto _ : state) {
        const TMemoryGrowth memory;
        if (!memory.Failure().isEmpty()) {
            state.SkipWithError(memory.Failure().toStdString().c_str());
            return;
        }
        TStringList words;
        words.LoadFromFile(path);
        words.SetSorted(true);
        state.counters["peak_mb"] = memory.PeakKB() / 1024;
        state.counters["words"] = static_cast<double>(words.Count());
    }
    state.counters["file_mb"] = kMegabytes;
}
BENCHMARK(BM_Dictionary100MB)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);

}  // namespace
