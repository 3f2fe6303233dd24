// The effect and debug components: particle effects removing themselves, the timed destroy, the
// debug marker and the frame-rate label.
#include <gtest/gtest.h>

#include "game/framework/AutoDestructParticleSystem.h"
#include "game/framework/DebugRes.h"
#include "game/framework/Debug_Fps.h"
#include "game/framework/destroyMe.h"
#include "PanelTestSupport.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/resources/Template.h"
#include "platform/ui/Text.h"

namespace Pellora {
namespace {

constexpr double kFrame = 1.0 / 60;

// Runs the components frame by frame in a test app; effects differ only in whether their particles
// die soon or outlast the test.
class EffectComponents : public ::testing::Test {
protected:
    // A burst of short-lived particles, or an endless stream of long-lived ones.
    platform::GameObject* MakeEffect(bool endless) {
        auto* go = platform::GameObject::Create("effect");
        auto* ps = go->AddComponent<platform::ParticleSystem>();
        // A burst emits for at most 0.2 s and its particles live 0.1 s, so it is dead after
        // roughly 0.3 s. The endless one has particles living 10 s, longer than any test here
        // runs.
        ps->main().loop = endless;
        ps->main().duration = 0.2f;
        ps->main().startLifetime = endless ? 10.0f : 0.1f;
        ps->Play();
        return go;
    }
    // Frames until `pred` holds, at most `limit` seconds; the time it took.
    double TimeUntil(const std::function<bool()>& pred, double limit) {
        double t = 0;
        // The predicate runs once before each frame, so it may also do work per frame, such as
        // moving the object. On a timeout the result is at least the limit, which callers use to
        // tell failure.
        while (!pred() && t < limit) {
            app.Step(kFrame);
            t += kFrame;
        }
        return t;
    }
    platform::TestApp app;
};

TEST_F(EffectComponents, MovingEffectGoesAtTheFirstCheckAfterItsParticlesDied) {
    platform::GameObject* go = MakeEffect(false);
    auto* auto_ = go->AddComponent<AutoDestructParticleSystem>();
    // With this flag an effect that stands still is removed too, so the test has to keep moving it
    // to see the removal caused by dead particles.
    auto_->KillWhenNotMove = true;
    platform::Ref<platform::GameObject> ref(go);
    auto* ps = go->GetComponent<platform::ParticleSystem>();
    double died = TimeUntil([&] {
        go->transform()->SetPosition(go->transform()->position() + platform::Vector3(0.1f, 0, 0));
        return !ps->IsAlive(true);
    }, 3);
    ASSERT_LT(died, 3);
    double gone = TimeUntil([&] {
        // The object may vanish during any step, so it is only moved while the Ref still holds.
        if (ref) go->transform()->SetPosition(go->transform()->position() + platform::Vector3(0.1f, 0, 0));
        return !ref;
    }, 1);
    // The component looks at intervals, so removal may lag the last particle by one interval; two
    // frames are added for the rounding to whole frames.
    EXPECT_LE(gone, AutoDestructParticleSystem::CheckInterval + 2 * kFrame);
}

TEST_F(EffectComponents, StillEffectGoesAfterTwoChecksEvenWithLivingParticles) {
    platform::GameObject* go = MakeEffect(true);
    // The particles would live for 10 s, so being gone after 0.13 s can only come from not moving.
    go->AddComponent<AutoDestructParticleSystem>()->KillWhenNotMove = true;
    platform::Ref<platform::GameObject> ref(go);
    app.RunFor(0.08, kFrame);
    EXPECT_TRUE(ref);
    app.RunFor(0.05, kFrame);
    EXPECT_FALSE(ref);
}

TEST_F(EffectComponents, OnlyDeactivateKeepsTheObjectAndStartsOverWhenEnabledAgain) {
    platform::GameObject* go = MakeEffect(false);
    go->AddComponent<AutoDestructParticleSystem>()->OnlyDeactivate = true;
    app.RunFor(1.0, kFrame);
    ASSERT_TRUE(platform::Ref<platform::GameObject>(go));
    EXPECT_FALSE(go->activeSelf());
    go->SetActive(true);
    // Starts a new burst along with the object, so the checks find living particles at 0.1 s. The
    // second deactivation shows that checking resumed after the object was enabled again.
    go->GetComponent<platform::ParticleSystem>()->Play();
    app.RunFor(0.1, kFrame);
    EXPECT_TRUE(go->activeSelf()) << "particles alive again";
    app.RunFor(1.0, kFrame);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(EffectComponents, DestroyMeAfterItsTimer) {
    struct Case {
        float timer;
        double aliveAt, goneAt;
    };
    // A timer of 0 must remove the object within a single frame; the negative aliveAt marks that
    // there is no moment to check it alive. The other case brackets 0.5 s between 0.45 and 0.55.
    for (auto c : {Case{0, -1, kFrame}, Case{0.5f, 0.45, 0.55}}) {
        SCOPED_TRACE(c.timer);
        auto* go = platform::GameObject::Create("temp");
        go->AddComponent<destroyMe>()->deathtimer = c.timer;
        platform::Ref<platform::GameObject> ref(go);
        if (c.aliveAt > 0) {
            app.RunFor(c.aliveAt, kFrame);
            EXPECT_TRUE(ref);
            app.RunFor(c.goneAt - c.aliveAt, kFrame);
        } else {
            app.Step(kFrame);
        }
        EXPECT_FALSE(ref);
    }
}

TEST_F(EffectComponents, DebugDotIsACopyOfTheMarkerAtThePosition) {
    EXPECT_EQ(DebugRes::ShowDebugDot({1, 2, 0}), nullptr) << "no marker set";
    EXPECT_TRUE(app.log().Contains("no marker"));
    // The marker is turned by 30 degrees on purpose: the dot must come out at rotation 0, which
    // shows that the placement replaces the template's rotation.
    DebugRes::Instance()->DebugCircle = platform::Template::Parse(R"({"name": "dot", "rotation": 30})", "test");
    platform::GameObject* dot = DebugRes::ShowDebugDot({1, 2, 0});
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->name, "dot");
    EXPECT_EQ(dot->transform()->position(), platform::Vector3(1, 2, 0));
    EXPECT_FLOAT_EQ(dot->transform()->rotation(), 0);
}

// Real time moves only with the frames, so a sampled second holds an exact frame count.
class SteppedRealtimeApp : public platform::TestApp {
protected:
    double RealtimeNow() const override { return base_ + elapsed_; }
    // The clock advances before the frame's own code runs, so components see the time of the
    // current frame.
    void BeforeFrame(double dt) override {
        TestApp::BeforeFrame(dt);
        elapsed_ += dt;
    }

private:
    // The qualified call reads the real clock once and bypasses the override above, which would
    // use this member before it has a value.
    double base_ = App::RealtimeNow();
    double elapsed_ = 0;
};

TEST(DebugFps, ShowsZeroForTheFirstSecondThenTheFramesOfTheLastSecond) {
    SteppedRealtimeApp app;
    test::MakeUiScene();
    auto* fps = platform::GameObject::Create("fps")->AddComponent<Debug_Fps>();
    // At 0.9 s no full second has been sampled, so the rate is still 0. The 0.3 s below carry it
    // past the one-second mark.
    app.RunFor(0.9, kFrame);
    EXPECT_EQ(fps->ShownRate(), 0);
    ASSERT_NE(fps->Label(), nullptr);
    EXPECT_EQ(fps->Label()->text(), "Fps:0");
    app.RunFor(0.3, kFrame);
    // A frame more or less can fall into the sample at its edges, hence 60 to 62.
    EXPECT_NEAR(fps->ShownRate(), 61, 1) << "about a second of frames at 60 a second";
    EXPECT_EQ(fps->Label()->text(), fps->LabelText());
    platform::Color c = fps->Label()->color();
    // The tint multiplies per channel: yellow (1, 1, 0) times red (1, 0, 0) leaves (1, 0, 0).
    EXPECT_EQ(c, platform::Color(1, 0, 0, 1)) << "yellow text under a red tint";
}

}  // namespace
}  // namespace Pellora
