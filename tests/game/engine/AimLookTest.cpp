// How the aim looks: a board with the launcher, aiming off a side wall, drawn headless. The PNG
// goes to $PELLORA_AIM_SHOT_DIR, else "aim-shots" in the working directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "AimScene.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

using namespace Pellora;
using namespace Pellora::Testing;

TEST(AimLook, DotsBounceOffTheWall) {
    const char* dirEnv = std::getenv("PELLORA_AIM_SHOT_DIR");
    std::filesystem::path dir = dirEnv ? dirEnv : "aim-shots";
    std::filesystem::create_directories(dir);
    AimScene scene;
    scene.Build("8");
    scene.shooter->UpdateDotsColor(platform::Color(1, 0.2f, 0.2f, 1));
    scene.Aim(32);
    for (int i = 0; i < 30; ++i) scene.app.Step(1.0 / 60);
    const ShooterData& d = scene.shooter->GetShooterData();
    ASSERT_GE(d.PathPoint.size(), 3u);  // at least one bounce
    // Dots are drawn where they were placed: the one nearest the bounce is inside the screen.
    platform::Vector3 bounce = d.PathPoint[1];
    platform::Vector3 s = scene.camera->WorldToScreenPoint(bounce);
    EXPECT_GE(s.x, -2);
    EXPECT_LE(s.x, AimScene::Width + 2);
    EXPECT_TRUE(scene.app.System<platform::RenderSystem>().Screenshot((dir / "aim_bounce.png").string()));
}
