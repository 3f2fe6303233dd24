// The remote configuration as the player data applies it: page choice, the second fetch, and
// every value on its own.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/data/AnalyticsPropertiesPort.h"
#include "game/data/Common.h"
#include "game/data/CoreStartup.h"
#include "game/data/Edition.h"
#include "game/data/PlayerDataManager.h"
#include "game/services/IpResolutionServerManager.h"
#include "game/services/PlayerRemoteConfig.h"
#include "game/services/RemoteConfigManager.h"
#include "game/services/RemoteConfigRecords.h"
#include "platform/app/TestApp.h"
#include "platform/core/Application.h"
#include "platform/resources/Resources.h"
#include "platform/sdk/TestSdk.h"

namespace Pellora {
namespace {

using Json = nlohmann::json;

// Serve files the root page list under this id and Requests(kRoot) counts fetches of it, so it has
// to match the id the fetch asks for first.
const std::string kRoot = "00000000-0000-0000-0000-0000000000f1";  // services.json's root id

// A hub without a player id: the group keys hash to 0, whatever ran before in this program.
struct NoPlayerId final : AnalyticsPropertiesPort {
    std::string GetDistinctId() override { return {}; }
    void SetUserGroupProperty(const std::string&) override {}
    void SetGameModeProperty(const std::string&) override {}
    void SetUserCountryNumberProperty(const std::string&) override {}
    void SetUserCountryNumber2Property(const std::string&) override {}
    void TrackGuideStart(int) override {}
};

// One FetchRemoteConfig can mean two requests: the root, which lists the pages, and then the
// environment named by the chosen page. The helpers build a document that answers both and drive
// the frames until the values have reached the player data.
class RemoteConfigApply : public ::testing::Test {
protected:
    void SetUp() override {
        CoreStartup::Run();
        // Tests that set no resolved country still count as "DE" through this code: the
        // ban_Country, freeCountry and adCountry lists below are matched with it.
        Common::SetCurUserCurrencyCode("DE");
        Common::ConfigPassCount = 1;  // the caller's increment
    }
    PlayerDataManager& data() { return *PlayerDataManager::Instance(); }

    // Injects a finished address lookup, so page keys such as "Android_DE" can be tested without a
    // real one.
    void SetCountry(const std::string& code, const std::string& iso3) {
        IPInfo info;
        info.CountryCode = code;
        info.ISORegionName = iso3;
        IpResolutionServerManager::SetResultForTests(info);
    }
    // A root with the given pages, each naming an environment of its own, and those environments.
    void Serve(const Json& root, const Json& environments) {
        // The root is stored as one more environment beside the others, so one document serves
        // both fetches.
        Json doc = {{"environments", environments}};
        doc["environments"][kRoot] = root;
        sdk.configSource.SetDocument(doc.dump());
    }
    // A page is a JSON text inside the root's JSON, not a nested object, hence the dump().
    static std::string Page(const std::string& env, const std::string& version) {
        return Json{{"EnvironmentID", env}, {"Version", version}}.dump();
    }
    // The second request can only start once the root has been answered, so one frame is not
    // enough; 0.5 s in steps of 0.05 s gives about ten.
    void Fetch() {
        data().FetchRemoteConfig();
        app.RunFor(0.5, 0.05);
    }
    // Counts over the whole test, since nothing here resets the request list: after two fetches of
    // an unchanged page the root stands at 2 and its environment at 1.
    int Requests(const std::string& env) const {
        int n = 0;
        for (auto& r : sdk.configSource.requests()) n += r.environmentId == env;
        return n;
    }

    // Members are built in this order and destroyed in reverse. The override is built from hub, so
    // hub must be declared before it and outlives it.
    platform::TestApp app;
    platform::TestSdk sdk = platform::TestSdk::Install();
    NoPlayerId hub;
    PortOverride<AnalyticsPropertiesPort> hubOverride{AnalyticsPropertiesPortSlot(), hub};
};

TEST_F(RemoteConfigApply, PageKeysAreTriedCountryAndVersionThenCountryThenBase) {
    SetCountry("DE", "DEU");
    std::string v = platform::Application::version();
    struct Case {
        std::vector<std::string> pages;  // which of the three pages the root has
        std::string chosen;
    };
    // Each of the first three cases drops the most specific key of the one before. The last offers
    // a page for another country, which a "DE" player must pass over for the base page.
    const Case cases[] = {
        {{"Android_DE_" + v, "Android_DE", "Android_base"}, "Android_DE_" + v},
        {{"Android_DE", "Android_base"}, "Android_DE"},
        {{"Android_base"}, "Android_base"},
        {{"Android_FR", "Android_base"}, "Android_base"},
    };
    // Counts pages across the cases and serves as both version and season index. The second case
    // gives "Android_DE" the number 4, so the tag must read "Android_DE_4". As no version repeats,
    // a case can't be skipped as already applied, and a value taken from the wrong page would
    // break the tag.
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        Json root = {{"rootVersion", "0.2"}}, envs = Json::object();
        for (auto& key : c.pages) {
            std::string env = "env-" + key;
            root[key] = Page(env, std::to_string(++round));
            envs[env] = {{"season_config", {{"index", round}}}};
        }
        Serve(root, envs);
        Fetch();
        EXPECT_EQ(PlayerRemoteConfig::PageTag(), c.chosen + "_" + std::to_string(data().SeasonIndex()));
        EXPECT_EQ(PlayerRemoteConfig::EnvironmentId(), "env-" + c.chosen);
        EXPECT_EQ(data().CurCloudConfigData(), PlayerRemoteConfig::PageTag());
        EXPECT_EQ(Common::RemoteRootVersion, "0.2");
    }
}

// With no page the player data keeps its own defaults, which differ from those of the records:
// banners start at 2147483647, the largest int, instead of the 25 that an empty environment gives.
TEST_F(RemoteConfigApply, WithoutAPageNothingIsFetchedAndEveryDefaultStays) {
    Serve(Json::object(), Json::object());
    Fetch();
    EXPECT_EQ(Requests(kRoot), 1);
    EXPECT_EQ(sdk.configSource.requests().size(), 1u);
    EXPECT_EQ(data().CurCloudConfigData(), "");
    EXPECT_EQ(data().BannerAdOpenLevel(), 2147483647);
    EXPECT_EQ(data().InterstitialAdOpenLevel(), 6);
    // Still the 1 from SetUp: a fetch that finds no page leaves the count alone.
    EXPECT_EQ(Common::ConfigPassCount, 1);
}

// An empty environment gives each record's defaults, and what has no default stays as it was.
TEST_F(RemoteConfigApply, AnEmptyEnvironmentAppliesTheRecordDefaults) {
    // Starts from the opposite of the default, so that the true expected below can only come from
    // applying the environment.
    data().SetIsLevelContinueMode(false);
    Serve({{"Android_base", Page("env-empty", "1")}}, {{"env-empty", Json::object()}});
    Fetch();
    EXPECT_EQ(Requests("env-empty"), 1);
    EXPECT_TRUE(data().IsLevelContinueMode());
    EXPECT_EQ(data().SeasonIndex(), 1);
    EXPECT_EQ(data().BannerAdOpenLevel(), 25);
    EXPECT_EQ(data().InterstitialAdOpenLevel(), 3);
    EXPECT_EQ(Common::InterstitialIntervalSeconds, 120);
    EXPECT_EQ(data().RemoveAdNoticeLevel(), 26);
    EXPECT_EQ(data().RemoveAdNoticeIntervalLevel(), 30);
    EXPECT_EQ(data().LoseAdGetBall(), "3,3,3");
    EXPECT_EQ(data().MarkScore(), "");
    // A missing "markScore" leaves no record at all, although MarkScore::Parse("{}") would give
    // one filled with defaults.
    EXPECT_EQ(Common::MarkScoreConfig, nullptr);
    EXPECT_EQ(data().LevelTestSwitch(), "");
    EXPECT_EQ(data().Polling_times(), 1);
    EXPECT_EQ(data().AdSDKNetwork(), "");
    EXPECT_EQ(data().LitAdShowLevel(), "-1");
    EXPECT_TRUE(data().IsReport());
    EXPECT_EQ(data().FestivalIsOpen(), "11111111111111111111");
    EXPECT_EQ(data().UpdateVersion(), platform::Application::version());
    EXPECT_EQ(data().CurCloudConfigData(), "Android_base_1");
}

// A page counts as the same when its key and version both match the one applied last. The root is
// still fetched each time, because only it can tell whether the version has changed.
TEST_F(RemoteConfigApply, TheSamePageTwiceIsNotAppliedAgain) {
    Serve({{"Android_base", Page("env-a", "7")}}, {{"env-a", {{"season_config", {{"index", 4}}}}}});
    Fetch();
    EXPECT_EQ(data().SeasonIndex(), 4);
    // A marker: applying the page again would put the 4 back.
    data().SetSeasonIndex(9);
    Fetch();
    EXPECT_EQ(Requests(kRoot), 2);
    EXPECT_EQ(Requests("env-a"), 1);  // no second fetch
    EXPECT_EQ(data().SeasonIndex(), 9);

    // A new version of the page is applied.
    Serve({{"Android_base", Page("env-a", "8")}}, {{"env-a", {{"season_config", {{"index", 5}}}}}});
    Fetch();
    EXPECT_EQ(Requests("env-a"), 2);
    EXPECT_EQ(data().SeasonIndex(), 5);
}

// Mixes broken and sound values in one environment to show how far each failure reaches: a bad
// field costs that field, an unusable record costs that record, and the steps after it still run.
TEST_F(RemoteConfigApply, OneMalformedValueNeverKeepsTheOthersFromBeingApplied) {
    // These starting values differ from the record defaults (6 against 1, false against true), so
    // a value that was kept can be told from one that was reset.
    data().SetSeasonIndex(6);
    data().SetIsLevelContinueMode(false);
    data().SetLevelTestSwitch("old;1,2");
    Json env = {
        {"open_level_continue", "yes"},                  // wrong kind: the current value stays
        {"season_config", "{broken"},                    // no record: the current value stays
        {"ad_config", {{"banner_open", true}, {"banner_level", "30"}, {"Interstitial_level", 4}}},
        {"notice_config", {{"remove_ad_level_gap", 0}}},  // out of range: the whole record stays
        {"markScore", "not json"},
        {"skipLevel", {{"version", "2"}, {"skipLevel", {{"A", "5"}}}}},
        {"level_test_switch", {{"open", 1}, {"value", "hard"}}},  // a test without its levels
        {"adSDKNetworkNew", {{"show", "AdMob"}, {"version", "0.9"}}},  // no "load": still applies
        {"ad_CD_time", "soon"},
        {"polling_times", 3},
        {"sale", {{"Christmas", 7}, {"NewYear", 0}}},
        {"thinkingControl", {{"ban_Country", {"DE"}}}},  // the reporting opt-out runs last
    };
    Serve({{"Android_base", Page("env-bad", "1")}}, {{"env-bad", env}});
    Fetch();

    EXPECT_FALSE(data().IsLevelContinueMode());
    EXPECT_EQ(data().SeasonIndex(), 6);
    EXPECT_EQ(data().BannerAdOpenLevel(), 25);  // the bad field keeps its record default
    // Taken from the same "ad_config" whose banner_level was refused: the bad field doesn't spoil
    // its neighbours.
    EXPECT_EQ(data().InterstitialAdOpenLevel(), 4);
    EXPECT_EQ(data().RemoveAdNoticeIntervalLevel(), 30);
    EXPECT_EQ(data().MarkScore(), "");
    EXPECT_NE(data().SkipLevel(), "");
    ASSERT_NE(Common::SkipLevelsConfig, nullptr);
    EXPECT_EQ(Common::SkipLevelsConfig->skipLevel.A, "5");
    EXPECT_EQ(data().LevelTestSwitch(), "old;1,2");
    EXPECT_EQ(data().AdSDKNetwork(), "AdMob");
    // "soon" is no number, so the interval stays at -1.
    EXPECT_EQ(data().IntervalSec_InterstitialAd(), -1);
    EXPECT_EQ(data().Polling_times(), 3);
    // One flag per character: the 0 for NewYear clears the second, while the 7 for Christmas
    // leaves the first at 1.
    EXPECT_EQ(data().FestivalIsOpen(), "10111111111111111111");
    // Shows that the last step was reached despite the failures before it; "DE" is on the ban
    // list.
    EXPECT_FALSE(data().IsReport());
    // The page is recorded as applied even with bad values in it, so the next fetch of this
    // version won't go through them again.
    EXPECT_EQ(data().CurCloudConfigData(), "Android_base_1");
    EXPECT_TRUE(app.log().Contains("\"open_level_continue\" is not true or false"));
}

// A record far larger than any of the game (a hostile reply of megabytes under a record's key)
// is skipped unread, as an object or list or as a text, so it holds up no frame; one of a large
// but sound size still applies.
TEST_F(RemoteConfigApply, RecordsLargerThanAnyOfTheGameAreSkippedUnread) {
    // Pads a valid season record with zeros. As an object it holds pad + 3 values: the zeros, the
    // index, the list and the object itself. As a text each zero takes about two characters, so
    // 150,000 of them make 300 KB.
    auto season = [](int index, size_t pad) { return Json{{"index", index}, {"pad", Json(std::vector<int>(pad, 0))}}; };
    struct Case {
        Json record;
        bool skipped;
    };
    // Objects are limited by their number of values and texts by their length. That is why the
    // last case passes with 100,000 zeros as a text, while 20,000 are too many as an object.
    const Case cases[] = {
        {season(2, 19'000), false},
        {season(3, 20'000), true},        // 20,003 values
        {season(4, 150'000).dump(), true},  // a text of 300 KB
        {season(5, 100'000).dump(), false},  // of 200 KB
    };
    int version = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(version);
        const int before = data().SeasonIndex();
        // Without clearing, the message of an earlier skipped case would satisfy the log check of
        // a later one.
        app.log().Clear();
        Serve({{"Android_base", Page("env-big", std::to_string(++version))}}, {{"env-big", {{"season_config", c.record}}}});
        Fetch();
        // The indices run from 2 to 5 while version runs from 1 to 4, so an applied record gives
        // version + 1. Cases two and three keep the 2 of the first, and the fourth gives 5.
        EXPECT_EQ(data().SeasonIndex(), c.skipped ? before : version + 1);
        EXPECT_EQ(app.log().Contains("\"season_config\" is larger than any record of the game"), c.skipped);
    }
}

TEST_F(RemoteConfigApply, ReportingSwitchedOffStaysOff) {
    data().SetIsReport(false);
    // The ban list is present but empty on purpose: leaving it out would itself switch reporting
    // off and hide what "open": 2 does.
    Serve({{"Android_base", Page("env-r", "1")}},
          {{"env-r", {{"thinkingControl", {{"ban_Country", Json::array()}, {"report", {{"open", 2}}}}}}}});
    Fetch();
    EXPECT_FALSE(data().IsReport());
}

// The group is picked from "value" by group key. With parts at -1 the key is "0" whatever the
// hash, so the list 5,10 is taken and "other" is not used.
TEST_F(RemoteConfigApply, CountryListsChooseTheSegmentAndTheAdGroup) {
    Json env = {
        {"freeCountry", "BR;DE"},
        {"adCountry", "US;DE"},  // a later list wins
        {"adAdShowTime", {{"ad_show_time", {{"parts", -1}, {"value", {{"0", {5, 10}}, {"other", {7}}}}}}}},
    };
    Serve({{"Android_base", Page("env-c", "1")}}, {{"env-c", env}});
    Fetch();
    EXPECT_FALSE(Edition::Get().IsFree);
    EXPECT_EQ(Edition::Get().Segment, PlayerSegment::Ad);
    EXPECT_EQ(data().GameEdition(), "Ad");
    EXPECT_EQ(data().CurAdGroup(), "5,10");
    EXPECT_EQ(data().CurAdGroupIndex(), "a");
    // Each list has a fixed place and keeps its raw text, even when a later list decides the
    // segment: freeCountry is at 0 and adCountry at 4.
    ASSERT_EQ(Common::RemoteGroupValues.size(), 9u);
    EXPECT_EQ(Common::RemoteGroupValues[0], "BR;DE");
    EXPECT_EQ(Common::RemoteGroupValues[4], "US;DE");
}

TEST_F(RemoteConfigApply, TheShippedDesktopDocumentAppliesCleanly) {
    auto text = platform::Resources::LoadText("Config/RemoteConfig");
    ASSERT_TRUE(text);
    sdk.configSource.SetDocument(*text);
    Fetch();
    EXPECT_EQ(data().CurCloudConfigData(), "Android_base_3");
    EXPECT_EQ(data().BannerAdOpenLevel(), 2147483647);  // banners off
    EXPECT_EQ(data().IntervalSec_InterstitialAd(), 120);
    EXPECT_NE(Common::MarkScoreConfig, nullptr);
    EXPECT_EQ(data().Abj_levelbox_button(), "a");
    // A refused value is logged with this prefix, so finding none means the shipped document was
    // applied without complaint.
    for (const auto& e : app.log().Entries())
        EXPECT_EQ(e.message.find("remote config:"), std::string::npos) << e.message;
}

// The key is the remainder of the hash divided by parts, with the sign of parts making no
// difference: 7 by 3 and 7 by -3 both give "1", and 7 by -1 gives "0". Zero parts can't divide, so
// the hash itself becomes the key.
TEST(RemoteConfigGroups, GroupKeysFollowTheHashAndParts) {
    EXPECT_EQ(PlayerRemoteConfig::GroupKey(3, 7), "1");
    EXPECT_EQ(PlayerRemoteConfig::GroupKey(-1, 7), "0");
    EXPECT_EQ(PlayerRemoteConfig::GroupKey(0, 7), "7");
    EXPECT_EQ(PlayerRemoteConfig::GroupKey(-3, 7), "1");
}

TEST(RemoteConfigParsers, ThinkingControlRules) {
    platform::TestApp app;
    Common::SetCurUserCurrencyCode("DE");
    std::string v = platform::Application::version();
    struct Case {
        std::string json;
        std::optional<bool> want;
    };
    // A ban by country or version beats the report switch, and a missing ban_Country counts as a
    // ban. The version range includes its upper end, and a range that can't be read bans nobody.
    // With neither a ban nor a report entry the answer is empty, which is different from false.
    const Case cases[] = {
        {R"({"report":{"open":1,"value":true}})", false},  // without "ban_Country": false
        {R"({"ban_Country":["DE"],"report":{"open":1,"value":true}})", false},
        {R"({"ban_Country":[],"report":{"open":1,"value":true}})", true},
        {R"({"ban_Country":[],"report":{"open":0}})", true},
        {R"({"ban_Country":[]})", std::nullopt},
        {R"({"ban_Country":[],"ban_AppVersion":"0.1-)" + v + R"("})", false},
        {R"({"ban_Country":[],"ban_AppVersion":"broken","report":{"open":0}})", true},
        {R"({"ban_Country":[],"ban_AppVersion2":[")" + v + R"("]})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(PlayerRemoteConfig::ParseThinkingControl(c.json), c.want);
    }
}

}  // namespace
}  // namespace Pellora

// Every step of the application is found by the key it reads, and no key names two steps.
TEST(RemoteConfigSteps, EachStepIsFoundByItsKey) {
    auto steps = Pellora::PlayerRemoteConfig::ApplySteps();
    EXPECT_EQ(steps.size(), 25u);
    for (const auto& s : steps) {
        SCOPED_TRACE(s.key);
        // Compares addresses, not keys: if two steps shared a key, the search would return the
        // same one for both and one comparison would fail. ApplySteps must therefore hand out the
        // very objects that FindApplyStep searches, not copies.
        EXPECT_EQ(Pellora::PlayerRemoteConfig::FindApplyStep(s.key), &s);
    }
    for (const char* key : {"ad_config", "countries", "user group", "updateTip", "sale"})
        EXPECT_NE(Pellora::PlayerRemoteConfig::FindApplyStep(key), nullptr) << key;
    EXPECT_EQ(Pellora::PlayerRemoteConfig::FindApplyStep("no_such_key"), nullptr);
}
