// One frame of the level scene while a large pop and drop resolve, on the heaviest authored
// board (level 29: 176 cells). Each round rebuilds the level, fires the shot that pops and drops
// the most, and times every frame until the turn is over. Reports the median and the 99th
// percentile of the frame times (the frame's whole update: logic, tweens, routines, effects,
// and in the drawn variants the software renderer's frame) and the median's ratio to a plain
// frame-buffer copy.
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
#include "game/ingame/StartEndTipPanel.h"
#include "platform/app/TestApp.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSystem.h"
#include "FrameCopy.h"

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

// Every round loads the level afresh from the same generator state and waits for its goal banner
// to go, so every round is the same turn on the same scene: the same board (level 29 fills some
// cells at random), the same shot, the same effects, the same frames drawn (rounds_alike checks
// the outcome and each frame's vertex count against the first timed turn's).
constexpr int kRoundSeed = 2929;
constexpr int kTurnFrames = 90;  // the flight, the pop waves, the drop and its falls, the end of turn

// args: width, height, drawn (1: the offscreen path draws every frame, as headless screenshots
// do; 2: a window draws and shows every frame, which needs a display: under `xvfb-run` it has no
// GPU and shows the offscreen picture). One round (untimed frames) warms the caches first.
void BM_LevelFrameDuringPopAndDrop(benchmark::State& state) {
    platform::TestApp::Settings settings;
    settings.width = static_cast<int>(state.range(0));
    settings.height = static_cast<int>(state.range(1));
    const bool draw = state.range(2) != 0;
    const bool window = state.range(2) == 2;
    platform::TestApp app(settings);
    platform::Log::SetPrintLevel(platform::LogLevel::Error);
    RegisterLevelScreenComponents();
    PlayerDataManager::Instance()->SetCurSelectLevel(29);
    auto level = LevelDataLoader::LoadLevelData("29");
    if (!level) {
        state.SkipWithError("no level 29");
        return;
    }
    auto& render = app.System<platform::RenderSystem>();
    if (window && !render.UseWindow(true)) {
        state.SkipWithError("no window (run under xvfb-run -s '-screen 0 1080x1920x24')");
        return;
    }
    if (draw && !window) render.UseOffscreen(true);
    GameScreen* screen = nullptr;
    GameLogic* logic = nullptr;
    auto ready = [&] {
        return logic->GameStarted && !screen->IsInputLocked && !logic->isOverReady && logic->WaitResolveTime() <= 0 &&
               !StartEndTipPanel::Instance();
    };
    Shot shot;
    // The level scene loaded afresh, its goal banner gone: every round the same scene.
    auto startTurn = [&] {
        platform::Random::InitState(kRoundSeed);
        platform::SceneManager::LoadScene("GameScreen");
        app.Step(kFrame);  // the load happens at the end of this frame
        app.RunUntil([] { return GameScreen::Instance() && GameScreen::Instance()->Level() && GameLogic::Instance(); }, 5, kFrame);
        screen = GameScreen::Instance();
        logic = GameLogic::Instance();
        if (!screen || !logic) return false;
        app.RunUntil(ready, 10, kFrame);
        shot = BestShot(*logic, *level);
        ShotStandIn::FireAt(*logic, shot.colour, shot.row, shot.column);
        return true;
    };
    // What a turn leaves behind, to check that every round did the same work.
    auto outcome = [&] { return std::make_pair(logic->TotalDestroyBubbleCount, logic->TotalFallBubbleCount); };
    if (!startTurn()) {
        state.SkipWithError("no level scene");
        return;
    }
    for (int f = 0; f < kTurnFrames; ++f) app.Step(kFrame);
    const auto firstOutcome = outcome();
    const int firstRemoved = shot.removed;
    const double copyUs = FrameCopyMicros(settings.width, settings.height);

    std::vector<double> frames;
    frames.reserve(static_cast<size_t>(state.max_iterations));
    std::vector<int> firstVertices;
    const int rastersBefore = render.stats().svgRasters;
    int rounds = 0, frameInRound = 0;
    bool inTurn = false, alike = true;
    for (auto _ : state) {
        if (!inTurn) {
            state.PauseTiming();
            if (rounds > 0) alike = alike && outcome() == firstOutcome;
            alike = startTurn() && alike && shot.removed == firstRemoved;
            ++rounds;
            inTurn = true;
            frameInRound = 0;
            state.ResumeTiming();
        }
        auto t0 = std::chrono::steady_clock::now();
        app.Step(kFrame);
        auto t1 = std::chrono::steady_clock::now();
        frames.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        // The vertices of each frame of the first timed turn: every turn draws the same scene.
        if (rounds == 1) firstVertices.push_back(render.stats().vertices);
        else alike = alike && render.stats().vertices == firstVertices[static_cast<size_t>(frameInRound)];
        if (++frameInRound >= kTurnFrames) inTurn = false;
    }
    alike = alike && (inTurn || outcome() == firstOutcome);
    ReportFrames(state, frames, copyUs);
    state.counters["removed"] = firstRemoved;
    state.counters["rounds"] = rounds;
    state.counters["rounds_alike"] = alike ? 1 : 0;
    if (draw) state.counters["svg_rasters"] = render.stats().svgRasters - rastersBefore;
    state.SetLabel(window ? "in a window" : draw ? "drawn offscreen" : "logic (null renderer)");
}
BENCHMARK(BM_LevelFrameDuringPopAndDrop)
    ->Args({540, 960, 0})
    ->Iterations(20 * kTurnFrames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelFrameDuringPopAndDrop)
    ->Args({540, 960, 1})
    ->Args({1080, 1920, 1})
    ->Args({1080, 1920, 2})
    ->Iterations(4 * kTurnFrames)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
