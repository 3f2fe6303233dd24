// Special explosions and chain reactions on a real level: bombs that take others with them,
// timed steps, the scores of chain hits.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "LevelSceneFixture.h"
#include "game/board/BlockerBubble.h"
#include "game/board/BoosterBubbles.h"
#include "game/board/LevelUtils.h"
#include "game/base/ObjectPool.h"
#include "game/board/FxPool.h"
#include "game/board/BubbleFactory.h"
#include "platform/core/GameObject.h"

namespace Pellora::test {
namespace {

class ChainReaction : public LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        Open(1);
    }
    static bool Gone(const platform::Ref<Bubble>& b) {
        return !b || b->IsBeingDestroyed || !b->gameObject()->activeSelf();
    }
    // Steps in small frames until `done`, answering the time it took (or -1).
    double StepUntil(const std::function<bool()>& done, double limit = 3, double dt = 1.0 / 1000) {
        double t = 0;
        while (t < limit) {
            if (done()) return t;
            app.Step(dt);
            t += dt;
        }
        return -1;
    }
};

// A fire bomb's ring goes 0.02 s after the hit; a second fire bomb in that ring is started
// 0.06 s later on its own and takes its own ring under a new step id.
TEST_F(ChainReaction, FireBombNextToAFireBombChainsUnderANewStepId) {
    Play({"r r r r r r r r r r r", "y Blocker_FireBomb Blocker_FireBomb y . . . . . . .", "b b b b . . . . . . ."});
    platform::Ref<Bubble> first(At(1, 1)), second(At(1, 2));
    ASSERT_TRUE(first && first->blockerBubble && second);
    platform::Ref<Bubble> nearFirst(At(1, 0)), nearSecond(At(1, 3));
    ASSERT_TRUE(nearFirst && nearSecond);
    const int id = logic->CurPostHash();
    logic->ResolveContinuousTypeBubble(first.get(), id, 0.02f, ColorType::Null, GamePlayVFXType::GamePlayVFX_Remove_Null);
    EXPECT_TRUE(Gone(first));
    EXPECT_FALSE(Gone(second));

    const double ringAt = StepUntil([&] { return Gone(nearFirst); });
    ASSERT_GE(ringAt, 0);
    EXPECT_NEAR(ringAt, 0.02, 0.005);
    EXPECT_FALSE(Gone(second));  // waits for its own start
    const double secondAt = StepUntil([&] { return Gone(second); });
    ASSERT_GE(secondAt, 0);
    EXPECT_NEAR(secondAt, 0.06, 0.005);
    ASSERT_GE(StepUntil([&] { return Gone(nearSecond); }), 0);

    // Each ring was hit by its own link: different ids, none of them the first hit's.
    ASSERT_FALSE(nearFirst->ExcludeHashs.empty());
    ASSERT_FALSE(nearSecond->ExcludeHashs.empty());
    EXPECT_NE(nearFirst->ExcludeHashs.back(), nearSecond->ExcludeHashs.back());
    EXPECT_NE(nearFirst->ExcludeHashs.back(), id);
    EXPECT_NE(nearSecond->ExcludeHashs.back(), id);
    ASSERT_TRUE(WaitForInput());
}

// A blocker with two lives hit by a chain loses one, scores 10 x the combo and stays.
TEST_F(ChainReaction, LifeTwoBlockerHitByAChainStaysAndScores) {
    Play({"r r r r r r r r r r r", "y Blocker_FireBomb y . . . . . . . ."});
    Bubble* bomb = At(1, 1);
    ASSERT_NE(bomb, nullptr);
    bomb->Life = 2;
    logic->CurComboCount = 3;
    const int before = logic->GameState.Score;
    logic->ResolveContinuousTypeBubble(bomb, logic->CurPostHash(), 0.02f, ColorType::Null,
                                       GamePlayVFXType::GamePlayVFX_Remove_Null);
    app.RunFor(0.5);
    EXPECT_EQ(At(1, 1), bomb);
    EXPECT_TRUE(bomb->IsAlive());
    EXPECT_EQ(bomb->Life, 1);
    EXPECT_EQ(logic->GameState.Score - before, 30);
    EXPECT_NE(At(1, 0), nullptr);  // no ring went off
}

// A shot landing next to a bomb sets it off; next to a stone nothing goes.
TEST_F(ChainReaction, LandingNextToABombSetsItOff) {
    Play({"r r r r r r r r r r r", "Blocker_FireBomb . . . Blocker_Stone . . . . . .", "y y . . . . . . . . ."});
    platform::Ref<Bubble> bomb(At(1, 0)), stone(At(1, 4));
    Land(ColorType::Blue, 1, 1);
    ASSERT_TRUE(WaitForInput());
    EXPECT_TRUE(Gone(bomb));
    EXPECT_FALSE(Gone(stone));
    EXPECT_EQ(At(2, 0), nullptr);  // the bomb's ring
    Land(ColorType::Blue, 1, 5);
    ASSERT_TRUE(WaitForInput());
    EXPECT_FALSE(Gone(stone));
}

// A timed step serves each target after its delay, also when it starts in a frame of 0 s;
// delays of another length than the list serve the whole list after the first one.
TEST_F(ChainReaction, TimedStepsAdvanceAfterAFrameOfNoTime) {
    struct Case {
        const char* name;
        double frame;  // the frame the step starts in
        std::vector<float> durs;
        std::vector<double> expected;  // seconds until each target goes
    };
    for (const Case& c : {Case{"one frame", 1.0 / 60, {0.0f, 0.1f, 0.2f}, {0.0, 0.1, 0.2}},
                          Case{"zero frame", 0.0, {0.0f, 0.1f, 0.2f}, {0.0, 0.1, 0.2}},
                          Case{"tiny frame", 1e-7, {0.05f, 0.1f, 0.15f}, {0.05, 0.1, 0.15}},
                          Case{"other length", 1.0 / 60, {0.1f}, {0.1, 0.1, 0.1}}}) {
        SCOPED_TRACE(c.name);
        Play({"r r r r r r r r r r r", "y y y b . . . . . . ."});
        std::vector<platform::Ref<Bubble>> targets{platform::Ref<Bubble>(At(1, 0)), platform::Ref<Bubble>(At(1, 1)),
                                                   platform::Ref<Bubble>(At(1, 2))};
        app.Step(c.frame);
        logic->DestroyTiles_Customize(targets, logic->CurPostHash(), &c.durs, true, false, false, false,
                                      ColorType::Null, true, true, GamePlayVFXType::GamePlayVFX_Remove_Null);
        std::vector<double> goneAt(3, -1);
        const double dt = 1.0 / 200;
        for (double t = 0; t < 1 && (goneAt[0] < 0 || goneAt[1] < 0 || goneAt[2] < 0); t += dt) {
            for (size_t i = 0; i < 3; ++i)
                if (goneAt[i] < 0 && Gone(targets[i])) goneAt[i] = t;
            app.Step(dt);
        }
        // Ticks are counted, one per frame at most: a frame longer than a tick stretches the step a little.
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_GE(goneAt[i], c.expected[i] - 0.01) << i;
            EXPECT_LE(goneAt[i], c.expected[i] * 1.25 + 0.02) << i;
        }
        ASSERT_TRUE(WaitForInput());
    }
}

// A paint blocker that goes paints the bubbles within two rings of it in one colour of the board.
TEST_F(ChainReaction, PaintBlockerPaintsItsSurroundings) {
    Play({"r y b r y b r y b r y", "b r y Blocker_PaintBubble y b r y b r y", "y b r y b r y b r y b", "r y b r y b r y b r y"});
    Bubble* paint = At(1, 3);
    ASSERT_NE(paint, nullptr);
    std::vector<CellIndex> near;
    for (int r = 1; r <= 2; ++r)
        for (CellIndex c : LevelUtils::RingCells(1, 3, r))
            if (c.x >= 0 && c.x < 4 && c.y >= 0 && c.y < 11) near.push_back(c);
    logic->ResolveContinuousTypeBubble(paint, logic->CurPostHash(), 0.02f, ColorType::Null,
                                       GamePlayVFXType::GamePlayVFX_Remove_Null);
    app.RunFor(0.2);
    ColorType painted = ColorType::Null;
    int count = 0;
    for (CellIndex c : near) {
        Bubble* b = At(c.x, c.y);
        if (!b || b->bubbleType != BubbleType::ColorBubble) continue;
        if (painted == ColorType::Null) painted = b->FirstColorOrNull();
        EXPECT_EQ(b->FirstColorOrNull(), painted) << c.x << "," << c.y;
        ++count;
    }
    EXPECT_GE(count, 12);
    EXPECT_EQ(At(1, 3), nullptr);  // the paint blocker went
    ASSERT_TRUE(WaitForInput());
}

// A row bomb hit by a special explosion takes its row with it.
TEST_F(ChainReaction, RowBombTakesItsRow) {
    Play({"r r r r r r r r r r r", "y y y Blocker_HorizontalBomb b b b b . . ."});
    std::vector<platform::Ref<Bubble>> row;
    for (int c = 0; c < 8; ++c) row.emplace_back(At(1, c));
    logic->DestroyTiles_Customize({row[3]}, logic->CurPostHash(), nullptr, true, true, false, false, ColorType::Null,
                                  true, true, GamePlayVFXType::GamePlayVFX_Remove_Light);
    ASSERT_TRUE(WaitForInput());
    for (int c = 0; c < 8; ++c) EXPECT_TRUE(Gone(row[c])) << c;
    EXPECT_NE(At(0, 0), nullptr);
}

// The wind lasts 1 s below 10 bubbles, 2 s below 50, 3 s from 50; its bubbles go one by one from
// the last of the list, T x 0.8 / n apart, and all are cleared when the shot goes.
TEST_F(ChainReaction, WindBlowsItsBubblesAwayInTurn) {
    struct Case {
        int n;
        float duration;
    };
    for (const Case& c : {Case{1, 1}, Case{9, 1}, Case{10, 2}, Case{49, 2}, Case{50, 3}, Case{120, 3}})
        EXPECT_FLOAT_EQ(BoosterBubble_Wind::WindDuration(c.n), c.duration) << c.n;
    EXPECT_FLOAT_EQ(BoosterBubble_Wind::WindStagger(20), 0.08f);

    Play({"r r r r r r r r r r r", "y y y y y y y y y y y", "b b b b b b b b b b b"});
    auto list = std::make_shared<BoosterBubble_Wind::BubbleList>();
    for (int c = 0; c < 11; ++c) list->emplace_back(At(2, c));
    for (int c = 0; c < 9; ++c) list->emplace_back(At(1, c));
    std::vector<platform::Ref<Bubble>> targets = *list;
    Bubble* wind = logic->BubbleFactory()->CreatePurchasableBoosterBubble(PropType::Booster_Wind);
    ASSERT_NE(wind, nullptr);
    wind->transform()->SetPosition(At(0, 5)->transform()->position() + platform::Vector3(0, -4, 0));
    platform::Ref<Bubble> shot(wind);
    wind->Life = 0;  // as a landed booster
    EXPECT_FLOAT_EQ(BoosterBubble_Wind::ShowLittleWind(logic, wind, list, logic->FxPool(), true), 2.0f);
    // Taken by something else before its turn: dropped from the list, not hit twice.
    platform::Ref<Bubble> early = targets[3];
    early->Life = 0;
    logic->DestoryBubble(early.get(), logic->CurPostHash(), 0, false, true, false, false, false, ColorType::Null, false,
                         GamePlayVFXType::GamePlayVFX_Remove_Null);
    app.RunFor(1.5);
    EXPECT_TRUE(std::find(list->begin(), list->end(), early) == list->end());
    EXPECT_FALSE(Gone(shot));  // still pumping: 0.2 + 4 x 0.5 s
    EXPECT_FALSE(Gone(targets[0]));
    ASSERT_GE(StepUntil([&] { return Gone(shot); }, 2), 0);
    ASSERT_TRUE(WaitForInput());
    for (size_t i = 0; i < targets.size(); ++i) EXPECT_TRUE(Gone(targets[i])) << i;
    EXPECT_NE(At(0, 0), nullptr);
}

// The blue fire picks three bubbles nobody has taken, sends a flame to each and burns them 1.5 s
// after its hit; a target changed on the way is replaced by what stands in its cell then.
TEST_F(ChainReaction, BlueFireBurnsThreeFreshTargetsWhereTheyStand) {
    Play({"r r r r r r r r r r r", "y y y Blocker_SamadhiFire y y y y y y y", "b b b b b b b b b b b"});
    platform::Ref<Bubble> fire(At(1, 3));
    ASSERT_TRUE(fire && fire->blockerBubble);
    logic->lastShotBubble = {};
    logic->ResolveContinuousTypeBubble(fire.get(), logic->CurPostHash(), 0, ColorType::Null,
                                       GamePlayVFXType::GamePlayVFX_Remove_Null);
    EXPECT_TRUE(Gone(fire));
    ASSERT_EQ(logic->samadhiFireTargets.size(), 1u);
    app.RunFor(0.25);
    ASSERT_EQ(logic->samadhiFireTargets.size(), 4u);
    std::vector<platform::Ref<Bubble>> picks(logic->samadhiFireTargets.begin() + 1, logic->samadhiFireTargets.end());
    for (size_t i = 0; i < picks.size(); ++i) {
        ASSERT_TRUE(picks[i]) << i;
        EXPECT_FALSE(Gone(picks[i])) << i;
        for (size_t j = 0; j < i; ++j) EXPECT_NE(picks[i], picks[j]);
    }
    ObjectPool* flames = logic->FxPool()->GetTrailVFXParticlePool(TrailVFXType::Trail_SamadhiFire);
    ASSERT_NE(flames, nullptr);
    auto flying = [&] {
        int n = 0;
        for (int i = 0; i < flames->transform()->childCount(); ++i)
            if (flames->transform()->GetChild(i)->gameObject()->activeSelf()) ++n;
        return n;
    };
    EXPECT_EQ(flying(), 3);
    EXPECT_GE(logic->WaitResolveTime(), 1.5f);

    // One target is repainted on the way: the bubble that took its cell burns in its place.
    Bubble* old = picks[0].get();
    const int row = old->Row(), column = old->Column();
    ColorType other = old->FirstColorOrNull() == ColorType::Red ? ColorType::Blue : ColorType::Red;
    Bubble* fresh = logic->BubbleFactory()->TryResetBubbleColor(old, other, old->transform()->position(), 0, false, false);
    ASSERT_NE(fresh, nullptr);
    logic->PutInCell(fresh);
    platform::Ref<Bubble> freshRef(fresh);
    ASSERT_EQ(At(row, column), fresh);

    app.RunFor(1.1);  // 1.35 s after the hit
    EXPECT_FALSE(Gone(picks[1]));
    EXPECT_FALSE(Gone(picks[2]));
    EXPECT_FALSE(Gone(freshRef));
    app.RunFor(0.35);
    EXPECT_TRUE(Gone(picks[1]));
    EXPECT_TRUE(Gone(picks[2]));
    EXPECT_TRUE(Gone(freshRef));
    EXPECT_EQ(flying(), 0);
    ASSERT_TRUE(WaitForInput());
}

// Where thrown things look for a target: from two rows below the top visible row down, widened
// upward only while nothing fits; rows above the top never count.
TEST_F(ChainReaction, TargetSearchPrefersRowsBelowTheTop) {
    Play({"r r r r r r r r r r r", "y y y y y y y y y y y", "b b b b b b b b b b b", "r r r r r r r r r r r",
          "y y y y y y y y y y y", "b b b b b b b b b b b", "r r y y . . . . . . ."});
    auto rows = [](const GameLogic::BubbleList& list) {
        std::vector<int> out;
        for (const auto& b : list)
            if (std::find(out.begin(), out.end(), b->Row()) == out.end()) out.push_back(b->Row());
        std::sort(out.begin(), out.end());
        return out;
    };
    const int bottom = logic->bottom;
    ASSERT_EQ(bottom, 6);
    struct Case {
        const char* name;
        int top;
        std::string mode;
        std::vector<int> rows;
    };
    for (const Case& c : {Case{"top 0 takes all", 0, "SamadhiFire", {0, 1, 2, 3, 4, 5, 6}},
                          Case{"top 3 starts at 5", 3, "SamadhiFire", {5, 6}},
                          Case{"top 5 starts at the bottom", 5, "Normal", {6}},
                          Case{"unknown mode", 0, "Sideways", {}}}) {
        SCOPED_TRACE(c.name);
        logic->top = c.top;
        EXPECT_EQ(rows(logic->FindTargetBubbles(c.mode, nullptr)), c.rows);
    }

    // Taken ones are skipped; with the whole preferred range taken the search widens upward.
    logic->top = 4;
    logic->samadhiFireTargets.clear();
    for (int r = 6; r >= 4; --r)
        for (const auto& b : screen->Level()->GetRow(r))
            if (b && r != 4) logic->samadhiFireTargets.push_back(b);
    EXPECT_EQ(rows(logic->FindTargetBubbles("SamadhiFire", nullptr)), std::vector<int>({4}));
    logic->sparkTargetBubbles = logic->samadhiFireTargets;
    for (const auto& b : logic->FindTargetBubbles("Spark", nullptr)) EXPECT_EQ(b->Row(), 4);

    // "Up": only bubbles above the reference and not of its colour.
    logic->top = 0;
    Bubble* reference = At(6, 2);  // yellow
    GameLogic::BubbleList up = logic->FindTargetBubbles("Up", reference);
    ASSERT_FALSE(up.empty());
    for (const auto& b : up) {
        EXPECT_LT(b->Row(), 6);
        EXPECT_NE(b->FirstColorOrNull(), ColorType::Yellow);
    }
    logic->samadhiFireTargets.clear();
    logic->sparkTargetBubbles.clear();
    logic->top = 0;
}

}  // namespace
}  // namespace Pellora::test
