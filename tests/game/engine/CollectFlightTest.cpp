// Coins, map pieces and crystals flying from the board to the HUD: counted only when they arrive,
// the turn held for coins and map pieces until they have, the arcs, and the flight objects
// going back to their pools.
#include <gtest/gtest.h>

#include <algorithm>

#include "EngineScene.h"
#include "RecordingHud.h"
#include "game/base/ObjectPool.h"
#include "game/board/FxPool.h"
#include "game/data/PlayerDataManager.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"

namespace Pellora::test {
namespace {

// The engine with a stand-in HUD that records the pickups reaching it.
struct CollectEngine {
    platform::TestApp app;
    EngineScene scene;
    platform::GameObject* bag = platform::GameObject::Create("bag");
    platform::GameObject* goal = platform::GameObject::Create("goal");
    RecordingHud hud;

    CollectEngine() {
        scene.Build({"r y b", "y b r y"});
        hud.bag = bag->transform();
        hud.goal = goal->transform();
    }

    ObjectPool* Pool(int pieceType) const {
        FxPool* fx = scene.logic->FxPool();
        return pieceType == 1 ? fx->GetGamePlayVFXParticlePool(GamePlayVFXType::GamePlayVFX_CollectionMapPiece)
                              : fx->GetBlockerBubbleParticlePool(BlockerType::Blocker_Coin);
    }
    // The active flight object of a pool (it stays under the pool without a HUD node).
    platform::GameObject* Flying(ObjectPool* pool) const {
        platform::Transform* t = pool->transform();
        for (int i = 0; i < t->childCount(); ++i)
            if (t->GetChild(i)->gameObject()->activeSelf()) return t->GetChild(i)->gameObject();
        return nullptr;
    }
};

// A coin or map piece is counted when it reaches the bag, with the sound on or off, and the
// turn's clock runs until just after that; then the object goes back to its pool.
TEST(CollectFlight, CoinsAndMapPiecesCountOnArrivalAndHoldTheTurn) {
    struct Case {
        int pieceType;
        bool sound;
    };
    for (Case c : {Case{0, true}, Case{0, false}, Case{1, true}, Case{1, false}}) {
        SCOPED_TRACE(c.pieceType * 10 + c.sound);
        CollectEngine g;
        PlayerDataManager::Instance()->SetIsSound(c.sound);
        g.scene.logic->ShowCollectAni(c.pieceType, {2, -6, 0});
        int& count = c.pieceType == 1 ? g.hud.pieces : g.hud.coins;
        // 6.3 units away: at least 0.44 s of flight, at most 0.74.
        const float wait = g.scene.logic->WaitResolveTime();
        EXPECT_GE(wait, 0.44f + 0.2f - 1e-4f);
        EXPECT_LE(wait, 0.74f + 0.2f + 1e-4f);
        EXPECT_EQ(g.hud.bagShown, 1);
        EXPECT_NEAR(g.hud.bagStays, wait - 0.2f + 0.65f, 1e-4f);
        ObjectPool* pool = g.Pool(c.pieceType);
        platform::GameObject* flying = g.Flying(pool);
        ASSERT_NE(flying, nullptr);

        // The flight ends 0.05 s before the clock, which then starts the end of the turn.
        ASSERT_TRUE(g.app.RunUntil([&] { return count > 0 || g.scene.logic->WaitResolveTime() <= 0.2f; }, 3));
        EXPECT_EQ(count, 0);  // not yet there
        ASSERT_TRUE(g.app.RunUntil([&] { return g.scene.logic->isOverReady; }, 3));
        EXPECT_EQ(count, 1);
        g.app.RunFor(0.3);
        EXPECT_EQ(count, 1);
        EXPECT_TRUE(pool->IsQueued(flying));
        PlayerDataManager::Instance()->SetIsSound(true);
    }
}

// The coin's arc always bulges to the right: by 0 to 1.2 from the right half of the field, by
// |x| to 1.5 |x| from the left half.
TEST(CollectFlight, CoinArcsBulgeRight) {
    struct Case {
        float x, lo, hi;
    };
    for (Case c : {Case{2, 0, 1.2f}, Case{-2, 2, 3}}) {
        for (int seed : {1, 2, 3, 4}) {
            SCOPED_TRACE(c.x * 100 + seed);
            CollectEngine g;
            platform::Random::InitState(seed);
            g.scene.logic->ShowCollectAni(0, {c.x, -6, 0});
            platform::GameObject* flying = g.Flying(g.Pool(0));
            ASSERT_NE(flying, nullptr);
            platform::Transform* arc = flying->transform()->GetChild(0);
            float widest = 0, highest = 0;
            for (int i = 0; i < 90 && g.hud.coins == 0; ++i) {
                g.app.Step(1.0 / 60);
                widest = std::max(widest, arc->localPosition().x);
                highest = std::max(highest, arc->localPosition().y);
            }
            EXPECT_EQ(g.hud.coins, 1);
            EXPECT_GE(widest, c.lo - 0.05f);
            EXPECT_LE(widest, c.hi + 1e-4f);
            EXPECT_GE(highest, 2 - 0.05f);
            EXPECT_LE(highest, 2.7f + 1e-4f);
        }
    }
}

// A flight whose object went back to its pool meanwhile (the level was rebuilt) counts nothing.
TEST(CollectFlight, AFlightWhoseObjectIsGoneCountsNothing) {
    CollectEngine g;
    g.scene.logic->ShowCollectAni(1, {2, -6, 0});
    g.app.RunFor(0.1);
    g.Pool(1)->Reset();
    g.app.RunFor(2);
    EXPECT_EQ(g.hud.pieces, 0);
}

// Without a HUD nothing flies and nothing is lost: the pickup is counted at once.
TEST(CollectFlight, WithoutAHudPickupsArriveAtOnce) {
    CollectEngine g;
    g.hud.bag = nullptr;
    g.hud.goal = nullptr;
    g.scene.logic->ShowCollectAni(0, {2, -6, 0});
    g.scene.logic->ShowCollectAni(1, {2, -6, 0});
    g.scene.logic->ShowCrystalCollectAni(ColorType::Red, {2, -6, 0});
    EXPECT_EQ(g.hud.coins, 1);
    EXPECT_EQ(g.hud.pieces, 1);
    EXPECT_EQ(g.scene.logic->CurShowCollectCrystalCount, 1);
    EXPECT_EQ(g.Flying(g.Pool(0)), nullptr);
}

// Crystals are collected at once but shown on arrival, without holding the turn; with 5 needed
// and 6 flying the counter stops at 5.
TEST(CollectFlight, CrystalsShowOnArrivalUpToTheGoal) {
    CollectEngine g;
    g.scene.logic->GoalParam = 5;
    const int before = g.scene.logic->TotalCollectCrystalCount;
    for (int i = 0; i < 6; ++i) g.scene.logic->ShowCrystalCollectAni(ColorType::Blue, {-1.0f + i * 0.4f, -6, 0});
    EXPECT_EQ(g.scene.logic->TotalCollectCrystalCount, before + 6);
    EXPECT_LE(g.scene.logic->WaitResolveTime(), 0);
    EXPECT_EQ(g.scene.logic->CurShowCollectCrystalCount, 0);
    EXPECT_EQ(g.hud.shownGoal, -1);
    g.app.RunFor(0.3);
    EXPECT_EQ(g.scene.logic->CurShowCollectCrystalCount, 0);
    g.app.RunFor(1.5);
    EXPECT_EQ(g.scene.logic->CurShowCollectCrystalCount, 6);
    EXPECT_EQ(g.hud.shownGoal, 5);
}

}  // namespace
}  // namespace Pellora::test
