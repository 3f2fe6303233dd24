// One frame of the level map while it flings: the pages fly on, decay, recycle and refill as
// they pass, under the null renderer (logic and layout) and with drawing; the drawn figures come
// with their ratio to a plain frame-buffer copy and the SVG rasterisations the flings needed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "game/daily/DailyComponents.h"
#include "game/data/CoreStartup.h"
#include "game/data/PlayerDataManager.h"
#include "game/engine/EngineComponents.h"
#include "game/events/EventsComponents.h"
#include "game/framework/FrameworkComponents.h"
#include "game/framework/TransitionComponents.h"
#include "game/ingame/IngameComponents.h"
#include "game/map/MapComponents.h"
#include "game/map/NewSelectLevelPanel.h"
#include "game/map/SelectLevelPanel.h"
#include "game/map/SuperScrollView.h"
#include "game/map/TestScrollView.h"
#include "game/rewards/RewardsComponents.h"
#include "game/services/ServicesComponents.h"
#include "game/settings/SettingsComponents.h"
#include "platform/app/TestApp.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TestDriver.h"
#include "FrameCopy.h"

using namespace Pellora;

namespace {

void RegisterAll() {
    CoreStartup::Run();
    RegisterFrameworkComponents();
    RegisterTransitionComponents();
    RegisterServicesComponents();
    RegisterIngameComponents();
    RegisterMapComponents();
    RegisterRewardsComponents();
    RegisterDailyComponents();
    RegisterEventsComponents();
    RegisterSettingsComponents();
    RegisterEngineComponents();
}

// One round: the map opens at level 60 and settles for a second (drawn: the warm-up frames), then
// four strong flings carry it up through page recycles, a second each. Every round reloads the
// scene, so every round is the same scroll. args: drawn, width, height.
// No greeting or entry popup over the map: the flings must reach the pages.
void QuietArrival() {
    PlayerDataManager::Instance()->SetIsFirstOpenSign(true);
    PlayerDataManager::Instance()->SetFreeGold2GetCount("1;0;0;0;0;0;0;0");
    PlayerDataManager::Instance()->SetSeasonCount(2);
    SelectLevelPanel::CanShowEntryPopup = false;
}

void BM_MapFrameWhileFlinging(benchmark::State& state) {
    const bool draw = state.range(0) != 0;
    platform::TestApp::Settings settings;
    settings.width = static_cast<int>(state.range(1));
    settings.height = static_cast<int>(state.range(2));
    platform::TestApp app(settings);
    platform::Log::SetPrintLevel(platform::LogLevel::Error);
    RegisterAll();
    PlayerDataManager::Instance()->SetCurUnlockLevel(60);
    QuietArrival();
    auto& render = app.System<platform::RenderSystem>();
    if (draw) render.UseOffscreen(true);
    platform::TestDriver driver(app);
    const float w = static_cast<float>(settings.width), h = static_cast<float>(settings.height);
    const double copyUs = FrameCopyMicros(settings.width, settings.height);
    std::vector<double> frames;
    int recycles = 0, rounds = 0, rasters = 0;
    bool alike = true;
    std::vector<float> firstPath, path;
    for (auto _ : state) {
        state.PauseTiming();
        platform::SceneManager::LoadScene("LevelScreen");
        app.RunFor(1.0, 1.0 / 60);
        TestScrollView* map = TestScrollView::Instance();
        const int recyclesBefore = map->RecycleCount();
        const int rastersBefore = render.stats().svgRasters;
        path.clear();
        state.ResumeTiming();
        for (int fling = 0; fling < 4; ++fling) {
            state.PauseTiming();
            // Finger down the screen from below the season block (which takes its own taps): the
            // map scrolls on toward later levels.
            driver.Drag({w / 2, h * 0.79f}, {w / 2, h * 0.14f}, 5);
            state.ResumeTiming();
            for (int f = 0; f < 60; ++f) {
                auto t0 = std::chrono::steady_clock::now();
                app.Step(1.0 / 60);
                auto t1 = std::chrono::steady_clock::now();
                frames.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            }
            path.push_back(TestScrollView::PagePos(map->PageObject(0)).y);
        }
        state.PauseTiming();
        recycles = map->RecycleCount() - recyclesBefore;
        rasters += render.stats().svgRasters - rastersBefore;
        if (rounds++ == 0) firstPath = path;
        alike = alike && path == firstPath;
        state.ResumeTiming();
    }
    ReportFrames(state, frames, copyUs);
    state.counters["recycles/round"] = recycles;
    state.counters["svg_rasters"] = rasters;
    state.counters["rounds_alike"] = alike ? 1 : 0;
    state.SetLabel(draw ? "with drawing" : "logic and layout");
}
BENCHMARK(BM_MapFrameWhileFlinging)
    ->Args({0, 1080, 1920})
    ->Args({1, 540, 960})
    ->Args({1, 1080, 1920})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The same for the paged map: the scroll view coasts, and page items move and refill as they pass.
void BM_PagedMapFrameWhileFlinging(benchmark::State& state) {
    platform::TestApp app;
    RegisterAll();
    NewSelectLevelPanel::UsePagedMap() = true;
    PlayerDataManager::Instance()->SetCurUnlockLevel(60);
    platform::SceneManager::LoadScene("LevelScreen");
    app.RunFor(0.5);
    platform::TestDriver driver(app);
    SuperScrollView* map = SuperScrollView::Instance();
    platform::ScrollRect* scroll = map->ScrollView();
    bool draw = state.range(0) != 0;
    if (draw) {
        // Warm frames first, as the player's map has had.
        app.System<platform::RenderSystem>().UseOffscreen(false);
        for (int i = 0; i < 30; ++i) app.System<platform::RenderSystem>().RenderNow();
    }
    int refills = map->RefreshCount();
    int frames = 0;
    bool up = true;
    for (auto _ : state) {
        if (std::abs(scroll->velocity().y) < 400) {
            state.PauseTiming();
            platform::Vector2 from{540, up ? 700.0f : 1500.0f}, to{540, up ? 1500.0f : 700.0f};
            driver.Drag(from, to, 4);
            float p = scroll->verticalNormalizedPosition();
            if (p > 0.95f || p < 0.05f) up = !up;
            state.ResumeTiming();
        }
        app.Step(1.0 / 60);
        if (draw) app.System<platform::RenderSystem>().RenderNow();
        ++frames;
    }
    state.counters["refills/frame"] = static_cast<double>(map->RefreshCount() - refills) / std::max(frames, 1);
    state.counters["pages"] = static_cast<double>(map->PageItems().size());
    state.SetLabel(draw ? "with drawing" : "logic and layout");
    NewSelectLevelPanel::UsePagedMap() = false;
}
BENCHMARK(BM_PagedMapFrameWhileFlinging)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
