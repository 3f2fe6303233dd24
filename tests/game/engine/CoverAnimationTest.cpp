// How the covers move: dragonflies holding a bubble and setting it down, bees winking and
// flying with a swerve, sparks weaving to their target and bursting, snowflakes spinning to
// theirs. Time runs in fixed frames; randomness comes from the scene's seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "EngineScene.h"
#include "game/base/ObjectPool.h"
#include "game/board/CoverAnimals.h"
#include "game/board/CoverCountdown.h"
#include "game/board/Cover_RopeJoint.h"
#include "game/board/FxPool.h"
#include "game/board/LevelUtils.h"
#include "platform/core/Transform.h"
#include "platform/fx/Animator.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Text.h"

namespace Pellora::test {
namespace {

bool InState(const CoverAnimal* a, const char* state) {
    return a && a->animator && a->animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

template <class T>
T* CoverOn(Bubble* b) {
    return b && b->cover ? b->cover->gameObject()->GetComponentInChildren<T>() : nullptr;
}

// A caught bubble drops under its dragonfly and bobs there; set down again it lands exactly on
// its cell and the dragonfly settles back to idle.
TEST(CoverAnimation, DragonflyHoldsAndSetsDown) {
    platform::TestApp app;
    EngineScene scene;
    scene.Build({"r y b r", "y b r@Cover_Dragonfly y"});
    Bubble* held = scene.At(1, 2);
    CoverDragonfly* fly = CoverDragonfly::Of(held);
    ASSERT_NE(fly, nullptr);
    app.Step(1.0 / 60);
    EXPECT_TRUE(InState(fly, "Idle"));
    EXPECT_TRUE(fly->IsInvoking("Winkle"));

    const float startY = held->transform()->position().y;
    scene.logic->RemoveBubbleFromGrid(held, false);
    ASSERT_EQ(scene.logic->FlightDragonfly.size(), 1u);
    EXPECT_FALSE(fly->IsInvoking("Winkle"));
    ASSERT_NE(held->circleCollider, nullptr);
    EXPECT_FALSE(held->circleCollider->enabled());
    app.Step(1.0 / 60);
    EXPECT_TRUE(InState(fly, "Begin"));

    app.RunFor(0.36);
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 90; ++i) {
        app.Step(1.0 / 60);
        low = std::min(low, held->transform()->position().y);
        high = std::max(high, held->transform()->position().y);
    }
    EXPECT_GE(startY - low, 0.7f - 1e-3f);
    EXPECT_LE(startY - low, 0.9f + 1e-3f);
    EXPECT_GT(high - low, 0.15f);  // it bobs
    EXPECT_LE(high - low, 0.3f + 1e-3f);

    scene.logic->top = 0;
    scene.logic->bottom = 1;
    const EmptyTileInfo cell{1, 2, scene.board.positions[1][2]};
    LevelUtils::curLandOutEdges = {cell};
    const float t = scene.logic->ResolveCover_Dragonfly(0.2f);
    app.Step(1.0 / 60);
    EXPECT_TRUE(InState(fly, "Fly"));
    app.RunFor(t + 0.05);
    EXPECT_EQ(scene.At(1, 2), held);
    EXPECT_NEAR(held->transform()->position().x, cell.Position.x, 1e-4f);
    EXPECT_NEAR(held->transform()->position().y, cell.Position.y, 1e-4f);
    EXPECT_TRUE(held->circleCollider->enabled());
    app.RunFor(1);
    EXPECT_TRUE(InState(fly, "Idle"));
    // No bob is left running on the landed bubble.
    const platform::Vector3 rest = held->transform()->position();
    app.RunFor(1);
    EXPECT_NEAR(held->transform()->position().y, rest.y, 1e-4f);
}

// A bee winks on its timer; in flight it has none, its body swerves to one side of the line,
// and on arrival it flaps and winks again.
TEST(CoverAnimation, BeeFliesWithASwerve) {
    platform::TestApp app;
    EngineScene scene;
    scene.Build({"r@Cover_Bee y b r", "y b r y"});
    Bubble* start = scene.At(0, 0);
    start->Life = 1;
    auto* bee = CoverOn<Cover_Bee>(start);
    ASSERT_NE(bee, nullptr);
    ASSERT_GT(bee->transform()->childCount(), 0);
    platform::Transform* body = bee->transform()->GetChild(0);
    const platform::Vector3 rest = body->localPosition();
    app.Step(1.0 / 60);
    EXPECT_TRUE(bee->IsInvoking("Winkle"));

    const platform::Vector3 from = bee->transform()->position();
    scene.logic->top = 0;
    scene.logic->bottom = 1;
    scene.logic->MoveAnimals(CoverType::Cover_Bee);
    ASSERT_NE(bee->transform()->parent(), start->cover);
    EXPECT_FALSE(bee->IsInvoking("Winkle"));
    app.Step(1.0 / 60);
    EXPECT_TRUE(InState(bee, "Fly"));
    // The swerve: the body leaves the straight line by the offset (0.5 to 0.75) at its widest.
    const platform::Vector3 to = bee->transform()->parent()->position();
    platform::Vector3 line = from - to;
    const float len = std::hypot(line.x, line.y);
    ASSERT_GT(len, 0.1f);
    const platform::Vector3 normal{-line.y / len, line.x / len, 0};
    float widest = 0;
    for (int i = 0; i < 50; ++i) {
        app.Step(1.0 / 60);
        platform::Vector3 off = body->localPosition() - rest;
        widest = std::max(widest, std::fabs(off.x * normal.x + off.y * normal.y));
    }
    EXPECT_GE(widest, 0.45f);
    EXPECT_LE(widest, 0.76f);
    app.RunFor(0.5);
    EXPECT_NEAR(body->localPosition().x, rest.x, 1e-3f);
    EXPECT_NEAR(body->localPosition().y, rest.y, 1e-3f);
    EXPECT_TRUE(bee->IsInvoking("Winkle"));
}

// The wiggle takes two half waves for every flight a spark can make, more only for long ones,
// and is nil at both ends of the flight.
TEST(CoverAnimation, SparkWiggle) {
    struct Case {
        float duration;
        int halfWaves;
    };
    for (Case c : {Case{0.2f, 2}, Case{0.9f, 2}, Case{1.1f, 3}, Case{1.5f, 4}, Case{2.0f, 5}, Case{4.0f, 5}})
        EXPECT_EQ(GameLogic::SparkHalfWaves(c.duration), c.halfWaves) << c.duration;
    const platform::Vector3 side{0, 1, 0};
    EXPECT_NEAR(GameLogic::SparkWiggle(side, 0.5f, 2, 0, 0.8f).y, 0, 1e-5f);
    EXPECT_NEAR(GameLogic::SparkWiggle(side, 0.5f, 2, 0.2f, 0.8f).y, 0.5f, 1e-5f);
    EXPECT_NEAR(GameLogic::SparkWiggle(side, 0.5f, 2, 0.8f, 0.8f).y, 0, 1e-5f);
    EXPECT_NEAR(GameLogic::SparkWiggle(side, 0.5f, 2, 5, 0.8f).y, 0, 1e-5f);  // past the end: on the line
}

// A released spark flies to a colour group weaving off its straight path, pops the group on
// arrival, then swells, bursts and goes back to its pool.
TEST(CoverAnimation, SparkWeavesPopsAndBursts) {
    platform::TestApp app;
    EngineScene scene;
    scene.Build({"r r y b", "y b b y", "b y r r"});
    scene.logic->top = 0;
    scene.logic->bottom = 2;
    scene.logic->ReleaseSpark(2, scene.At(2, 3)->transform()->position() + platform::Vector3{0, -2, 0}, 0);
    ASSERT_EQ(scene.logic->releasedSparkCovers.size(), 1u);
    platform::GameObject* spark = scene.logic->releasedSparkCovers[0].get();
    ASSERT_GT(spark->transform()->childCount(), 0);
    platform::Transform* body = spark->transform()->GetChild(0);
    scene.logic->ResolveCover_Spark(0, 0);
    app.RunFor(0.12);  // launched
    float widest = 0;
    bool popped = false;
    for (int i = 0; i < 80 && !popped; ++i) {
        app.Step(1.0 / 60);
        widest = std::max(widest, body->localPosition().magnitude());
        popped = !scene.logic->sparkTargetBubbles.empty() && !scene.logic->sparkTargetBubbles[0]->IsAlive();
    }
    EXPECT_GT(widest, 0.1f);
    ASSERT_FALSE(scene.logic->sparkTargetBubbles.empty());
    for (auto& b : scene.logic->sparkTargetBubbles) EXPECT_TRUE(!b || b->IsBeingDestroyed || !b->IsAlive());
    EXPECT_NEAR(body->localPosition().magnitude(), 0, 1e-4f);
    ObjectPool* burst = scene.logic->FxPool()->GetGamePlayVFXParticlePool(GamePlayVFXType::GamePlayVFX_SparkVFX);
    ASSERT_NE(burst, nullptr);
    app.RunFor(0.2);
    EXPECT_FALSE(spark->activeSelf());
}

// A snowflake spins and swings out on its way, gives its target a small snow, and goes back to
// its pool after fading; with nothing to take it, it goes back at once and adds no time.
TEST(CoverAnimation, SnowflakeSpinsToItsTarget) {
    platform::TestApp app;
    EngineScene scene;
    scene.Build({"r y b r", "y b r y", "b y r@Cover_BigSnow b"});
    scene.logic->top = 0;
    scene.logic->bottom = 2;
    Bubble* source = scene.At(2, 2);
    ObjectPool* pool = scene.logic->FxPool()->GetCoverParticlePool(CoverType::Cover_LitSnow);
    ASSERT_NE(pool, nullptr);
    platform::GameObject* flake = pool->GetObject(1);
    ASSERT_GT(flake->transform()->childCount(), 0);
    float t = scene.logic->FlySnowflake(source, source->transform()->position(), flake);
    ASSERT_GT(t, 0.6f);
    app.RunFor(0.3);
    EXPECT_GT(std::fabs(flake->transform()->GetChild(0)->localPosition().x), 0.5f);
    EXPECT_GT(std::fabs(flake->transform()->localEulerAngles().z), 1.0f);
    app.RunFor(t);
    int snowed = 0;
    for (auto& row : scene.grid->Rows)
        for (auto& cell : row)
            if (Bubble* b = cell.get(); b && b->HasCover(CoverType::Cover_LitSnow)) ++snowed;
    EXPECT_EQ(snowed, 1);
    EXPECT_TRUE(flake->activeSelf());
    app.RunFor(1.6);
    EXPECT_FALSE(flake->activeSelf());

    scene.logic->GameStarted = false;
    platform::GameObject* spare = pool->GetObject(1);
    EXPECT_EQ(scene.logic->FlySnowflake(source, source->transform()->position(), spare), 0);
    EXPECT_FALSE(spare->activeSelf());
}

// A rope's joint stays where it was tied while its bubble drops away: it stretches, then tears.
TEST(CoverAnimation, RopeStretchesAndTearsAsItsBubbleDrops) {
    platform::TestApp app;
    EngineScene scene;
    scene.Build({"r y b r", "y b r@Cover_Rope y"});
    Bubble* tied = scene.At(1, 2);
    auto* joint = CoverOn<Cover_RopeJoint>(tied);
    ASSERT_NE(joint, nullptr);
    ASSERT_TRUE(joint->ConnectPoint);
    ASSERT_NE(joint->SR, nullptr);
    app.RunFor(0.15);
    ASSERT_TRUE(joint->following);
    const platform::Vector3 anchor = joint->transform()->position();
    const float tile = scene.board.tileHeight;
    tied->transform()->SetPosition(tied->transform()->position() - platform::Vector3{0, 0.3f * tile, 0});
    app.Step(1.0 / 60);
    EXPECT_TRUE(joint->following);
    EXPECT_GT(joint->transform()->localScale().y, 1.1f);
    EXPECT_NEAR(joint->transform()->position().y, anchor.y, 1e-4f);
    EXPECT_GT(joint->SR->color().a, 0.5f);
    tied->transform()->SetPosition(tied->transform()->position() - platform::Vector3{0, tile, 0});
    app.Step(1.0 / 60);
    EXPECT_FALSE(joint->following);
    EXPECT_EQ(joint->SR->color().a, 0);
}

// A countdown cover shows its start and loses one each turn down to 0; a broken negative start
// shows 0. The later end-of-turn pass runs the count.
TEST(CoverAnimation, CountdownCountsTurns) {
    platform::TestApp app;
    EngineScene scene;
    scene.Build({"r@Cover_CountDown%3 y b", "y b r@Cover_CountDown%-2 y"});
    auto* clock = CoverOn<CoverCountdown>(scene.At(0, 0));
    ASSERT_NE(clock, nullptr);
    ASSERT_NE(clock->Text, nullptr);
    EXPECT_EQ(clock->Text->text(), "3");
    auto* broken = CoverOn<CoverCountdown>(scene.At(1, 2));
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->Count, 0);
    EXPECT_EQ(broken->Text->text(), "0");
    scene.logic->Resolve_Over();
    EXPECT_EQ(clock->Count, 2);
    for (const char* shown : {"1", "0", "0"}) {
        scene.logic->ResolveCover_CountDown();
        EXPECT_EQ(clock->Text->text(), shown);
    }
    EXPECT_EQ(broken->Count, 0);
    app.RunFor(1);
}

// A board with the animals, a spark and a snowflake caught in mid-flight (the picture is looked
// at; it goes to $PELLORA_BOARD_SHOT_DIR, else "board-shots").
TEST(CoverAnimation, MidFlightScreenshot) {
    const std::filesystem::path dir = Testing::BoardShotDir();
    platform::TestApp::Settings settings;
    settings.width = 540;
    settings.height = 960;
    platform::TestApp app(settings);
    EngineScene scene;
    scene.Build({"r y b r y b r y b r y", "y b@Cover_Bee r y b@Cover_Moth r y b r@Cover_Dragonfly y",
                 "b r y b r y b r@Cover_Rope y b r", "r y@Cover_BigSnow b r y b@Cover_CountDown%7 y b r y"});
    scene.board.FrameOpeningBoard(540, 960);
    scene.logic->top = 0;
    scene.logic->bottom = 3;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 11; ++c)
            if (Bubble* b = scene.At(r, c)) b->Life = 1;
    app.Step(1.0 / 60);
    scene.logic->RemoveBubbleFromGrid(scene.At(1, 8), false);
    scene.logic->MoveAnimals(CoverType::Cover_Bee);
    scene.logic->MoveAnimals(CoverType::Cover_Moth);
    scene.logic->ReleaseSpark(3, scene.At(3, 9)->transform()->position(), 0);
    app.RunFor(0.2);  // the spark has grown to its size
    scene.logic->ResolveCover_Spark(0, 0);
    Bubble* snow = scene.At(3, 1);
    ObjectPool* pool = scene.logic->FxPool()->GetCoverParticlePool(CoverType::Cover_LitSnow);
    ASSERT_NE(pool, nullptr);
    platform::GameObject* flake = pool->GetObject(1);
    flake->transform()->SetPosition(snow->transform()->position());
    scene.logic->FlySnowflake(snow, snow->transform()->position(), flake);
    app.RunFor(0.3);
    EXPECT_TRUE(app.System<platform::RenderSystem>().Screenshot((dir / "covers_in_flight.png").string()));
}

}  // namespace
}  // namespace Pellora::test
