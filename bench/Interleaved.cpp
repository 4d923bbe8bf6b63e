// SPDX-License-Identifier: MIT
#include "Interleaved.h"
#include <chrono>
#include <cstdlib>

void TInterleaved::Add(std::string name, std::function<void()> run, std::function<void()> prepare) {
    // LEAVES_BENCH_ONLY=name keeps one contender, for a profiler's eyes only.
    if (const char* only = std::getenv("LEAVES_BENCH_ONLY"); only && name != only) return;
    FContenders.push_back({std::move(name), std::move(run), std::move(prepare)});
}

void TInterleaved::Measure(benchmark::State& state, double units, const std::string& suffix) {
    using Clock = std::chrono::steady_clock;
    const size_t n = FContenders.size();
    std::vector<double> seconds(n, 0.0);
    size_t turn = 0;
    for (auto _ : state) {
        double iteration = 0;
        for (size_t k = 0; k < n; ++k) {
            const size_t i = (turn + k) % n;
            TContender& c = FContenders[i];
            // An untimed run first: each contender is timed on caches it has
            // just warmed itself, not on those the one before it left.
            if (c.Prepare) c.Prepare();
            c.Run();
            if (c.Prepare) c.Prepare();
            const Clock::time_point start = Clock::now();
            c.Run();
            const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
            seconds[i] += elapsed;
            iteration += elapsed;
        }
        ++turn;
        state.SetIterationTime(iteration);
    }
    const double runs = static_cast<double>(state.iterations()) * units;
    for (size_t i = 0; i < n; ++i) state.counters[FContenders[i].Name + suffix] = runs > 0 ? seconds[i] / runs : 0.0;
}
