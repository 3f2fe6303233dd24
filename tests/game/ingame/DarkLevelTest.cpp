// Dark and black levels on the real level screen: the scene's light and the launcher's take the
// level's light type, the field is drawn dark away from the lights, and a win fades them.
#include <gtest/gtest.h>

#include "LevelSceneFixture.h"
#include "platform/fx/Light2D.h"
#include "platform/render/PixelBuffer.h"
#include "platform/render/RenderSystem.h"

namespace Pellora::test {
namespace {

class DarkLevel : public LevelScene {
protected:
    // The picture's brightness (0..255, the mean of r, g, b) at a world point.
    int Brightness(const platform::PixelBuffer& px, platform::Vector3 world) {
        platform::Vector3 s = platform::Camera::main()->WorldToScreenPoint(world);
        platform::Color32 c = px.At(static_cast<int>(s.x), px.height - 1 - static_cast<int>(s.y));
        return (c.r + c.g + c.b) / 3;
    }
    // The mean brightness at the bubbles in the upper part of the screen (below the HUD), where
    // no light reaches on a dark level.
    int FieldBrightness(const platform::PixelBuffer& px) {
        int sum = 0, n = 0;
        for (const auto& row : screen->Level()->Rows)
            for (const auto& b : row) {
                if (!b) continue;
                const platform::Vector3 at = b->transform()->position();
                const float y = platform::Camera::main()->WorldToScreenPoint(at).y;
                if (y < 0.58f * px.height || y > 0.88f * px.height) continue;  // above the start banner
                sum += Brightness(px, at);
                ++n;
            }
        EXPECT_GT(n, 0) << "no bubble in the upper field";
        return n ? sum / n : 0;
    }
};

TEST_F(DarkLevel, TheLightsFollowTheLevelsLightType) {
    struct Case {
        int level;
        bool dark;
        float main;
        bool launcherOn;
    };
    // 95 is the first dark level, 96 the first black one.
    for (const Case& c : {Case{5, false, 1, false}, Case{95, true, 0.015f, true}, Case{96, true, 0, true}}) {
        SCOPED_TRACE(c.level);
        Open(c.level);
        ASSERT_TRUE(WaitForInput());
        ASSERT_TRUE(logic->mainLight2d && logic->launcherLight2d);
        EXPECT_EQ(logic->IsDark, c.dark);
        EXPECT_TRUE(logic->mainLight2d->enabled());
        EXPECT_FLOAT_EQ(logic->mainLight2d->intensity, c.main);
        EXPECT_EQ(logic->launcherLight2d->enabled(), c.launcherOn);
        if (c.launcherOn) EXPECT_FLOAT_EQ(logic->launcherLight2d->intensity, 1);
    }
}

TEST_F(DarkLevel, TheFieldIsDarkAwayFromTheLightsAndLitAtTheLauncher) {
    const std::filesystem::path dir = LevelShotDir();
    auto& render = app.System<platform::RenderSystem>();
    platform::PixelBuffer lit, dark;
    Open(5);
    ASSERT_TRUE(WaitForInput());
    ASSERT_TRUE(render.Capture(lit));
    const int litField = FieldBrightness(lit);
    Open(95);
    ASSERT_TRUE(WaitForInput());
    ASSERT_TRUE(render.Capture(dark));
    EXPECT_TRUE(render.Screenshot((dir / "dark_95.png").string()));
    // The bubbles of the upper field, far from the launcher's light; and the launcher itself.
    EXPECT_LT(FieldBrightness(dark), litField / 4 + 4);
    const platform::Vector3 launcher = logic->launcherLight2d->transform()->position();
    EXPECT_GT(Brightness(dark, launcher), 40);
    Open(96);
    ASSERT_TRUE(WaitForInput());
    EXPECT_TRUE(render.Screenshot((dir / "black_96.png").string()));
}

TEST_F(DarkLevel, AWinFadesTheFieldToADimGlowAndTheLauncherLightOut) {
    Open(95);
    ASSERT_TRUE(WaitForInput());
    logic->EndGameShow();
    app.RunFor(0.5);
    EXPECT_GT(logic->mainLight2d->intensity, 0.1f);
    EXPECT_LT(logic->mainLight2d->intensity, 0.45f);
    app.RunFor(0.6);
    EXPECT_NEAR(logic->mainLight2d->intensity, 0.5f, 1e-4f);
    EXPECT_NEAR(logic->launcherLight2d->intensity, 0, 1e-4f);
}

}  // namespace
}  // namespace Pellora::test
