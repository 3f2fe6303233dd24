// Every authored level played to its end by the test bot, headless at fixed 1/60 s steps, from
// a fresh profile: win or loss, shots used and frame times per level. One iteration per level;
// the wall time of the whole run is what CI keeps under its budget.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "platform/resources/Resources.h"
#include "tests/game/ingame/LevelRun.h"

namespace {

void PlayLevel(benchmark::State& state, int level, std::string file) {
    Pellora::Testing::LevelRunResult r;
    for (auto _ : state) r = Pellora::Testing::PlayAuthoredLevel(level, file);
    const auto& p = r.play;
    state.counters["won"] = p.won ? 1 : 0;
    state.counters["shots"] = p.shots;
    state.counters["frames"] = p.frames;
    state.counters["mean_ms"] = p.meanFrameMs;
    state.counters["max_ms"] = p.maxFrameMs;
    std::printf("level %-16s %-4s shots %3d  frames %5d  frame mean %.3f ms  max %.3f ms\n",
                file.empty() ? std::to_string(level).c_str() : file.c_str(),
                !r.opened ? "open?" : p.won ? "won" : p.lost ? "lost" : "open", p.shots, p.frames, p.meanFrameMs,
                p.maxFrameMs);
}

int Register() {
    for (int level = 1;; ++level) {
        if (!platform::Resources::Exists("Data/Levels/" + std::to_string(level))) break;
        benchmark::RegisterBenchmark(("Level/" + std::to_string(level)).c_str(), PlayLevel, level, std::string())
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    for (int day = 1;; ++day) {
        std::string file = "SignChallenge/" + std::to_string(day);
        if (!platform::Resources::Exists("Data/Levels/" + file)) break;
        benchmark::RegisterBenchmark(("Level/" + file).c_str(), PlayLevel, 1, file)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    return 0;
}
const int registered = Register();

}  // namespace
