// One frame of the level map while it flings: the pages fly on, decay, recycle and refill as
// they pass, under the null renderer (logic and layout) and with drawing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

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
#include "game/map/SuperScrollView.h"
#include "game/map/TestScrollView.h"
#include "game/rewards/RewardsComponents.h"
#include "game/services/ServicesComponents.h"
#include "game/settings/SettingsComponents.h"
#include "platform/app/TestApp.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TestDriver.h"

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

void BM_MapFrameWhileFlinging(benchmark::State& state) {
    platform::TestApp app;
    RegisterAll();
    PlayerDataManager::Instance()->SetCurUnlockLevel(60);
    platform::SceneManager::LoadScene("LevelScreen");
    app.RunFor(0.5);
    platform::TestDriver driver(app);
    TestScrollView* map = TestScrollView::Instance();
    bool draw = state.range(0) != 0;
    if (draw) app.System<platform::RenderSystem>().UseOffscreen(false);
    int recycles = map->RecycleCount();
    int frames = 0;
    bool up = true;
    for (auto _ : state) {
        // Keep it flinging: a fresh throw whenever the pages slow down, alternating direction.
        if (std::abs(map->pageVelocities[0].y) < 400) {
            state.PauseTiming();
            platform::Vector2 from{540, up ? 1500.0f : 700.0f}, to{540, up ? 700.0f : 1500.0f};
            driver.Drag(from, to, 4);
            if (map->PagePos(map->PageObject(0)).y >= 0 || map->PageNumber(map->PageObject(0)) > 12) up = !up;
            state.ResumeTiming();
        }
        app.Step(1.0 / 60);
        if (draw) app.System<platform::RenderSystem>().RenderNow();
        ++frames;
    }
    state.counters["recycles/frame"] = static_cast<double>(map->RecycleCount() - recycles) / std::max(frames, 1);
    state.SetLabel(draw ? "with drawing" : "logic and layout");
}
BENCHMARK(BM_MapFrameWhileFlinging)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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
    if (draw) app.System<platform::RenderSystem>().UseOffscreen(false);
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
