// A finished level handed to its panels: the interstitial that may come first, the result
// screen, the lose offer, the day a won sign-in challenge signs; the start tip and the offers
// drawn at random.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "HudFixture.h"
#include "game/data/LevelAttempt.h"
#include "game/ingame/ResultPanel.h"
#include "game/ingame/StartEndTipPanel.h"
#include "game/services/AdServerManager.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"

namespace Pellora {
namespace {

class HudHandOff : public test::HudTest {
protected:
    HudHandOff() {
        pd()->SetIsAdsOpen(true);
        pd()->SetCurAdGroup("");
        AdServerManager::Instance();
        Run(7);  // the interstitial has loaded
    }
    void PlayLevel(int level) {
        pd()->SetCurUnlockLevel(level);
        pd()->SetCurSelectLevel(level);
        LevelAttempt::Current().RealLevel = level;
        ui->Initialize(Level(level));
    }
    int Shows() { return sdk.calls.Count("Ads", "ShowAd"); }
    bool Open(PanelId id) { return panels->IsPanelOpen(id); }
};

TEST_F(HudHandOff, WinningLevelNineShowsTheInterstitialFirstThenTheResult) {
    PlayLevel(9);
    ui->UpdateScore(5000);
    Run(2);
    ASSERT_TRUE(ui->IsCanShowAd());
    ui->Win();
    EXPECT_FALSE(Open(PanelId::ResultPanel)) << "the result waits for the advertisement";
    EXPECT_EQ(ui->ResultStr, "");
    EXPECT_TRUE(Open(PanelId::AdLoadingPanel));
    Run(0.5);
    EXPECT_FALSE(Open(PanelId::ResultPanel));
    Run(1);
    EXPECT_EQ(Shows(), 1);
    ASSERT_TRUE(Open(PanelId::ResultPanel));
    ASSERT_TRUE(ResultPanel::Instance());
    EXPECT_EQ(ResultPanel::Instance()->result(), "win");
    EXPECT_EQ(ResultPanel::Instance()->stars(), 2);
    EXPECT_EQ(ui->ResultStr, "win");
    EXPECT_TRUE(Common::InterstitialShownBeforeResult);
    EXPECT_EQ(Common::LevelRetryCount, 0);
}

TEST_F(HudHandOff, LevelsOffTheListGoStraightToTheResult) {
    PlayLevel(8);
    EXPECT_FALSE(ui->IsCanShowAd());
    ui->Win();
    EXPECT_TRUE(Open(PanelId::ResultPanel));
    EXPECT_EQ(Shows(), 0);
    EXPECT_FALSE(Common::InterstitialShownBeforeResult);
}

TEST_F(HudHandOff, WhichLevelsAreDueForTheInterstitial) {
    struct Case { const char* group; int selected, unlocked; bool due; };
    for (auto c : {Case{"", 9, 9, true}, Case{"", 10, 10, false}, Case{"-1", 40, 40, true}, Case{"", 41, 41, true},
                   Case{"", 12, 41, true}, Case{"3,5", 5, 5, true}, Case{"3,5", 4, 4, false}, Case{"3,5", 4, 6, true},
                   Case{"3,x", 4, 6, false}}) {
        SCOPED_TRACE(testing::Message() << c.group << " " << c.selected << "/" << c.unlocked);
        pd()->SetCurAdGroup(c.group);
        pd()->SetCurSelectLevel(c.selected);
        pd()->SetCurUnlockLevel(c.unlocked);
        EXPECT_EQ(ui->IsCanShowAd(), c.due);
    }
}

TEST_F(HudHandOff, AnInterstitialThatCannotShowStillLeadsToTheResult) {
    PlayLevel(9);
    pd()->SetIsRemoveAdsPlayer(true);
    ui->Win();
    EXPECT_TRUE(Open(PanelId::ResultPanel));
    EXPECT_FALSE(Common::InterstitialShownBeforeResult);
}

TEST_F(HudHandOff, ALossOpensTheLoseOffer) {
    PlayLevel(3);
    ui->Lose();
    EXPECT_TRUE(Open(PanelId::LosePanel1));
    EXPECT_EQ(ui->ResultStr, "lose");
    EXPECT_FALSE(Open(PanelId::ResultPanel));
}

TEST_F(HudHandOff, StartTipClosesItselfAndThenHandsOverTheReplayBooster) {
    PlayLevel(12);
    Common::ReplayPropIndex = 2;
    ui->StartTargetPanelShow();
    ASSERT_TRUE(StartEndTipPanel::Instance());
    EXPECT_EQ(StartEndTipPanel::Instance()->shownKind(), "start");
    Run(1.1);
    EXPECT_FALSE(Open(PanelId::StartEndTipPanel));
    Run(0.4);
    // Played at once: the banner has played its own rows, so a row left behind would wait for good.
    EXPECT_TRUE(LevelAttempt::Current().LevelItems.empty());
    EXPECT_EQ(Common::ReplayPropIndex, -1);
    Run(0.9);
    platform::Transform* flying = ui->addBubbles ? ui->addBubbles->Find("icon") : nullptr;
    ASSERT_NE(flying, nullptr);
    EXPECT_TRUE(flying->gameObject()->activeSelf()) << "the wind booster flies to its button";
    EXPECT_EQ(flying->gameObject()->GetComponent<platform::Image>()->sprite(), ui->rewardIconPngs[3]);
}

// The offer draws leave the shared generator alone: the level's seed keeps deciding the board.
TEST_F(HudHandOff, OfferDrawsNeverTouchTheLevelsRandomSequence) {
    PlayLevel(12);
    platform::Random::InitState(4242);
    platform::Random::State before = platform::Random::GetState();
    bool answered = false;
    ui->ReplayGetProp([&](bool) { answered = true; });
    ui->ShowLastShootWarring();
    EXPECT_TRUE(answered);
    EXPECT_EQ(platform::Random::GetState(), before);
}

// Counts of 0 have no entry in the chance tables: a first try gets no replay offer, and a
// level without recorded plays counts as its first play.
TEST_F(HudHandOff, ZeroCountsNeverIndexBeforeTheChanceTables) {
    PlayLevel(12);
    pd()->SetLevelStat(12, LevelStat::RePlayCount, 0);
    for (int i = 0; i < 20; ++i) {
        app.AdvanceClock(0.37);
        bool opened = true;
        ui->ReplayGetProp([&](bool o) { opened = o; });
        EXPECT_FALSE(opened);
    }
    EXPECT_FALSE(Open(PanelId::GetPropPanel));

    pd()->SetLevelPlayTimes(12, 0);
    ui->AdBuyProbabilityArr = {100, 0, 0, 0};
    ui->ShowLastShootWarring();
    EXPECT_TRUE(ui->Btn_ad->gameObject()->activeSelf()) << "the first entry's chance";
    EXPECT_TRUE(Open(PanelId::StartEndTipPanel));
}

TEST_F(HudHandOff, NoShotWarningOnceTheWheelPaidOut) {
    PlayLevel(12);
    Common::WheelBonusUsed = true;
    ui->ShowLastShootWarring();
    EXPECT_FALSE(Open(PanelId::StartEndTipPanel));
}

// A sign-in challenge day is signed once: winning it again counts no second day, and another
// day counts its own.
TEST_F(HudHandOff, ASignInChallengeDayIsCountedOnce) {
    LevelAttempt::Current().Mode = GameMode::SignChallenge;
    pd()->SetMonthSignDays(0);
    pd()->SetMonthSignLevel(std::string(15, '0'));
    struct Win { int day, level, days; const char* levels; };
    for (Win w : {Win{15, 9, 1, "000000001000000"}, Win{15, 9, 1, "000000001000000"},
                  Win{16, 10, 2, "000000001100000"}}) {
        SCOPED_TRACE(w.day);
        Common::SignChallengeData = {std::any(2026), std::any(1), std::any(w.day)};
        Common::SignChallengeDay = w.level;
        GameUIManager::MarkSignChallengeWon();
        EXPECT_EQ(platform::Prefs::GetInt("monthSignDays", 0), w.days);
        EXPECT_EQ(platform::Prefs::GetString("monthSignLevel", ""), w.levels);
        EXPECT_EQ(pd()->GetMonthSignDayMask(2026, 1)[static_cast<size_t>(w.day - 1)], '2');
    }
    Common::SignChallengeData.clear();
}

}  // namespace
}  // namespace Pellora
