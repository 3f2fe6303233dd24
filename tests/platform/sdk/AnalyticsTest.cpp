/*
 * Exercises the analytics facade twice over: through the backends that a plain TestApp installs,
 * and through TestSdk, which keeps calls in a log that tests read back. In the TestSdk tests a
 * call travels from the SDK object into sdk.calls, where the SDK name, method, event name,
 * properties and context can be checked. The other tests look at what reaches the data folder: the
 * stored distinct id and the JSON lines file. Each test builds its TestApp first, because the Sdk
 * accessors and the clock work on the running app.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/app/TestApp.h"
#include "platform/sdk/EventAnalytics.h"
#include "platform/sdk/TestSdk.h"

using namespace platform;

namespace {
// mkdtemp writes the unique name over the XXXXXX in tmpl itself, so the string returned on success
// is the directory that now exists. It needs a writable buffer, hence tmpl.data() on a non-const
// string. Failure gives an empty string.
std::string MakeTempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "pellora-sdk-XXXXXX").string();
    return mkdtemp(tmpl.data()) ? tmpl : std::string();
}

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    // A final newline adds no empty last entry, and a file that cannot be opened gives an empty
    // vector, so the size equals the number of lines written.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}
}  // namespace

// The user groups hash the distinct id, so it must survive a restart; another installation gets
// another one.
TEST(EventAnalyticsId, DistinctIdPersistsAcrossStarts) {
    std::string dir = MakeTempDir();
    std::string first;
    {
        // The inner blocks matter: each TestApp is destroyed before the next one opens the same
        // folder, which is what makes this a restart. The folder belongs to the test, which
        // removes it after the last app is gone.
        TestApp app(TestApp::Settings{.dataDir = dir});
        first = Sdk::Events().DistinctId();
        EXPECT_EQ(first.size(), 36u);
        EXPECT_EQ(Sdk::Events().DistinctId(), first);
    }
    {
        TestApp app(TestApp::Settings{.dataDir = dir});
        EXPECT_EQ(Sdk::Events().DistinctId(), first);
        // Replaces the generated id, and the next start must read back the replacement and not
        // first.
        Sdk::Events().Identify("chosen-id");
    }
    {
        TestApp app(TestApp::Settings{.dataDir = dir});
        EXPECT_EQ(Sdk::Events().DistinctId(), "chosen-id");
    }
    {
        TestApp other;
        EXPECT_NE(Sdk::Events().DistinctId(), first);
    }
    std::filesystem::remove_all(dir);
}

// A track call keeps the caller's names, order and kinds, and carries the super and dynamic super
// properties as they stand at that moment.
TEST(EventAnalyticsRecording, TrackKeepsOrderKindsAndContext) {
    TestApp app;
    auto sdk = TestSdk::Install();
    int coins = 10;
    sdk.events.SetSuperProperties({{"mode", "Game"}, {"channel", "GooglePlay"}});
    // The callback holds coins by reference and is evaluated when Track runs. The value becomes 25
    // after registration, so a context showing 10 would mean that it had been evaluated too early.
    sdk.events.SetDynamicSuperProperties([&] { return SdkProperties{{"coin", coins}, {"mode", "Dynamic"}}; });
    coins = 25;
    sdk.events.Track("level_end", {{"level", 7},
                                   {"score", int64_t{9000000000}},
                                   {"ratio", 0.5f},
                                   {"revenue", 1.25},
                                   {"win", true},
                                   {"at", DateTime(2026, 1, 15, 10, 0, 0)},
                                   {"boosters", SdkValue::List{"Fire", "Wind"}},
                                   {"name", "x"}});

    const SdkCall* c = sdk.calls.Last("EventAnalytics", "Track", "level_end");
    ASSERT_NE(c, nullptr);
    using K = SdkValue::Kind;
    const std::vector<std::pair<std::string, K>> expected = {{"level", K::Int},  {"score", K::Long}, {"ratio", K::Float},
                                                             {"revenue", K::Double}, {"win", K::Bool}, {"at", K::DateTime},
                                                             {"boosters", K::List},  {"name", K::String}};
    // Must stop the test on a mismatch, since the loop indexes props by the positions in expected.
    ASSERT_EQ(c->props.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(c->props[i].first, expected[i].first);
        EXPECT_EQ(c->props[i].second.kind(), expected[i].second) << expected[i].first;
    }
    EXPECT_EQ(c->props[1].second.AsLong(), 9000000000);
    EXPECT_EQ(c->props[6].second.ToText(), "[Fire, Wind]");
    // Dynamic values override the static ones of the same name, at their first position.
    ASSERT_EQ(c->context.size(), 3u);
    EXPECT_EQ(c->context[0].first, "mode");
    EXPECT_EQ(c->context[0].second.AsString(), "Dynamic");
    // The static set gives mode and channel. The dynamic set then overwrites mode in place and
    // appends coin, which makes the three entries counted above.
    EXPECT_EQ(FindProperty(c->context, "coin")->AsLong(), 25);

    sdk.events.UnsetSuperProperty("channel");
    // With the dynamic source cleared and channel unset, mode falls back to its static value, so
    // the context of the next call is exactly mode = Game.
    sdk.events.SetDynamicSuperProperties({});
    sdk.events.Track("e");
    EXPECT_EQ(sdk.calls.Last("EventAnalytics", "Track", "e")->context, (SdkProperties{{"mode", "Game"}}));
}

TEST(EventAnalyticsRecording, UserPropertiesAndTimedEvents) {
    TestApp app;
    auto sdk = TestSdk::Install();
    sdk.events.UserSetOnce({{"first_login_time", DateTime(2026, 1, 15, 10, 0, 0)}});
    sdk.events.UserAdd({{"total_start_times", 1}});
    sdk.events.TimeEvent("ad_watch");
    app.RunFor(2.0);
    sdk.events.Track("ad_watch");
    std::vector<std::string> methods;
    for (const auto* c : sdk.calls.Find("EventAnalytics")) methods.push_back(c->method);
    EXPECT_EQ(methods, (std::vector<std::string>{"UserSetOnce", "UserAdd", "TimeEvent", "Track"}));
    // The measured time is added to the context of the Track call that ends the timer, not to the
    // properties the caller passed.
    const SdkValue* d = FindProperty(sdk.calls.Last("EventAnalytics", "Track")->context, "#duration");
    ASSERT_NE(d, nullptr);
    EXPECT_NEAR(d->AsDouble(), 2.0, 0.05);
}

// Every analytics SDK records under its own name, in one shared order.
TEST(AnalyticsRecording, SmallerSdksShareTheLog) {
    TestApp app;
    auto sdk = TestSdk::Install();
    sdk.appEvents.LogEvent("click_coins", {{"mode", "Game"}, {"last_open", int64_t{5}}});
    sdk.attribution.LogEvent("af_ad_view", {{"af_adrev_ad_type", "reward"}});
    sdk.attribution2.LogEvent("Retention");
    sdk.social.LogAppEvent("ads_5");
    bool socialReady = false;
    sdk.social.Init([&] { socialReady = true; });
    // The callback must not run inside Init; it is delivered by the app step below, as is the
    // referrer result.
    EXPECT_FALSE(socialReady);
    std::vector<InstallReferrerResult> referrers;
    sdk.referrer.collected.Add([&](const InstallReferrerResult& r) { referrers.push_back(r); });
    sdk.referrer.Fetch();
    app.Step(1.0 / 60);
    EXPECT_TRUE(socialReady);
    ASSERT_EQ(referrers.size(), 1u);
    EXPECT_EQ(referrers[0].referrer, "utm_source=test");

    std::vector<std::string> order;
    // Calls recorded without a name still get the separator, which is why the expected Init and
    // Fetch entries end in a space.
    for (const auto& c : sdk.calls.All()) order.push_back(c.sdk + "." + c.method + " " + c.name);
    EXPECT_EQ(order, (std::vector<std::string>{"AppAnalytics.LogEvent click_coins", "Attribution.LogEvent af_ad_view",
                                               "Attribution2.LogEvent Retention", "Social.LogAppEvent ads_5",
                                               "Social.Init ", "InstallReferrer.Fetch "}));
    EXPECT_EQ(sdk.calls.All()[0].props[1].second.kind(), SdkValue::Kind::Long);
}

// The desktop writes one JSON line per call to the data folder when services.json enables it.
TEST(AnalyticsFileOutput, WrittenOnlyWhenEnabled) {
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        TestApp app;
        // The pieces join to {"analytics": {"writeFile": true, "file": "reports.jsonl"}}, or the
        // same with false. It is set before the first analytics call of this app.
        Sdk::SetConfig(ServicesConfig::Parse(std::string(R"({"analytics": {"writeFile": )") + (enabled ? "true" : "false") +
                                             R"(, "file": "reports.jsonl"}})"));
        Sdk::Events().SetSuperProperties({{"mode", "Game"}});
        Sdk::Events().Track("enter_game", {{"last_open", 3}, {"a_first", "yes"}});
        Sdk::AppEvents().LogEvent("click_coins", {{"last_open", int64_t{3}}});
        auto path = std::filesystem::path(app.dataDir()) / "reports.jsonl";
        if (!enabled) {
            EXPECT_FALSE(std::filesystem::exists(path));
            // There is no file to read in the disabled case, so the remaining checks are skipped.
            continue;
        }
        auto lines = ReadLines(path);
        // SetSuperProperties is written as a call too, so Track is at index 1 and LogEvent at
        // index 2.
        ASSERT_EQ(lines.size(), 3u);
        // ordered_json keeps the keys as they stand in the file. Plain json sorts them, which
        // would put a_first before last_open and break the comparison of the dump.
        auto track = nlohmann::ordered_json::parse(lines[1]);
        EXPECT_EQ(track["sdk"], "EventAnalytics");
        EXPECT_EQ(track["name"], "enter_game");
        EXPECT_EQ(track["props"].dump(), R"({"last_open":3,"a_first":"yes"})") << "parameter order is kept";
        EXPECT_EQ(track["context"]["mode"], "Game");
        EXPECT_EQ(nlohmann::json::parse(lines[2])["sdk"], "AppAnalytics");
    }
}
