// One turn of the level: landing, pops in waves, the resolve clock, falls and their score.
#include <gtest/gtest.h>

#include <map>

#include "LevelSceneFixture.h"
#include "game/base/KestUtils.h"
#include "game/base/ObjectPool.h"
#include "platform/core/GameObject.h"

namespace Pellora::test {
namespace {

class TurnResolve : public LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        Open(1);
    }
};

// Landed next to two bubbles of its colour the shot pops all three; next to one, nothing pops
// and the turn waits 0.2 s.
TEST_F(TurnResolve, ThreeOfAColourPopTwoDoNot) {
    Play({"r r . . . . . . y y y", "b . . . . . . . . . y"});
    const int before = CountBubbles();
    Land(ColorType::Red, 0, 2);
    EXPECT_GE(logic->WaitResolveTime(), 0.2f);
    ASSERT_TRUE(WaitForInput());
    EXPECT_EQ(At(0, 0), nullptr);
    EXPECT_EQ(At(0, 1), nullptr);
    EXPECT_EQ(At(0, 2), nullptr);
    EXPECT_EQ(logic->TotalDestroyBubbleCount, 3);
    // The blue below hung from the reds: it falls.
    EXPECT_EQ(At(1, 0), nullptr);
    EXPECT_EQ(CountBubbles(), before - 3);

    Play({"r . . . . . . . y y y"});
    Bubble* shot = Land(ColorType::Red, 0, 1);
    EXPECT_FLOAT_EQ(logic->WaitResolveTime(), 0.2f);
    ASSERT_TRUE(WaitForInput());
    EXPECT_EQ(At(0, 1), shot);
    EXPECT_NE(At(0, 0), nullptr);
    EXPECT_EQ(logic->TotalDestroyBubbleCount, 0);
}

// A line of seven pops one bubble per wave, nearest to the shot first, 0.052 s apart.
TEST_F(TurnResolve, LineOfSevenPopsInWaves) {
    Play({"r r r r r r . y y y y"});
    std::map<int, double> poppedAt;
    std::vector<platform::Ref<Bubble>> line;
    for (int c = 0; c < 6; ++c) line.emplace_back(At(0, c));
    const double dt = 1.0 / 600;
    Bubble* shot = Land(ColorType::Red, 0, 6);
    line.emplace_back(shot);
    EXPECT_GE(logic->WaitResolveTime(), 7 * 0.052f - 1e-5f);
    double t = 0;
    for (int i = 0; i < 600 && poppedAt.size() < 7; ++i) {
        for (int c = 0; c <= 6; ++c)
            if (!poppedAt.count(c) && (!line[c] || line[c]->IsBeingDestroyed || !line[c]->gameObject()->activeSelf()))
                poppedAt[c] = t;
        app.Step(dt);
        t += dt;
    }
    ASSERT_EQ(poppedAt.size(), 7u);
    for (int c = 6; c >= 0; --c) {
        int wave = 6 - c;
        SCOPED_TRACE(c);
        EXPECT_GE(poppedAt[c], wave * 0.052 - 1e-6);
        EXPECT_LE(poppedAt[c], wave * 0.052 + (wave + 1) * dt + 1e-6);
    }
    ASSERT_TRUE(WaitForInput());
    EXPECT_EQ(logic->TotalDestroyBubbleCount, 7);
    EXPECT_EQ(logic->GameState.Score, 7 * 10);
}

// Bubbles cut from the top fall, score 20 x combo each and go back to their pool; a falling
// crystal bubble is collected instead of counted as a fall.
TEST_F(TurnResolve, CutBubblesFallScoreAndReturnToTheirPool) {
    Play({"r r . . . . . . y y y", "b b@Cover_Crystal . . . . . . . y y"});
    platform::Ref<Bubble> blue(At(1, 0));
    platform::Ref<Bubble> crystal(At(1, 1));
    ASSERT_TRUE(blue && crystal);
    ASSERT_TRUE(crystal->HasCover(CoverType::Cover_Crystal));
    Land(ColorType::Red, 0, 2);
    ASSERT_TRUE(WaitForInput());
    // Falls do not hold the turn back: the drop scores when it reaches the bottom.
    app.RunFor(1.0);
    EXPECT_EQ(logic->TotalFallBubbleCount, 1);
    EXPECT_EQ(logic->TotalCollectCrystalCount, 1);
    EXPECT_EQ(logic->CurComboCount, 1);
    // Three pops at 10 and one fall at 20, all at combo 1.
    EXPECT_EQ(logic->GameState.Score, 3 * 10 + 20);
    for (const auto& b : {blue, crystal}) {
        ASSERT_TRUE(b);
        EXPECT_FALSE(b->gameObject()->activeSelf());
        ObjectPool* pool = b->Pool();
        ASSERT_NE(pool, nullptr);
        EXPECT_TRUE(pool->IsQueued(b->gameObject()));
    }
}

// The floating check runs 0.2 s after the last request; while it is pending it is reported as
// such.
TEST_F(TurnResolve, FloatingCheckIsDebounced) {
    Play({"r . . . . . . . y y y"});
    auto& log = app.log();
    auto checks = [&] {
        int n = 0;
        for (const auto& e : log.Entries())
            if (e.message.find("开始检查漂浮的泡泡") != std::string::npos) ++n;
        return n;
    };
    const int before = checks();
    EXPECT_FLOAT_EQ(logic->ScheduleFallCheck(0.1f), 0.25f);
    EXPECT_TRUE(KestUtils::Instance()->CheckDoBeforeTimeIsPlaying("DelayCheckFall"));
    app.RunFor(0.1);
    logic->ScheduleFallCheck(0.1f);
    app.RunFor(0.15);
    EXPECT_EQ(checks(), before);
    app.RunFor(0.1);
    EXPECT_EQ(checks(), before + 1);
    EXPECT_FALSE(KestUtils::Instance()->CheckDoBeforeTimeIsPlaying("DelayCheckFall"));
}

// The resolve clock only rises within a turn; after set-up it waits at -1 and runs no pass.
TEST_F(TurnResolve, ResolveClockNeverDrops) {
    Play({"r . . . . . . . y y y"});
    logic->SetWaitResolveTime(0.5f);
    logic->SetWaitResolveTime(0.2f);
    EXPECT_FLOAT_EQ(logic->WaitResolveTime(), 0.5f);
    logic->SetWaitResolveTime(6);
    EXPECT_FLOAT_EQ(logic->WaitResolveTime(), 6.0f);
    int a = logic->CurPostHash();
    EXPECT_EQ(logic->CurPostHash(), a + 1);
}

// A turn that hit nothing ends the combo; one that removed something keeps it.
TEST_F(TurnResolve, MissEndsTheCombo) {
    Play({"r r . . . . . . y y y", "b . . . . . . . . . y"});
    ASSERT_TRUE(Shoot(ColorType::Red, 0, 2));
    ASSERT_TRUE(WaitForInput());
    EXPECT_EQ(logic->CurComboCount, 1);
    ASSERT_TRUE(Shoot(ColorType::Blue, 0, 3));
    ASSERT_TRUE(WaitForInput());
    EXPECT_EQ(logic->CurComboCount, 0);
    EXPECT_EQ(logic->MaxComboCount, 2);
}

}  // namespace
}  // namespace Pellora::test
