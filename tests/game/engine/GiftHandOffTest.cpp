// What the turn engine does with a gift a gift bubble hands over, and how a pending gift and the
// win sequence meet: a won level always reaches its end, and only once.
#include <gtest/gtest.h>

#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "EngineScene.h"
#include "RecordingHud.h"
#include "game/base/EnumNames.h"
#include "game/base/KestUtils.h"
#include "game/board/Blocker_GiftBubble.h"

namespace Pellora::test {
namespace {

struct GiftEngine {
    platform::TestApp app;
    EngineScene scene;
    RecordingHud hud;
    GiftEngine() {
        Common::LevelResultRecord = {0, 0, 0};
        PlayerDataManager::Instance()->SetCurSelectLevel(9);
        scene.Build({"r r y y b b r r y y b"});
    }
    int Wins() const { return Common::LevelResultRecord[1] == 1 ? Common::LevelResultRecord[2] + 1 : 0; }
};

// Each booster gift adds one of its booster to the player's store.
TEST(GiftHandOff, BoosterGiftsAreStored) {
    GiftEngine g;
    struct Case {
        GiftType gift;
        PropType booster;
    } cases[] = {{GiftType::Gift_BoosterLight, PropType::Booster_Light},
                 {GiftType::Gift_BoosterThunder, PropType::Booster_Thunder},
                 {GiftType::Gift_BoosterWind, PropType::Booster_Wind},
                 {GiftType::Gift_BoosterFire, PropType::Booster_Fire}};
    PlayerDataManager* data = PlayerDataManager::Instance();
    for (const Case& c : cases) {
        int before = data->GetBoosterCount(c.booster);
        g.scene.logic->GiftFallCallBackFun(c.gift, nullptr);
        EXPECT_EQ(data->GetBoosterCount(c.booster), before + 1) << static_cast<int>(c.gift);
    }
    g.scene.logic->GiftFallCallBackFun(GiftType::Gift_RewardCoin, nullptr);
    for (const Case& c : cases) EXPECT_EQ(data->GetBoosterCount(c.booster), 1);
}

// A gift of every kind handed over before the win lets the win sequence run once when the level
// is won, and a gift arriving after it does not run it again.
TEST(GiftHandOff, AWonLevelEndsOnceWhateverTheGift) {
    for (const auto& m : Members<GiftType>()) {
        SCOPED_TRACE(std::string(m.name));
        GiftEngine g;
        int handed = -1;
        g.hud.onGift = [&](GiftType t) {
            handed = static_cast<int>(t);
            Common::GiftGuideState = 1;
            g.scene.logic->GiftHandedOver();
        };
        g.scene.logic->GiftFallCallBackFun(m.value, nullptr);
        EXPECT_EQ(handed, static_cast<int>(m.value));
        EXPECT_EQ(g.Wins(), 0);
        g.scene.logic->CheckGoals(true);
        EXPECT_TRUE(g.scene.logic->WinShown());
        EXPECT_EQ(g.Wins(), 1);
        g.scene.logic->GiftFallCallBackFun(GiftType::Gift_GuidePet, nullptr);
        EXPECT_EQ(g.Wins(), 1);
    }
}

// A gift still being applied when the level is won holds the win sequence back until it is done.
TEST(GiftHandOff, APendingGiftHoldsTheWinUntilApplied) {
    GiftEngine g;
    std::function<void()> finish;
    g.hud.onGift = [&](GiftType) {
        Common::GiftGuideState = 0;
        finish = [&] {
            Common::GiftGuideState = 1;
            g.scene.logic->GiftHandedOver();
        };
    };
    g.scene.logic->GiftFallCallBackFun(GiftType::Gift_TreasureMapA, nullptr);
    g.scene.logic->CheckGoals(true);
    EXPECT_FALSE(g.scene.logic->WinShown());
    ASSERT_TRUE(finish);
    finish();
    EXPECT_TRUE(g.scene.logic->WinShown());
    EXPECT_EQ(g.Wins(), 1);
}

// A gift caught in a sweep that forces the field away (a prize's rings) opens like a dropped
// gift and its booster is stored, instead of going with the field unopened.
TEST(GiftHandOff, ASweptGiftStillOpens) {
    GiftEngine g;
    g.scene.Build({"r r Blocker_GiftBubble#31 y y b b r r y y"});
    Bubble* gift = g.scene.At(0, 2);
    ASSERT_NE(dynamic_cast<Blocker_GiftBubble*>(gift), nullptr);
    const int before = PlayerDataManager::Instance()->GetBoosterCount(PropType::Booster_Thunder);
    g.scene.logic->DestroyTiles_Customize({platform::Ref<Bubble>(gift)}, g.scene.logic->CurPostHash(), nullptr, true,
                                          false, false, true, ColorType::Null, false, true,
                                          GamePlayVFXType::GamePlayVFX_Remove_Null);
    EXPECT_TRUE(gift->IsWaitToDrop);
    EXPECT_EQ(g.scene.At(0, 2), nullptr);
    g.app.RunFor(5);
    EXPECT_EQ(PlayerDataManager::Instance()->GetBoosterCount(PropType::Booster_Thunder), before + 1);
}

// Without a HUD a gift is applied at once.
TEST(GiftHandOff, WithoutAHudTheGiftIsAppliedAtOnce) {
    GiftEngine g;
    g.scene.logic->GiftFallCallBackFun(GiftType::Gift_TreasureMapA, nullptr);
    EXPECT_EQ(Common::GiftGuideState, 1);
    g.scene.logic->CheckGoals(true);
    EXPECT_EQ(g.Wins(), 1);
}

// An empty gift asks for a fall check (the field may hang loose now) before the HUD gets it.
TEST(GiftHandOff, AnEmptyGiftAsksForAFallCheckFirst) {
    GiftEngine g;
    bool checkPending = false;
    g.hud.onGift = [&](GiftType) { checkPending = KestUtils::Instance()->CheckDoBeforeTimeIsPlaying("DelayCheckFall"); };
    g.scene.logic->GiftFallCallBackFun(GiftType::Gift_Empty, nullptr);
    EXPECT_TRUE(checkPending);
}

// Falls that end after the level is won or lost charge nothing.
TEST(GiftHandOff, FallsAfterTheLevelEndedAreNotCounted) {
    for (bool won : {true, false}) {
        GiftEngine g;
        g.scene.logic->CurShootFallCount = 3;
        g.scene.logic->FallCallBackFun();
        EXPECT_EQ(g.scene.logic->CurShootFallCount, 4);
        (won ? g.scene.logic->GameWon : g.scene.logic->GameLost) = true;
        g.scene.logic->FallCallBackFun();
        EXPECT_EQ(g.scene.logic->CurShootFallCount, 4) << won;
    }
}

}  // namespace
}  // namespace Pellora::test
