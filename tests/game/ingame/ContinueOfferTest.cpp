// The continue offer of a lost level: its gold price ladder, the boosters later gold continues
// free, the advertisement continue, and where giving up leads.
#include <gtest/gtest.h>

#include "LevelSceneFixture.h"
#include "game/data/Edition.h"
#include "game/data/LevelAttempt.h"
#include "game/data/Tuning.h"
#include "game/engine/GameLogic.h"
#include "game/engine/PlayerBubbles.h"
#include "game/framework/BaseUI.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/LosePanel1.h"
#include "game/ingame/ResultPanel.h"
#include "game/services/AdServerManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Transform.h"
#include "platform/sdk/TestAdMediation.h"
#include "platform/ui/Text.h"

namespace Pellora::test {
namespace {

class ContinueOffer : public LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        LevelAttempt::Current().LoseGoldContinueCount = 0;
        LevelAttempt::Current().LoseAdContinueCount = 0;
        pd()->SetCurUnlockLevel(1);
        pd()->SetCurSelectLevel(1);
    }
    void TearDown() override {
        LevelAttempt::Current().LoseGoldContinueCount = 0;
        LevelAttempt::Current().LoseAdContinueCount = 0;
        LevelScene::TearDown();
    }
    PlayerDataManager* pd() { return PlayerDataManager::Instance(); }
    TuningOverride tuning_{[](Tuning& t) {
        t.LoseAdContinueMax = 2;
        t.ContinueShotPack = {5, 0, 0};
    }};
    PlayerBubbles* launcher() { return platform::FindObjectOfType<PlayerBubbles>(); }
    // Plays level 1 to a loss: one shot left, spent where it pops nothing.
    void Lose() {
        Open(1);
        ASSERT_TRUE(WaitForInput());
        Play({"r r . . . . . . y y y"}, {ColorType::Red, ColorType::Yellow}, 1);
        ASSERT_TRUE(Shoot(ColorType::Yellow, 0, 4));
        ASSERT_TRUE(app.RunUntil([&] { return LosePanel1::Instance() != nullptr; }, 5));
        app.RunFor(0.1);
    }
    bool IsOpen(PanelId id) { return BaseUIPanel::Alive() && BaseUIPanel::Alive()->IsPanelOpen(id); }
};

// Prices rise by addNums for each earlier gold continue, up to four steps (100 and 50 here).
TEST_F(ContinueOffer, TheGoldPriceLadder) {
    struct Case {
        bool free;
        int earlier, price, shots, listed;
    };
    for (auto c : {Case{false, 0, 100, 5, 0}, Case{false, 1, 150, 5, 1}, Case{false, 2, 200, 5, 2},
                   Case{false, 3, 250, 5, 3}, Case{false, 4, 300, 5, 4}, Case{false, 7, 300, 5, 4},
                   Case{true, 0, 100, 1, 0}, Case{true, 4, 100, 5, 0}, Case{true, 5, 150, 5, 1},
                   Case{true, 9, 300, 5, 4}}) {
        SCOPED_TRACE(testing::Message() << (c.free ? "free " : "") << c.earlier);
        Edition::SetFree(c.free);
        LevelAttempt::Current().LoseGoldContinueCount = c.earlier;
        BaseUIPanel::Instance()->LoadPref(PanelId::LosePanel1, true);
        app.Step(1.0 / 60);
        LosePanel1* panel = LosePanel1::Instance();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->GoldPrice(), c.price);
        EXPECT_EQ(panel->BuyReward()[0], c.shots);
        EXPECT_EQ(panel->CountedContinues(), c.free ? std::max(0, c.earlier - 4) : c.earlier);
        // The free boosters listed: one per counted continue, at most four.
        platform::Transform* props = panel->transform()->Find("bg/btns/b4/props");
        ASSERT_TRUE(props);
        int listed = 0;
        for (int i = 1; i < props->childCount(); ++i) listed += props->GetChild(i)->gameObject()->activeSelf();
        EXPECT_EQ(listed, c.listed);
        panel->OnClose2();
        app.Step(1.0 / 60);
    }
}

// A second offer opened in the frame the first closes: the first is destroyed only at the end of
// the frame, and its going must leave the new offer as the one on screen and on the back key.
// The offer shows how far the player got towards the level's real goal, the sign-in challenge's
// coins included (never a bare "0/0").
TEST_F(ContinueOffer, ItShowsTheProgressTowardsTheLevelsGoal) {
    Open(1);
    ASSERT_TRUE(WaitForInput());
    GameLogic* logic = GameLogic::Instance();
    ASSERT_NE(logic, nullptr);
    struct Case { GameMode mode; GoalType goal; int param, collected, total, left; const char* shows; };
    for (auto c : {Case{GameMode::SignChallenge, GoalType::Gold, 30, 12, 0, 0, "<color=red>12</color>/30"},
                   Case{GameMode::Normal, GoalType::Crystals, 8, 9, 0, 0, "<color=red>8</color>/8"},
                   Case{GameMode::Normal, GoalType::Bubbles, 0, 0, 40, 15, "<color=red>25</color>/40"}}) {
        SCOPED_TRACE(c.shows);
        LevelAttempt::Current().Mode = c.mode;
        logic->CurGoalType = c.goal;
        logic->GoalParam = c.param;
        logic->TotalCollectCrystalCount = c.collected;
        logic->TotalBubbleCount = c.total;
        logic->LastBubbleCount = c.left;
        BaseUIPanel::Instance()->LoadPref(PanelId::LosePanel1, true);
        app.Step(1.0 / 60);
        ASSERT_NE(LosePanel1::Instance(), nullptr);
        platform::Transform* label = LosePanel1::Instance()->transform()->Find("bg/show/Text3");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->gameObject()->GetComponent<platform::Text>()->text(), c.shows);
        platform::DestroyImmediate(LosePanel1::Instance()->gameObject());
        app.Step(1.0 / 60);
    }
    LevelAttempt::Current().Mode = GameMode::Normal;
}

TEST_F(ContinueOffer, ASecondOfferOpenedAsTheFirstClosesStaysTheOffer) {
    BaseUIPanel::Instance()->LoadPref(PanelId::LosePanel1, true);
    app.Step(1.0 / 60);
    LosePanel1* first = LosePanel1::Instance();
    ASSERT_TRUE(first);
    platform::Ref<LosePanel1> firstRef(first);
    first->OnClose2();
    BaseUIPanel::Instance()->LoadPref(PanelId::LosePanel1, true);
    app.Step(1.0 / 60);
    EXPECT_FALSE(firstRef);
    LosePanel1* second = LosePanel1::Instance();
    ASSERT_TRUE(second);
    EXPECT_TRUE(BaseUIPanel::Instance()->HasOnBack(second->BackEntryId()));
    app.RunFor(0.5);
    EXPECT_EQ(LosePanel1::Instance(), second);
    second->OnClose2();
    app.Step(1.0 / 60);
    EXPECT_EQ(LosePanel1::Instance(), nullptr);
}

// A gold continue takes the price once, however often it is tapped, and 0.7 s after the panel
// has gone the level goes on with the extra shots.
TEST_F(ContinueOffer, AGoldContinuePaysOnceAndRevivesTheLevel) {
    Lose();
    pd()->SetCurGold(1000);
    LosePanel1* panel = LosePanel1::Instance();
    panel->OnGoldBuy();
    panel->OnGoldBuy();
    EXPECT_EQ(pd()->CurGold(), 900);
    EXPECT_EQ(LevelAttempt::Current().LoseGoldContinueCount, 1);
    app.RunFor(0.3);
    EXPECT_EQ(LosePanel1::Instance(), nullptr);
    EXPECT_TRUE(logic->GameLost);
    app.RunFor(0.75);
    EXPECT_FALSE(logic->GameLost);
    EXPECT_EQ(launcher()->NumBubblesLeft, 5);
    ASSERT_TRUE(WaitForInput());
}

TEST_F(ContinueOffer, TooLittleGoldOpensTheShopAndKeepsTheOffer) {
    Lose();
    pd()->SetCurGold(50);
    LosePanel1::Instance()->OnGoldBuy();
    app.RunFor(0.5);
    EXPECT_EQ(pd()->CurGold(), 50);
    EXPECT_NE(LosePanel1::Instance(), nullptr);
    EXPECT_TRUE(IsOpen(PanelId::ShopPanel));
    EXPECT_EQ(LevelAttempt::Current().LoseGoldContinueCount, 0);
}

// The second gold continue of an attempt frees Light, the third Fire as well, the fourth
// Thunder, and from the fifth all four.
TEST_F(ContinueOffer, LaterGoldContinuesFreeTheBoostersInOrder) {
    struct Case {
        int earlier;
        bool light, fire, thunder, wind;
    };
    Open(1);
    ASSERT_TRUE(WaitForInput());
    for (auto c : {Case{0, false, false, false, false}, Case{1, true, false, false, false},
                   Case{2, true, true, false, false}, Case{3, true, true, true, false}, Case{4, true, true, true, true},
                   Case{6, true, true, true, true}}) {
        SCOPED_TRACE(c.earlier);
        BaseUIPanel::Instance()->LoadPref(PanelId::LosePanel1, true);
        app.Step(1.0 / 60);
        ASSERT_TRUE(LosePanel1::Instance());
        PlayerBubbles* l = launcher();
        l->isTempBoosterOn_Bomb = l->isTempBoosterOn_Lazer = l->isTempBoosterOn_Thunder = l->isTempBoosterOn_Wind = false;
        LevelAttempt::Current().LoseGoldContinueCount = c.earlier;
        pd()->SetCurGold(10000);
        LosePanel1::Instance()->OnGoldBuy();
        app.RunFor(1.1);
        EXPECT_EQ(l->isTempBoosterOn_Bomb, c.light);
        EXPECT_EQ(l->isTempBoosterOn_Lazer, c.fire);
        EXPECT_EQ(l->isTempBoosterOn_Thunder, c.thunder);
        EXPECT_EQ(l->isTempBoosterOn_Wind, c.wind);
    }
}

// A watched advertisement gives the first value of "loseAdGetBall" 0.7 s after the panel has
// gone; once the attempt's advertisement continues are used up the button is hidden and asks
// for nothing.
TEST_F(ContinueOffer, TheAdvertisementContinueGivesThreeShots) {
    AdServerManager::Instance();
    app.RunFor(7);
    Lose();
    LosePanel1* panel = LosePanel1::Instance();
    panel->OnAdBuy();
    ASSERT_TRUE(app.RunUntil([] { return LosePanel1::Instance() == nullptr; }, 5));
    EXPECT_EQ(LevelAttempt::Current().LoseAdContinueCount, 1);
    EXPECT_TRUE(logic->GameLost);
    app.RunFor(0.6);
    EXPECT_TRUE(logic->GameLost) << "the shots come 0.7 s after the panel has gone";
    app.RunFor(0.2);
    EXPECT_FALSE(logic->GameLost);
    EXPECT_EQ(launcher()->NumBubblesLeft, 3);
}

TEST_F(ContinueOffer, NoAdvertisementContinueOnceTheyAreUsedUp) {
    AdServerManager::Instance();
    app.RunFor(7);
    Open(1);
    ASSERT_TRUE(WaitForInput());
    LevelAttempt::Current().LoseAdContinueCount = 2;
    BaseUIPanel::Instance()->LoadPref(PanelId::LosePanel1, true);
    app.Step(1.0 / 60);
    platform::Transform* b2 = LosePanel1::Instance()->transform()->Find("bg/btns/b2");
    ASSERT_TRUE(b2);
    EXPECT_FALSE(b2->gameObject()->activeSelf());
    int shows = sdk.calls.Count("Ads", "ShowAd");
    LosePanel1::Instance()->OnAdBuy();
    app.RunFor(2);
    EXPECT_EQ(sdk.calls.Count("Ads", "ShowAd"), shows);
    EXPECT_NE(LosePanel1::Instance(), nullptr);
}

// Giving up the frontier level on its first try opens the bundle offer; a level already replayed
// or behind the frontier opens the result screen.
TEST_F(ContinueOffer, GivingUpLeadsToTheBundleOrTheResult) {
    struct Case {
        int selected, unlocked, replays;
        PanelId next;
    };
    Open(1);
    ASSERT_TRUE(WaitForInput());
    for (auto c : {Case{1, 1, 0, PanelId::LosePanel2}, Case{1, 1, 2, PanelId::ResultPanel},
                   Case{1, 3, 0, PanelId::ResultPanel}}) {
        SCOPED_TRACE(testing::Message() << c.selected << "/" << c.unlocked << " replays " << c.replays);
        BaseUIPanel::Instance()->LoadPref(PanelId::LosePanel1, true);
        app.Step(1.0 / 60);
        pd()->SetCurSelectLevel(c.selected);
        pd()->SetCurUnlockLevel(c.unlocked);
        pd()->SetLevelStat(c.selected, LevelStat::RePlayCount, c.replays);
        LosePanel1::Instance()->OnClose();
        LosePanel1::Instance()->OnClose();
        app.RunFor(0.4);
        EXPECT_EQ(LosePanel1::Instance(), nullptr);
        EXPECT_TRUE(IsOpen(c.next));
        if (c.next == PanelId::ResultPanel) {
            ASSERT_TRUE(ResultPanel::Instance());
            EXPECT_EQ(ResultPanel::Instance()->result(), "lose");
            ResultPanel::Instance()->OnClose2();
        }
        for (BaseUIBase* open : platform::FindObjectsOfType<BaseUIBase>())
            if (open->gameObject()->name.find("LosePanel2") != std::string::npos) platform::DestroyImmediate(open->gameObject());
        app.Step(1.0 / 60);
    }
}

}  // namespace
}  // namespace Pellora::test
