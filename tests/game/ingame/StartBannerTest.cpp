// The level start banner's offer of shots for a video: who is offered it, how many shots at
// what odds, the tap through the rewarded advertisement and when its shots arrive; and how the
// start dialog's won row joins the start bonus.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>

#include "game/ScriptedPorts.h"
#include "game/data/Common.h"
#include "game/data/AdResultTypes.h"
#include "game/data/Edition.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/LevelGuideDriver.h"
#include "game/ingame/LevelSceneFixture.h"
#include "game/ingame/StartEndTipPanel.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Text.h"

namespace Pellora {
namespace {

class StartBanner : public test::LevelScene {
protected:
    void SetUp() override {
        test::LevelScene::SetUp();
        Open(20);
        // The level's own banner goes first.
        app.RunFor(2, Frame);
        if (StartEndTipPanel* open = StartEndTipPanel::Instance()) open->OnClose();
        app.Step(Frame);
        saved = Edition::Get().Segment;
        StartEndTipPanel::Bonus().AddShots = [this](int shots, const std::string& reason) {
            granted += shots;
            reasons.push_back(reason);
            rowsAtGrant = LevelAttempt::Current().LevelItems;
        };
        adsOverride.emplace(RewardedAdPortSlot(), ads);
        ads.answer = [this](const std::string& source, RewardedAdPort::RewardCallback cb, const std::string& placement) {
            adSource = source;
            adPlacement = placement;
            pendingAd = std::move(cb);
        };
    }
    void TearDown() override {
        StartEndTipPanel::Bonus() = {};
        adsOverride.reset();
        LevelAttempt::Current().LevelItems.clear();
        test::LevelScene::TearDown();
    }
    // A start banner as the level opens it, with a timer of `seconds`.
    StartEndTipPanel* Banner(float seconds = 1, bool autoHide = true) {
        if (StartEndTipPanel* open = StartEndTipPanel::Instance()) open->OnClose();
        app.Step(Frame);
        BaseUIPanel::Instance()->LoadPref(PanelId::StartEndTipPanel, false);
        StartEndTipPanel* tip = StartEndTipPanel::Instance();
        if (tip) tip->ShowText("start", autoHide, seconds, true, false);
        return tip;
    }
    platform::Transform* AdButton(StartEndTipPanel* tip) { return tip->transform()->Find("bg/t6/btn_ad"); }
    std::string Label(platform::Transform* t) { return t->gameObject()->GetComponent<platform::Text>()->text(); }
    void Tap(platform::Transform* t) { t->gameObject()->GetComponent<platform::Button>()->onClick.Invoke(); }
    void OfferTo(PlayerSegment segment, int level) {
        Edition::SetSegment(segment);
        PlayerDataManager::Instance()->SetCurSelectLevel(level);
        Common::ResultMark = -1;
    }

    PlayerSegment saved = PlayerSegment::Ad;
    int granted = 0;
    std::vector<std::string> reasons;
    std::vector<std::vector<float>> rowsAtGrant;
    std::string adSource, adPlacement;
    RewardedAdPort::RewardCallback pendingAd;
    test::ScriptedRewardedAds ads;
    std::optional<PortOverride<RewardedAdPort>> adsOverride;  // after the level's registration
};

// Only advertisement players of the paid edition past level 13 who have seen a result screen.
TEST_F(StartBanner, TheShotOfferIsMadeOnlyToItsPlayers) {
    struct Case {
        PlayerSegment segment;
        bool freeEdition;
        int level, resultMark;
        bool offered;
    };
    for (auto c : {Case{PlayerSegment::Ad, false, 14, -1, true}, Case{PlayerSegment::Ad, false, 13, -1, false},
                   Case{PlayerSegment::Pay, false, 30, -1, false}, Case{PlayerSegment::Free, false, 30, -1, false},
                   Case{PlayerSegment::Ad, true, 30, -1, false}, Case{PlayerSegment::Ad, false, 30, 0, false}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.segment) << " free " << c.freeEdition << " level "
                                        << c.level << " mark " << c.resultMark);
        Edition::SetSegment(c.segment);
        Edition::SetFree(c.freeEdition);
        PlayerDataManager::Instance()->SetCurSelectLevel(c.level);
        Common::ResultMark = c.resultMark;
        StartEndTipPanel* tip = Banner(1);
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(AdButton(tip)->gameObject()->activeSelf(), c.offered);
        EXPECT_FLOAT_EQ(tip->DisplaySeconds(), c.offered ? 2 : 1) << "the offer keeps the banner up for 2 s";
        EXPECT_FLOAT_EQ(tip->Seconds, 1);
        if (c.offered) {
            EXPECT_EQ(Label(AdButton(tip)->Find("Text")), PreData::Instance()->GetText(20233));
            EXPECT_EQ(Label(AdButton(tip)->Find("bubble/Text")), "+" + std::to_string(tip->OfferBonus));
        }
    }
}

// Over many level starts the offer is 3, 4 or 5 shots about half, a third and a sixth of the time.
TEST_F(StartBanner, TheOfferedShotsFollowTheirWeights) {
    OfferTo(PlayerSegment::Ad, 20);
    std::map<int, int> seen;
    const int starts = 300;
    for (int i = 0; i < starts; ++i) {
        app.AdvanceClock(0.0137);
        StartEndTipPanel* tip = Banner(1);
        ASSERT_NE(tip, nullptr);
        ++seen[tip->OfferBonus];
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[3] / double(starts), 0.50, 0.08);
    EXPECT_NEAR(seen[4] / double(starts), 0.35, 0.08);
    EXPECT_NEAR(seen[5] / double(starts), 0.15, 0.06);
}

// The tap asks for the goal placement's video; the shots come with the rest of the bonus when the
// banner closes after the video, at once when the video ends after the close began, and a video
// not watched leaves the rest of the bonus to come without them.
TEST_F(StartBanner, TheTappedOfferGrantsItsShotsOnce) {
    struct Case {
        const char* name;
        bool answerBeforeClose;
        RewardResultType answer;
        int shots;  // beyond the offer: 0 when not watched
    };
    for (auto c : {Case{"watched, then closed", true, RewardResultType::Completed, 1},
                   Case{"closed while watching", false, RewardResultType::Completed, 1},
                   Case{"skipped while up", true, RewardResultType::Skipped, 0},
                   Case{"failed after the close", false, RewardResultType::Failed_NotLoad, 0}}) {
        SCOPED_TRACE(c.name);
        granted = 0;
        reasons.clear();
        pendingAd = nullptr;
        OfferTo(PlayerSegment::Ad, 20);
        PlayerDataManager::Instance()->SetRegressionReward(0);
        StartEndTipPanel* tip = Banner(1);
        ASSERT_NE(tip, nullptr);
        const int offer = tip->OfferBonus;
        Tap(AdButton(tip));
        EXPECT_EQ(adSource, "TargetShowBtnAd");
        EXPECT_EQ(adPlacement, "jili_jiaqiu");
        ASSERT_TRUE(pendingAd);
        if (c.answerBeforeClose) pendingAd(c.answer);
        // The 2 s timer ends the banner; while the video runs nothing is granted.
        app.RunFor(2.1, Frame);
        EXPECT_EQ(StartEndTipPanel::Instance(), nullptr);
        if (!c.answerBeforeClose) {
            EXPECT_EQ(granted, 0) << "no grant while the video runs";
            pendingAd(c.answer);
        }
        EXPECT_EQ(granted, c.shots * offer);
        if (c.shots) { EXPECT_EQ(reasons, std::vector<std::string>{"TargetShowBtnAd"}); }
        app.RunFor(0.5, Frame);
        EXPECT_EQ(granted, c.shots * offer) << "at most once";
    }
}

// The start dialog's won row: its shots join the bonus only when no other shots are due, else
// a random booster row of "Data/Play+" takes its place; a booster row is played either way.
TEST_F(StartBanner, TheWonStartRowJoinsTheBonus) {
    struct Case {
        const char* name;
        std::vector<float> row;
        int adShots;
        int shots;
        std::string reason;
        bool replaced;
    };
    for (const auto& c : {Case{"shots alone", {10, 3, 45}, 0, 3, "Play+_ad", false},
                          Case{"shots beside a video", {10, 3, 45}, 4, 4, "TargetShowBtnAd", true},
                          Case{"a booster", {2, 1, 5}, 0, 0, "", false},
                          Case{"a booster beside a video", {2, 1, 5}, 5, 5, "TargetShowBtnAd", false}}) {
        SCOPED_TRACE(c.name);
        granted = 0;
        reasons.clear();
        rowsAtGrant.clear();
        PlayerDataManager::Instance()->SetRegressionReward(0);
        Edition::SetSegment(PlayerSegment::Pay);
        LevelAttempt::Current().LevelItems = {c.row};
        StartEndTipPanel* tip = Banner(1, false);
        ASSERT_NE(tip, nullptr);
        if (c.adShots) {
            tip->OfferBonus = c.adShots;
            tip->StartAdOffer();
            tip->OnAdFinished(true);
        }
        tip->Hide();
        EXPECT_EQ(granted, c.shots);
        if (c.shots) {
            ASSERT_EQ(reasons.size(), 1u);
            EXPECT_EQ(reasons[0], c.reason);
            ASSERT_EQ(rowsAtGrant.size(), 1u);
            int kind = static_cast<int>(rowsAtGrant[0][0]);
            if (c.replaced) EXPECT_TRUE(kind >= 1 && kind <= 4) << "a booster row replaces the shots, got " << kind;
            else EXPECT_EQ(rowsAtGrant[0], c.row);
        }
        EXPECT_TRUE(LevelAttempt::Current().LevelItems.empty()) << "the row is spent";
        app.Step(Frame);
    }
}

// Without a timer the start banner stays until a tap anywhere, which ends it and grants the bonus.
TEST_F(StartBanner, AnUntimedStartBannerWaitsForATapAnywhere) {
    PlayerDataManager::Instance()->SetRegressionReward(0);
    LevelAttempt::Current().LevelItems = {{10, 3, 45}};
    StartEndTipPanel* tip = Banner(1, false);
    ASSERT_NE(tip, nullptr);
    app.RunFor(5, Frame);
    ASSERT_EQ(StartEndTipPanel::Instance(), tip) << "no timer, no end";
    EXPECT_EQ(granted, 0);
    platform::TestDriver driver(app);
    driver.Click(platform::Vector2{270, 150});
    app.Step(Frame);
    EXPECT_EQ(StartEndTipPanel::Instance(), nullptr);
    EXPECT_EQ(granted, 3);
}

// The end handler hears of a banner of at least a second when it goes; a banner reopened within
// the same second (the one after a tutorial) keeps its own timer when the old one goes, and hides.
TEST_F(StartBanner, TheEndHandlerAndAReopenedBannersTimer) {
    struct Case {
        float seconds;
        int calls;
    };
    for (const Case c : {Case{2, 1}, Case{0.5f, 0}}) {
        SCOPED_TRACE(c.seconds);
        StartEndTipPanel* tip = Banner(c.seconds);
        ASSERT_NE(tip, nullptr);
        int calls = 0;
        tip->PanelEnd([&](bool value) { calls += value ? 1 : 100; });
        app.RunFor(c.seconds - 0.1, Frame);
        EXPECT_EQ(calls, 0);
        app.RunFor(0.3, Frame);
        EXPECT_EQ(StartEndTipPanel::Instance(), nullptr);
        EXPECT_EQ(calls, c.calls);
    }

    StartEndTipPanel* first = Banner(5);
    ASSERT_NE(first, nullptr);
    LevelGuideDriver::ReopenStartTip();
    StartEndTipPanel* second = StartEndTipPanel::Instance();
    ASSERT_TRUE(second && second != first);
    app.RunFor(1.2, Frame);
    EXPECT_EQ(StartEndTipPanel::Instance(), nullptr) << "the old banner's end left the new one's timer running";
}

// The banner kinds drawn for a look; the PNGs go to $PELLORA_LEVEL_SHOT_DIR, else "level-shots".
TEST_F(StartBanner, TheBannerKindsAreDrawn) {
    const std::filesystem::path dir = test::LevelShotDir();
    OfferTo(PlayerSegment::Ad, 20);
    for (const char* kind : {"start", "end", "only10", "adFail", "buyLose", "copy"}) {
        SCOPED_TRACE(kind);
        if (StartEndTipPanel* open = StartEndTipPanel::Instance()) open->OnClose();
        app.Step(Frame);
        BaseUIPanel::Instance()->LoadPref(PanelId::StartEndTipPanel, false);
        StartEndTipPanel* tip = StartEndTipPanel::Instance();
        ASSERT_NE(tip, nullptr);
        tip->ShowText(kind, false, 2, true, false);
        app.RunFor(0.4, Frame);
        EXPECT_TRUE(app.System<platform::RenderSystem>().Screenshot((dir / ("banner_" + std::string(kind) + ".png")).string()));
    }
}

}  // namespace
}  // namespace Pellora
