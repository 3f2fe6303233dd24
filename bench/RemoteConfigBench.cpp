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
#include <string>

#include "platform/app/TestApp.h"
#include "platform/sdk/RemoteConfigClient.h"
#include "platform/sdk/Sdk.h"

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
