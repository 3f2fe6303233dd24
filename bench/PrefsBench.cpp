// Cost of one preference write (a committed SQLite row) and one read (the in-memory cache).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/Prefs.h"

using platform::Prefs;

namespace {

// One store for the whole run, removed at exit.
class BenchStore {
public:
    BenchStore() {
        char pattern[] = "/tmp/prefs-bench-XXXXXX";
        if (mkdtemp(pattern)) dir_ = pattern;
        if (dir_.empty() || !Prefs::Open(dir_)) std::fprintf(stderr, "prefs bench: no file-backed store\n");
    }
    ~BenchStore() {
        Prefs::Close();
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }

private:
    std::string dir_;
};

void EnsureStore() { static BenchStore store; }

void BM_SetIntDistinctKeys(benchmark::State& state) {
    EnsureStore();
    static long next = 0;  // across repetitions, so every key is new
    std::string key;
    for (auto _ : state) {
        key = "distinct.";
        key += std::to_string(next++);
        Prefs::SetInt(key, static_cast<int>(next));
    }
}
BENCHMARK(BM_SetIntDistinctKeys);

void BM_SetIntSameKey(benchmark::State& state) {
    EnsureStore();
    int value = 0;
    for (auto _ : state) Prefs::SetInt("same", ++value);
}
BENCHMARK(BM_SetIntSameKey);

void BM_GetInt(benchmark::State& state) {
    EnsureStore();
    std::vector<std::string> keys;
    for (int i = 0; i < 1000; ++i) {
        keys.push_back("read." + std::to_string(i));
        Prefs::SetInt(keys.back(), i);
    }
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Prefs::GetInt(keys[i], -1));
        i = (i + 1) % keys.size();
    }
}
BENCHMARK(BM_GetInt);

}  // namespace
