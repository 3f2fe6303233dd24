// The one JSON parse on wide objects: the time per key stays flat as objects widen (the ordered
// form used to find each new key by walking all the others).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/JsonParse.h"

namespace {
std::string WideObject(size_t keys) {
    std::string text = "{";
    for (size_t i = 0; i < keys; ++i) text += (i ? ",\"key_" : "\"key_") + std::to_string(i) + "\":" + std::to_string(i);
    return text + "}";
}

void BM_ParseWideObject(benchmark::State& state) {
    const std::string text = WideObject(static_cast<size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(platform::ParseJson(text));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParseWideObject)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_ParseWideObjectOrdered(benchmark::State& state) {
    const std::string text = WideObject(static_cast<size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(platform::ParseOrderedJson(text));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParseWideObjectOrdered)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Refused at its key past the limit, so 480,000 keys cost what 10,000 do.
void BM_RefuseTooWideObject(benchmark::State& state) {
    const std::string text = WideObject(480000);
    for (auto _ : state) benchmark::DoNotOptimize(platform::ParseJson(text));
}
BENCHMARK(BM_RefuseTooWideObject)->Unit(benchmark::kMillisecond);
}  // namespace
