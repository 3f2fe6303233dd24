// The remote-configuration client: which answers call back, and the records' JSON shapes.
#include <gtest/gtest.h>

#include <string>

#include "game/services/RemoteConfigManager.h"
#include "game/services/RemoteConfigRecords.h"
#include "platform/app/TestApp.h"
#include "platform/sdk/RemoteConfigClient.h"
#include "platform/sdk/TestSdk.h"

namespace Pellora {
namespace {

// Records what each callback received, so a test can tell no call (the list doesn't grow) from a
// call with ok false ("not ok").
class RemoteConfigClientTest : public ::testing::Test {
protected:
    void Load(const std::string& env) {
        RemoteConfigUserAttributes user;
        user.unlockLevel = 12;
        user.gold = 340;
        // The callback may stay pending after this Load returns and run during a later one, so it
        // writes to the fixture's list and not to a local.
        RemoteConfigManager::Instance()->load(user, {}, [this](bool ok, platform::RemoteConfigClient& c) {
            calls.push_back(ok ? c.GetString("greeting") : "not ok");
        }, env);
        app.Step(0.05);  // answers arrive on the main thread in the next frame
    }

    platform::TestApp app;
    platform::TestSdk sdk = platform::TestSdk::Install();
    std::vector<std::string> calls;
};

// Walks through the three origins of an answer: defaults when nothing is cached, the service, and
// the cache. The first and last leave the callback pending.
TEST_F(RemoteConfigClientTest, OnlyAnAnswerFromTheServiceCallsBack) {
    sdk.configSource.SetFailure("offline");
    Load("env-1");
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(app.log().Contains("using default values"));
    EXPECT_TRUE(RemoteConfigManager::Instance()->HasPendingCallback());

    sdk.configSource.SetDocument(R"({"greeting":"hello"})");
    Load("env-1");
    // One call, not two: the callback left over from the failed Load was replaced by the new one.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], "hello");
    EXPECT_FALSE(RemoteConfigManager::Instance()->HasPendingCallback());

    // Cached now: a failed fetch answers from the cache and calls nothing.
    sdk.configSource.SetFailure("offline");
    Load("env-1");
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_TRUE(app.log().Contains("using cached values from a previous session"));

    // The pending callback survives the cached answer and the next fetched one calls it.
    sdk.configSource.SetDocument(R"({"greeting":"again"})");
    // Hands in a cached answer directly, without a fetch, to show that its origin alone keeps the
    // callback waiting.
    RemoteConfigManager::Instance()->ApplyRemoteSettings({platform::ConfigOrigin::Cached, "env-1", ""}, -1);
    EXPECT_TRUE(RemoteConfigManager::Instance()->HasPendingCallback());
    Load("env-1");
    // Two and not three, since the manager holds one callback at a time and this Load replaced the
    // one still pending.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1], "again");
}

TEST_F(RemoteConfigClientTest, AFetchSendsTheEnvironmentAndTheAttributeRecords) {
    sdk.configSource.SetDocument("{}");
    Load("00000000-0000-0000-0000-0000000000f1");
    ASSERT_EQ(sdk.configSource.requests().size(), 1u);
    const auto& r = sdk.configSource.requests()[0];
    EXPECT_EQ(r.environmentId, RemoteConfigManager::RootID());
    // Attributes are checked by position, so the order in which the record lists them matters:
    // unlockLevel comes first and gold fourth. Inserting a field before them shifts these indices.
    ASSERT_EQ(r.userAttributes.size(), 16u);
    EXPECT_EQ(r.userAttributes[0].second.AsLong(), 12);
    EXPECT_EQ(r.userAttributes[2].second.kind(), platform::SdkValue::Kind::Float);
    EXPECT_EQ(r.userAttributes[3].second.AsLong(), 340);
    // Load passes an empty app record, yet three attributes are sent: the record fills in its own
    // values.
    ASSERT_EQ(r.appAttributes.size(), 3u);
    EXPECT_EQ(r.appAttributes[2].second.AsString(), "GOOGLE");
}

TEST(RemoteConfigRecords, EmptyObjectsGiveTheDefaultsAndBadFieldsKeepThem) {
    platform::TestApp app;
    auto ad = AdConfig::Parse("{}");
    ASSERT_TRUE(ad);
    EXPECT_TRUE(ad->banner_open);
    EXPECT_EQ(ad->banner_level, 25);
    EXPECT_TRUE(ad->Interstitial_open);
    EXPECT_EQ(ad->Interstitial_level, 3);
    EXPECT_EQ(ad->IntervalSec_InterstitialAd, 120);
    auto notice = NoticeConfig::Parse("{}");
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->remove_ad_level, 26);
    EXPECT_EQ(notice->remove_ad_level_gap, 30);
    EXPECT_EQ(notice->loseAdGetBall, "3,3,3");
    auto event = EventPromotionData::Parse("{}");
    ASSERT_TRUE(event);
    EXPECT_EQ(event->id, "christmas_event");
    EXPECT_EQ(event->duration, 4320);
    auto mark = MarkScore::Parse("{}");
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->check1.applyVersion, "1-5");
    EXPECT_EQ(mark->check1.levelLength, 10);
    EXPECT_EQ(SeasonConfig::Parse("{}")->index, 1);
    EXPECT_EQ(SkipLevels::Parse("{}")->skipLevel.A, "");

    // Each field is judged alone: the text "40" is no number and leaves 25, 7.0 is whole and
    // becomes 7, and 1e12 doesn't fit an int and leaves 120.
    ad = AdConfig::Parse(R"({"banner_level":"40","Interstitial_level":7.0,"banner_open":1,"IntervalSec_InterstitialAd":1e12})");
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->banner_level, 25);
    EXPECT_EQ(ad->Interstitial_level, 7);
    EXPECT_TRUE(ad->banner_open);
    EXPECT_EQ(ad->IntervalSec_InterstitialAd, 120);
    // The same holds inside nested records: the number 3 is refused for the text field check,
    // while time beside it and startLevel above it are kept.
    mark = MarkScore::Parse(R"({"check1":{"startLevel":20,"level":{"time":"90","check":3}}})");
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->check1.startLevel, 20);
    EXPECT_EQ(mark->check1.level.time, "90");
    EXPECT_EQ(mark->check1.level.check, "");

    // Empty, cut off, or valid JSON that is not an object: these give no record at all, instead of
    // one with defaults, so a caller can keep what it had.
    for (const char* bad : {"", "[]", "{", "12", "\"text\""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(AdConfig::Parse(bad));
        EXPECT_FALSE(SkipLevels::Parse(bad));
    }
}

}  // namespace
}  // namespace Pellora
