#pragma once
// The yardstick a drawn frame is read against on a shared machine: one plain copy of a frame
// buffer of the same size, the fastest of many, measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

inline double FrameCopyMicros(int width, int height) {
    std::vector<uint32_t> from(static_cast<size_t>(width) * height, 0xff336699u), to(from.size());
    double best = 1e30;
    for (int i = 0; i < 40; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        std::memcpy(to.data(), from.data(), from.size() * 4);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
        auto t1 = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    return best;
}

// Median and 99th percentile of frame times (µs) into the benchmark's counters, with the ratio
// of the median to a frame copy.
inline void ReportFrames(benchmark::State& state, std::vector<double> frames, double copyUs) {
    if (frames.empty()) return;
    std::sort(frames.begin(), frames.end());
    double median = frames[frames.size() / 2];
    state.counters["median_us"] = median;
    state.counters["p99_us"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    state.counters["max_us"] = frames.back();
    state.counters["copy_us"] = copyUs;
    state.counters["copies"] = copyUs > 0 ? median / copyUs : 0;
}
