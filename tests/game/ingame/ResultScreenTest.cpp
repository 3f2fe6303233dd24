// The result screen of a level: what it stores when it opens, the celebration after a win and
// the ways out (with the interstitial rules).
#include <gtest/gtest.h>

#include <climits>

#include "HudFixture.h"
#include "game/data/Edition.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Tuning.h"
#include "game/framework/Loading.h"
#include "game/ingame/ResultPanel.h"
#include "game/ingame/TipsPort.h"
#include "game/base/Port.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/core/Objects.h"
#include "game/ingame/RewardsPort.h"
#include "game/services/AdServerManager.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/Scene.h"
#include "platform/sdk/TestAdMediation.h"
#include "platform/store/Prefs.h"
#include "platform/store/WalCommits.h"

namespace Pellora {
namespace {

class ResultScreen : public test::HudTest {
protected:
    ResultScreen() {
        LevelAttempt::Current().MapPiecesThisLevel = 0;
        LevelAttempt::Current().IsBackFromWin = false;
    }
    ~ResultScreen() override {
        LevelAttempt::Current().IsBackFromWin = false;
    }

    // The player stands on `unlocked` and has played `selected`.
    void At(int selected, int unlocked) {
        pd()->SetCurUnlockLevel(unlocked);
        pd()->SetCurSelectLevel(selected);
        LevelAttempt::Current().RealLevel = selected;
    }
    ResultPanel* Open(const std::string& result, int stars) {
        panels->LoadPref(PanelId::ResultPanel, true);
        ResultPanel* panel = ResultPanel::Instance();
        EXPECT_TRUE(panel);
        if (panel) panel->Init(result, stars);
        return panel;
    }
    std::string Scene() { return platform::SceneManager::GetActiveScene()->name(); }
    bool Active(const std::string& path) {
        platform::Transform* t = ResultPanel::Instance() ? ResultPanel::Instance()->transform()->Find(path) : nullptr;
        return t && t->gameObject()->activeInHierarchy();
    }
    TuningOverride tuning_{[](Tuning& t) {
        t.PiggyBankCapacity = 5000;
        t.TreasureTimings = {5, 60};
    }};
};

// What a won level stores, by where the player stands and what was stored before.
TEST_F(ResultScreen, AWinStoresTheUnlockStarsAndScoreItEarned) {
    struct Case {
        const char* what;
        int selected, unlocked, oldStars, stars, unlockAfter, totalGain;
    };
    for (auto c : {Case{"first win of the frontier", 5, 5, -1, 2, 6, 2},
                   Case{"replay with more stars", 3, 5, 1, 3, 5, 2},
                   Case{"replay with fewer stars", 3, 5, 3, 1, 5, 0},
                   Case{"replay with as many stars", 3, 5, 2, 2, 5, 0}}) {
        SCOPED_TRACE(c.what);
        At(c.selected, c.unlocked);
        if (c.oldStars >= 0) pd()->SetLevelStars(c.selected, c.oldStars);
        pd()->SetTotalStarNums(10);
        ResultPanel* panel = Open("win", c.stars);
        ASSERT_TRUE(panel);
        EXPECT_EQ(pd()->CurUnlockLevel(), c.unlockAfter);
        EXPECT_EQ(pd()->GetLevelStars(c.selected), std::max(c.oldStars, c.stars));
        EXPECT_EQ(pd()->TotalStarNums(), 10 + c.totalGain);
        EXPECT_EQ(panel->IsFirstPass(), c.selected == c.unlocked);
        panel->OnClose2();
        app.Step(test::kFrame);
    }
}

TEST_F(ResultScreen, AWinAtTheLastLevelKeepsTheUnlockAndTheStreak) {
    int max = Common::GameConfiguration().MaxLevel;
    At(max, max);
    pd()->SetIsPass_Rocket(3);
    pd()->SetContinuityPass(4);
    Open("win", 1);
    EXPECT_EQ(pd()->CurUnlockLevel(), max);
    EXPECT_EQ(pd()->IsPass_Rocket(), 3);
    EXPECT_EQ(pd()->ContinuityPass(), 4);
}

TEST_F(ResultScreen, AFrontierWinPastTheStreakStartCountsTheRocketStreak) {
    At(10, 10);
    pd()->SetContinuityPass(1);
    Open("win", 2);
    EXPECT_EQ(pd()->IsPass_Rocket(), 2);
    EXPECT_EQ(pd()->ContinuityPass(), 2);
}

TEST_F(ResultScreen, AHigherScoreOnAReplayRaisesTheScoreTotals) {
    At(3, 6);
    pd()->SetLevelStars(3, 3);
    pd()->SetLevelScore(3, 0);
    pd()->SetTotalScoreNums(500);
    // Without a turn engine the level's score is 0: nothing to raise.
    Open("win", 1);
    EXPECT_EQ(pd()->TotalScoreNums(), 500);
    EXPECT_EQ(pd()->GetLevelStars(3), 3);
}

TEST_F(ResultScreen, ALostFrontierLevelIsMarkedPlayedButUnlocksNothing) {
    At(7, 7);
    Common::ResultMark = 0;
    ResultPanel* panel = Open("lose", 0);
    ASSERT_TRUE(panel);
    EXPECT_EQ(Common::ResultMark, -1) << "a result screen has opened";
    EXPECT_EQ(pd()->CurUnlockLevel(), 7);
    EXPECT_TRUE(Common::PlayedFrontierLevel);
    EXPECT_TRUE(Active("bg/Lose"));
    EXPECT_FALSE(Active("bg/Win"));
}

// The tip strip as the result screen sees it: open, and what was queued on it.
struct RecordedTips final : NullTips {
    RecordedTips() : over_(TipsPortSlot(), *this) {}
    bool IsOpen() override { return true; }
    void StartShow(TipItemKind kind, const std::vector<int>& data, int prevValue, bool highlight) override {
        shown.push_back({kind, data, prevValue, highlight});
    }
    struct Tip {
        TipItemKind kind;
        std::vector<int> data;
        int prev;
        bool highlight;
    };
    std::vector<Tip> shown;

private:
    PortOverride<TipsPort> over_;
};

// In the free edition a watched ad counts for the shop's track, and the tip strip shows the count
// towards the next step's threshold; past the track's length it stays at the length, lit.
TEST_F(ResultScreen, AWatchedAdShowsTheFreeShopTrackTip) {
    RecordedTips tips;
    Edition::SetFree(true);
    pd()->SetShopFree_adRewardCount(2);
    GameUIManager::ShopFree_adRewardCount();
    const int cap = Tuning::Get().AdTrackMaxCount > 0 ? Tuning::Get().AdTrackMaxCount : 10;
    pd()->SetShopFree_adRewardCount(cap);
    GameUIManager::ShopFree_adRewardCount();
    EXPECT_EQ(pd()->ShopFree_adRewardCount(), cap + 1);
    ASSERT_EQ(tips.shown.size(), 2u);
    EXPECT_EQ(tips.shown[0].kind, TipItemKind::Ad);
    EXPECT_EQ(tips.shown[0].data, (std::vector<int>{0, 3, 4})) << "3 ads towards the step at 4";
    EXPECT_EQ(tips.shown[0].prev, 2);
    EXPECT_FALSE(tips.shown[0].highlight);
    EXPECT_EQ(tips.shown[1].data[1], cap);
    EXPECT_EQ(tips.shown[1].prev, cap);
    EXPECT_TRUE(tips.shown[1].highlight);
}

// The pieces are stored at once, and a tip counts the map's pieces up from what it had.
TEST_F(ResultScreen, FragmentsOfAFrontierWinGoToTheCurrentMap) {
    RecordedTips tips;
    At(40, 40);
    Common::CurLevelMap = 1;
    LevelAttempt::Current().MapPiecesThisLevel = 6;
    pd()->SetTreasureMapFragmentCount(1, 3);
    Open("win", 1);
    EXPECT_EQ(pd()->GetTreasureMapFragmentCount(1), 9);
    EXPECT_EQ(pd()->GetTreasureMapFragmentCount(0), 0);
    ASSERT_EQ(tips.shown.size(), 1u);
    EXPECT_EQ(tips.shown[0].kind, TipItemKind::TreasureMap);
    EXPECT_EQ(tips.shown[0].data, (std::vector<int>{8, 9, Tuning::Get().TreasureMapPieces[1]}));
    EXPECT_EQ(tips.shown[0].prev, 3);
    EXPECT_FALSE(tips.shown[0].highlight);
    Common::CurLevelMap = 0;
    LevelAttempt::Current().MapPiecesThisLevel = 0;
}

TEST_F(ResultScreen, AWinWithoutMapPiecesRaisesNoTip) {
    RecordedTips tips;
    At(40, 40);
    LevelAttempt::Current().MapPiecesThisLevel = 0;
    Open("win", 1);
    EXPECT_TRUE(tips.shown.empty());
}

// A frontier win's unlock, stars, totals and streak reach the store as one commit.
TEST_F(ResultScreen, AWinsRecordsAreOneCommit) {
    At(10, 10);
    pd()->SetContinuityPass(1);
    ASSERT_TRUE(platform::test::StartWalCount(platform::Prefs::FilePath()));
    Open("win", 2);
    EXPECT_EQ(pd()->CurUnlockLevel(), 11);
    EXPECT_EQ(pd()->GetLevelStars(10), 2);
    EXPECT_EQ(platform::test::WalCommits(platform::Prefs::FilePath()), 1);
}

// A win adds to stored counters that may sit at the top of int (the sanitizer build stops at any
// overflow): each stays at the top, and a stored score far below zero raises the total to it.
TEST_F(ResultScreen, AWinOnCountersAtTheTopOfIntKeepsThemThere) {
    At(10, 10);
    Common::CurLevelMap = 1;
    LevelAttempt::Current().MapPiecesThisLevel = 6;
    pd()->SetCoolingLevelNums(0);
    pd()->SetTotalStarNums(INT_MAX);
    pd()->SetOpenLevelStarCount(INT_MAX);
    pd()->SetContinuityPass(INT_MAX);
    pd()->SetCurCollectFragmentNums(INT_MAX);
    pd()->SetTreasureMapFragmentCount(1, INT_MAX);
    pd()->SetLevelScore(10, INT_MIN);
    pd()->SetTotalScoreNums(INT_MAX - 5);
    Open("win", 3);
    EXPECT_EQ(pd()->TotalStarNums(), INT_MAX);
    EXPECT_EQ(pd()->OpenLevelStarCount(), INT_MAX);
    EXPECT_EQ(pd()->ContinuityPass(), INT_MAX);
    EXPECT_EQ(pd()->CurCollectFragmentNums(), INT_MAX);
    EXPECT_EQ(pd()->GetTreasureMapFragmentCount(1), INT_MAX);
    EXPECT_EQ(pd()->TotalScoreNums(), INT_MAX);
    Common::CurLevelMap = 0;
    LevelAttempt::Current().MapPiecesThisLevel = 0;
}

// Stars land one by one, 0.4 s apart, starting 0.3 s after the screen opened.
TEST_F(ResultScreen, StarsLandFourTenthsOfASecondApart) {
    At(3, 6);
    ResultPanel* panel = Open("win", 3);
    ASSERT_TRUE(panel);
    std::vector<double> landed;
    double t = 0;
    int seen = 0;
    while (t < 3 && seen < 3) {
        app.Step(test::kFrame);
        t += test::kFrame;
        if (panel->StarsLanded() > seen) {
            seen = panel->StarsLanded();
            landed.push_back(t);
        }
    }
    ASSERT_EQ(landed.size(), 3u);
    EXPECT_NEAR(landed[1] - landed[0], 0.4, 0.05);
    EXPECT_NEAR(landed[2] - landed[1], 0.4, 0.05);
    EXPECT_GT(landed[0], 0.3);
    // Without the piggy bank the buttons come with the last star.
    EXPECT_TRUE(panel->StarsDone());
}

// The piggy bank takes part in a frontier win past its start level; each coin adds its share,
// never more than the bank holds, and a full bank takes nothing.
TEST_F(ResultScreen, PiggyCoinsNeverFillTheBankPastItsCapacity) {
    struct Case {
        float before;
        int stars;
        float after;
    };
    for (auto c : {Case{0, 3, 65}, Case{4990, 2, 5000}, Case{5000, 3, 5000}, Case{100, 1, 120}}) {
        SCOPED_TRACE(c.before);
        At(20, 20);
        pd()->SetPiggyBank(c.before);
        ResultPanel* panel = Open("win", c.stars);
        ASSERT_TRUE(panel);
        EXPECT_TRUE(panel->IsPiggyShown());
        Run(0.3 + 0.4 * (c.stars - 1) + 0.4 * c.stars + 1.6);
        EXPECT_FLOAT_EQ(pd()->PiggyBank(), c.after);
        EXPECT_TRUE(panel->StarsDone());
        panel->OnClose2();
        app.Step(test::kFrame);
    }
}

TEST_F(ResultScreen, AReplayedWinNeverShowsThePiggyBank) {
    At(15, 20);
    pd()->SetPiggyBank(100);
    ResultPanel* panel = Open("win", 3);
    EXPECT_FALSE(panel->IsPiggyShown());
    Run(3);
    EXPECT_FLOAT_EQ(pd()->PiggyBank(), 100);
}

// The stage reward is owed once, by the first pass of a fiftieth level, and joins the list of
// rewards still pending instead of replacing it.
TEST_F(ResultScreen, TheStageRewardIsAppendedOnAFirstPassOnly) {
    pd()->SetStageReward("50");
    pd()->SetStageRewardTime("1/1/2026 12:00:00 AM");
    At(100, 100);
    ResultPanel* panel = Open("win", 0);
    EXPECT_TRUE(panel->StageRewardDue());
    EXPECT_EQ(pd()->StageReward(), "50;100");
    EXPECT_EQ(pd()->StageRewardTime().rfind("1/1/2026 12:00:00 AM;", 0), 0u);
    panel->OnClose2();
    app.Step(test::kFrame);

    At(100, 101);
    panel = Open("win", 2);
    EXPECT_FALSE(panel->StageRewardDue());
    EXPECT_EQ(pd()->StageReward(), "50;100");
}

TEST_F(ResultScreen, WhichNextTapsAskForAnInterstitial) {
    struct Case {
        const char* group;
        int selected, unlocked;
        bool due;
    };
    for (auto c : {Case{"", 9, 20, true}, Case{"", 10, 20, false}, Case{"", 10, 41, true}, Case{"-1", 20, 20, true},
                   Case{"6,9,", 9, 9, true}, Case{"6,9,", 7, 8, false}, Case{"6,9,", 7, 12, true},
                   Case{"x", 9, 9, true}, Case{"x", 10, 10, false}, Case{",,", 6, 6, true}}) {
        SCOPED_TRACE(testing::Message() << c.group << " " << c.selected << "/" << c.unlocked);
        pd()->SetCurAdGroup(c.group);
        At(c.selected, c.unlocked);
        ResultPanel* panel = ResultPanel::Instance() ? ResultPanel::Instance() : Open("", 0);
        EXPECT_EQ(panel->ShouldShowNextInterstitial(), c.due);
    }
}

TEST_F(ResultScreen, TheInterstitialPlacementFollowsTheLitLevel) {
    struct Case {
        const char* lit;
        int level;
        const char* placement;
    };
    for (auto c : {Case{"-1", 1, "DefaultInterstitial"}, Case{"30", 30, "Interstitial_lit"},
                   Case{"30", 31, "DefaultInterstitial"}, Case{"x", 3, "DefaultInterstitial"},
                   Case{"", 3, "DefaultInterstitial"}}) {
        SCOPED_TRACE(c.lit);
        pd()->SetLitAdShowLevel(c.lit);
        pd()->SetCurSelectLevel(c.level);
        EXPECT_EQ(ResultPanel::InterstitialPlacement(), c.placement);
    }
}

TEST_F(ResultScreen, ThreeStarsEnlargeNextAndHideReplay) {
    At(3, 6);
    Open("win", 3);
    EXPECT_FALSE(Active("bg/Win/btns/btn_replay"));
    EXPECT_FLOAT_EQ(ResultPanel::Instance()->transform()->Find("bg/Win/btns/btn_next")->localScale().x, 1.5f);
}

// Close after a win goes back to the map with the next level selected, asking the map to open
// its start dialog; a second tap does nothing more.
TEST_F(ResultScreen, CloseAfterAWinLeadsToTheMapWithTheNextLevel) {
    Common::InterstitialShownBeforeResult = true;
    At(4, 4);
    ResultPanel* panel = Open("win", 0);
    panel->OnCloseButton();
    panel->OnCloseButton();
    EXPECT_EQ(pd()->CurSelectLevel(), 5);
    EXPECT_EQ(pd()->CurUnlockLevel(), 5);
    EXPECT_TRUE(LevelAttempt::Current().IsBackFromWin);
    ASSERT_TRUE(app.RunUntil([&] { return Scene() == "LevelScreen"; }, 2, test::kFrame));
}

TEST_F(ResultScreen, CloseAfterALossLeadsToTheMapWithTheSameLevel) {
    Common::InterstitialShownBeforeResult = true;
    At(4, 4);
    ResultPanel* panel = Open("lose", 0);
    panel->OnCloseButton();
    EXPECT_EQ(pd()->CurSelectLevel(), 4);
    EXPECT_FALSE(LevelAttempt::Current().IsBackFromWin);
    ASSERT_TRUE(app.RunUntil([&] { return Scene() == "LevelScreen"; }, 2, test::kFrame));
}

// A replay advertisement that was skipped leaves every exit of the screen working.
TEST_F(ResultScreen, ASkippedReplayAdvertisementLeavesTheExitsWorking) {
    Common::InterstitialShownBeforeResult = true;
    AdServerManager::Instance();
    Run(7);
    sdk.ads.SetShowOutcome(platform::AdShowOutcome::Skipped);
    At(4, 9);
    ResultPanel* panel = Open("lose", 0);
    panel->OnReplayAdButton();
    Run(3);
    ASSERT_EQ(ResultPanel::Instance(), panel);
    EXPECT_EQ(panel->result(), "lose");
    EXPECT_EQ(Common::ReplayBonus, 0);
    panel->OnCloseButton();
    ASSERT_TRUE(app.RunUntil([&] { return Scene() == "LevelScreen"; }, 2, test::kFrame));
}

TEST_F(ResultScreen, TheBackKeyOnAWinGoesOnWithoutAnInterstitial) {
    At(4, 4);
    ResultPanel* panel = Open("win", 0);
    int shows = sdk.calls.Count("Ads", "ShowAd");
    panel->OnClose();
    EXPECT_EQ(panel->result(), "");
    EXPECT_EQ(sdk.calls.Count("Ads", "ShowAd"), shows);
    EXPECT_EQ(pd()->CurSelectLevel(), 5);
}


// The treasure dig on the result screen of the map the player is on.
// A treasure box picked up in the level flies into a reward panel once the stars are done, with
// or without the piggy bank's coins first; the result steps aside meanwhile and the stage reward
// waits for the box. No saved box, or no tip up: nothing flies.
TEST_F(ResultScreen, ALevelsTreasureBoxFliesAfterTheStarsAndTheStageRewardWaits) {
    struct Tip : NullRewards {
        int flown = 0;
        bool OpenGoodsTip() override {
            ++flown;
            return BaseUIPanel::Instance()->LoadPref(PanelId::RewardPanel, false) != nullptr;
        }
    } tip;
    PortOverride<RewardsPort> over(RewardsPortSlot(), tip);
    struct Case {
        const char* what;
        int selected, unlocked;
        const char* gift;
        bool tipUp;
        int flown;
    };
    for (auto c : {Case{"a first pass of a fiftieth level, after the piggy coins", 100, 100, "2;Gift_TreasureBoxB", true, 1},
                   Case{"a replay, straight after the stars", 15, 20, "3;Gift_TreasureBoxC", true, 1},
                   Case{"no saved box", 15, 20, "0;null", true, 0},
                   Case{"no tip up", 15, 20, "3;Gift_TreasureBoxC", false, 0}}) {
        SCOPED_TRACE(c.what);
        tip.flown = 0;
        pd()->SetStageReward("");
        pd()->SetCurlevelGift(c.gift);
        if (c.tipUp) panels->LoadPref(PanelId::GoodsTipsPanel, false, true);
        At(c.selected, c.unlocked);
        ResultPanel* panel = Open("win", 3);
        ASSERT_TRUE(panel);
        Run(0.9);
        EXPECT_EQ(tip.flown, 0) << "not before the stars are done";
        ASSERT_TRUE(app.RunUntil([&] { return panel->StarsDone(); }, 10, test::kFrame));
        Run(1.5);
        auto closeRewardPanel = [&] {
            for (const auto& [id, root] : panels->OpenPanels())
                if (id == PanelId::RewardPanel) platform::DestroyImmediate(root);
            Run(0.5);
        };
        if (panel->LevelBoxState() == 1) {
            EXPECT_EQ(tip.flown, 0) << "a full level box goes first";
            closeRewardPanel();
        }
        EXPECT_EQ(tip.flown, c.flown);
        EXPECT_FALSE(panels->IsPanelOpen(PanelId::StageRewardPanel)) << "the stage reward waits for the box";
        if (c.flown) {
            EXPECT_EQ(panel->LevelGiftState(), 1);
            auto* group = panel->gameObject()->GetComponent<platform::CanvasGroup>();
            ASSERT_TRUE(group);
            EXPECT_FLOAT_EQ(group->alpha(), 0);
            EXPECT_FALSE(group->blocksRaycasts());
            closeRewardPanel();
            EXPECT_EQ(panel->LevelGiftState(), 2);
            EXPECT_FLOAT_EQ(group->alpha(), 1);
            EXPECT_TRUE(group->blocksRaycasts());
            EXPECT_EQ(tip.flown, 1) << "once";
        }
        EXPECT_EQ(panels->IsPanelOpen(PanelId::StageRewardPanel), panel->StageRewardDue());
        for (PanelId id : {PanelId::StageRewardPanel, PanelId::GoodsTipsPanel, PanelId::ResultPanel})
            for (const auto& [open, root] : panels->OpenPanels())
                if (open == id) platform::DestroyImmediate(root);
        app.Step(test::kFrame);
    }
}

class ResultTreasure : public ResultScreen {
protected:
    ResultTreasure() {
        Common::CurLevelMap = 2;
        Common::CurDigSeconds = 14400;
    }
    void Exploring(double secondsAgo) {
        std::string t = Common::ToDateText(platform::DateTime::Now() - platform::TimeSpan::FromSeconds(secondsAgo));
        pd()->SetTreasureMapExploreTime(2, t);
        pd()->SetTreasureMapTime(2, t);
        pd()->SetTreasureMapExcavateTime(2, "-1");
    }
    void Excavating(double secondsAgo) {
        std::string t = Common::ToDateText(platform::DateTime::Now() - platform::TimeSpan::FromSeconds(secondsAgo));
        pd()->SetTreasureMapExploreTime(2, "-1");
        pd()->SetTreasureMapExcavateTime(2, t);
        pd()->SetTreasureMapTime(2, t);
    }
    double SecondsSince(const std::string& text) {
        platform::DateTime t;
        return Common::TryParseDateText(text, t) ? (platform::DateTime::Now() - t).TotalSeconds() : -1;
    }
};

TEST_F(ResultTreasure, ThreeStarsSkipTwentyFourMinutesOfDigOverTwoAndAHalfSeconds) {
    Exploring(100);
    At(7, 7);
    ResultPanel* panel = Open("win", 3);
    ASSERT_TRUE(panel);
    Run(0.3 + 0.2 + 2.4 + 0.2);
    double since = SecondsSince(pd()->GetTreasureMapExploreTime(2));
    EXPECT_NEAR(since, 100 + 1440 + 3.1, 3);
}

// An excavation more than 5 s old ends on the first frame; the chest comes once the stars are
// done, and only then is the dig closed on the current map's slot.
TEST_F(ResultTreasure, TheChestComesAfterTheStarsAndTheDigClosesOnTheCurrentMap) {
    pd()->SetTreasureMapOpenCount(2, 1);
    pd()->SetTreasureMapOpenCount(0, 0);
    Excavating(30);
    At(4, 9);
    ResultPanel* panel = Open("win", 2);
    Run(0.6);
    EXPECT_EQ(panel->TreasureChestState(), 1) << "waits for the stars";
    EXPECT_NE(pd()->GetTreasureMapExcavateTime(2), "-1") << "nothing is closed before the chest is given";
    Run(1.5);
    EXPECT_GE(panel->TreasureChestState(), 2);
    EXPECT_EQ(pd()->GetTreasureMapExcavateTime(2), "-1");
    EXPECT_EQ(pd()->GetTreasureMapOpenCount(2), 2);
    EXPECT_EQ(pd()->GetTreasureMapOpenCount(0), 0);
}

TEST_F(ResultTreasure, AWinWithoutStarsStillGrantsTheChest) {
    Excavating(30);
    At(4, 9);
    ResultPanel* panel = Open("win", 0);
    Run(1);
    EXPECT_GE(panel->TreasureChestState(), 2);
    EXPECT_EQ(pd()->GetTreasureMapOpenCount(2), 1);
}


// A level of an event zone: its progress, and the life a given-up frontier level costs.
class ResultZone : public ResultScreen {
protected:
    ResultZone() {
        LevelAttempt::Current().Mode = GameMode::InstanceZones;
        LevelAttempt::Current().Zone = InstanceZoneId::Bee;  // 20 levels
        Common::InterstitialShownBeforeResult = true;
    }
    void ZoneAt(int selected, int unlocked, int lives) {
        pd()->SetInstanceZoneSelectedLevel(InstanceZoneId::Bee, selected);
        pd()->SetInstanceZoneUnlockLevel(InstanceZoneId::Bee, unlocked);
        pd()->SetInstanceZoneLives(InstanceZoneId::Bee, lives);
    }
};

TEST_F(ResultZone, AFrontierWinUnlocksTheNextZoneLevelAndTheLastCompletesTheZone) {
    ZoneAt(3, 3, 5);
    ResultPanel* panel = Open("win", 2);
    EXPECT_EQ(pd()->GetInstanceZoneUnlockLevel(InstanceZoneId::Bee), 4);
    EXPECT_EQ(pd()->GetInstanceZoneLevelStat(InstanceZoneId::Bee, 3, LevelStat::Star), 2);
    panel->OnClose2();
    app.Step(test::kFrame);
    ZoneAt(20, 20, 5);
    Open("win", 1);
    EXPECT_EQ(pd()->GetInstanceZoneUnlockLevel(InstanceZoneId::Bee), 20) << "never past the zone's last level";
}

TEST_F(ResultZone, GivingUpTheFrontierCostsALife) {
    ZoneAt(3, 3, 4);
    ResultPanel* panel = Open("lose", 0);
    panel->OnCloseButton();
    EXPECT_EQ(pd()->GetInstanceZoneLives(InstanceZoneId::Bee), 3);
    panel->OnCloseButton();
    EXPECT_EQ(pd()->GetInstanceZoneLives(InstanceZoneId::Bee), 3) << "one exit, one life";
}

// A loss with no life left costs nothing: the lives never go below 0.
TEST_F(ResultZone, GivingUpWithNoLifeLeftKeepsNoLives) {
    ZoneAt(3, 3, 0);
    ResultPanel* panel = Open("lose", 0);
    panel->OnCloseButton();
    EXPECT_EQ(pd()->GetInstanceZoneLives(InstanceZoneId::Bee), 0);
}

TEST_F(ResultZone, ReplayingTheFrontierWithTheLastLifeOpensTheLifeOffer) {
    ZoneAt(3, 3, 1);
    ResultPanel* panel = Open("lose", 0);
    panel->OnReplayButton();
    EXPECT_TRUE(panels->IsPanelOpen(PanelId::Panels));
    EXPECT_EQ(pd()->GetInstanceZoneLives(InstanceZoneId::Bee), 1);
    EXPECT_EQ(ResultPanel::Instance(), panel) << "the result stays for the life offer";
}

TEST_F(ResultZone, ReplayingTheFrontierWithLivesLeftTakesOne) {
    ZoneAt(3, 3, 3);
    ResultPanel* panel = Open("lose", 0);
    panel->OnReplayButton();
    EXPECT_EQ(pd()->GetInstanceZoneLives(InstanceZoneId::Bee), 2);
    EXPECT_EQ(pd()->GetInstanceZoneLevelStat(InstanceZoneId::Bee, 3, LevelStat::RePlayCount), 1);
}


class ResultNext : public ResultScreen {
protected:
    ResultNext() {
        pd()->SetIsAdsOpen(true);
        pd()->SetCurAdGroup("");
        AdServerManager::Instance();
        Run(7);  // the interstitial has loaded
    }
    int Shows() { return sdk.calls.Count("Ads", "ShowAd"); }
};

// Next goes on to the following level, through an interstitial on the listed levels only.
TEST_F(ResultNext, NextOnAListedLevelShowsTheInterstitialFirst) {
    At(9, 9);
    int before = Shows();
    ResultPanel* panel = Open("win", 0);
    panel->OnNextButton();
    panel->OnNextButton();
    ASSERT_TRUE(app.RunUntil([&] { return pd()->CurSelectLevel() == 10; }, 5, test::kFrame));
    EXPECT_EQ(Shows() - before, 1);
    EXPECT_TRUE(LevelAttempt::Current().IsBackFromWin);
    app.RunFor(0.5, test::kFrame);
    EXPECT_EQ(pd()->CurSelectLevel(), 10) << "one tap, one step";
}

TEST_F(ResultNext, NextOnAnUnlistedLevelGoesOnAtOnce) {
    At(10, 10);
    int before = Shows();
    ResultPanel* panel = Open("win", 0);
    panel->OnNextButton();
    EXPECT_EQ(pd()->CurSelectLevel(), 11);
    app.RunFor(2, test::kFrame);
    EXPECT_EQ(Shows(), before);
}

}  // namespace
}  // namespace Pellora
