// Every authored level played to its end by the test bot, headless at fixed 1/60 s steps, from
// a fresh profile: win or loss (a level counts as ended once its result screen or lose offer is
// up), shots used and frame times per level. One iteration per level;
// the wall time of the whole run is what CI keeps under its budget. "Levels/InOrder" then plays
// one profile of the whole game through every level in order, so the offers and popups that
// progress brings (the starter bundle from level 20) are met and closed as a player would; it
// fails when a level does not end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/GameRegistration.h"
#include "game/services/IpResolutionServerManager.h"
#include "platform/resources/Resources.h"
#include "tests/game/ingame/LevelRun.h"

namespace {

void PlayLevel(benchmark::State& state, int level, std::string file, int seed) {
    Pellora::Testing::LevelRunResult r;
    for (auto _ : state) r = Pellora::Testing::PlayAuthoredLevel(level, file, 600, seed);
    const auto& p = r.play;
    state.counters["won"] = p.won ? 1 : 0;
    state.counters["shots"] = p.shots;
    state.counters["frames"] = p.frames;
    state.counters["mean_ms"] = p.meanFrameMs;
    state.counters["max_ms"] = p.maxFrameMs;
    std::string name = file.empty() ? std::to_string(level) : file;
    if (seed != 0) name += "/seed:" + std::to_string(seed);
    std::printf("level %-16s %-4s shots %3d  frames %5d  frame mean %.3f ms  max %.3f ms\n",
                name.c_str(),
                !r.opened ? "open?" : !r.ended ? "open" : p.won ? "won" : "lost", p.shots, p.frames, p.meanFrameMs,
                p.maxFrameMs);
}

void PlayInOrder(benchmark::State& state, int lastLevel) {
    int ended = 0, won = 0, offers = 0;
    std::string notEnded;
    for (auto _ : state) {
        Pellora::RegisterGame();
        Pellora::IpResolutionServerManager::SetSettingsForTests(Pellora::IpResolutionServerManager::LookupSettings{});
        Pellora::Testing::ProfileRun profile;
        for (int level = 1; level <= lastLevel; ++level) {
            Pellora::Testing::LevelRunResult r = profile.Play(level);
            const auto& p = r.play;
            ended += r.ended;
            won += p.won;
            offers += static_cast<int>(p.closedOffers.size());
            std::string closed;
            for (const auto& o : p.closedOffers) closed += " closed " + o;
            // The fresh runs' line shape, so that a check for levels left open catches these too.
            std::string name = "InOrder/" + std::to_string(level);
            std::printf("level %-16s %-4s shots %3d%s%s\n", name.c_str(),
                        !r.opened ? "open?" : !r.ended ? "open" : p.won ? "won" : "lost", p.shots, closed.c_str(),
                        p.blockedBy.empty() ? "" : (" blocked by " + p.blockedBy).c_str());
            if (!r.ended) notEnded += " " + std::to_string(level) + (p.blockedBy.empty() ? "" : " (" + p.blockedBy + ")");
        }
        Pellora::IpResolutionServerManager::SetSettingsForTests(std::nullopt);
    }
    state.counters["levels"] = lastLevel;
    state.counters["ended"] = ended;
    state.counters["won"] = won;
    state.counters["offers_closed"] = offers;
    if (!notEnded.empty()) state.SkipWithError(("levels not ended:" + notEnded).c_str());
}

// PELLORA_LEVEL_SEEDS=n plays every level on n boards (shared-generator seeds 1..n) instead of
// the one its fresh start draws.
int Register() {
    const char* seedsText = std::getenv("PELLORA_LEVEL_SEEDS");
    const int seeds = seedsText ? std::max(0, std::atoi(seedsText)) : 0;
    auto add = [&](const std::string& name, int level, const std::string& file) {
        for (int seed = seeds ? 1 : 0; seed <= seeds; ++seed) {
            std::string full = "Level/" + name + (seed ? "/seed:" + std::to_string(seed) : "");
            benchmark::RegisterBenchmark(full.c_str(), PlayLevel, level, file, seed)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
    };
    int levels = 0;
    for (int level = 1;; ++level) {
        if (!platform::Resources::Exists("Data/Levels/" + std::to_string(level))) break;
        add(std::to_string(level), level, std::string());
        levels = level;
    }
    for (int day = 1;; ++day) {
        std::string file = "SignChallenge/" + std::to_string(day);
        if (!platform::Resources::Exists("Data/Levels/" + file)) break;
        add(file, 1, file);
    }
    benchmark::RegisterBenchmark("Levels/InOrder", PlayInOrder, levels)->Iterations(1)->Unit(benchmark::kMillisecond);
    return 0;
}
const int registered = Register();

}  // namespace
