#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ServicesFixture.h"
#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PreData.h"
#include "game/framework/BaseUIPanel.h"
#include "game/services/AdConsent.h"
#include "game/services/AdLoadingPanel.h"
#include "game/services/AdServerManager.h"
#include "game/services/AnalyticsServerManager.h"
#include "game/services/ServicesComponents.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace Pellora {
namespace {
using platform::AdFormat;
using platform::AdLoadOutcome;
using platform::AdShowOutcome;
using R = RewardResultType;
using I = InterstitialResultType;

constexpr double kFrame = 1.0 / 60.0;

class AdService : public test::ServicesTest {
protected:
    void SetUp() override {
        RegisterServicesComponents();
        EnterScene("Logo");
        pd()->SetCurUnlockLevel(10);
        pd()->SetIsAdsOpen(true);
        AnalyticsServerManager::Instance();
        EnterScene("LevelScreen");
        ResetShared();
    }
    void TearDown() override { ResetShared(); }
    static void ResetShared() {
        Common::InterstitialReady = true;
        Common::LastAdTime = "-1";
        Common::SecondsSinceAd = 0;
        Common::AdShowCount = 0;
        Common::InterstitialWaitLeft = 0;
        Common::IsNetworkOn = true;
        Common::SkipRewardedAds = false;
        LevelAttempt::Current().Mode = GameMode::Normal;
        Common::MainAdNetwork = AdNetwork::AppLovin;
    }
    static std::string Unit(const char* role) {
        return platform::Sdk::Config().GetString(std::string("ads.units.") + role);
    }
    // The manager made and left to load: rewarded at about 1 s, interstitial 5 s later.
    AdServerManager* StartAds(double seconds = 7) {
        AdServerManager* ads = AdServerManager::Instance();
        app.RunFor(seconds);
        return ads;
    }
    // The frame times (from now) at which the calls matching the filter were made.
    std::vector<double> CallTimes(double seconds, std::string_view sdkName, std::string_view method, std::string_view name) {
        std::vector<double> times;
        int seen = sdk.calls.Count(sdkName, method, name);
        double start = platform::Time::time();
        for (double t = 0; t < seconds; t += kFrame) {
            app.Step(kFrame);
            for (int n = sdk.calls.Count(sdkName, method, name); seen < n; ++seen)
                times.push_back(platform::Time::time() - start);
        }
        return times;
    }

    std::vector<R> rewards;
    std::vector<I> interstitials;
    AdServerManager::CustomFunction_ADCallBack OnReward() {
        return [this](R r) { rewards.push_back(r); };
    }
    AdServerManager::CustomFunction_ADCallBack_Interstitial OnInterstitial() {
        return [this](I r) { interstitials.push_back(r); };
    }
};

// The loading schedule: rewarded after about 1 s, interstitial 5 s later, the bottom placements
// after 3 s and 38 s; a failed main unit is loaded again every 5 s until it loads.
TEST_F(AdService, LoadsOnScheduleAndRetriesFailedUnitsEveryFiveSeconds) {
    sdk.ads.QueueLoadOutcome(Unit("rewarded"), AdLoadOutcome::Failed);
    sdk.ads.QueueLoadOutcome(Unit("rewarded"), AdLoadOutcome::Failed);
    AdServerManager::Instance();
    std::vector<double> rewarded = CallTimes(45, "Ads", "LoadAd", Unit("rewarded"));
    ASSERT_EQ(rewarded.size(), 3u);
    EXPECT_NEAR(rewarded[0], 1.1, 0.1);
    EXPECT_NEAR(rewarded[1] - rewarded[0], 5.0, 0.05);
    EXPECT_NEAR(rewarded[2] - rewarded[1], 5.0, 0.05);
    EXPECT_TRUE(sdk.ads.IsAdReady(AdFormat::Rewarded, Unit("rewarded")));

    const platform::SdkCall* bottom = sdk.calls.Last("MobileServices", "LoadInterstitialAd", "chaye_bottom_01");
    ASSERT_TRUE(bottom);
    EXPECT_EQ(sdk.calls.Count("MobileServices", "LoadRewardedAd", "jili_bottom_01"), 1);
    EXPECT_EQ(sdk.calls.Count("Ads", "LoadAd", Unit("interstitial")), 1);
}

TEST_F(AdService, BottomRewardedPlacementIsLoadedAfterThirtyEightSeconds) {
    AdServerManager::Instance();
    std::vector<double> times = CallTimes(40, "MobileServices", "LoadRewardedAd", "jili_bottom_01");
    ASSERT_EQ(times.size(), 1u);
    EXPECT_NEAR(times[0], 38.1, 0.15);
}

// Ad-free players and players below the level gate never see an interstitial; a running cooldown
// holds it back; each of these is answered NoShow at once.
TEST_F(AdService, InterstitialGatesAnswerNoShow) {
    AdServerManager* ads = StartAds();
    struct Case {
        const char* what;
        std::function<void()> arrange;
        bool reportsRequest;
    };
    const Case cases[] = {
        {"ad-free", [&] { pd()->SetIsRemoveAdsPlayer(true); }, false},
        {"below the level gate", [&] { pd()->SetCurUnlockLevel(5); }, false},
        {"ads switched off", [&] { pd()->SetIsAdsOpen(false); }, false},
        {"cooldown running", [&] { Common::InterstitialReady = false; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pd()->SetIsRemoveAdsPlayer(false);
        pd()->SetCurUnlockLevel(10);
        pd()->SetIsAdsOpen(true);
        Common::InterstitialReady = true;
        c.arrange();
        interstitials.clear();
        sdk.calls.Clear();
        ads->ShowInterstitialAd_Normal("NextButton", "DefaultInterstitial", OnInterstitial());
        EXPECT_EQ(interstitials, std::vector<I>{I::NoShow});
        EXPECT_EQ(sdk.calls.Count("AppAnalytics", "LogEvent", "ad_request"), c.reportsRequest ? 1 : 0);
        app.RunFor(2);
        EXPECT_EQ(interstitials.size(), 1u);
        EXPECT_EQ(sdk.calls.Count("Ads", "ShowAd"), 0);
    }
}

// An interstitial that shows answers Completed once it closes; one that cannot show (display
// failure, no network) never answers Completed.
TEST_F(AdService, InterstitialAnswersOnceAndNeverReportsAFailureAsSuccess) {
    AdServerManager* ads = StartAds();
    ads->ShowInterstitialAd_Normal("NextButton", "DefaultInterstitial", OnInterstitial());
    EXPECT_TRUE(interstitials.empty());
    EXPECT_TRUE(BaseUIPanel::Instance()->IsPanelOpen(PanelId::AdLoadingPanel));
    EXPECT_TRUE(platform::AudioListener::pause());
    app.RunFor(1.2);
    EXPECT_EQ(interstitials, std::vector<I>{I::Completed});
    EXPECT_EQ(pd()->InterstitialAdCount(), 1);
    EXPECT_FALSE(Common::InterstitialReady);
    EXPECT_FALSE(platform::AudioListener::pause());
    EXPECT_TRUE(ads->IsOpenBackAd());
    EXPECT_EQ(LastShape("AppAnalytics", "LogEvent", "ad_end").substr(0, 60),
              "view_reason: String NextButton, ad_type: String Interstitial");

    // Display failure: reported as Failed_Play to analytics and to the caller.
    app.RunFor(1);
    Common::InterstitialReady = true;
    interstitials.clear();
    sdk.ads.QueueShowOutcome(Unit("interstitial"), AdShowOutcome::DisplayFailed);
    ads->ShowInterstitialAd_Normal("SetQuitQuitBtn", "DefaultInterstitial", OnInterstitial());
    app.RunFor(2);
    EXPECT_EQ(interstitials, std::vector<I>{I::Failed_Play});
    EXPECT_NE(LastShape("AppAnalytics", "LogEvent", "ad_end").find("view_result: String Failed_Play"), std::string::npos);

    // No network: the waiting overlay's notice runs, then NoShow.
    app.RunFor(6);
    Common::InterstitialReady = true;
    Common::IsNetworkOn = false;
    interstitials.clear();
    ads->ShowInterstitialAd_Normal("NextButton", "DefaultInterstitial", OnInterstitial());
    EXPECT_TRUE(BaseUIPanel::Instance()->IsPanelOpen(PanelId::LoadingPanel));
    Common::IsNetworkOn = true;
    app.RunFor(6);
    EXPECT_EQ(interstitials, std::vector<I>{I::NoShow});
}

// Nothing loaded anywhere: Failed_NotLoad at once and the request is reported with layer -1.
TEST_F(AdService, RewardedWithNothingLoadedAnswersNotLoaded) {
    sdk.ads.SetLoadOutcome(AdLoadOutcome::Failed);
    sdk.mobile.SetLoadSucceeds(false);
    AdServerManager* ads = StartAds();
    sdk.calls.Clear();
    ads->ShowRewardedAd("LosePanel1", OnReward(), "jili_jiaqiu");
    EXPECT_EQ(rewards, std::vector<R>{R::Failed_NotLoad});
    EXPECT_NE(LastShape("AppAnalytics", "LogEvent", "ad_request").find("ad_layer: Long -1"), std::string::npos);
    app.RunFor(2);
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_FALSE(BaseUIPanel::Instance()->IsPanelOpen(PanelId::AdLoadingPanel));
}

// The rewarded result table: each outcome of the SDK gives exactly one answer.
TEST_F(AdService, RewardedOutcomesGiveOneAnswerEach) {
    AdServerManager* ads = StartAds();
    struct Case {
        AdShowOutcome outcome;
        R expected;
        const char* reported;
    };
    for (auto c : {Case{AdShowOutcome::Completed, R::Completed, "Completed"}, Case{AdShowOutcome::Skipped, R::Skipped, "Skipped"},
                   Case{AdShowOutcome::DisplayFailed, R::Skipped, "Failed_Play"}}) {
        SCOPED_TRACE(c.reported);
        app.RunFor(1);  // the unit loads again after each ad
        ASSERT_TRUE(sdk.ads.IsAdReady(AdFormat::Rewarded, Unit("rewarded")));
        rewards.clear();
        sdk.ads.QueueShowOutcome(Unit("rewarded"), c.outcome);
        ads->ShowRewardedAd("LosePanel1", OnReward(), "jili_jiaqiu");
        app.RunFor(2);
        EXPECT_EQ(rewards, std::vector<R>{c.expected});
        EXPECT_NE(LastShape("AppAnalytics", "LogEvent", "ad_end").find(std::string("view_result: String ") + c.reported),
                  std::string::npos);
    }
    EXPECT_EQ(pd()->RewardAdTotalCount(), 3);
}

// What waits for the ad's close runs once the player has closed it, however the ad ended, and
// at once with no ad on screen. The reward may come while the ad is still up.
TEST_F(AdService, WhatWaitsForTheCloseRunsWhenTheAdHasGone) {
    AdServerManager* ads = StartAds();
    int shown = 0;
    ads->WhenRewardedAdClosed([&] { ++shown; });
    EXPECT_EQ(shown, 1) << "no ad on screen";
    for (AdShowOutcome ending : {AdShowOutcome::Completed, AdShowOutcome::Skipped, AdShowOutcome::DisplayFailed}) {
        SCOPED_TRACE(static_cast<int>(ending));
        app.RunFor(1);
        shown = 0;
        rewards.clear();
        const bool fails = ending == AdShowOutcome::DisplayFailed;
        sdk.ads.QueueShowOutcome(Unit("rewarded"), fails ? AdShowOutcome::DisplayFailed : AdShowOutcome::Pending);
        ads->ShowRewardedAd("TurntablePanel", [&](R r) {
            rewards.push_back(r);
            ads->WhenRewardedAdClosed([&] { ++shown; });
        }, "jili_qita");
        app.RunFor(1);
        if (!fails) {
            ASSERT_TRUE(ads->RewardedAdOnScreen());
            if (ending == AdShowOutcome::Completed) {
                sdk.ads.EarnReward(Unit("rewarded"));
                app.RunFor(1);
                EXPECT_EQ(rewards, std::vector<R>{R::Completed}) << "answered with the reward";
                EXPECT_EQ(shown, 0) << "ran while the ad was still up";
            }
            sdk.ads.FinishShow(Unit("rewarded"), false);
            app.RunFor(0.5);
        }
        EXPECT_FALSE(ads->RewardedAdOnScreen());
        EXPECT_EQ(rewards.size(), 1u);
        EXPECT_EQ(shown, 1);
    }
    // The second network answers a watched ad on its close: what waits runs with the answer.
    sdk.ads.SetLoadOutcome(AdLoadOutcome::Failed);
    sdk.ads.SetReady(AdFormat::Rewarded, Unit("rewarded"), false);
    sdk.mobile.SetRewardedReady(platform::AdNetwork::AdMob, "jili_bottom_01", true);
    shown = 0;
    rewards.clear();
    ads->ShowRewardedAd("Surprise", [&](R r) {
        rewards.push_back(r);
        ads->WhenRewardedAdClosed([&] { ++shown; });
    }, "jili_jiaqiu");
    app.RunFor(2);
    EXPECT_EQ(rewards, std::vector<R>{R::Completed});
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(ads->RewardedAdOnScreen());
}

// Every rewarded ad counts; the fifth sends its milestone events.
TEST_F(AdService, FifthRewardedAdSendsItsMilestones) {
    AdServerManager* ads = StartAds();
    for (int i = 1; i <= 5; ++i) {
        app.RunFor(1);
        ads->ShowRewardedAd("TaskUpdate", OnReward(), "jili_ewai");
        app.RunFor(1.5);
    }
    EXPECT_EQ(rewards, std::vector<R>(5, R::Completed));
    EXPECT_EQ(pd()->RewardAdTotalCount(), 5);
    EXPECT_EQ(sdk.calls.Count("Attribution", "LogEvent", "adreward_5"), 1);
    EXPECT_EQ(sdk.calls.Count("Social", "LogAppEvent", "ads_5"), 1);
}

// A second request while one runs is answered at once; the first keeps its callback.
TEST_F(AdService, SecondRequestDoesNotDropTheFirst) {
    AdServerManager* ads = StartAds();
    std::vector<R> second;
    ads->ShowRewardedAd("A", OnReward(), "jili_ewai");
    ads->ShowRewardedAd("B", [&](R r) { second.push_back(r); }, "jili_ewai");
    EXPECT_EQ(second, std::vector<R>{R::Failed_Play});
    app.RunFor(2);
    EXPECT_EQ(rewards, std::vector<R>{R::Completed});
    EXPECT_EQ(second.size(), 1u);
}

// With the main unit empty the bottom placement of the second network serves the ad.
TEST_F(AdService, BottomLayerServesWhenTheMainUnitIsEmpty) {
    sdk.ads.SetLoadOutcome(AdLoadOutcome::Failed);
    AdServerManager* ads = StartAds();
    sdk.mobile.SetRewardedReady(platform::AdNetwork::AdMob, "jili_bottom_01", true);
    ads->ShowRewardedAd("Surprise", OnReward(), "jili_jiaqiu");
    app.RunFor(2);
    EXPECT_EQ(rewards, std::vector<R>{R::Completed});
    const platform::SdkCall* show = sdk.calls.Last("MobileServices", "ShowRewardedAd", "jili_bottom_01");
    ASSERT_TRUE(show);
    EXPECT_NE(LastShape("AppAnalytics", "LogEvent", "ad_start").find("ad_layer: Long 1"), std::string::npos);
}

#ifndef NDEBUG
// The debug skip answers Completed without the overlay, without counting and without a report.
TEST_F(AdService, DebugSkipCompletesAtOnce) {
    AdServerManager* ads = StartAds();
    Common::SkipRewardedAds = true;
    sdk.calls.Clear();
    ads->ShowRewardedAd("LosePanel1", OnReward(), "jili_jiaqiu");
    EXPECT_EQ(rewards, std::vector<R>{R::Completed});
    EXPECT_EQ(pd()->RewardAdTotalCount(), 0);
    EXPECT_EQ(sdk.calls.Count("AppAnalytics"), 0);
}
#endif

// The app-open ad runs its action when it closes; from the logo scene it leaves the interstitial
// cooldown alone, elsewhere it restarts it.
TEST_F(AdService, OpenAdRunsItsActionWhenItCloses) {
    AdServerManager* ads = StartAds(1);
    ASSERT_TRUE(ads->IsOpenAdAvailable());
    int actions = 0;
    ads->ShowOpenAd_BackGame("BackGame_back", [&] { ++actions; }, false);
    EXPECT_EQ(actions, 0);
    EXPECT_FALSE(Common::InterstitialReady);
    app.RunFor(0.5);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(pd()->OpenAdCount(), 1);

    // Ad-free: the action runs at once.
    pd()->SetIsRemoveAdsPlayer(true);
    ads->ShowOpenAd_BackGame("BackGame_back", [&] { ++actions; }, true);
    EXPECT_EQ(actions, 2);

    pd()->SetIsRemoveAdsPlayer(false);
    app.RunFor(0.5);
    EnterScene("Logo");
    Common::InterstitialReady = true;
    ads->ShowOpenAd_BackGame("BackGame_logo", [&] { ++actions; }, true);
    EXPECT_TRUE(Common::InterstitialReady);
    app.RunFor(0.5);
    EXPECT_EQ(actions, 3);
}

// Consent is the player's: not given until set, then passed to both SDKs.
TEST_F(AdService, ConsentComesFromThePlayersSetting) {
    AdServerManager* ads = AdServerManager::Instance();
    EXPECT_FALSE(sdk.ads.HasUserConsent());
    EXPECT_FALSE(sdk.mobile.HasDataPrivacyConsent());
    ads->SetUserConsent(true);
    EXPECT_TRUE(AdConsent::IsGiven());
    EXPECT_TRUE(sdk.ads.HasUserConsent());
    EXPECT_TRUE(sdk.mobile.HasDataPrivacyConsent());

    // The next start applies the stored choice.
    sdk.ads.SetHasUserConsent(false);
    ads->Destory();
    app.Step(kFrame);
    AdServerManager::Instance();
    EXPECT_TRUE(sdk.ads.HasUserConsent());
}

// The overlay: the back key cannot close it, it ends within a second even with the game paused,
// and an overlay that goes with its scene still ends the request with one answer.
TEST_F(AdService, LoadingOverlay) {
    AdServerManager* ads = StartAds();
    platform::Time::SetTimeScale(0);
    ads->ShowRewardedAd("LosePanel1", OnReward(), "jili_jiaqiu");
    AdLoadingPanel* panel = AdLoadingPanel::Instance();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->IsClosable());
    app.Step(kFrame);
    platform::Transform* label = panel->transform()->Find("bg/ad/Text_UI_outline");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->gameObject()->GetComponent<platform::Text>()->text(), PreData::Instance()->GetText(10023));
    BaseUIPanel::Instance()->OnBackKey();
    app.Step(kFrame);
    EXPECT_TRUE(AdLoadingPanel::Instance());
    app.RunFor(1.05);
    EXPECT_FALSE(AdLoadingPanel::Instance());
    EXPECT_EQ(sdk.calls.Count("Ads", "ShowAd", Unit("rewarded")), 1);
    platform::Time::SetTimeScale(1);
    app.RunFor(1);
    EXPECT_EQ(rewards, std::vector<R>{R::Completed});

    rewards.clear();
    ads->ShowRewardedAd("LosePanel1", OnReward(), "jili_jiaqiu");
    EnterScene("GameScreen");
    EXPECT_EQ(rewards, std::vector<R>{R::Failed_Play});
    EXPECT_FALSE(platform::AudioListener::pause());
    app.RunFor(2);
    EXPECT_EQ(rewards.size(), 1u);
}

TEST_F(AdService, CloudSaveThatRemovesAdsForGoodRemovesThem) {
    AdServerManager::Instance();
    EXPECT_FALSE(sdk.mobile.IsAdRemoved());
    PlayerDataManager::AdsRemovedForGood().Invoke();
    EXPECT_TRUE(sdk.mobile.IsAdRemoved());
}

}  // namespace
}  // namespace Pellora
