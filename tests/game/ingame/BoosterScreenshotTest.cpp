// Boosters drawn headless while they are aimed and while they go off, kept as PNGs for looking at.
//
// The PNGs go to $PELLORA_LEVEL_SHOT_DIR, else to "level-shots" in the working directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "LevelSceneFixture.h"
#include "game/board/BlockerBubble.h"
#include "game/data/PlayerDataManager.h"
#include "game/engine/PlayerBubbles.h"
#include "game/engine/Shooter.h"
#include "game/ingame/GameUIManager.h"
#include "game/ingame/InGameBoosterButton.h"
#include "platform/render/RenderSystem.h"

namespace Pellora::test {
namespace {

// Drives a real level without a window, brings a booster or blocker to a telling moment and saves
// a PNG of it. SetUp opens level 5, waits until the board takes input and keeps the launcher that
// the aiming helper works through. The booster tests aim first, keep a copy of the resulting shot
// data, fire with it and step the clock to the frame worth keeping. The pictures are not compared
// with anything: the tests check that each was written, along with a few counters and flags around
// it.
class BoosterScreenshot : public LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        const char* dirEnv = std::getenv("PELLORA_LEVEL_SHOT_DIR");
        // A relative fallback, so without the variable the pictures land under whatever directory
        // the test was started from.
        dir = dirEnv ? dirEnv : "level-shots";
        std::filesystem::create_directories(dir);
        Open(5);
        ASSERT_TRUE(WaitForInput());
        // The cast gives null if the logic holds another kind of launcher, and the assertion then
        // stops the test before anything is aimed.
        launcher = dynamic_cast<PlayerBubbles*>(logic->PlayerBubbles());
        ASSERT_NE(launcher, nullptr);
    }
    // Puts the booster up and aims it along `dir` (held for a few steps, as a finger would).
    const ShooterData& Aim(PropType kind, platform::Vector2 aim) {
        launcher->CreatePurchasableBoosterBubble(kind);
        // The launcher is busy while the new booster is put up; aiming waits for that, for at most
        // one second.
        app.RunUntil([&] { return !launcher->IsBusy(); }, 1);
        Shooter* shooter = launcher->Shooter.get();
        // The direction is normalized here, so callers may pass any length, such as {0.1f, 1}. The
        // last argument is false for Booster_Fire alone and true for the other boosters.
        for (int i = 0; i < 3; ++i) shooter->TraceAimPath(aim.normalized(), kind != PropType::Booster_Fire);
        return shooter->GetShooterData();
    }
    bool Shot(const std::string& name) {
        return app.System<platform::RenderSystem>().Screenshot((dir / name).string());
    }
    std::filesystem::path dir;
    PlayerBubbles* launcher = nullptr;
};

TEST_F(BoosterScreenshot, BombAimedAndGoingOff) {
    ShooterData data = Aim(PropType::Booster_Light, {0.1f, 1});
    // PreResolveBubbles holds what the aimed shot is expected to take. An empty list would make
    // the closing count check pass without proving anything.
    ASSERT_FALSE(data.PreResolveBubbles.empty());
    app.Step(Frame);
    EXPECT_TRUE(Shot("bomb_aim.png"));
    const int before = logic->TotalDestroyBubbleCount;
    launcher->ShootBubble(data);
    // Waiting for the first destroyed bubble ties the picture to the blast itself, however long
    // the flight takes; the 0.12 s after it lets the effect unfold.
    ASSERT_TRUE(app.RunUntil([&] { return logic->TotalDestroyBubbleCount > before; }, 3));
    app.RunFor(0.12);
    EXPECT_TRUE(Shot("bomb_blast.png"));
    ASSERT_TRUE(WaitForInput());
    // At least, not exactly: the total may also rise through bubbles that go as a consequence of
    // the blast.
    EXPECT_GE(logic->TotalDestroyBubbleCount - before, static_cast<int>(data.PreResolveBubbles.size()));
}

TEST_F(BoosterScreenshot, LaserAimedAndGoingOff) {
    ShooterData data = Aim(PropType::Booster_Fire, {-0.15f, 1});
    ASSERT_FALSE(data.PreResolveBubbles.empty());
    app.Step(Frame);
    EXPECT_TRUE(Shot("laser_aim.png"));
    const int before = logic->TotalDestroyBubbleCount;
    launcher->ShootBubble(data);
    // Unlike the bomb, the laser is pictured a fixed 0.3 s after the shot, with no wait for the
    // first bubble to go.
    app.RunFor(0.3);
    EXPECT_TRUE(Shot("laser_beam.png"));
    ASSERT_TRUE(WaitForInput());
    EXPECT_GE(logic->TotalDestroyBubbleCount - before, static_cast<int>(data.PreResolveBubbles.size()));
}

TEST_F(BoosterScreenshot, RowAndColourBombGoingOff) {
    ShooterData row = Aim(PropType::Booster_Thunder, {0.3f, 1});
    ASSERT_FALSE(row.PreResolveBubbles.empty());
    launcher->ShootBubble(row);
    const int before = logic->TotalDestroyBubbleCount;
    ASSERT_TRUE(app.RunUntil([&] { return logic->TotalDestroyBubbleCount > before; }, 3));
    app.RunFor(0.1);
    EXPECT_TRUE(Shot("row_blast.png"));
    // The second booster is aimed on the board the first one leaves behind, so everything has to
    // settle before its targets are worked out.
    ASSERT_TRUE(WaitForInput());
    ShooterData colour = Aim(PropType::Booster_Wind, {-0.3f, 1});
    ASSERT_FALSE(colour.PreResolveBubbles.empty());
    launcher->ShootBubble(colour);
    app.RunFor(1.0);
    EXPECT_TRUE(Shot("colour_wind.png"));
    ASSERT_TRUE(WaitForInput());
}

// The charge rings of the bomb and the laser, and the laser's combo badge.
TEST_F(BoosterScreenshot, ChargeRingsAndComboBadge) {
    GameUIManager* ui = GameUIManager::Instance();
    ASSERT_NE(ui, nullptr);
    ui->BootsOpenParams[3] = true;
    ui->SetBoosterButtonFill(PropType::Booster_Light, 0.55f, 0, false);
    // The fill rises in three steps, 1/7, 2/7 and 3/7, and the badge is expected to count three. A
    // single call with 3/7 would not show that counting.
    for (int i = 1; i <= 3; ++i) ui->SetBoosterButtonFill(PropType::Booster_Fire, i / 7.0f, 0, false);
    app.RunFor(0.2);
    EXPECT_EQ(ui->ComboCount, 3);
    EXPECT_TRUE(Shot("hud_charge.png"));
}

// Level 13 hangs fire bombs and a row bomb among its bubbles.
TEST_F(BoosterScreenshot, BombsOnTheField) {
    auto level = LevelDataLoader::LoadLevelData("13");
    ASSERT_NE(level, nullptr);
    // The fixture has already started level 5, so that game is reset before the new level is built
    // in its place and started.
    screen->OnGameRestarted();
    screen->BuildLevel(level, false);
    logic->StartGame();
    ASSERT_TRUE(WaitForInput());
    // Cells can be empty and plain bubbles carry no blocker part, hence both null checks before
    // the type is read.
    int bombs = 0;
    for (const auto& row : screen->Level()->Rows)
        for (const auto& b : row)
            if (b && b->blockerBubble &&
                (b->blockerBubble->Type == BlockerType::Blocker_FireBomb || b->blockerBubble->Type == BlockerType::Blocker_HorizontalBomb))
                ++bombs;
    EXPECT_EQ(bombs, 4);
    EXPECT_TRUE(Shot("level_13_bombs.png"));
}

TEST_F(BoosterScreenshot, BlueFireFlamesAndAdChest) {
    // Rows count from the top and columns from the left, both from zero, so the blue fire stands
    // at row 1, column 3, which is where At(1, 3) looks.
    Play({"r r r r r r r r r r r", "y y y Blocker_SamadhiFire y y y y y y y", "b b b b b b b b b b b", "r r y y b b r r y y b"});
    Bubble* fire = At(1, 3);
    ASSERT_NE(fire, nullptr);
    logic->ResolveContinuousTypeBubble(fire, logic->CurPostHash(), 0, ColorType::Null,
                                       GamePlayVFXType::GamePlayVFX_Remove_Null);
    // The flames are sent shortly after the hit and burn their targets 1.5 s after it, so 0.9 s
    // catches them on their way.
    app.RunFor(0.9);
    EXPECT_TRUE(Shot("blue_fire_flames.png"));
    ASSERT_TRUE(WaitForInput());
    GameUIManager* ui = GameUIManager::Instance();
    ASSERT_NE(ui, nullptr);
    ui->AddBubbles(3, "test", nullptr, true);
    app.RunFor(0.9);
    EXPECT_TRUE(Shot("ad_chest.png"));
    ASSERT_TRUE(WaitForInput());
}

// Level 7 brings the laser in: its button slides up into the bar beside the bomb's.
TEST_F(BoosterScreenshot, TheIntroducedButtonSlidesIn) {
    PlayerDataManager::Instance()->SetBoosterCount(PropType::Booster_Light, 3);  // owned: its glow shows
    // None owned, so this button has to stay without the glow that the bomb's button shows.
    PlayerDataManager::Instance()->SetBoosterCount(PropType::Booster_Fire, 0);
    // The counts are set before the level opens, so the buttons come up with them already in
    // place.
    Open(7);
    // The bottom bar is in by 2 s; the laser's button is then still on its way up.
    app.RunFor(2.1);
    EXPECT_TRUE(Shot("booster_intro_sliding.png"));
    ASSERT_TRUE(WaitForInput());
    // Gives the slide and the glow time to finish before the resting state is checked and
    // pictured.
    app.RunFor(1.5);
    EXPECT_TRUE(InGameBoosterButton::Find(PropType::Booster_Light)->VFXShown()) << "an owned booster shows its glow";
    EXPECT_FALSE(InGameBoosterButton::Find(PropType::Booster_Fire)->VFXShown());
    EXPECT_TRUE(Shot("booster_intro_done.png"));
}

}  // namespace
}  // namespace Pellora::test
