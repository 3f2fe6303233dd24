// The longest frame while the remote configuration takes a large reply, from the fetch to the
// frame that puts it in force: the parse runs on the background worker, so no frame waits for it.
// Reported time is that longest frame (manual time), per reply:
//   0: 480,000 keys in one object (7.7 MB), refused as too wide;
//   1: as many keys that are taken: 48 objects of 10,000 keys, each under a key of its own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "game/data/CoreStartup.h"
#include "game/data/PlayerDataManager.h"
#include "platform/app/TestApp.h"
#include "platform/sdk/RemoteConfigClient.h"
#include "platform/sdk/Sdk.h"
#include "platform/sdk/TestSdk.h"

namespace {
// "key_0000000":1,... (16 bytes a key, as wide replies of the service would be)
std::string Keys(size_t count) {
    std::string text;
    char key[32];
    for (size_t i = 0; i < count; ++i) {
        std::snprintf(key, sizeof key, "%s\"key_%07zu\":1", i ? "," : "", i);
        text += key;
    }
    return text;
}

std::string Reply(int kind) {
    if (kind == 0) return "{" + Keys(480000) + "}";
    std::string text = "{\"ad_CD_time\":90";
    for (int o = 0; o < 48; ++o) text += ",\"part_" + std::to_string(o) + "\":{" + Keys(10000) + "}";
    return text + "}";
}

void BM_LongestFrameWhileALargeReplyIsTaken(benchmark::State& state) {
    platform::TestApp app;
    auto owned = std::make_unique<platform::ScriptedConfigSource>();
    platform::ScriptedConfigSource* source = owned.get();
    auto client = std::make_unique<platform::RemoteConfigClient>(std::move(owned));
    platform::RemoteConfigClient* rc = client.get();
    platform::Sdk::SetRemoteConfig(std::move(client));
    rc->SetWaitForParse(false);  // as in a window
    int answers = 0;
    rc->fetchCompleted.Add([&](const platform::RemoteConfigResponse&) { ++answers; });
    const std::string reply = Reply(static_cast<int>(state.range(0)));
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        source->SetDocument(reply);
        int before = answers;
        auto t0 = Clock::now();
        rc->FetchConfigs({}, {});
        double longest = std::chrono::duration<double>(Clock::now() - t0).count();
        while (answers == before) {
            auto f0 = Clock::now();
            app.Step(1.0 / 60);
            longest = std::max(longest, std::chrono::duration<double>(Clock::now() - f0).count());
        }
        state.SetIterationTime(longest);
    }
    state.counters["reply_MB"] = static_cast<double>(reply.size()) / 1e6;
}
BENCHMARK(BM_LongestFrameWhileALargeReplyIsTaken)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}  // namespace

namespace {
// The same through the game: the root page is fetched, its page's environment after it, and the
// player data takes the values. Reported time is the longest frame from the first fetch to the
// frame after the last answer, per document:
//   0: a root environment of 480,000 keys (refused);
//   1: a page environment of the game's values and 48 objects of 10,000 keys under keys of their
//      own (taken, and read for the game's keys only);
//   2: as 1, with the 48 objects under "season_config", a key the game reads as a record;
//   3: as 2, with that record a text holding the JSON.
constexpr const char* kRootId = "00000000-0000-0000-0000-0000000000f1";  // Config/services.json's
constexpr const char* kPageId = "00000000-0000-0000-0000-0000000000e1";

std::string GameDocument(int kind) {
    std::string wide;
    for (int o = 0; o < 48; ++o) wide += std::string(o ? "," : "") + "\"part_" + std::to_string(o) + "\":{" + Keys(10000) + "}";
    const std::string page = "\"" + std::string(kPageId) + "\":";
    std::string root = "\"" + std::string(kRootId) + "\":";
    if (kind == 0) return "{\"environments\":{" + root + "{" + Keys(480000) + "}," + page + "{}}}";
    root += R"({"rootVersion":"0.1","Android_base":"{\"EnvironmentID\":\")" + std::string(kPageId) + R"(\",\"Version\":\"3\"}"})";
    std::string values = R"("open_level_continue":true,"ad_CD_time":90,)";
    if (kind == 1) values += R"("season_config":{"index":1},)" + wide;
    if (kind == 2) values += "\"season_config\":{" + wide + "}";
    if (kind == 3) values += "\"season_config\":" + nlohmann::json("{" + wide + "}").dump();
    return "{\"environments\":{" + root + "," + page + "{" + values + "}}}";
}

void BM_LongestFrameWhileTheGameTakesAWideConfiguration(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    platform::TestApp app;
    Pellora::CoreStartup::Run();
    platform::TestSdk sdk = platform::TestSdk::Install();
    sdk.remoteConfig.SetWaitForParse(false);  // as in a window
    int answers = 0;
    sdk.remoteConfig.fetchCompleted.Add([&](const platform::RemoteConfigResponse&) { ++answers; });
    const std::string document = GameDocument(kind);
    sdk.configSource.SetDocument(document);
    const int expected = kind == 0 ? 1 : 2;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        Pellora::PlayerDataManager::Instance()->SetCurCloudConfigData("");  // the page is fetched again
        const int before = answers;
        auto t0 = Clock::now();
        Pellora::PlayerDataManager::Instance()->FetchRemoteConfig();
        double longest = std::chrono::duration<double>(Clock::now() - t0).count();
        for (int after = 0; after < 2;) {  // two frames more once all have answered
            auto f0 = Clock::now();
            app.Step(1.0 / 60);
            longest = std::max(longest, std::chrono::duration<double>(Clock::now() - f0).count());
            if (answers >= before + expected) ++after;
        }
        state.SetIterationTime(longest);
    }
    state.counters["document_MB"] = static_cast<double>(document.size()) / 1e6;
}
BENCHMARK(BM_LongestFrameWhileTheGameTakesAWideConfiguration)
    ->DenseRange(0, 3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
}  // namespace
