// Particles under a UIParticle draw on their screen canvas; without it they do not show there.
#include <gtest/gtest.h>

#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/PixelBuffer.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiParticle.h"

using namespace platform;

namespace {

// Bright pixels in a square of the picture around its centre.
int BrightAroundCentre(const PixelBuffer& px) {
    // Red alone is enough to find white particles on a black background. The square is 120 by 120
    // pixels and the loops do not clamp it, so the picture must be at least that large each way.
    int n = 0;
    for (int y = px.height / 2 - 60; y < px.height / 2 + 60; ++y)
        for (int x = px.width / 2 - 60; x < px.width / 2 + 60; ++x)
            if (px.At(x, y).r > 150) ++n;
    return n;
}

TEST(UiParticles, AreDrawnOnTheirCanvasOnlyThroughAUIParticle) {
    TestApp app;
    GameObject::Create("Main Camera")->AddComponent<Camera>()->SetBackgroundColor(Color::black());
    auto* canvas = GameObject::Create("UICanvas")->AddComponent<Canvas>();
    GameObject* host = GameObject::Create("UIParticle", canvas->transform());
    host->AddComponent<RectTransform>()->SetSizeDelta({200, 200});
    GameObject* sparks = GameObject::Create("sparks", host->transform());
    sparks->AddComponent<RectTransform>();
    auto* ps = sparks->AddComponent<ParticleSystem>();
    // Five seconds outlast the half second run below, so no particle expires before the captures.
    // At 40 a second about 20 are born, well over the 5 required.
    ps->main().startLifetime = 5;
    ps->main().startSpeed = 10;
    ps->main().startSize = 30;
    ps->main().startColor = Color::white();
    ps->emission().rateOverTime = 40;
    ps->shape().shape = ParticleSystemShape::Circle;
    ps->shape().radius = 30;
    ps->Play();
    app.RunFor(0.5);
    // Without live particles the zero count before the component is added would prove nothing.
    ASSERT_GT(ps->particleCount(), 5);

    auto& render = app.System<RenderSystem>();
    PixelBuffer before, after;
    ASSERT_TRUE(render.Capture(before));
    EXPECT_EQ(BrightAroundCentre(before), 0) << "a screen canvas shows no bare particle system";
    // The app is not stepped between the two captures, so the added component is the only change
    // that can explain the bright pixels.
    host->AddComponent<UiParticle>();
    ASSERT_TRUE(render.Capture(after));
    EXPECT_GT(BrightAroundCentre(after), 200);
}

// An effect authored in world units and scaled up on the canvas draws its particles' pictures at
// the size they reach on screen: a disc keeps its round edge, its corners stay empty.
TEST(UiParticles, AScaledEffectDrawsItsPicturesAtTheirScreenSize) {
    TestApp app;
    GameObject::Create("Main Camera")->AddComponent<Camera>()->SetBackgroundColor(Color::black());
    auto* canvas = GameObject::Create("UICanvas")->AddComponent<Canvas>();
    GameObject* host = GameObject::Create("UIParticle", canvas->transform());
    host->AddComponent<RectTransform>()->SetSizeDelta({1, 1});
    host->transform()->SetLocalScale({270, 270, 270});
    host->AddComponent<UiParticle>();
    GameObject* disc = GameObject::Create("disc", host->transform());
    disc->AddComponent<RectTransform>();
    auto* ps = disc->AddComponent<ParticleSystem>();
    ps->main().startLifetime = 5;
    // No speed and a point shape keep the particle at the centre, where the pixels are sampled.
    ps->main().startSpeed = 0;
    ps->main().startSize = 0.6f;
    ps->main().startColor = Color::white();
    // With no steady emission, the single Emit below gives exactly one disc, and no overlapping
    // picture can fill its corners.
    ps->emission().rateOverTime = 0;
    ps->shape().shape = ParticleSystemShape::Point;
    ps->renderer().sprite = "UI/circle";
    ps->Play();
    ps->Emit(1);
    app.Step(1.0 / 60);

    PixelBuffer px;
    ASSERT_TRUE(app.System<RenderSystem>().Capture(px));
    // The 0.6 size times the host's 270 scale is 162 canvas units; the canvas factor turns that
    // into pixels.
    const float side = 0.6f * 270 * canvas->scaleFactor();  // pixels across
    ASSERT_GT(side, 40);
    // At 0.45 of the side on both axes, a sample lies inside the picture's square but outside its
    // disc. For a side of 100 the offset is 45, about 64 from the centre, against a radius of 50.
    const int cx = px.width / 2, cy = px.height / 2, corner = static_cast<int>(side * 0.45f);
    EXPECT_GT(px.At(cx, cy).r, 200) << "the disc is drawn";
    for (int sx : {-1, 1})
        for (int sy : {-1, 1}) EXPECT_LT(px.At(cx + sx * corner, cy + sy * corner).r, 60) << "outside the disc";
}

}  // namespace
