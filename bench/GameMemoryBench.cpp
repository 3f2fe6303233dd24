// How much memory the game holds drawn at 1080x1920: one player's session in this program of its
// own, every frame drawn offscreen as a window without a GPU draws it, from the logo through the
// map, every meta screen of bench_MetaBench (one round each), a level the test bot plays for
// fifteen seconds and back. Reports the process's peak resident set (peak_rss_mb), what it holds
// at the end (rss_mb), and the most pixel memory the drawing kept at the end of a frame (rasters,
// glyph pages, stretched copies and shapes: pixels_mb).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "MetaGame.h"
#include "game/engine/GameLogic.h"
#include "game/engine/InputDetector.h"
#include "game/engine/PlayerBubbles.h"
#include "platform/core/Objects.h"
#include "tests/game/app/StartUpSteps.h"
#include "tests/game/ingame/LevelBot.h"

using namespace Pellora;
using namespace Pellora::Meta;

namespace {

double ResidentMb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * 4096.0 / (1 << 20);
}

// From the map: the level's start dialog and Play, the bot's shots for a while, and the map again.
bool PlayLevel(Game& game, int level, double seconds) {
    if (!test::StartLevelFromMap(game.app(), game.driver(), level)) return false;
    auto* launcher = platform::FindObjectOfType<PlayerBubbles>();
    auto* input = platform::FindObjectOfType<InputDetector>();
    if (!launcher || !input || !GameLogic::Instance()) return false;
    Testing::LevelBot bot(game.app(), *GameLogic::Instance(), *launcher, *input);
    bot.Play(seconds);
    return game.ToMap("LevelScreen");
}

void BM_GamePeakMemory(benchmark::State& state) {
    double pixels = 0;
    for (auto _ : state) {
        const std::vector<Screen> screens = Screens();
        Game game(screens.front().clock);
        for (const Screen& s : screens)
            if (!s.ownPlayer) s.profile();
        game.Draw();
        // The most pixel memory the drawing keeps at the end of any frame.
        game.render().endOfRender().Add([&game, &pixels] {
            pixels = std::max(pixels, static_cast<double>(game.render().stats().textureBytes) / (1 << 20));
        });
        if (!game.ToMap()) {
            state.SkipWithError("the map never opened");
            return;
        }
        const Screen* zone = nullptr;
        for (const Screen& s : screens) {
            if (s.ownPlayer) continue;
            if (std::string(s.name) == "zone_map") {
                zone = &s;
                continue;
            }
            if (!s.reach(game) || !s.start(game)) {
                state.SkipWithError((std::string("no ") + s.name).c_str());
                return;
            }
            for (int f = 0; f < s.frames; ++f) {
                s.during(game, f);
                game.Run(kFrame);
            }
            s.end(game);
            // Back to the map's page from the shop's (its tab opens the level dialog on the map).
            if (std::string(s.name) == "shop_scrolling") game.Tap("UICanvas/NewSelectLevelPanel/UI/tab2");
            game.CloseAll();
        }
        if (!PlayLevel(game, 12, 15)) {
            state.SkipWithError("level 12 did not start");
            return;
        }
        if (zone && (!zone->reach(game) || !zone->start(game))) {
            state.SkipWithError("no zone map");
            return;
        }
        game.Run(3);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["rss_mb"] = ResidentMb();
    state.counters["pixels_mb"] = pixels;
}
BENCHMARK(BM_GamePeakMemory)->Name("BM_GamePeakMemory/1080/1920")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
