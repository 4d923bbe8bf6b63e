// SPDX-License-Identifier: MIT
#include "Interleaved.h"
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>

void TInterleaved::Add(std::string name, std::function<void()> run, std::function<void()> prepare) {
    // LEAVES_BENCH_ONLY=name keeps one contender, for a profiler's eyes only.
    if (const char* only = std::getenv("LEAVES_BENCH_ONLY"); only && name != only) return;
    FContenders.push_back({std::move(name), std::move(run), std::move(prepare)});
}

namespace {
// CPU seconds of this process's threads and of its waited-for children: a
// contender that works on several threads, or in a process of its own, is
// charged all it used.
double CpuSeconds() {
    timespec self{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &self);
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return static_cast<double>(self.tv_sec) + static_cast<double>(self.tv_nsec) * 1e-9 + seconds(children.ru_utime) +
           seconds(children.ru_stime);
}
}  // namespace

void TInterleaved::Measure(benchmark::State& state, double units, const std::string& suffix) {
    using Clock = std::chrono::steady_clock;
    const size_t n = FContenders.size();
    std::vector<double> seconds(n, 0.0), cpu(n, 0.0);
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
            const double cpuStart = CpuSeconds();
            const Clock::time_point start = Clock::now();
            c.Run();
            const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
            cpu[i] += CpuSeconds() - cpuStart;
            seconds[i] += elapsed;
            iteration += elapsed;
        }
        ++turn;
        state.SetIterationTime(iteration);
    }
    const double runs = static_cast<double>(state.iterations()) * units;
    for (size_t i = 0; i < n; ++i) {
        state.counters[FContenders[i].Name + suffix] = runs > 0 ? seconds[i] / runs : 0.0;
        state.counters[FContenders[i].Name + "_cpu" + suffix] = runs > 0 ? cpu[i] / runs : 0.0;
    }
}
