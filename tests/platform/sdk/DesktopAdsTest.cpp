/*
 * Drives the desktop ad backends through simulated frames and checks which events they raise and
 * when. A test installs a backend in Sdk, loads an ad, runs past the load delay, shows it, and
 * then lets the countdown end or closes the placeholder early. Sdk owns the backend, while the
 * test keeps a raw pointer or reference to it for subscribing and driving. Times are chosen just
 * below and just above each configured delay, so a change to the settings has to be matched in the
 * RunFor calls.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/sdk/DesktopAdMediation.h"
#include "platform/sdk/DesktopMobileServices.h"
#include "platform/sdk/Sdk.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {
constexpr double kFrame = 1.0 / 60.0;

std::string MakeTempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "pellora-sdk-XXXXXX").string();
    return mkdtemp(tmpl.data()) ? tmpl : std::string();
}

// Installs a mediation backend with short delays and counts its rewarded events. Build it after
// the TestApp. The handlers capture this, so the object must stay where it was created for as long
// as the backend can raise events.
struct DesktopAds {
    DesktopAdMediation* ads = nullptr;
    int loaded = 0, rewards = 0, hidden = 0, displayFailed = 0;

    explicit DesktopAds(bool closeWhenDone = false) {
        DesktopAdMediation::Settings s;
        s.loadDelay = 1;
        s.countdownRewarded = 3;
        s.closeWhenDone = closeWhenDone;
        // Leaves out the on-screen overlay; the countdown still runs and is reached through
        // AdPlaceholder::Showing().
        s.showView = false;
        auto backend = std::make_unique<DesktopAdMediation>(s);
        // Taken before the move below, which leaves backend null. The pointer stays valid for as
        // long as Sdk holds the object.
        ads = backend.get();
        Sdk::SetAds(std::move(backend));
        auto& ev = ads->Events(AdFormat::Rewarded);
        ev.loaded.Add([this](const AdInfo&) { ++loaded; });
        ev.rewardReceived.Add([this](const AdInfo&, const AdReward&) { ++rewards; });
        ev.hidden.Add([this](const AdInfo&) { ++hidden; });
        ev.displayFailed.Add([this](const AdInfo&, const AdError&) { ++displayFailed; });
    }
};
}  // namespace

// Loading takes the configured delay; the reward comes only when the countdown ends, in unscaled
// time (the game is usually paused behind an ad).
TEST(DesktopAds, RewardAtTheEndOfTheCountdown) {
    TestApp app;
    DesktopAds d;
    // With scaled time stopped, the load delay and the countdown can only finish if both run on
    // unscaled time.
    Time::SetTimeScale(0);
    d.ads->LoadAd(AdFormat::Rewarded, "r1");
    // The load delay is 1 second: 0.9 is still short of it, and the next 0.2 brings the total to
    // about 1.1.
    app.RunFor(0.9, kFrame);
    EXPECT_EQ(d.loaded, 0);
    app.RunFor(0.2, kFrame);
    EXPECT_EQ(d.loaded, 1);
    ASSERT_TRUE(Sdk::Ads().IsAdReady(AdFormat::Rewarded, "r1"));

    Sdk::Ads().ShowAd(AdFormat::Rewarded, "r1", "jili_ewai");
    ASSERT_NE(AdPlaceholder::Showing(), nullptr);
    EXPECT_EQ(AdPlaceholder::Showing()->CountdownLabel(), 3);
    // Same bracketing for the 3-second countdown: no reward at 2.9, exactly one at about 3.1.
    app.RunFor(2.9, kFrame);
    EXPECT_EQ(d.rewards, 0);
    app.RunFor(0.2, kFrame);
    EXPECT_EQ(d.rewards, 1);
    EXPECT_EQ(d.hidden, 0) << "the player still has to close it";

    AdPlaceholder::Showing()->Close();
    app.Step(kFrame);
    EXPECT_EQ(d.hidden, 1);
    EXPECT_EQ(d.rewards, 1);
    EXPECT_EQ(AdPlaceholder::Showing(), nullptr);
    // Showing uses the ad up, so the same unit needs another LoadAd before it can be shown again.
    EXPECT_FALSE(Sdk::Ads().IsAdReady(AdFormat::Rewarded, "r1"));
}

TEST(DesktopAds, ClosingEarlyEarnsNothing) {
    TestApp app;
    DesktopAds d;
    d.ads->LoadAd(AdFormat::Rewarded, "r1");
    app.RunFor(1.1, kFrame);
    d.ads->ShowAd(AdFormat::Rewarded, "r1", "");
    app.RunFor(2.5, kFrame);
    AdPlaceholder::Showing()->Close();
    // Runs on to 4.5 seconds after the show, past the point where the 3-second countdown would
    // have ended, so a countdown that survived the close would show up as a reward.
    app.RunFor(2, kFrame);
    EXPECT_EQ(d.rewards, 0);
    EXPECT_EQ(d.hidden, 1);
}

TEST(DesktopAds, HeadlessAdsCloseThemselvesAndRefuseWhatIsNotLoaded) {
    TestApp app;
    DesktopAds d(/*closeWhenDone*/ true);
    // Nothing has been loaded yet, so this show must end in displayFailed.
    d.ads->ShowAd(AdFormat::Rewarded, "r1", "");
    app.Step(kFrame);
    EXPECT_EQ(d.displayFailed, 1);

    d.ads->LoadAd(AdFormat::Rewarded, "r1");
    app.RunFor(1.1, kFrame);
    d.ads->ShowAd(AdFormat::Rewarded, "r1", "");
    // No Close() here: closeWhenDone has to hide the ad by itself once the 3 seconds are over.
    app.RunFor(3.2, kFrame);
    EXPECT_EQ(d.rewards, 1);
    EXPECT_EQ(d.hidden, 1);
}

// The plug-in's rewarded ad: watched to the end it completes, closed early it is skipped.
TEST(DesktopAds, PluginRewardedCompletesOrSkips) {
    for (bool watchToEnd : {true, false}) {
        SCOPED_TRACE(watchToEnd);
        TestApp app;
        DesktopMobileServices::Settings s;
        s.loadDelay = 0.5;
        s.countdownRewarded = 2;
        s.showView = false;
        auto backend = std::make_unique<DesktopMobileServices>(s);
        // Bound before the move; the reference stays good because only ownership of the object
        // passes to Sdk.
        auto& mobile = *backend;
        Sdk::SetMobile(std::move(backend));
        std::vector<std::string> seen;
        mobile.rewardedAdCompleted.Add([&](AdNetwork, const std::string&) { seen.push_back("completed"); });
        mobile.rewardedAdSkipped.Add([&](AdNetwork, const std::string&) { seen.push_back("skipped"); });

        mobile.LoadRewardedAd(AdNetwork::AdMob, "jili_bottom_01");
        app.RunFor(0.6, kFrame);
        ASSERT_TRUE(mobile.IsRewardedAdReady(AdNetwork::AdMob, "jili_bottom_01"));
        mobile.ShowRewardedAd(AdNetwork::AdMob, "jili_bottom_01");
        // The countdown is 2 seconds, so 2.1 is past its end and 1.0 is halfway. The placeholder
        // is still open in both cases, and Close() follows either way.
        app.RunFor(watchToEnd ? 2.1 : 1.0, kFrame);
        ASSERT_NE(mobile.placeholder(), nullptr);
        mobile.placeholder()->Close();
        app.Step(kFrame);
        // Compares the whole list, so reporting both outcomes, or one of them twice, fails as
        // well.
        EXPECT_EQ(seen, std::vector<std::string>{watchToEnd ? "completed" : "skipped"});
    }
}

TEST(DesktopAds, RemoveAdsIsKeptAcrossStarts) {
    std::string dir = MakeTempDir();
    {
        TestApp first(TestApp::Settings{.dataDir = dir});
        Sdk::Mobile().RemoveAds(true);
    }
    {
        TestApp second(TestApp::Settings{.dataDir = dir});
        EXPECT_TRUE(Sdk::Mobile().IsAdRemoved());
        // Clears the flag that was read back from the folder, and the change must show at once,
        // without another start.
        Sdk::Mobile().ResetRemoveAds();
        EXPECT_FALSE(Sdk::Mobile().IsAdRemoved());
    }
    std::filesystem::remove_all(dir);
}

// On screen: the countdown counts down, and the close button ends the ad (and its overlay).
TEST(DesktopAds, OverlayShowsTheCountdownAndCloses) {
    TestApp app;
    // showView keeps its default here, unlike in the fixture above, because this test looks up the
    // overlay's objects by path.
    DesktopAdMediation::Settings s;
    s.loadDelay = 0;
    s.countdownRewarded = 3;
    auto backend = std::make_unique<DesktopAdMediation>(s);
    DesktopAdMediation& ads = *backend;
    Sdk::SetAds(std::move(backend));
    int rewards = 0, hidden = 0;
    ads.Events(AdFormat::Rewarded).rewardReceived.Add([&](const AdInfo&, const AdReward&) { ++rewards; });
    ads.Events(AdFormat::Rewarded).hidden.Add([&](const AdInfo&) { ++hidden; });
    ads.LoadAd(AdFormat::Rewarded, "r1");
    app.Step(kFrame);
    ads.ShowAd(AdFormat::Rewarded, "r1", "jili_ewai");
    app.Step(kFrame);

    GameObject* countdown = GameObject::Find("SdkAdOverlay/bg/countdown");
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->GetComponent<Text>()->text(), "Reward in 3");
    app.RunFor(3.1, kFrame);
    EXPECT_EQ(countdown->GetComponent<Text>()->text(), "Reward earned");
    GameObject* close = GameObject::Find("SdkAdOverlay/bg/btn_close");
    ASSERT_NE(close, nullptr);
    // A real tap at the button's centre: the overlay sits above everything and takes it.
    Vector3 corners[4];
    close->GetComponent<RectTransform>()->GetWorldCorners(corners);
    // Corners 0 and 2 are diagonally opposite, so their average is the centre of the button.
    Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    InputSystem& input = app.System<InputSystem>();
    for (auto kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp}) {
        InputEvent e;
        e.kind = kind;
        e.position = centre;
        // Both events are queued before any frame runs; the frames that follow handle the press
        // and the release at the same position.
        input.Push(e);
    }
    app.RunFor(0.1, kFrame);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(GameObject::Find("SdkAdOverlay"), nullptr);
}

// The overlay's words stay on the screen, the app-open ad's long title included, on a wide phone
// and on a tall narrow one.
TEST(DesktopAds, OverlayTextsStayOnTheScreen) {
    // The second size is narrower in proportion as well as in pixels: 540/1170 is about 0.46,
    // against 0.56 for 1080/1920.
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{540, 1170}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        TestApp app(TestApp::Settings{.width = w, .height = h});
        DesktopAdMediation::Settings s;
        s.loadDelay = 0;
        auto backend = std::make_unique<DesktopAdMediation>(s);
        DesktopAdMediation& ads = *backend;
        Sdk::SetAds(std::move(backend));
        ads.LoadAd(AdFormat::AppOpen, "o1");
        app.Step(kFrame);
        ads.ShowAd(AdFormat::AppOpen, "o1", "");
        app.Step(kFrame);
        GameObject* overlay = GameObject::Find("SdkAdOverlay");
        ASSERT_NE(overlay, nullptr);
        for (const char* name : {"title", "info"}) {
            SCOPED_TRACE(name);
            GameObject* go = GameObject::Find(std::string("SdkAdOverlay/bg/") + name);
            ASSERT_NE(go, nullptr);
            Text* text = go->GetComponent<Text>();
            // Two checks are needed together: the words fit inside their box, and the corners
            // below show that the box lies within the screen's width.
            EXPECT_TRUE(text->Layout().fits) << text->text();
            Vector3 corners[4];
            go->GetComponent<RectTransform>()->GetWorldCorners(corners);
            EXPECT_GE(corners[0].x, 0);
            EXPECT_LE(corners[2].x, static_cast<float>(w));
        }
    }
}
