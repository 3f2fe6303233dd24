// Merging another device's cloud record into the local state: what a player waits for on the main
// thread after login. A record claiming unlock level 2,000,000,000 is bounded to the game's last
// level, and its per-level writes commit as one batch.
#include <benchmark/benchmark.h>

#include "game/data/PlayerDataManager.h"
#include "platform/app/TestApp.h"

namespace {

void BM_MergeCloudRecordWithHugeUnlockLevel(benchmark::State& state) {
    platform::TestApp app;
    Pellora::PlayerDataManager* pd = Pellora::PlayerDataManager::Instance();
    Pellora::PlayerSaveData cloud = pd->SaveData();
    cloud.SaveID = 4242;
    cloud.CurUnlockLevel = 2000000000;
    for (auto _ : state) pd->MergeCloudSave(cloud, nullptr);
    state.counters["unlock_level"] = pd->CurUnlockLevel();
}
BENCHMARK(BM_MergeCloudRecordWithHugeUnlockLevel)->Unit(benchmark::kMillisecond);

}  // namespace
