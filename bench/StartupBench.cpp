// Cold start to the first drawn frame of the logo: a new App on an empty data folder, the game's
// components registered, the "Logo" scene loaded and its first frame rendered offscreen at
// 1080x1920 (the software renderer CI has). Sprites stay cached between runs, as they would not
// on a real cold start, so the figure is the game's own start-up work plus drawing.
#include <benchmark/benchmark.h>

#include "app/GameRegistration.h"
#include "game/services/IpResolutionServerManager.h"
#include "platform/app/TestApp.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSystem.h"

namespace {

void BM_ColdStartToFirstLogoFrame(benchmark::State& state) {
    // The country lookup stays off the network; it runs on its worker and is not waited for.
    Pellora::IpResolutionServerManager::SetSettingsForTests(Pellora::IpResolutionServerManager::LookupSettings{});
    for (auto _ : state) {
        platform::TestApp app;
        app.System<platform::RenderSystem>().UseOffscreen(true);
        Pellora::RegisterGame();
        platform::SceneManager::LoadScene("Logo");
        app.Step(1.0 / 60.0);  // the load happens at the end of this frame
        app.Step(1.0 / 60.0);  // the logo's first frame: starts, services, drawing
        state.PauseTiming();
        app.Shutdown();
        state.ResumeTiming();
    }
    Pellora::IpResolutionServerManager::SetSettingsForTests(std::nullopt);
}
BENCHMARK(BM_ColdStartToFirstLogoFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
