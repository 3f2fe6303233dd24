// The level screen's own rules: the push around an impact, the booster slot order, the level
// file for each mode, the visible-row index.
#include <gtest/gtest.h>

#include "LevelSceneFixture.h"
#include "game/data/LevelAttempt.h"
#include "game/ingame/LevelHud.h"
#include "game/board/FieldViewPort.h"
#include "platform/core/Transform.h"

namespace Pellora::test {
namespace {

class LevelScreenRules : public LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        Open(1);
        ASSERT_TRUE(WaitForInput());
    }
    void TearDown() override {
        LevelScene::TearDown();
    }
};

// Bubbles around an impact move away from it and come back to rest; a row outside the grid
// moves nothing.
TEST_F(LevelScreenRules, ImpactPushesNeighboursAndTheySettle) {
    EXPECT_FLOAT_EQ(screen->MoveNeighbours({0, 0, 0}, -1, 0, 0.12f, true, 0.14f), 0);
    EXPECT_FLOAT_EQ(screen->MoveNeighbours({0, 0, 0}, screen->Level()->RowCount, 0, 0.12f, true, 0.14f), 0);

    Bubble* centre = At(2, 5);
    Bubble* near = At(2, 6);
    ASSERT_TRUE(centre && near);
    EXPECT_FLOAT_EQ(screen->MoveNeighbours(centre->transform()->position(), 2, 5, 0.12f, true, 0.14f), 1);
    app.RunFor(0.14);
    platform::Vector3 pushed = near->main->localPosition();
    // A neighbour a tile away gets the smallest push (weight 0.05 x strength).
    EXPECT_GT(pushed.x, 0.004f) << "pushed to the right, away from the impact";
    EXPECT_NEAR(centre->main->localPosition().x, 0, 1e-6f) << "the impact cell itself is not in the ring";
    app.RunFor(0.6);
    EXPECT_NEAR(near->main->localPosition().x, 0, 1e-4f);
    EXPECT_NEAR(near->main->localPosition().y, 0, 1e-4f);
}

// A bought booster closes the other slots' covers in its own order, its own only when asked.
TEST_F(LevelScreenRules, BoosterClosesTheSlotCoversInOrder) {
    struct CoverHud : LevelHud {
        std::vector<int> closed;
        void LockCover_Close(InGameButtonSlot slot) override { closed.push_back(static_cast<int>(slot)); }
    } hud;
    PortOverride<HudPort> over(HudPortSlot(), hud);
    std::vector<int>& closed = hud.closed;
    struct Case {
        PropType type;
        bool own;
        std::vector<int> order;
    };
    for (const auto& c : {Case{PropType::Booster_Light, true, {0, 1, 2, 3}}, Case{PropType::Booster_Light, false, {1, 2, 3}},
                          Case{PropType::Booster_Thunder, true, {0, 2, 1, 3}}, Case{PropType::Booster_Thunder, false, {0, 2, 3}},
                          Case{PropType::Booster_Wind, true, {0, 2, 1, 3}}, Case{PropType::Booster_Wind, false, {0, 1, 3}},
                          Case{PropType::Booster_Fire, true, {0, 1, 2, 3}}, Case{PropType::Booster_Fire, false, {0, 1, 2}},
                          Case{PropType::Hammer, true, {}}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        closed.clear();
        screen->ApplyBooster(c.type, c.own);
        EXPECT_EQ(closed, c.order);
    }
}

// Which level and file each mode plays.
TEST_F(LevelScreenRules, LevelFileForEachMode) {
    PlayerDataManager* pd = PlayerDataManager::Instance();
    EXPECT_EQ(screen->LevelFileName(4), "4");
    LevelAttempt::Current().Mode = GameMode::InstanceZones;
    LevelAttempt::Current().Zone = InstanceZoneId::ActFootball;
    EXPECT_EQ(screen->LevelFileName(4), "4ftb");
    LevelAttempt::Current().Zone = InstanceZoneId::Bee;
    EXPECT_EQ(screen->LevelFileName(4), "4");

    // The selected zone level.
    pd->SetInstanceZoneSelectedLevel(InstanceZoneId::Bee, 7);
    screen->OnGameRestarted();
    screen->InitializeLevel(true);
    EXPECT_EQ(LevelAttempt::Current().RealLevel, 7);

    LevelAttempt::Current().Mode = GameMode::SignChallenge;
    Common::SignChallengeDay = 3;
    screen->OnGameRestarted();
    screen->InitializeLevel(true);
    EXPECT_EQ(LevelAttempt::Current().RealLevel, 3);
}

// The top visible row follows the lowest row and is never negative.
TEST_F(LevelScreenRules, TopVisibleRowIndexIsNeverNegative) {
    logic->bottom = 3;
    EXPECT_EQ(screen->GetTopVisibleRowIndex(), 0);
    logic->bottom = screen->maxVisibleTileRow + 5;
    EXPECT_EQ(screen->GetTopVisibleRowIndex(), 5);
    EXPECT_FLOAT_EQ(screen->GetBottomRowHeight(), -screen->tileHeight * logic->bottom);
    EXPECT_FLOAT_EQ(screen->GetTopRowHeight(), 0);
}

// The field's line searches see the rows within a screen of the camera.
TEST_F(LevelScreenRules, VisibleZoneOfTheFieldFollowsTheCamera) {
    float y = platform::Camera::main()->transform()->position().y;
    float reach = screen->tileHeight * screen->maxVisibleTileRow;
    EXPECT_TRUE(FieldView().IsInVisibleZone({0, y}));
    EXPECT_TRUE(FieldView().IsInVisibleZone({0, y - reach + 0.01f}));
    EXPECT_FALSE(FieldView().IsInVisibleZone({0, y - reach - 0.01f}));
    EXPECT_FALSE(FieldView().IsInVisibleZone({0, y + reach + 0.01f}));
}

}  // namespace
}  // namespace Pellora::test
