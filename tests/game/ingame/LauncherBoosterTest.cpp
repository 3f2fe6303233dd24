// The launcher's boosters and the end of a won level, on a real level scene: free charges, a
// bought booster against a free one, the settlement launches and the one win popup.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "LevelSceneFixture.h"
#include "game/ingame/LevelHud.h"
#include "game/board/BoosterBubble.h"
#include "game/board/LevelUtils.h"
#include "game/engine/PlayerBubbles.h"
#include "game/engine/Shooter.h"

namespace Pellora::test {
namespace {

class LauncherBoosters : public LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        Open(1);
        // After the HUD has started: from here on its charges and win popup are recorded.
        app.Step(Frame);
        over = std::make_unique<PortOverride<HudPort>>(HudPortSlot(), hud);
        launcher = dynamic_cast<PlayerBubbles*>(logic->PlayerBubbles());
        ASSERT_NE(launcher, nullptr);
    }
    struct Fill {
        PropType type;
        float fill;
    };
    // The level's HUD, with the booster charges and the win popup recorded instead of shown.
    struct BoosterHud : LevelHud {
        std::vector<Fill> fills;
        int wins = 0;
        void SetBoosterButtonFill(PropType type, float fill, float, bool) override { fills.push_back({type, fill}); }
        void Win() override { ++wins; }
    } hud;
    std::unique_ptr<PortOverride<HudPort>> over;
    std::vector<Fill>& fills = hud.fills;
    int& wins = hud.wins;
    PlayerBubbles* launcher = nullptr;
};

// Seven combo shots in a row charge the free laser, the button filling by sevenths; a shot
// that pops nothing empties the charge.
TEST_F(LauncherBoosters, SevenComboShotsChargeTheFreeLaserAMissResetsIt) {
    launcher->isTempBoosterAvailable_Lazer = true;
    for (int i = 1; i <= 6; ++i) {
        launcher->OnShootCombo();
        EXPECT_EQ(launcher->VerticalCount, i);
        ASSERT_FALSE(fills.empty());
        EXPECT_FLOAT_EQ(fills.back().fill, i / 7.0f);
    }
    EXPECT_FALSE(launcher->isTempBoosterOn_Lazer);
    launcher->OnShootMiss();
    EXPECT_EQ(launcher->VerticalCount, 0);
    EXPECT_FLOAT_EQ(fills.back().fill, 0);
    EXPECT_EQ(fills.back().type, PropType::Booster_Fire);
    for (int i = 1; i <= 7; ++i) launcher->OnShootCombo();
    EXPECT_TRUE(launcher->isTempBoosterOn_Lazer);
    EXPECT_EQ(launcher->VerticalCount, 7);
    EXPECT_FLOAT_EQ(fills.back().fill, 1);
    // Charged, a miss keeps it.
    launcher->OnShootMiss();
    EXPECT_TRUE(launcher->isTempBoosterOn_Lazer);
    // A level without the free laser never charges.
    launcher->isTempBoosterAvailable_Lazer = false;
    launcher->isTempBoosterOn_Lazer = false;
    launcher->VerticalCount = 0;
    launcher->OnShootCombo();
    EXPECT_EQ(launcher->VerticalCount, 0);
}

// Turns drive the charge: a popping turn adds one, a turn that pops nothing resets it.
TEST_F(LauncherBoosters, TurnsChargeTheLaser) {
    Play({"r r . b b . y y . . .", "g . . . . . . . . . ."}, {ColorType::Red, ColorType::Blue, ColorType::Yellow, ColorType::Green});
    launcher->isTempBoosterAvailable_Lazer = true;
    ASSERT_TRUE(Shoot(ColorType::Red, 0, 2));
    ASSERT_TRUE(WaitForInput());
    EXPECT_EQ(launcher->VerticalCount, 1);
    ASSERT_TRUE(Shoot(ColorType::Blue, 0, 5));
    ASSERT_TRUE(WaitForInput());
    EXPECT_EQ(launcher->VerticalCount, 2);
    ASSERT_TRUE(Shoot(ColorType::Green, 0, 9));
    ASSERT_TRUE(WaitForInput());
    EXPECT_EQ(launcher->VerticalCount, 0);
    EXPECT_EQ(logic->TotalMissCount, 1);
}

// Bubbles that fall charge the free bomb, one twentieth each; the twentieth switches it on.
TEST_F(LauncherBoosters, TwentyFallsChargeTheFreeBomb) {
    Play({"r r . . . . . . . . y", "g g g g g g g g . . .", "b b b b b b b b . . .", "g g g g g g g g . . ."},
         {ColorType::Red, ColorType::Yellow, ColorType::Blue, ColorType::Green});
    launcher->isTempBoosterAvailable_Bomb = true;
    logic->CurShootFallCount = 0;
    fills.clear();
    ASSERT_TRUE(Shoot(ColorType::Red, 0, 2));
    ASSERT_TRUE(WaitForInput());
    app.RunFor(2);  // every fall has ended
    EXPECT_EQ(logic->CurShootFallCount, 24);
    EXPECT_TRUE(launcher->isTempBoosterOn_Bomb);
    std::vector<float> bomb;
    for (const Fill& f : fills)
        if (f.type == PropType::Booster_Light) bomb.push_back(f.fill);
    ASSERT_EQ(bomb.size(), 20u);  // nothing more past the full charge
    EXPECT_FLOAT_EQ(bomb.front(), 1 / 20.0f);
    EXPECT_FLOAT_EQ(bomb.back(), 1);
}

// A bought booster uses no shot; a free one uses one. The bubbles come back after the shot.
TEST_F(LauncherBoosters, BoughtBoosterUsesNoShotFreeOneDoes) {
    struct Case {
        PropType kind;
        bool free;
        int shotsUsed;
    };
    for (const Case& c : {Case{PropType::Booster_Light, false, 0}, Case{PropType::Booster_Light, true, 1},
                          Case{PropType::Booster_Thunder, false, 0}, Case{PropType::Booster_Thunder, true, 1},
                          Case{PropType::Booster_Wind, false, 0}, Case{PropType::Booster_Wind, true, 1},
                          Case{PropType::Booster_Fire, false, 0}, Case{PropType::Booster_Fire, true, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.kind) * 10 + c.free);
        Play({"r r r r r r r r r r r", "y y y y y y b b b b .", "b b b b b b y y y y y"});
        launcher->isTempBoosterOn_Bomb = c.free && c.kind == PropType::Booster_Light;
        launcher->isTempBoosterOn_Thunder = c.free && c.kind == PropType::Booster_Thunder;
        launcher->isTempBoosterOn_Wind = c.free && c.kind == PropType::Booster_Wind;
        launcher->isTempBoosterOn_Lazer = c.free && c.kind == PropType::Booster_Fire;
        Bubble* primary = launcher->PrimaryBubble();
        ASSERT_NE(primary, nullptr);
        const int before = launcher->NumBubblesLeft;
        launcher->CreatePurchasableBoosterBubble(c.kind);
        ASSERT_TRUE(launcher->IsSpecialBubbleActive());
        Bubble* booster = launcher->CurrentBubble();
        ASSERT_NE(booster, nullptr);
        ASSERT_NE(booster->boosterBubble, nullptr);
        EXPECT_EQ(booster->boosterBubble->Type, c.kind);
        EXPECT_EQ(launcher->GetCurBubbleColorType(), ColorType::Null);
        ASSERT_TRUE(app.RunUntil([&] { return !launcher->IsBusy(); }, 1));
        // Aim straight up and let go through the launcher.
        Shooter* shooter = launcher->Shooter.get();
        ASSERT_NE(shooter, nullptr);
        shooter->TraceAimPath({0, 1}, c.kind != PropType::Booster_Fire);
        ShooterData data = shooter->GetShooterData();
        ASSERT_FALSE(data.PathPoint.empty());
        ASSERT_FALSE(data.PreResolveBubbles.empty());
        std::vector<platform::Ref<Bubble>> targets = data.PreResolveBubbles;
        launcher->ShootBubble(data);
        EXPECT_EQ(launcher->NumBubblesLeft, before - c.shotsUsed);
        ASSERT_TRUE(WaitForInput());
        for (const auto& t : targets) EXPECT_TRUE(!t || !t->IsAlive() || !t->gameObject()->activeSelf());
        EXPECT_FALSE(launcher->IsSpecialBubbleActive());
        EXPECT_NE(launcher->CurrentBubble(), nullptr);
        EXPECT_EQ(launcher->CurrentBubble()->boosterBubble, nullptr);
        EXPECT_EQ(launcher->NumBubblesLeft, before - c.shotsUsed);
    }
}

// A win with n >= 2 shots left launches n - 1 bubbles at 500 each (one left launches one);
// the win popup opens once, at the end.
TEST_F(LauncherBoosters, WinSettlesTheShotsLeftAndOpensThePopupOnce) {
    struct Case {
        int shotsLeft;
        int launches;
    };
    for (const Case& c : {Case{3, 2}, Case{2, 1}, Case{1, 1}, Case{12, 11}}) {
        SCOPED_TRACE(c.shotsLeft);
        wins = 0;
        Play({"r r . . . . . . . . ."}, {ColorType::Red, ColorType::Blue}, c.shotsLeft + 1);
        ASSERT_TRUE(Shoot(ColorType::Red, 0, 2));
        ASSERT_TRUE(app.RunUntil([&] { return logic->GameWon; }, 5));
        const int score = logic->GameState.Score;
        EXPECT_TRUE(launcher->IsPlayingEndGameSequence());
        ASSERT_TRUE(app.RunUntil([&] { return wins > 0; }, 3 + 0.075 * c.shotsLeft));
        EXPECT_FALSE(launcher->IsPlayingEndGameSequence());
        EXPECT_EQ(launcher->SettlementLaunches(), c.launches);
        EXPECT_EQ(logic->GameState.Score - score, 500 * c.launches);
        EXPECT_EQ(launcher->NumBubblesLeft, 0);
        app.RunFor(2);
        EXPECT_EQ(wins, 1);
    }
}

// Skipping during the flights settles the rest at once by the same rule; the popup still opens once.
TEST_F(LauncherBoosters, SkipSettlesAtOnceAndStillOpensThePopupOnce) {
    Play({"r r . . . . . . . . ."}, {ColorType::Red, ColorType::Blue}, 9);
    ASSERT_TRUE(Shoot(ColorType::Red, 0, 2));
    ASSERT_TRUE(app.RunUntil([&] { return logic->GameWon; }, 5));
    const int score = logic->GameState.Score;
    app.RunFor(0.35);  // two or three launched
    launcher->ResultSkip();
    ASSERT_TRUE(app.RunUntil([&] { return wins > 0; }, 3));
    app.RunFor(2);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(launcher->SettlementLaunches(), 7);
    EXPECT_EQ(logic->GameState.Score - score, 500 * 7);
    // A second skip after the end does nothing.
    launcher->ResultSkip();
    app.RunFor(1);
    EXPECT_EQ(wins, 1);
}

// What a booster marks while it is aimed, and the delays its targets get.
TEST_F(LauncherBoosters, PreviewMarksTheCellsABoosterHits) {
    Play({"r r r r r r r r r r r", "y y y y y y y y y y y", "b b b b b b b b b b b", "r r r r r r r r r r r",
          "y y y y y y y y y y y", "b b b b b b b b b b b"});
    Shooter* shooter = launcher->Shooter.get();
    ASSERT_NE(shooter, nullptr);
    auto aim = [&](PropType kind, platform::Vector2 dir) {
        launcher->CreatePurchasableBoosterBubble(kind);
        app.RunUntil([&] { return !launcher->IsBusy(); }, 1);
        // Aim aside first: the preview is rebuilt when the landing cell changes. Then hold the aim
        // for two steps (the laser's line follows the direction of the step before).
        shooter->TraceAimPath(platform::Vector2(-0.6f, 1).normalized(), kind != PropType::Booster_Fire);
        shooter->TraceAimPath(dir.normalized(), kind != PropType::Booster_Fire);
        shooter->TraceAimPath(dir.normalized(), kind != PropType::Booster_Fire);
        return shooter->GetShooterData();
    };

    // The bomb: its cell and two rings, 19 cells at most, the bubbles of both rings as targets.
    ShooterData bomb = aim(PropType::Booster_Light, {0, 1});
    EXPECT_LE(shooter->MarkedCells().size(), 19u);
    EXPECT_EQ(shooter->MarkedCells().size(), 19u);  // mid-field under a full board
    EXPECT_EQ(bomb.PreResolveBubblesDurs, std::vector<float>{0});
    size_t occupied = 0;
    for (CellIndex c : shooter->MarkedCells()) occupied += At(c.x, c.y) != nullptr;
    EXPECT_EQ(bomb.PreResolveBubbles.size(), occupied);
    EXPECT_GT(occupied, 0u);
    launcher->OnSpecialBubbleShootOver(true);
    app.RunUntil([&] { return !launcher->IsBusy(); }, 1);

    // The row: every cell of the hit row.
    ShooterData row = aim(PropType::Booster_Thunder, {0, 1});
    EXPECT_EQ(shooter->MarkedCells().size(), 11u);
    for (CellIndex c : shooter->MarkedCells()) EXPECT_EQ(c.x, shooter->HitRC().x);
    EXPECT_FLOAT_EQ(row.PreResolvePos.y, LevelUtils::CalculatePosition(shooter->HitRC().x, 0).y);
    launcher->OnSpecialBubbleShootOver(true);
    app.RunUntil([&] { return !launcher->IsBusy(); }, 1);

    // The colour bomb: every bubble of the hit colour.
    ShooterData colour = aim(PropType::Booster_Wind, {0, 1});
    Bubble* hit = At(shooter->HitRC().x, shooter->HitRC().y);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(colour.PreResolveBubbles.size(), 22u);
    for (const auto& b : colour.PreResolveBubbles) EXPECT_EQ(b->FirstColorOrNull(), hit->FirstColorOrNull());
    launcher->OnSpecialBubbleShootOver(true);
    app.RunUntil([&] { return !launcher->IsBusy(); }, 1);

    // The laser: the bubbles on its line, each after distance x 0.0216667 s, no leading 0.
    ShooterData laser = aim(PropType::Booster_Fire, {0.2f, 1});
    ASSERT_FALSE(laser.PreResolveBubbles.empty());
    std::vector<float> distances;
    auto line = LevelUtils::GetLine(laser.PathPoint[0], laser.ShootDir, 0.49f, false, distances);
    ASSERT_EQ(line.size(), laser.PreResolveBubbles.size());
    ASSERT_EQ(laser.PreResolveBubblesDurs.size(), line.size());
    for (size_t i = 0; i < line.size(); ++i) {
        EXPECT_EQ(line[i], laser.PreResolveBubbles[i].get());
        EXPECT_NEAR(laser.PreResolveBubblesDurs[i], distances[i] * 0.0216667f, 1e-5f);
    }
    EXPECT_GT(laser.PreResolveBubblesDurs.back(), 0);
    launcher->OnSpecialBubbleShootOver(true);
}

}  // namespace
}  // namespace Pellora::test
