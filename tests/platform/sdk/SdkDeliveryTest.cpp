/*
 * Checks the scripted SDK backends by the events they raise and the calls they record. A case
 * installs the backends, subscribes to events, makes a call and then steps the app, because
 * answers arrive during a step and not inside the call. Events are gathered as text and compared
 * as whole lists, so an extra, missing or reordered event fails the case. Scripted outcomes have
 * to be set before the load or show that uses them.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/app/TestApp.h"
#include "platform/sdk/TestSdk.h"

using namespace platform;

namespace {
constexpr double kFrame = 1.0 / 60.0;

// Every event of one ad format, as text, in arrival order.
struct AdTrace {
    // Open to the tests, so they can check that it is empty without draining it as Take does.
    std::vector<std::string> seen;
    // The handlers capture this and are not removed here, so the trace must stay at its address
    // and outlive every delivery.
    explicit AdTrace(AdEvents& ev) {
        ev.loaded.Add([this](const AdInfo& i) { seen.push_back("loaded " + i.adUnitId); });
        ev.loadFailed.Add([this](const std::string& u, const AdError& e) { seen.push_back("loadFailed " + u + " " + std::to_string(e.code)); });
        ev.displayed.Add([this](const AdInfo& i) { seen.push_back("displayed " + i.placement); });
        ev.displayFailed.Add([this](const AdInfo&, const AdError& e) { seen.push_back("displayFailed " + std::to_string(e.code)); });
        ev.revenuePaid.Add([this](const AdInfo& i) { seen.push_back("revenue " + i.networkName); });
        ev.rewardReceived.Add([this](const AdInfo&, const AdReward&) { seen.push_back("reward"); });
        ev.hidden.Add([this](const AdInfo&) { seen.push_back("hidden"); });
    }
    // The exchange leaves an empty list behind, so each Take returns just what arrived since the
    // one before.
    std::vector<std::string> Take() { return std::exchange(seen, {}); }
};
}  // namespace

// Loads answer at the next frame, exactly once, in the scripted order, and every call is recorded.
TEST(SdkTestBackends, AdLoadsAnswerOnceAfterAStep) {
    TestApp app;
    auto sdk = TestSdk::Install();
    AdTrace trace(sdk.ads.Events(AdFormat::Rewarded));
    sdk.ads.QueueLoadOutcome("r1", AdLoadOutcome::Failed, AdError::NoFill);

    sdk.ads.LoadAd(AdFormat::Rewarded, "r1");
    EXPECT_TRUE(trace.seen.empty()) << "nothing may arrive inside the call";
    app.Step(kFrame);
    EXPECT_EQ(trace.Take(), std::vector<std::string>{"loadFailed r1 204"});
    // A second step with no new load would show an answer that was delivered twice.
    app.Step(kFrame);
    EXPECT_TRUE(trace.Take().empty());
    EXPECT_FALSE(sdk.ads.IsAdReady(AdFormat::Rewarded, "r1"));

    sdk.ads.LoadAd(AdFormat::Rewarded, "r1");  // the queue is used up: the default (loaded) applies
    app.Step(kFrame);
    EXPECT_EQ(trace.Take(), std::vector<std::string>{"loaded r1"});
    EXPECT_TRUE(sdk.ads.IsAdReady(AdFormat::Rewarded, "r1"));

    // The failed load counts as well as the successful one. ASSERT stops the test here, before the
    // result of Last is dereferenced.
    ASSERT_EQ(sdk.calls.Count("Ads", "LoadAd", "r1"), 2);
    EXPECT_EQ(FindProperty(sdk.calls.Last("Ads", "LoadAd")->props, "format")->AsString(), "REWARDED");
}

TEST(SdkTestBackends, AdShowOutcomes) {
    struct Case {
        AdShowOutcome outcome;
        std::vector<std::string> events;
    };
    // Skipped differs from Completed only by the missing reward. A failed display raises neither
    // revenue nor hidden.
    const Case cases[] = {
        {AdShowOutcome::Completed, {"displayed p", "revenue TestNetwork", "reward", "hidden"}},
        {AdShowOutcome::Skipped, {"displayed p", "revenue TestNetwork", "hidden"}},
        {AdShowOutcome::DisplayFailed, {"displayFailed -1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        // A new app and new backends for each case, so readiness and queued outcomes cannot carry
        // over from the one before.
        TestApp app;
        auto sdk = TestSdk::Install();
        AdTrace trace(sdk.ads.Events(AdFormat::Rewarded));
        // Makes the ad ready without a load, which is why no "loaded" heads the expected lists.
        sdk.ads.SetReady(AdFormat::Rewarded, "r1", true);
        sdk.ads.QueueShowOutcome("r1", c.outcome);
        sdk.ads.ShowAd(AdFormat::Rewarded, "r1", "p");
        EXPECT_TRUE(trace.seen.empty());
        // About six frames, so the comparison holds even if the events are spread over several
        // steps.
        app.RunFor(0.1);
        EXPECT_EQ(trace.Take(), c.events);
        EXPECT_FALSE(sdk.ads.IsAdReady(AdFormat::Rewarded, "r1")) << "a shown ad is used up";
    }
}

TEST(SdkTestBackends, PendingShowEndsWhenTheTestSays) {
    TestApp app;
    auto sdk = TestSdk::Install();
    AdTrace trace(sdk.ads.Events(AdFormat::Rewarded));
    sdk.ads.SetReady(AdFormat::Rewarded, "r1", true);
    sdk.ads.SetShowOutcome(AdShowOutcome::Pending);
    sdk.ads.ShowAd(AdFormat::Rewarded, "r1", "p");
    // A whole second passes to show that a pending ad does not close by itself.
    app.RunFor(1);
    EXPECT_EQ(trace.Take(), (std::vector<std::string>{"displayed p", "revenue TestNetwork"}));
    // Without an earned reward the end of the show adds just "hidden".
    sdk.ads.FinishShow("r1", /*rewardEarned*/ false);
    app.Step(kFrame);
    EXPECT_EQ(trace.Take(), std::vector<std::string>{"hidden"});

    // The Pending outcome does not matter here: readiness decides first, and its failure code -24
    // differs from the -1 of a scripted display failure.
    sdk.ads.ShowAd(AdFormat::Rewarded, "r1", "p");  // nothing loaded any more
    app.Step(kFrame);
    EXPECT_EQ(trace.Take(), std::vector<std::string>{"displayFailed -24"});
}

TEST(SdkTestBackends, InitialisationAndSettingsAreRecordedInOrder) {
    TestApp app;
    auto sdk = TestSdk::Install();
    int inits = 0;
    sdk.ads.initialized().Add([&] { ++inits; });
    sdk.ads.SetHasUserConsent(false);
    sdk.ads.SetSdkKey("key");
    sdk.ads.SetUserId("user-1");
    sdk.ads.Initialize();
    // Repeated before the first call has been answered: both calls are recorded, yet the event is
    // raised once.
    sdk.ads.Initialize();
    EXPECT_FALSE(sdk.ads.IsInitialized());
    app.RunFor(0.1);
    EXPECT_TRUE(sdk.ads.IsInitialized());
    EXPECT_EQ(inits, 1);
    std::vector<std::string> methods;
    // The subscription and the IsInitialized queries do not show up in the record, only the
    // setters and Initialize.
    for (const auto* c : sdk.calls.Find("Ads")) methods.push_back(c->method);
    EXPECT_EQ(methods, (std::vector<std::string>{"SetHasUserConsent", "SetSdkKey", "SetUserId", "Initialize", "Initialize"}));
    EXPECT_EQ(sdk.ads.userId(), "user-1");
}

// The plug-in: completed and skipped rewarded ads, and the remove-ads switch stopping interstitials.
TEST(SdkTestBackends, PluginAdsByPlacement) {
    TestApp app;
    auto sdk = TestSdk::Install();
    std::vector<std::string> seen;
    sdk.mobile.rewardedAdCompleted.Add([&](AdNetwork n, const std::string& p) { seen.push_back("completed " + std::string(AdNetworkName(n)) + " " + p); });
    sdk.mobile.rewardedAdSkipped.Add([&](AdNetwork, const std::string& p) { seen.push_back("skipped " + p); });
    sdk.mobile.interstitialAdCompleted.Add([&](AdNetwork, const std::string& p) { seen.push_back("inter " + p); });

    sdk.mobile.LoadRewardedAd(AdNetwork::AdMob, "jili_bottom_01");
    EXPECT_FALSE(sdk.mobile.IsRewardedAdReady(AdNetwork::AdMob, "jili_bottom_01"));
    app.Step(kFrame);
    ASSERT_TRUE(sdk.mobile.IsRewardedAdReady(AdNetwork::AdMob, "jili_bottom_01"));
    // Holds for one show. The second show below finds nothing queued and completes by default.
    sdk.mobile.QueueShowOutcome("jili_bottom_01", PluginAdOutcome::Skipped);
    sdk.mobile.ShowRewardedAd(AdNetwork::AdMob, "jili_bottom_01");
    app.Step(kFrame);
    sdk.mobile.SetRewardedReady(AdNetwork::AdMob, "jili_bottom_01", true);
    sdk.mobile.ShowRewardedAd(AdNetwork::AdMob, "jili_bottom_01");
    app.Step(kFrame);
    EXPECT_EQ(seen, (std::vector<std::string>{"skipped jili_bottom_01", "completed AdMob jili_bottom_01"}));

    seen.clear();
    sdk.mobile.SetInterstitialReady(AdNetwork::AdMob, "chaye_bottom_01", true);
    sdk.mobile.RemoveAds(/*revokeConsents*/ false);
    EXPECT_FALSE(sdk.mobile.IsInterstitialAdReady(AdNetwork::AdMob, "chaye_bottom_01"));
    // With ads removed the show raises no event at all, and the half second that follows would
    // reveal a late one.
    sdk.mobile.ShowInterstitialAd(AdNetwork::AdMob, "chaye_bottom_01");
    app.RunFor(0.5);
    EXPECT_TRUE(seen.empty());
    // The placement is not made ready again before the next show, so the readiness set earlier
    // must outlast the switch.
    sdk.mobile.ResetRemoveAds();
    sdk.mobile.ShowInterstitialAd(AdNetwork::AdMob, "chaye_bottom_01");
    app.Step(kFrame);
    EXPECT_EQ(seen, std::vector<std::string>{"inter chaye_bottom_01"});
    EXPECT_FALSE(FindProperty(sdk.calls.Last("MobileServices", "RemoveAds")->props, "revokeConsents")->AsBool());
}

TEST(SdkTestBackends, PostFromAnotherThreadRunsOnTheMainThread) {
    TestApp app;
    Sdk::Get();  // the system exists before another thread posts
    auto mainId = std::this_thread::get_id();
    // A default id stands for no thread, so it doubles as the mark that the posted function has
    // not run yet.
    std::thread::id ranOn;
    std::thread worker([&] { Sdk::Post([&] { ranOn = std::this_thread::get_id(); }); });
    // The join makes sure the post has happened before ranOn is checked, so the check cannot pass
    // merely because the worker was slow.
    worker.join();
    EXPECT_EQ(ranOn, std::thread::id());
    app.Step(kFrame);
    EXPECT_EQ(ranOn, mainId);
}

// A backend replaced before its answer is delivered is not called back into.
TEST(SdkTestBackends, ReplacedBackendDeliversNothing) {
    TestApp app;
    auto sdk = TestSdk::Install();
    int loaded = 0;
    sdk.ads.Events(AdFormat::Interstitial).loaded.Add([&](const AdInfo&) { ++loaded; });
    sdk.ads.LoadAd(AdFormat::Interstitial, "i1");
    // Replaces the backends while the answer to LoadAd is still due. The step below is when it
    // would have arrived.
    TestSdk::Install();
    app.Step(kFrame);
    EXPECT_EQ(loaded, 0);
}
