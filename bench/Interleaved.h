// SPDX-License-Identifier: MIT
#pragma once
// Contenders timed in turn inside every iteration of one benchmark: a busy
// moment of the machine weighs on all of them alike, so their ratios hold
// even when the absolute times do not. Each contender may prepare untimed
// (a fresh document) before its timed run, and runs once untimed just before
// it, so that each is timed on caches it has warmed itself; the order rotates
// every iteration.
#include <benchmark/benchmark.h>
#include <functional>
#include <string>
#include <vector>

class TInterleaved {
public:
    void Add(std::string name, std::function<void()> run, std::function<void()> prepare = {});
    // Times the contenders in turn for the benchmark's iterations (register
    // it with UseManualTime). Each reports a counter "<name><suffix>": its
    // seconds per Units (pages, paints), and "<name>_cpu<suffix>": the CPU
    // seconds its threads and child processes took per Units.
    void Measure(benchmark::State& state, double units, const std::string& suffix = "_per_page");

private:
    struct TContender {
        std::string Name;
        std::function<void()> Run;
        std::function<void()> Prepare;
    };
    std::vector<TContender> FContenders;
};
