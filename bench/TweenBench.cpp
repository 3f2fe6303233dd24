// One frame of 10,000 running tweens: the tween phase alone (TweenRunner::Update).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {
// Each benchmark fills the app's tween runner with the same number of endless tweens and hands it
// to one shared loop, which advances it by a fixed frame time. The app itself is not stepped, so
// the rest of its frame stays out of the figure. The benchmarks differ only in what is animated:
// transforms, plain floats, or a mix.
constexpr int Count = 10000;
constexpr float Frame = 1.0f / 60;

// Long infinite yoyo loops, so every tween is mid-flight on every measured frame.
void Frames(benchmark::State& state, TweenRunner& runner) {
    runner.Update(Frame, Frame);  // start-up: start values read
    for (auto _ : state) runner.Update(Frame, Frame);
    // Counts one item per tween and update, so the reported rate is tweens per second.
    state.SetItemsProcessed(state.iterations() * Count);
}
}  // namespace

static void BM_TenThousandTransformMoves(benchmark::State& state) {
    Log::SetPrintLevel(LogLevel::Error);
    TestApp app;
    for (int i = 0; i < Count; ++i) {
        GameObject* go = GameObject::Create("t");
        // 100 seconds is 6000 updates one way. A run may last longer than that, and the endless
        // loops keep the load constant.
        DOMove(go->transform(), {static_cast<float>(i), 1, 0}, 100).SetLoops(-1, LoopType::Yoyo);
    }
    Frames(state, *Tweens::Runner());
}
BENCHMARK(BM_TenThousandTransformMoves)->Unit(benchmark::kMicrosecond);

static void BM_TenThousandFloats(benchmark::State& state) {
    Log::SetPrintLevel(LogLevel::Error);
    TestApp app;
    // The vector gets its full size here because the tweens hold raw pointers into it; growing it
    // later would leave them dangling. It must live until the last update.
    auto values = std::make_shared<std::vector<float>>(Count, 0.0f);
    for (int i = 0; i < Count; ++i) {
        float* v = &(*values)[static_cast<size_t>(i)];
        // OutBack overshoots its end value, so the floats pass 1 before settling there.
        Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 100).SetEase(Ease::OutBack).SetLoops(-1);
    }
    Frames(state, *Tweens::Runner());
}
BENCHMARK(BM_TenThousandFloats)->Unit(benchmark::kMicrosecond);

// A mix closer to a busy screen: moves, fades of colours and sequences with callbacks.
static void BM_TenThousandMixed(benchmark::State& state) {
    Log::SetPrintLevel(LogLevel::Error);
    TestApp app;
    auto colours = std::make_shared<std::vector<Color>>(Count);
    int ticks = 0;
    for (int i = 0; i < Count; ++i) {
        GameObject* go = GameObject::Create("t");
        // Count is not a multiple of 3: there are 3334 moves, 3333 fades and 3333 sequences.
        switch (i % 3) {
        case 0: DOLocalMoveY(go->transform(), 5, 100).SetLoops(-1, LoopType::Yoyo); break;
        case 1: {
            Color* c = &(*colours)[static_cast<size_t>(i)];
            Tweens::ToAlpha([c] { return *c; }, [c](Color x) { *c = x; }, 0.0f, 100).SetLoops(-1);
            break;
        }
        default:
            // Two 50-second scales give the sequence the same 100-second length as the other
            // tweens. The callback falls halfway through the first scale, at about update 1500 of
            // a loop.
            Tweens::Sequence()
                .Append(DOScale(go->transform(), 2, 50))
                .InsertCallback(25, [&ticks] { ++ticks; })
                .Append(DOScale(go->transform(), 1, 50))
                .SetLoops(-1);
        }
    }
    Frames(state, *Tweens::Runner());
    benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_TenThousandMixed)->Unit(benchmark::kMicrosecond);
