// The shots' trails as a player sees them: a flying shot drags a soft glow (a feathered ribbon
// tinted by its colour, not a bare line), and the win celebration's leftover shots shed
// sparkles. Frames are kept as PNGs in $PELLORA_LEVEL_SHOT_DIR (else "level-shots").
#include <gtest/gtest.h>

#include "LevelSceneFixture.h"
#include "game/engine/PlayerBubbles.h"
#include "game/engine/Shooter.h"
#include "game/ingame/StartEndTipPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/TrailRenderer.h"

namespace Pellora::test {
namespace {

class ShotTrailLook : public LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        Open(5);
        ASSERT_TRUE(WaitForInput());
        launcher = dynamic_cast<PlayerBubbles*>(logic->PlayerBubbles());
        ASSERT_NE(launcher, nullptr);
    }
    void Shot(const std::string& name) {
        EXPECT_TRUE(app.System<platform::RenderSystem>().Screenshot((LevelShotDir() / name).string()));
    }
    PlayerBubbles* launcher = nullptr;
};

TEST_F(ShotTrailLook, AFlyingShotDragsATintedGlow) {
    Shooter* shooter = launcher->Shooter.get();
    ASSERT_TRUE(shooter);
    // The level's start tip closed and the first bubble handed over.
    ASSERT_TRUE(app.RunUntil([&] {
        return !StartEndTipPanel::Instance() && shooter->GetInputEnabled() && launcher->CurrentBubble() &&
               launcher->CanSwapBubbles() && !launcher->IsBusy();
    }, 5, Frame));
    for (int i = 0; i < 3; ++i) shooter->TraceAimPath(platform::Vector2{0.35f, 1}.normalized(), true);
    ShooterData data = shooter->GetShooterData();
    launcher->ShootBubble(data);
    app.RunFor(0.12, Frame);
    platform::TrailRenderer* ribbon = nullptr;
    for (platform::TrailRenderer* t : platform::FindObjectsOfType<platform::TrailRenderer>())
        if (t->gameObject()->name.rfind("Trail_LineVFX", 0) == 0 && t->positionCount() > 1) ribbon = t;
    ASSERT_TRUE(ribbon) << "the shot drags its trail";
    EXPECT_TRUE(ribbon->texture) << "a feathered glow, not a bare line";
    EXPECT_GT(ribbon->startWidth, 0.3f);
    EXPECT_LT(ribbon->startColor.a, 1.0f);
    Shot("shot_trail.png");
    ASSERT_TRUE(WaitForInput());
}

TEST_F(ShotTrailLook, LeftoverShotsOfTheWinSparkle) {
    launcher->NumBubblesLeft = 12;
    launcher->PlayEndOfGameSequence(false);
    int sparkles = 0;
    for (int frame = 0; frame < 60; ++frame) {
        app.Step(Frame);
        int now = 0;
        for (platform::ParticleSystem* p : platform::FindObjectsOfType<platform::ParticleSystem>())
            if (p->gameObject()->name == "sparkles") now += p->particleCount();
        sparkles = std::max(sparkles, now);
        if (frame == 30) Shot("win_leftover_shots.png");
    }
    EXPECT_GT(sparkles, 5) << "the leftover shots shed sparkles";
}

}  // namespace
}  // namespace Pellora::test
