/*
 * Checks which calls the analytics hub makes to the app-analytics, event-analytics, attribution
 * and social SDKs, and with which fields. The tests enter a scene, fetch the singleton hub, call
 * its report methods and read the calls recorded in sdk.calls, as counts or as flattened text. The
 * scene at the moment the hub is first created decides whether it is live or idle, so the scene
 * has to come first. Player data and LevelAttempt::Current() are shared state that the hub reads
 * and partly writes, which is why tests set them just before a report. Clearing sdk.calls
 * separates start-up traffic from the report being checked.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "ServicesFixture.h"
#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/sdk/PurchaseStore.h"

namespace Pellora {
namespace {
using test::Shape;

// Adds the usual start sequence to the services fixture. Tests that need player data changed
// before the hub exists perform the steps themselves.
class AnalyticsHub : public test::ServicesTest {
protected:
    // The order is scene, player data, hub: the hub judges the scene when it is created, so
    // entering "Logo" afterwards would leave it idle. The pointer is the singleton, not an object
    // the test owns.
    AnalyticsServerManager* StartHub(const std::string& scene = "Logo") {
        EnterScene(scene);
        // The result is dropped on purpose; the call puts the first use of the player data ahead
        // of the hub's start, within the same frame.
        pd();
        return AnalyticsServerManager::Instance();
    }
    int EventAnalyticsCount(std::string_view method = "") { return sdk.calls.Count("EventAnalytics", method); }
};

// A new installation in the logo scene: the start-up properties, the entry report and the
// dynamic properties read at the moment of each event.
TEST_F(AnalyticsHub, StartsInTheLogoScene) {
    AnalyticsServerManager* hub = StartHub();
    ASSERT_TRUE(hub->IsInited());

    // The shape text lists name, kind and value of the properties in order, so one comparison
    // catches a renamed, reordered or retyped field.
    EXPECT_EQ(LastShape("EventAnalytics", "SetSuperProperties", ""), "mode: String Game, channel: String GooglePlay");
    const platform::SdkCall* first = sdk.calls.Last("EventAnalytics", "UserSetOnce");
    const platform::SdkCall* last = sdk.calls.Last("EventAnalytics", "UserSet");
    // Last gives a pointer, so both are asserted before their properties are read; a missing call
    // then fails the test instead of crashing it.
    ASSERT_TRUE(first && last);
    EXPECT_EQ(first->props[0].first, "first_login_time");
    EXPECT_EQ(last->props[0].first, "last_login_time");
    // On a first start both login times must come from one and the same moment; two separate clock
    // readings could differ.
    EXPECT_EQ(first->props[0].second, last->props[0].second);
    EXPECT_EQ(first->props[0].second.kind(), platform::SdkValue::Kind::DateTime);
    EXPECT_EQ(LastShape("EventAnalytics", "UserAdd", ""), "total_start_times: Int 1");
    // The stored entry time defaults to the moment the player data was read: same frame.
    EXPECT_EQ(LastShape("AppAnalytics", "LogEvent", "click_coins"), "mode: String Game, last_open: Long 0");
    // The same zero goes out as Int here and as Long to the app-analytics SDK above.
    EXPECT_EQ(LastShape("EventAnalytics", "Track", "enter_game"), "last_open: Int 0");

    // Changed after the hub has started, so a balance remembered from start-up would fail the
    // check: 120 has to appear in the context of the next event.
    pd()->SetCurGold(120);
    hub->TrackGetReward("box");
    const platform::SdkCall* track = sdk.calls.Last("EventAnalytics", "Track", "get_reward");
    ASSERT_TRUE(track);
    // A substring search, because the context holds several properties and only two of them matter
    // here.
    EXPECT_NE(Shape(track->context).find("coin: Int 120"), std::string::npos) << Shape(track->context);
    EXPECT_NE(Shape(track->context).find("start_times: Int 1"), std::string::npos);
}

// Reached first outside the logo scene the hub stays idle: nothing is sent, except the first
// shot, and the zone totals are still kept.
TEST_F(AnalyticsHub, IdleOutsideTheLogoScene) {
    AnalyticsServerManager* hub = StartHub("GameScreen");
    EXPECT_FALSE(hub->IsInited());
    EXPECT_TRUE(app.log().Contains("数据分析系统关闭"));
    // Drops whatever creating the hub and entering the scene recorded, so the emptiness check
    // below speaks for the reports alone.
    sdk.calls.Clear();

    LevelEndReport end;
    end.level_type = "Normal";
    end.level = 5;
    end.result = "lose";
    hub->TrackLevelEnd(end);
    hub->TrackAdClickButton("btn", "RewardAd");
    // Shot number 2 is not the first one and must stay silent; the same call with 1 goes out even
    // from an idle hub.
    hub->TrackFirstShoot(2);
    EXPECT_TRUE(sdk.calls.All().empty()) << sdk.calls.Describe();

    hub->TrackFirstShoot(1);
    EXPECT_EQ(sdk.calls.Count("AppAnalytics", "LogEvent", "first_shoot"), 1);

    // The zone totals are kept only while the current attempt is in this mode, so it is switched
    // on around the changes and set back afterwards.
    LevelAttempt::Current().Mode = GameMode::InstanceZones;
    // Spending is added with its sign: 0 plus -50 leaves a cost total of -50, not 50.
    hub->TrackCoinsChange("Bee", 3, 3, "LifeRunOut_Gold", -50, 100, 50);
    hub->TrackBoosterChange("Bee", 3, 3, PropType::Booster_Fire, "Shop", "ShopPanel", 1000, 0, 1000);
    // Both booster changes are positive, yet they land in different tallies: 1000 in the use
    // count, 2 in the get count.
    hub->TrackBoosterChange("Bee", 3, 3, PropType::Booster_Fire, "Shop", "ShopPanel", 2, 1000, 1002);
    LevelAttempt::Current().Mode = GameMode::Normal;
    EXPECT_EQ(pd()->IZ_total_coin_cost(), -50);
    EXPECT_EQ(pd()->GetBoosterUseCount(PropType::Booster_Fire), 1000);
    EXPECT_EQ(pd()->GetBoosterGetCount(PropType::Booster_Fire), 2);
}

// With the reporting switch off only the event-analytics share goes, purchases and the install
// referrer excepted; attribution and social events still go out.
TEST_F(AnalyticsHub, ReportingSwitchOffDropsOnlyTheEventAnalyticsShare) {
    // StartHub is not used because the switch has to be off before the hub is created; otherwise
    // the start-up reports would already have gone out.
    EnterScene("Logo");
    pd()->SetIsReport(false);
    AnalyticsServerManager* hub = AnalyticsServerManager::Instance();
    // Counts cannot be negative, so a sum of 0 proves that none of the three kinds was sent during
    // start-up.
    EXPECT_EQ(EventAnalyticsCount("UserSet") + EventAnalyticsCount("UserAdd") + EventAnalyticsCount("Track"), 0);
    sdk.calls.Clear();

    LevelEndReport end;
    end.level_type = "Normal";
    // Level 15 is a milestone, so besides end_level it produces level_15 for both attribution and
    // social. The lost result does not hold the milestone back.
    end.level = 15;
    end.result = "lose";
    hub->TrackLevelEnd(end);
    hub->TrackAdClickButton("btn", "RewardAd");
    EXPECT_EQ(sdk.calls.Count("AppAnalytics", "LogEvent", "end_level"), 1);
    EXPECT_EQ(sdk.calls.Count("AppAnalytics", "LogEvent", "ad_click_button"), 1);
    EXPECT_EQ(LastShape("Attribution", "LogEvent", "af_level_achieved"), "af_level: String 15");
    EXPECT_EQ(sdk.calls.Count("Attribution", "LogEvent", "level_15"), 1);
    EXPECT_EQ(sdk.calls.Count("Social", "LogAppEvent", "level_15"), 1);
    EXPECT_EQ(EventAnalyticsCount(), 0);

    platform::Product product;
    product.id = "gold_1";
    product.price = 1.99;
    product.currencyCode = "USD";
    hub->TrackInitiatePurchase("ShopPanel", "gold_1", 1.99f, "", 1);
    // The product supplies price and currency: 1.99 is added to total_pay_amount as a Float, while
    // attribution receives it as the text 1.99 along with USD.
    hub->TrackPurchaseResult("ShopPanel", "gold_1", &product, "Successed", "", true, "act");
    hub->Tracking_InstallReferrerAPI("utm_source=x", 0, 0);
    EXPECT_EQ(sdk.calls.Count("EventAnalytics", "Track", "initiate_purchase"), 1);
    EXPECT_EQ(sdk.calls.Count("EventAnalytics", "Track", "finish_purchase"), 1);
    EXPECT_EQ(sdk.calls.Last("EventAnalytics", "UserSetOnce")->props[0].first, "install_param");
    EXPECT_EQ(LastShape("EventAnalytics", "UserAdd", ""), "total_pay_amount: Float 1.99");
    EXPECT_EQ(LastShape("Attribution", "LogEvent", "af_purchase"),
              "af_currency: String USD, af_revenue: String 1.99, af_quantity: String 1, package_id: String gold_1, "
              "is_first_pay: String true, activity_id: String act");

    // Without price information nothing at all is sent.
    sdk.calls.Clear();
    hub->TrackPurchaseResult("ShopPanel", "gold_1", nullptr, "Failed", "cancel", false, "");
    EXPECT_TRUE(sdk.calls.All().empty());
}

// A handful of reports checked field by field against the catalogue: names, order and kinds for
// both SDKs (the app-analytics SDK widens integers and numbers, flags become text).
TEST_F(AnalyticsHub, ReportsCarryTheCataloguedFields) {
    AnalyticsServerManager* hub = StartHub();
    // One row pairs a report with what both SDKs must receive. The event-analytics method is a
    // column of its own because user properties travel through UserSet or UserSetOnce, whereas the
    // app-analytics SDK gets them as ordinary LogEvent calls.
    struct Case {
        const char* what;
        // Kept as a callable so that the report runs inside the loop, after the recorder was
        // cleared, and not while the table is built.
        std::function<void()> report;
        const char* appName;
        const char* app;
        const char* eventMethod;
        const char* eventName;
        const char* events;
    };
    // The rows differ in their conversions. A coin change of -50 selects use_coins, and
    // RewardPanel gains the scene prefix to become Logo_RewardPanel. In the ad-end row a price of
    // -1 is raised to 0, and the Completed result is text for one SDK but Int 0 for the other.
    const Case cases[] = {
        {"coins spent, reason prefixed", [&] { hub->TrackCoinsChange("Normal", 7, 9, "RewardPanel", -50, 200, 150); },
         "use_coins",
         "level_type: String Normal, level: Long 7, true_level: Long 9, change_reason: String Logo_RewardPanel, "
         "change_num: Long -50, change_before: Long 200, change_after: Long 150",
         "Track", "use_coins",
         "level_type: String Normal, level: Int 7, true_level: Int 9, change_reason: String Logo_RewardPanel, "
         "change_num: Int -50, change_before: Int 200, change_after: Int 150"},
        {"ad end: two orders, price never negative",
         [&] { hub->TrackAdEnd("Logo_LosePanel1", "RewardAd", RewardResultType::Completed, -1.0f, "Net"); }, "ad_end",
         "view_reason: String Logo_LosePanel1, ad_type: String RewardAd, network_name: String Net, price: Double 0, "
         "view_complete: String True, view_result: String Completed",
         "Track", "ad_end",
         "view_reason: String Logo_LosePanel1, ad_type: String RewardAd, view_complete: Bool True, view_result: Int 0, "
         "network_name: String Net, price: Float 0"},
        {"ad request flags", [&] { hub->TrackAdRequest(true, 12, 8, 8, "Normal", "InterstitialAd", 1, false, "DefaultInterstitial", 0); },
         "ad_request",
         "ad_is_ready: String True, cd_time: Long 12, level: Long 8, true_level: Long 8, level_type: String Normal, "
         "ad_type: String InterstitialAd, is_on_road: Long 1, base_ad_is_ready: String False, "
         "ad_placement: String DefaultInterstitial, ad_layer: Long 0",
         "Track", "ad_request",
         "ad_is_ready: Bool True, cd_time: Int 12, level: Int 8, true_level: Int 8, level_type: String Normal, "
         "ad_type: String InterstitialAd, is_on_road: Int 1, base_ad_is_ready: Bool False, "
         "ad_placement: String DefaultInterstitial, ad_layer: Int 0"},
        {"shop cart: no level for the event-analytics SDK", [&] { hub->TrackOpenShopcart(12, "TopUI"); }, "open_shopcart",
         "level: Long 12, source: String Logo_TopUI", "Track", "open_shopcart", "source: String Logo_TopUI"},
        {"a set-once user property", [&] { hub->SetUserGroupProperty("b"); }, "user_group", "user_group: String b",
         "UserSetOnce", "", "user_group: String b"},
        {"a flag property", [&] { hub->SetReportProperty(true); }, "is_report", "is_report: String True", "UserSet", "",
         "is_report: Bool True"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this a report that sends nothing could pass on a call left by an earlier row.
        sdk.calls.Clear();
        c.report();
        EXPECT_EQ(LastShape("AppAnalytics", "LogEvent", c.appName), c.app);
        EXPECT_EQ(LastShape("EventAnalytics", c.eventMethod, c.eventName), c.events);
    }

    LevelBeginReport begin;
    begin.level_type = "Normal";
    begin.level = 20;
    begin.true_level = 20;
    begin.seed = 77;
    begin.repeat = 2;
    // The only booster field set, so a mix-up between booster_rocket and booster_rocket_free shows
    // as a 5 in the wrong place.
    begin.booster_rocket_free = 5;
    sdk.calls.Clear();
    hub->TrackLevelBegin(begin);
    // At level 20 the app-analytics name carries the level and replaces the plain begin_level; the
    // event-analytics SDK keeps the plain name and has the level as a property.
    EXPECT_EQ(sdk.calls.Count("AppAnalytics", "LogEvent", "begin_level_20"), 1);
    EXPECT_EQ(sdk.calls.Count("AppAnalytics", "LogEvent", "begin_level"), 0);
    // Fields left unset are still sent: counters as 0 and the missing is_skip as the text null.
    EXPECT_EQ(LastShape("EventAnalytics", "Track", "begin_level"),
              "level_type: String Normal, level: Int 20, true_level: Int 20, seed: Int 77, repeat: Int 2, "
              "continuou_passed: Int 0, booster_bomb: Int 0, booster_levelblast: Int 0, booster_nuclearbomb: Int 0, "
              "booster_lazer: Int 0, booster_rocket: Int 0, booster_rocket_free: Int 5, is_skip: String null");
    begin.level = 21;
    hub->TrackLevelBegin(begin);
    EXPECT_EQ(sdk.calls.Count("AppAnalytics", "LogEvent", "begin_level_21"), 0);

    // The sign of a change picks the name; zero is "get" for coins and "use" for the others.
    sdk.calls.Clear();
    hub->TrackCoinsChange("Normal", 1, 1, "r", 0, 5, 5);
    hub->TrackTicketChange("Normal", 1, 1, "r", 0, 5, 5);
    // Of the two texts only the source is prefixed: s becomes Logo_s while the reason stays r.
    hub->TrackBoosterChange("Normal", 1, 1, PropType::Booster_Wind, "r", "s", 0, 5, 5);
    EXPECT_EQ(sdk.calls.Count("AppAnalytics", "LogEvent", "get_coins"), 1);
    EXPECT_EQ(sdk.calls.Count("AppAnalytics", "LogEvent", "use_ticket"), 1);
    EXPECT_EQ(LastShape("AppAnalytics", "LogEvent", "use_booster"),
              "level_type: String Normal, level: Long 1, true_level: Long 1, booster_name: String Booster_Wind, "
              "change_reason: String r, source: String Logo_s, change_num: Long 0, change_before: Long 5, "
              "change_after: Long 5");
}

// A won level at an unlock level that is a multiple of five also sets the progress properties.
TEST_F(AnalyticsHub, WonLevelSetsProgressEveryFifthUnlockLevel) {
    AnalyticsServerManager* hub = StartHub();
    LevelEndReport end;
    end.level_type = "Normal";
    end.result = "win";
    // 25 divides by five and expects one UserSet; 26 leaves a remainder of 1 and expects none. The
    // level comes from the player data, since the report's own level is never set here.
    for (auto [unlock, expected] : {std::pair{25, 1}, std::pair{26, 0}}) {
        SCOPED_TRACE(unlock);
        pd()->SetCurUnlockLevel(unlock);
        pd()->SetCurGold(300);
        // Cleared in each round, or the UserSet sent for 25 would be counted again for 26.
        sdk.calls.Clear();
        hub->TrackLevelEnd(end);
        EXPECT_EQ(sdk.calls.Count("EventAnalytics", "UserSet"), expected);
        if (expected) {
            EXPECT_EQ(LastShape("EventAnalytics", "UserSet", ""),
                      "current_coin: Int 300, current_lottery: Int 0, current_level: Int 25");
        }
    }
}

// Ad views count toward the attribution milestones; the sum toward the social ones (50, not 60).
TEST_F(AnalyticsHub, AdViewMilestones) {
    AnalyticsServerManager* hub = StartHub();
    // The hub reports the stored count as it stands: 5 gives adreward_5, not adreward_6, so the
    // view must already be counted when TrackAdStart is called.
    pd()->SetRewardAdTotalCount(5);
    sdk.calls.Clear();
    hub->TrackAdStart("LosePanel1", ADTYPE::reward, 0, "jili_jiaqiu");
    EXPECT_EQ(sdk.calls.Count("Attribution", "LogEvent", "adreward_5"), 1);
    EXPECT_EQ(LastShape("Attribution", "LogEvent", "af_ad_view"), "af_adrev_ad_type: String reward, af_ad_impression: String 5");
    EXPECT_EQ(sdk.calls.Count("Social", "LogAppEvent", "ads_5"), 1);
    // Timing of ad_end begins with a rewarded ad; the interstitial below must not start it.
    EXPECT_EQ(sdk.calls.Count("EventAnalytics", "TimeEvent", "ad_end"), 1);

    // Reset so that the sum is exactly 60; with the earlier 5 left in place it would be 65 and
    // would say nothing about the social milestone at 60.
    pd()->SetRewardAdTotalCount(0);
    pd()->SetInterstitialAdCount(60);
    sdk.calls.Clear();
    hub->TrackAdStart("NextButton", ADTYPE::interstitial, 0, "DefaultInterstitial");
    EXPECT_EQ(sdk.calls.Count("Attribution", "LogEvent", "adinterstitial_60"), 1);
    EXPECT_EQ(sdk.calls.Count("Social"), 0);
    EXPECT_EQ(sdk.calls.Count("EventAnalytics", "TimeEvent"), 0);

    // Level milestones belong to the normal mode only.
    sdk.calls.Clear();
    LevelEndReport end;
    // The same level number that yields level_15 in the normal mode, so only the level type can
    // explain the silence.
    end.level_type = "Bee";
    end.level = 15;
    hub->TrackLevelEnd(end);
    EXPECT_EQ(sdk.calls.Count("Attribution"), 0);
}

// The event-zone tallies and the ad-view sum stop at the ends of int instead of wrapping.
TEST_F(AnalyticsHub, CountersAtTheEndsOfIntStayThere) {
    AnalyticsServerManager* hub = StartHub();
    // Each tally starts at the end it grows towards: coins gained at the top, coins spent at the
    // bottom because spending is added as a negative number. Any further change would leave the
    // range of int.
    pd()->SetIZ_total_coin_get(INT_MAX);
    pd()->SetIZ_total_coin_cost(INT_MIN);
    pd()->SetBoosterGetCount(PropType::Booster_Fire, INT_MAX);
    pd()->SetBoosterUseCount(PropType::Booster_Fire, INT_MAX);
    LevelAttempt::Current().Mode = GameMode::InstanceZones;
    hub->TrackCoinsChange("Bee", 3, 3, "r", 500, 0, 500);
    hub->TrackCoinsChange("Bee", 3, 3, "r", -500, 500, 0);
    hub->TrackBoosterChange("Bee", 3, 3, PropType::Booster_Fire, "r", "s", 2, 0, 2);
    // 5000 falls to the use count and the 2 before it to the get count, so both booster tallies
    // are pushed past their limit.
    hub->TrackBoosterChange("Bee", 3, 3, PropType::Booster_Fire, "r", "s", 5000, 0, 5000);
    LevelAttempt::Current().Mode = GameMode::Normal;
    EXPECT_EQ(pd()->IZ_total_coin_get(), INT_MAX);
    EXPECT_EQ(pd()->IZ_total_coin_cost(), INT_MIN);
    EXPECT_EQ(pd()->GetBoosterGetCount(PropType::Booster_Fire), INT_MAX);
    EXPECT_EQ(pd()->GetBoosterUseCount(PropType::Booster_Fire), INT_MAX);

    // With all three counters at the top, adding any two of them already exceeds int.
    pd()->SetRewardAdTotalCount(INT_MAX);
    pd()->SetInterstitialAdCount(INT_MAX);
    pd()->SetOpenAdCount(INT_MAX);
    hub->TrackAdStart("LosePanel1", ADTYPE::reward, 0, "jili_jiaqiu");
    EXPECT_EQ(sdk.calls.Count("Social", "LogAppEvent", "ads_-1"), 0);
}

// Attribution start-up: the referrer is asked for on the first start only; retention day 2 goes
// to the second SDK whatever the switch says; the customer id follows two seconds later.
TEST_F(AnalyticsHub, AttributionReferrerAndRetention) {
    AnalyticsServerManager* hub = StartHub();
    // The referrer request depends on this being the first start, so the precondition is checked
    // before anything is concluded from it.
    ASSERT_EQ(pd()->GameStartTimes(), 1);
    hub->InitAttribution(true);
    EXPECT_EQ(sdk.calls.Count("InstallReferrer", "Fetch"), 1);
    // The referrer's answer is not there as soon as Fetch returns; one frame lets it arrive and be
    // stored as install_param.
    app.Step(1.0 / 60.0);
    EXPECT_EQ(LastShape("EventAnalytics", "UserSetOnce", ""), "install_param: String utm_source=test");
    // Slightly more than the two-second delay, so the customer id is due whatever the rounding of
    // frames.
    app.RunFor(2.1);
    const platform::SdkCall* customer = sdk.calls.Last("Attribution", "SetCustomerUserId");
    ASSERT_TRUE(customer);
    EXPECT_EQ(customer->name, hub->GetDistinctId());

    // With the switch off, day 2 must still reach the second attribution SDK while day 3 must not,
    // hence a single Retention call for the two reports.
    pd()->SetIsReport(false);
    hub->TrackRetention(2);
    hub->TrackRetention(3);
    EXPECT_EQ(sdk.calls.Count("Attribution2", "LogEvent", "Retention"), 1);

    // A later start never asks again.
    pd()->SetGameStartTimes(2);
    sdk.calls.Clear();
    hub->InitAttribution(true);
    EXPECT_EQ(sdk.calls.Count("InstallReferrer"), 0);
}

// Quitting sends the nine shut-down properties once; an idle hub sends nothing.
TEST_F(AnalyticsHub, ShutDownProperties) {
    AnalyticsServerManager* hub = StartHub();
    // A non-zero count for one booster shows that the properties read the matching counter rather
    // than a shared default.
    pd()->SetBoosterCount(PropType::Booster_Thunder, 4);
    sdk.calls.Clear();
    hub->Destory();
    EXPECT_EQ(LastShape("EventAnalytics", "UserSet", ""),
              "current_coin: Int 0, current_lottery: Int 0, Booster_Light: Int 0, Booster_Fire: Int 0, "
              "Booster_Wind: Int 0, Booster_Thunder: Int 4, Booster_Rocket: Int 0, current_piece_a: Int 0, "
              "current_level: Int 1");
    EXPECT_EQ(sdk.calls.Count("AppAnalytics"), 0);
    // The old hub must be gone, because the next Instance() call has to build a new one that
    // judges the new scene.
    EXPECT_FALSE(AnalyticsServerManager::HasInstance());

    EnterScene("LevelScreen");
    AnalyticsServerManager* idle = AnalyticsServerManager::Instance();
    // The prefix is the scene name plus an underscore and is available even from an idle hub.
    EXPECT_EQ(idle->GetScenePrefix(), "LevelScreen_");
    sdk.calls.Clear();
    idle->Destory();
    EXPECT_TRUE(sdk.calls.All().empty());
}

}  // namespace
}  // namespace Pellora
