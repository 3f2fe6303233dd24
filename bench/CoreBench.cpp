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

void BM_UpdateTenThousandComponents(benchmark::State& state) {
    platform::TestApp app;
    for (int i = 0; i < 10000; ++i) platform::GameObject::Create("s")->AddComponent<Spinner>();
    app.Step(1.0 / 60);  // Start runs once, outside the measured frames
    for (auto _ : state) app.Step(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_UpdateTenThousandComponents)->Unit(benchmark::kMicrosecond);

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
