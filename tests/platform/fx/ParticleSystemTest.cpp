// Particle systems: emission, stopping, simulating, and when they count as alive.
#include <gtest/gtest.h>

#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/fx/ParticleSystem.h"

using namespace platform;

namespace {
constexpr double kFrame = 0.125;  // exact in binary, so frame counts are exact too

ParticleSystem* Burst(GameObject* go, int count, float lifetime) {
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main().duration = 1;
    ps->main().loop = false;
    ps->main().startLifetime = lifetime;
    ps->emission().rateOverTime = 0;
    ps->emission().bursts = {{0, count}};
    return ps;
}
}  // namespace

// A one-shot burst: alive while its particles live, then stopped, reported and removed.
TEST(ParticleSystem, OneShotBurstDiesAfterItsParticles) {
    TestApp app;
    auto* go = GameObject::Create("pop");
    ParticleSystem* ps = Burst(go, 12, 0.5f);
    ps->main().stopAction = ParticleSystemStopAction::Destroy;
    int stops = 0;
    ps->stopped().Add([&] { ++stops; });
    Ref<GameObject> alive(go);

    app.Step(kFrame);
    EXPECT_EQ(ps->particleCount(), 12);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive());
    app.RunFor(0.5, kFrame);  // particles 0.5 s old: gone; the one-second cycle has not ended
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->IsAlive());
    EXPECT_TRUE(alive);
    app.RunFor(0.375, kFrame);  // 1.0 s: the cycle is over
    EXPECT_FALSE(alive);
    EXPECT_EQ(stops, 1);
}

TEST(ParticleSystem, StopKeepsLiveParticlesUnlessCleared) {
    TestApp app;
    auto* ps = GameObject::Create("smoke")->AddComponent<ParticleSystem>();
    ps->main().startLifetime = 1;
    ps->emission().rateOverTime = 8;
    ps->main().startColor = Color(1, 0, 0, 1);
    app.RunFor(1.0, kFrame);
    EXPECT_EQ(ps->particleCount(), 7);  // rate 8/s: one per frame; the first is a second old and gone
    EXPECT_EQ(ps->particles()[0].color, Color(1, 0, 0, 1));

    int stops = 0;
    ps->stopped().Add([&] { ++stops; });
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->IsAlive());
    app.Step(kFrame);
    EXPECT_EQ(ps->particleCount(), 6);  // no new ones, old ones live out their time
    app.RunFor(1.0, kFrame);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(stops, 1);  // once the last particle died

    ps->Play();
    app.Step(kFrame);
    EXPECT_GT(ps->particleCount(), 0);
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST(ParticleSystem, SimulateFastForwardsTheFamilyAndPauses) {
    TestApp app;
    auto* root = GameObject::Create("fx");
    ParticleSystem* parent = Burst(root, 5, 2.0f);
    ParticleSystem* child = Burst(GameObject::Create("sparks", root->transform()), 3, 0.25f);
    parent->main().playOnAwake = child->main().playOnAwake = false;

    parent->Simulate(0.5f);
    EXPECT_TRUE(parent->isPaused());
    EXPECT_EQ(parent->particleCount(), 5);
    EXPECT_EQ(child->particleCount(), 0);  // its quarter-second sparks are already gone
    EXPECT_TRUE(child->IsAlive());         // but its cycle still runs
    EXPECT_NEAR(parent->particles()[0].age, 0.5f, 1e-5f);

    app.RunFor(1.0, kFrame);
    EXPECT_NEAR(parent->particles()[0].age, 0.5f, 1e-5f);  // paused: nothing moves
    parent->Play();
    app.Step(kFrame);
    EXPECT_NEAR(parent->particles()[0].age, 0.625f, 1e-5f);
}

TEST(ParticleSystem, UnscaledAndSpeedAndItsOwnRandomness) {
    float firstDraw;
    {
        TestApp app;
        firstDraw = Random::value();
    }
    TestApp app;
    auto* scaled = GameObject::Create("a")->AddComponent<ParticleSystem>();
    auto* unscaled = GameObject::Create("b")->AddComponent<ParticleSystem>();
    for (auto* ps : {scaled, unscaled}) {
        ps->main().startLifetime = MinMaxFloat(1, 3);
        ps->main().startSpeed = MinMaxFloat(1, 5);
        ps->emission().rateOverTime = 8;
    }
    unscaled->main().useUnscaledTime = true;
    unscaled->main().simulationSpeed = 2;
    Time::SetTimeScale(0);
    app.RunFor(0.5, kFrame);
    EXPECT_EQ(scaled->particleCount(), 0);
    EXPECT_EQ(unscaled->particleCount(), 8);  // 0.5 s at double speed
    EXPECT_FLOAT_EQ(Random::value(), firstDraw);  // the game's generator was not touched
}
