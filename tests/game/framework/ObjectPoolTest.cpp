// Object pools: instances are made once and reused, handed back from anywhere through their
// marker, and self-returning effects come back after their delay.
#include <gtest/gtest.h>

#include "PanelTestSupport.h"
#include "game/base/ObjectPool.h"
#include "game/base/PooledObject.h"
#include "game/framework/AutoKillPooled.h"
#include "platform/core/Objects.h"
#include "platform/resources/Template.h"

namespace Pellora {
namespace {

class Pools : public ::testing::Test {
protected:
    Pools() {
        test::RegisterAllPanelComponents();
        // Members are built before this body runs, so the app is already up when the pool's game
        // object is created. The pool stays empty here: the tests decide whether to call
        // Initialize.
        pool = platform::GameObject::Create("EffectPool")->AddComponent<ObjectPool>();
        pool->Template = platform::Template::Parse(R"({"name":"Spark"})", "spark");
        pool->InitialSize = 3;
    }
    int Children() const { return pool->transform()->childCount(); }

    platform::TestApp app;
    ObjectPool* pool = nullptr;
};

TEST_F(Pools, InitializeFillsOnceUnlessForced) {
    pool->Initialize(false);
    pool->Initialize(false);
    EXPECT_EQ(Children(), 3);
    EXPECT_EQ(pool->AvailableCount(), 3);
    // Forcing adds another InitialSize objects to those already waiting, 3 + 3 = 6, rather than
    // replacing them.
    pool->Initialize(true);
    EXPECT_EQ(pool->AvailableCount(), 6);
    for (int i = 0; i < Children(); ++i) {
        platform::GameObject* go = pool->transform()->GetChild(i)->gameObject();
        EXPECT_FALSE(go->activeSelf());
        ASSERT_NE(go->GetComponent<PooledObject>(), nullptr);
        // The marker's pointer back to its pool is what lets code that holds just the object
        // return it.
        EXPECT_EQ(go->GetComponent<PooledObject>()->Pool.get(), pool);
    }
}

TEST_F(Pools, ObjectsAreReusedNotRecreated) {
    pool->Initialize(false);
    // The argument is the scale the object is handed out with. ReturnObject sets it back to 1, so
    // a size from one use does not leak into the next.
    platform::GameObject* a = pool->GetObject(0.5f);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FLOAT_EQ(a->transform()->localScale().y, 0.5f);
    EXPECT_EQ(pool->AvailableCount(), 2);
    pool->ReturnObject(a);
    // Were it queued twice, two later takes would hand out the same object to two users.
    pool->ReturnObject(a);  // twice: still queued once
    EXPECT_EQ(pool->AvailableCount(), 3);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FLOAT_EQ(a->transform()->localScale().y, 1.0f);
    for (int i = 0; i < 3; ++i) pool->GetObject(1);
    EXPECT_EQ(Children(), 3) << "three takes from a full queue make nothing new";
}

TEST_F(Pools, AnEmptyPoolGrowsByWhatComesBack) {
    // Initialize was not called, so the queue is empty and GetObject makes a single object on
    // demand. It does not fill the pool: the available count stays 0.
    platform::GameObject* extra = pool->GetObject(1);
    ASSERT_NE(extra, nullptr);
    EXPECT_TRUE(extra->activeSelf());
    EXPECT_EQ(pool->AvailableCount(), 0);
    platform::GameObject* elsewhere = platform::GameObject::Create("Board");
    extra->transform()->SetParent(elsewhere->transform());
    // Returning also moves the object back under the pool. Left under the board, it would be
    // destroyed along with it.
    extra->GetComponent<PooledObject>()->Pool->ReturnObject(extra);
    EXPECT_EQ(extra->transform()->parent(), pool->transform());
    EXPECT_EQ(pool->AvailableCount(), 1);
    pool->ReturnObject(nullptr);
    EXPECT_EQ(pool->AvailableCount(), 1);
}

TEST_F(Pools, ResetReturnsOnlyActiveObjects) {
    pool->Initialize(false);
    platform::GameObject* a = pool->GetObject(1);
    platform::GameObject* b = pool->GetObject(1);
    // Two objects are out and one is waiting. Queuing the waiting one again would give 4 instead
    // of 3.
    pool->Reset();
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(pool->AvailableCount(), 3);
}

TEST_F(Pools, ReturnAfterTimeWaitsUnderTheGrandparentsThirdChild) {
    platform::GameObject* board = platform::GameObject::Create("Board");
    for (const char* n : {"a", "b", "falling"}) platform::GameObject::Create(n, board->transform());
    platform::GameObject* row = platform::GameObject::Create("row", board->transform());
    platform::GameObject* bubble = pool->GetObject(1);
    bubble->transform()->SetParent(row->transform());
    // The bubble's parent is row and its grandparent is board, whose third child (index 2) is
    // "falling". The bubble waits there, so the order of the board's children matters.
    pool->ReturnObjectAfterTime(bubble, 0.22f, true);
    EXPECT_EQ(bubble->transform()->parent()->gameObject()->name, "falling");
    app.RunFor(0.2);
    EXPECT_TRUE(bubble->activeSelf());
    // 0.2 s was still short of the 0.22 s delay; 0.25 s is past it.
    app.RunFor(0.05);
    EXPECT_FALSE(bubble->activeSelf());
    EXPECT_EQ(bubble->transform()->parent(), pool->transform());
}

TEST_F(Pools, AutoKillReturnsAfterItsDelayAndCountsAgainFromZero) {
    // The template is swapped before the first take, so the object made on demand comes from the
    // new one.
    pool->Template = platform::Template::Parse(
        R"({"name":"Burst","components":[{"type":"AutoKillPooled"}]})", "burst");
    platform::GameObject* fx = pool->GetObject(1);
    app.RunFor(1.9);
    EXPECT_TRUE(fx->activeSelf());
    app.RunFor(0.15);
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_EQ(pool->AvailableCount(), 1);
    EXPECT_EQ(pool->GetObject(1), fx);
    // The same object is out again. If its time carried over from the first use (2.05 s), it would
    // vanish at once instead of still showing after 1.9 s.
    app.RunFor(1.9);
    EXPECT_TRUE(fx->activeSelf());
    app.RunFor(0.15);
    EXPECT_FALSE(fx->activeSelf());
}

}  // namespace
}  // namespace Pellora
