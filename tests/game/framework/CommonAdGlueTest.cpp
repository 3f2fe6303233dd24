/*
 * Checks the glue between game code and the services around it: rewarded ads behind a button, ad
 * placements, the network flag and the draw of a treasure zone. For the button tests a scripted ad
 * port takes the place of the real one and holds the callback of a request instead of answering
 * it. The test can then look at the button while the ad is pending, and calls Answer to deliver a
 * result of its choice. The remaining tests need no fixture and call Common directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ScriptedPorts.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/FrameworkComponents.h"
#include "game/framework/InfoShowPanel.h"
#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/net/Net.h"
#include "platform/ui/Button.h"

namespace Pellora {
namespace {
using R = RewardResultType;

// The rewarded-ad button routine against a scripted ad service: it answers what the test says.
class RewardedAdButton : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterFrameworkComponents();
        PlayerDataManager::Instance();
        // Records the request as source@placement, for example Sign@jili_ewai, and parks the
        // callback. Nothing is answered until the test calls Answer.
        ads.answer = [this](const std::string& source, RewardedAdPort::RewardCallback cb, const std::string& placement) {
            requests.push_back(source + "@" + placement);
            pending = std::move(cb);
        };
        button = platform::GameObject::Create("btn_ad")->AddComponent<platform::Button>();
    }
    void Answer(R result) {
        // The callback is moved out and the slot emptied before it runs, so a request made from
        // inside the callback could park its own without being wiped afterwards. Answering with no
        // request pending fails the test.
        auto cb = std::move(pending);
        pending = nullptr;
        ASSERT_TRUE(cb);
        cb(result);
    }

    // The order of the members matters: app is built first and destroyed last, so the engine
    // outlives the rest, and ads has to exist before the override that installs it and until that
    // override is gone.
    platform::TestApp app;
    std::vector<std::string> requests;
    RewardedAdPort::RewardCallback pending;
    test::ScriptedRewardedAds ads;
    PortOverride<RewardedAdPort> adsOverride{RewardedAdPortSlot(), ads};
    platform::Button* button = nullptr;
    int successes = 0;
};

// Every answer re-enables the button; only Completed runs the success action and restarts the
// interstitial pacing; "not loaded" shows the ad-failed notice.
TEST_F(RewardedAdButton, EveryAnswerReenablesTheButton) {
    struct Case {
        R result;
        int successes;
        bool notice;
    };
    for (auto c : {Case{R::Failed_NotLoad, 0, true}, Case{R::Skipped, 0, false}, Case{R::Failed_Play, 0, false},
                   Case{R::Completed, 1, false}}) {
        SCOPED_TRACE(EnumName(c.result));
        successes = 0;
        // Set to true before each request, so that false afterwards can only come from this
        // answer. Completed gives one success and must leave the flag false; the other three
        // results must leave it true.
        Common::InterstitialReady = true;
        Common::ShowRewardedAdForButton(button, "LosePanel1", [this] { ++successes; }, RewardedAdPlace::LoseGetShoot);
        // The button is locked from the request until the answer, so a second tap cannot ask for
        // another ad.
        EXPECT_FALSE(button->interactable());
        Answer(c.result);
        EXPECT_TRUE(button->interactable());
        EXPECT_EQ(successes, c.successes);
        EXPECT_EQ(Common::InterstitialReady, c.successes == 0);
        EXPECT_EQ(InfoShowPanel::Instance() != nullptr, c.notice);
        // Removes the notice at once. Left standing after Failed_NotLoad, it would make the
        // Skipped case see a notice it did not cause.
        if (InfoShowPanel* info = InfoShowPanel::Instance()) platform::DestroyImmediate(info->gameObject());
    }
    // The source goes through unchanged and the placement is looked up from the place, here
    // LoseGetShoot.
    EXPECT_EQ(requests.back(), "LosePanel1@jili_jiaqiu");
}

TEST_F(RewardedAdButton, WorksWithoutAButtonAndBeforeTheServiceStarts) {
    // A null button is allowed: the request is made and the success action runs just the same.
    Common::ShowRewardedAdForButton(nullptr, "Sign", [this] { ++successes; }, RewardedAdPlace::Sign_double);
    Answer(R::Completed);
    EXPECT_EQ(successes, 1);

    // No ad service installed: the request is still answered and the button comes back.
    RewardedAdPortSlot().Uninstall(ads);
    Common::ShowRewardedAdForButton(button, "Sign", [this] { ++successes; }, RewardedAdPlace::Sign_double);
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(successes, 1);
}

TEST(RewardedAdPlacement, ByPlace) {
    struct Case {
        RewardedAdPlace place;
        const char* placement;
    };
    // Several places share one placement, and a place without one yields an empty text.
    for (auto c : {Case{RewardedAdPlace::Sign_double, "jili_ewai"}, Case{RewardedAdPlace::Extra, "jili_ewai"},
                   Case{RewardedAdPlace::Surprise, "jili_jiaqiu"}, Case{RewardedAdPlace::Game_Goal, "jili_jiaqiu"},
                   Case{RewardedAdPlace::GiveGold, "jili_qita"}, Case{RewardedAdPlace::Turn_cooling, "jili_qita"},
                   Case{RewardedAdPlace::Win_double, ""}, Case{static_cast<RewardedAdPlace>(99), ""}}) {
        SCOPED_TRACE(static_cast<int>(c.place));
        EXPECT_EQ(Common::GetRewardedAdPlacement(c.place), c.placement);
    }
}

TEST(NetworkFlag, FollowsReachability) {
    platform::TestApp app;
    platform::Net::ForceReachability(platform::NetworkReachability::NotReachable);
    EXPECT_FALSE(Common::IsNetworkReachable());
    // The call also refreshes the stored flag, which is why the flag is read after it.
    EXPECT_FALSE(Common::IsNetworkOn);
    platform::Net::ForceReachability(platform::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(Common::IsNetworkReachable());
    // The forced state is static and would leak into later tests, so the override is dropped here.
    platform::Net::ForceReachability(std::nullopt);
}

// A treasure zone is drawn from those not yet played, once; the draw leaves the list.
TEST(RandomTreasureZone, DrawsOneUnplayedZone) {
    platform::TestApp app;
    PlayerDataManager* pd = PlayerDataManager::Instance();
    // Unplayed zones are kept as numbers split by semicolons. Drawing 2 makes the current zone
    // TreasureMap2 and leaves the list at 5; drawing 5 leaves 2. The draw is random, so the checks
    // accept either.
    pd->SetInstanceZones_treasureMapCurAll("2;5");
    Common::StartRandomTreasureZone();
    std::string zone = pd->InstanceZones_treasureMap();
    ASSERT_TRUE(zone == "TreasureMap2" || zone == "TreasureMap5") << zone;
    EXPECT_EQ(pd->InstanceZones_treasureMapCurAll(), zone == "TreasureMap2" ? "5" : "2");
    InstanceZoneId id = InstanceZoneId::Null;
    // Appearances are counted by enum id, so the stored name has to parse back into one.
    ASSERT_TRUE(TryParseEnum(zone, id));
    EXPECT_EQ(pd->GetInstanceZoneAppearCount(id), 1);

    Common::StartRandomTreasureZone();  // one is running: nothing changes
    EXPECT_EQ(pd->InstanceZones_treasureMap(), zone);
    EXPECT_EQ(pd->GetInstanceZoneAppearCount(id), 1);
}

}  // namespace
}  // namespace Pellora
