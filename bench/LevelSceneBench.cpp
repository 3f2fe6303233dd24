// One frame of the level scene while a large pop and drop resolve, on the heaviest authored
// board (level 29: 176 cells). Each round rebuilds the level, fires the shot that pops and drops
// the most, and times every frame until the turn is over. Reports the median and the 99th
// percentile of the frame times (the frame's whole update: logic, tweens, routines, effects;
// the headless app draws nothing).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "game/board/Bubble.h"
#include "game/board/BubbleFactory.h"
#include "game/board/BubbleGrid.h"
#include "game/board/ColorBubble.h"
#include "game/board/LevelData.h"
#include "game/board/LevelDataLoader.h"
#include "game/board/LevelUtils.h"
#include "game/data/PlayerDataManager.h"
#include "game/engine/GameLogic.h"
#include "game/engine/PlayerBubblesSeam.h"
#include "game/engine/ShotStandIn.h"
#include "game/base/ObjectPool.h"
#include "game/ingame/GameScreen.h"
#include "game/ingame/IngameComponents.h"
#include "platform/app/TestApp.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

using namespace Pellora;

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Shot {
    ColorType colour = ColorType::Null;
    int row = -1, column = -1;
    int removed = 0;  // popped + dropped
};

// The landing that removes the most: every empty cell next to the field, every level colour;
// the pop is the colour group, the drop what then hangs from nothing.
Shot BestShot(GameLogic& logic, const LevelData& level) {
    BubbleGrid& grid = *logic.Level();
    BubbleFactory& factory = *logic.BubbleFactory();
    Shot best;
    for (int r = 0; r <= grid.RowCount && r < static_cast<int>(grid.Rows.size()); ++r)
        for (int c = 0; c < grid.RowWidth(r); ++c) {
            if (grid.GetBubble(r, c, false)) continue;
            bool touches = r == 0;
            CellIndex around[6];
            LevelUtils::NeighbourCells(r, c, around);
            for (const auto& n : around)
                if (n.x >= 0 && n.x < static_cast<int>(grid.Rows.size()) && grid.GetBubble(n.x, n.y, false)) touches = true;
            if (!touches) continue;
            for (ColorType colour : level.AvailableColors) {
                Bubble* probe = factory.CreateColorBubble(colour);
                if (!probe) continue;
                probe->SetRow(r);
                probe->SetColumn(c);
                grid.SetBubble(r, c, probe);
                auto matches = LevelUtils::GetMatches(grid, probe->colorBubble, false);
                int removed = 0;
                if (matches.size() >= 3) {
                    for (ColorBubble* m : matches) grid.SetBubble(m->Row(), m->Column(), nullptr);
                    removed = static_cast<int>(matches.size()) +
                              static_cast<int>(LevelUtils::FindFloatingIslands(grid, grid.RowCount).size());
                    for (ColorBubble* m : matches) grid.SetBubble(m->Row(), m->Column(), m);
                }
                grid.SetBubble(r, c, nullptr);
                probe->SetRow(-1);
                probe->SetColumn(-1);
                probe->Pool()->ReturnObject(probe->gameObject());
                if (removed > best.removed) best = {colour, r, c, removed};
            }
        }
    return best;
}

void BM_LevelFrameDuringPopAndDrop(benchmark::State& state) {
    platform::TestApp::Settings settings;
    settings.width = 540;
    settings.height = 960;
    platform::TestApp app(settings);
    platform::Log::SetPrintLevel(platform::LogLevel::Error);
    RegisterLevelScreenComponents();
    PlayerDataManager::Instance()->SetCurSelectLevel(29);
    platform::SceneManager::LoadScene("GameScreen");
    app.RunUntil([] { return GameScreen::Instance() && GameScreen::Instance()->Level(); }, 1, kFrame);
    GameScreen* screen = GameScreen::Instance();
    GameLogic* logic = GameLogic::Instance();
    auto level = LevelDataLoader::LoadLevelData("29");
    if (!screen || !logic || !level) {
        state.SkipWithError("no level scene");
        return;
    }
    auto ready = [&] { return logic->GameStarted && !screen->IsInputLocked && !logic->isOverReady && logic->WaitResolveTime() <= 0; };

    std::vector<double> frames;
    frames.reserve(static_cast<size_t>(state.max_iterations));
    int removed = 0, rounds = 0, frameInRound = 0;
    bool inTurn = false;
    for (auto _ : state) {
        if (!inTurn) {
            state.PauseTiming();
            screen->OnGameRestarted();
            screen->BuildLevel(level, false);
            logic->StartGame();
            app.RunUntil(ready, 10, kFrame);
            Shot shot = BestShot(*logic, *level);
            removed = shot.removed;
            ++rounds;
            ShotStandIn::FireAt(*logic, shot.colour, shot.row, shot.column);
            inTurn = true;
            frameInRound = 0;
            state.ResumeTiming();
        }
        auto t0 = std::chrono::steady_clock::now();
        app.Step(kFrame);
        auto t1 = std::chrono::steady_clock::now();
        frames.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        // 1.5 s covers the flight, the pop waves, the drop and its falls, and the end of turn.
        if (++frameInRound >= 90) inTurn = false;
    }
    if (frames.empty()) return;
    std::sort(frames.begin(), frames.end());
    state.counters["median_us"] = frames[frames.size() / 2];
    state.counters["p99_us"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    state.counters["max_us"] = frames.back();
    state.counters["removed"] = removed;
    state.counters["rounds"] = rounds;
}
BENCHMARK(BM_LevelFrameDuringPopAndDrop)->Iterations(1800)->Unit(benchmark::kMicrosecond);

}  // namespace
