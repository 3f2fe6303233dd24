// One frame of the object model: Start/Update/LateUpdate over many components.
#include <benchmark/benchmark.h>

#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"

namespace {
struct Spinner : platform::Component {
    float angle = 0;
    void Update() override { angle += 1.0f; }
};

// Like an image or a label: it never overrides Update.
struct Still : platform::Component {
    float angle = 0;
};

// 10,000 components of which Arg(0) override Update: the frame costs what the tickers cost.
void BM_UpdateTenThousandComponents(benchmark::State& state) {
    platform::TestApp app;
    int tickers = static_cast<int>(state.range(0));
    for (int i = 0; i < 10000; ++i) {
        auto* go = platform::GameObject::Create("s");
        if (i % (10000 / tickers) == 0) go->AddComponent<Spinner>();
        else go->AddComponent<Still>();
    }
    app.Step(1.0 / 60);  // Start runs once, outside the measured frames
    for (auto _ : state) app.Step(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_UpdateTenThousandComponents)->Arg(10000)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_CreateAndDestroyObject(benchmark::State& state) {
    platform::TestApp app;
    for (auto _ : state) {
        auto* go = platform::GameObject::Create("x");
        go->AddComponent<Spinner>();
        platform::DestroyImmediate(go);
    }
}
BENCHMARK(BM_CreateAndDestroyObject);
}  // namespace
