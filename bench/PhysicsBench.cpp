// Ray casts over a full board: the aim line casts every frame while the player drags.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"

using namespace platform;

namespace {
// 20 rows of 20 bubbles on a hex layout, odd rows shifted half a cell.
void BuildBoard() {
    for (int row = 0; row < 20; ++row)
        for (int col = 0; col < 20; ++col) {
            auto* go = GameObject::Create("bubble");
            go->layer = Layers::NameToLayer("Bubble");
            // Odd rows shifted by 0.5 and rows 0.866 apart put neighbouring centres about one unit
            // apart, so circles of radius 0.5 just touch. Row 1, col 10 sits at (0.5, 5.866).
            go->transform()->SetPosition({col - 10.0f + (row % 2) * 0.5f, 5.0f + row * 0.866f});
            go->AddComponent<CircleCollider2D>()->radius = 0.5f;
        }
}

void BM_RaycastAll400Circles(benchmark::State& state) {
    TestApp app;
    BuildBoard();
    int mask = Layers::GetMask({"Bubble"});
    std::vector<Vector2> dirs;
    // Sixteen slopes from -0.6 to -0.6 + 15 * 0.08 = 0.6, a fan even about straight up.
    for (int i = 0; i < 16; ++i) dirs.push_back(Vector2(-0.6f + i * 0.08f, 1.0f));
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        // The running cast count picks the direction, so the 17th cast takes the first one again.
        auto all = Physics2D::RaycastAll({0, -5}, dirs[i++ % dirs.size()], Physics2D::Infinity, mask);
        hits += all.size();
        benchmark::DoNotOptimize(all.data());
    }
    // Directions can differ in hits, so this is the mean over the casts of the run.
    state.counters["hits/cast"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastAll400Circles);

void BM_Raycast400Circles(benchmark::State& state) {
    TestApp app;
    BuildBoard();
    int mask = Layers::GetMask({"Bubble"});
    float x = -0.6f;
    for (auto _ : state) {
        auto hit = Physics2D::Raycast({0, -5}, {x, 1.0f}, Physics2D::Infinity, mask);
        benchmark::DoNotOptimize(hit.distance);
        // The sweep starts over once x has passed 0.6, after about 121 casts.
        x = x > 0.6f ? -0.6f : x + 0.01f;
    }
}
BENCHMARK(BM_Raycast400Circles);
}  // namespace
