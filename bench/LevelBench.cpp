// Every authored level played to its end by the test bot, headless at fixed 1/60 s steps, from
// a fresh profile: win or loss (a level counts as ended once its result screen or lose offer is
// up), shots used and frame times per level. One iteration per level;
// the wall time of the whole run is what CI keeps under its budget. "Levels/InOrder" then plays
// one profile of the whole game through every level in order, so the offers and popups that
// progress brings (the starter bundle from level 20) are met and closed as a player would, each
// level on a board of its own seed; it fails when a level does not end.
//
// PELLORA_LEVEL_TABLE=n instead plays every level with the perfect bot and the human-like bot on
// n boards each (seeds 1..n; the perfect bot also on the fresh start's board) and prints, per
// level, the win rate, shots used, shots left and stars of both, then a summary by stretch of the
// map and by node kind. PELLORA_LEVEL_SHARD=i/m plays every m-th level from the i-th, so that a
// measurement can run as m processes. (tools/measure-levels plays other budgets from a copy of the
// resources whose level files carry them, PELLORA_RESOURCES: a budget also sets how many
// launcher colours are drawn up front, so a level plays on k shots as its file with k would.)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/GameRegistration.h"
#include "game/base/MetaRandom.h"
#include "game/map/LevelBossData.h"
#include "game/services/IpResolutionServerManager.h"
#include "platform/core/Random.h"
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

constexpr int InOrderSeedBase = 100;  // clear of the table's seeds 1..n

void PlayInOrder(benchmark::State& state, int lastLevel) {
    int ended = 0, won = 0, offers = 0;
    std::string notEnded;
    for (auto _ : state) {
        Pellora::RegisterGame();
        Pellora::IpResolutionServerManager::SetSettingsForTests(Pellora::IpResolutionServerManager::LookupSettings{});
        Pellora::Testing::ProfileRun profile;
        for (int level = 1; level <= lastLevel; ++level) {
            // The draws on each level's board start from its own number, not from where the levels
            // before it left the generators; the meta game's draws too, as they place the map
            // pieces on the board. What the profile brought from those levels still counts (its
            // goods, its map), so a budget moved anywhere has the whole run measured again (see
            // tools/measure-levels).
            platform::Random::InitState(InOrderSeedBase + level);
            Pellora::MetaRandom::Seed(InOrderSeedBase + level);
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

int EnvInt(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

struct ModeFigures {
    int plays = 0, wins = 0, shots = 0, left = 0, stars = 0;
    void Add(const Pellora::Testing::LevelRunResult& r) {
        ++plays;
        if (!r.play.won) return;
        ++wins;
        shots += r.play.shots;
        left += r.budget - r.play.shots;
        for (int t : r.stars) stars += r.score >= t ? 1 : 0;
    }
    void Add(const ModeFigures& o) {
        plays += o.plays, wins += o.wins, shots += o.shots, left += o.left, stars += o.stars;
    }
    // win %, then shots, shots left and stars over the wins
    std::string Text() const {
        char line[96];
        double w = wins ? wins : 1;
        std::snprintf(line, sizeof line, "%5.1f%% %5.1f %5.1f %4.2f", plays ? 100.0 * wins / plays : 0.0, shots / w,
                      left / w, stars / w);
        return line;
    }
};

const char* KindName(int level) {
    switch (level > 0 ? Pellora::LevelBossData::GetCurLevelBoss(level) : -1) {
        case 0: return "hard";
        case 1: return "boss";
        default: return "normal";
    }
}

const char* StretchName(int level) {
    return level <= 10 ? "1-10" : level <= 30 ? "11-30" : level <= 60 ? "31-60" : level <= 94 ? "61-94" : "95+";
}

struct Summary {
    std::vector<std::pair<std::string, std::pair<ModeFigures, ModeFigures>>> rows;
    void Add(const std::string& key, const ModeFigures& perfect, const ModeFigures& human) {
        for (auto& [k, v] : rows)
            if (k == key) {
                v.first.Add(perfect);
                v.second.Add(human);
                return;
            }
        rows.push_back({key, {perfect, human}});
    }
};
Summary& TheSummary() {
    static Summary s;
    return s;
}

const char* TableHead = "%-18s %-6s | perfect  win%%  shots  left stars | human   win%%  shots  left stars\n";

void PlayTable(benchmark::State& state, int level, std::string file, int seeds) {
    ModeFigures perfect, human;
    std::string name = file.empty() ? std::to_string(level) : file;
    for (auto _ : state) {
        Pellora::Testing::BotSetup setup;
        for (int seed = 0; seed <= seeds; ++seed) {
            auto r = Pellora::Testing::PlayAuthoredLevel(level, file, 600, seed, {}, setup);
            perfect.Add(r);
            std::printf("figure %s perfect %d %d %d %d %d\n", name.c_str(), seed, r.play.won ? 1 : 0, r.play.shots,
                        r.score - 500 * (r.budget - r.play.shots), r.budget);
        }
        for (int seed = 1; seed <= seeds; ++seed) {
            setup.human = Pellora::Testing::LevelBot::Human{};
            setup.human->seed = static_cast<std::uint64_t>(seed);
            auto r = Pellora::Testing::PlayAuthoredLevel(level, file, 600, seed, {}, setup);
            human.Add(r);
            std::printf("figure %s human %d %d %d %d %d\n", name.c_str(), seed, r.play.won ? 1 : 0, r.play.shots,
                        r.score - 500 * (r.budget - r.play.shots), r.budget);
        }
    }
    const char* kind = file.empty() ? KindName(level) : "sign";
    std::printf("table %-12s %-6s |         %s |         %s\n", name.c_str(), kind, perfect.Text().c_str(),
                human.Text().c_str());
    std::fflush(stdout);
    if (file.empty()) {
        TheSummary().Add(std::string("stretch ") + StretchName(level), perfect, human);
        TheSummary().Add(std::string("kind ") + kind, perfect, human);
    } else {
        TheSummary().Add("sign-in challenge", perfect, human);
    }
    state.counters["perfect_won"] = perfect.plays ? double(perfect.wins) / perfect.plays : 0;
    state.counters["human_won"] = human.plays ? double(human.wins) / human.plays : 0;
}

void PrintSummary(benchmark::State& state) {
    for (auto _ : state) {
    }
    std::printf(TableHead, "summary", "");
    for (const auto& [key, v] : TheSummary().rows)
        std::printf("summary %-18s |         %s |         %s\n", key.c_str(), v.first.Text().c_str(),
                    v.second.Text().c_str());
}

int RegisterTable(int seeds) {
    int shard = 0, shards = 1;
    if (const char* text = std::getenv("PELLORA_LEVEL_SHARD"))
        if (std::sscanf(text, "%d/%d", &shard, &shards) != 2 || shards < 1 || shard < 0 || shard >= shards) {
            std::fprintf(stderr, "PELLORA_LEVEL_SHARD=%s is no i/m; playing every level\n", text);
            shard = 0, shards = 1;
        }
    std::printf(TableHead, "table", "kind");
    int index = 0;
    auto add = [&](const std::string& name, int level, const std::string& file) {
        if (index++ % shards != shard) return;
        benchmark::RegisterBenchmark(("Table/" + name).c_str(), PlayTable, level, file, seeds)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    };
    for (int level = 1; platform::Resources::Exists("Data/Levels/" + std::to_string(level)); ++level)
        add(std::to_string(level), level, std::string());
    for (int day = 1;; ++day) {
        std::string file = "SignChallenge/" + std::to_string(day);
        if (!platform::Resources::Exists("Data/Levels/" + file)) break;
        add(file, 1, file);
    }
    benchmark::RegisterBenchmark("Table/Summary", PrintSummary)->Iterations(1);
    return 0;
}

// PELLORA_LEVEL_SEEDS=n plays every level on n boards (shared-generator seeds 1..n) instead of
// the one its fresh start draws.
int Register() {
    if (int seeds = EnvInt("PELLORA_LEVEL_TABLE", 0); seeds > 0) return RegisterTable(seeds);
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
