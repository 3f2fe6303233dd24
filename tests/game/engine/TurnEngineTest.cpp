// The turn engine on its own: the resolve clock and its passes, step ids, the combo reaction,
// pop waves, destruction rules, score units, a landed shot's pops, falls, score and combo, the
// goal check after a turn, the level result record, the turn's hand-over and the kind lists
// after a turn.
#include <gtest/gtest.h>

#include "EngineScene.h"
#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"

namespace Pellora::test {
namespace {

constexpr double Frame = 1.0 / 60.0;

// After set-up the clock waits at -1 and runs no pass; a raised clock runs the first pass when
// it runs out, then the later pass, and the turn ends.
TEST(TurnEngine, ClockRunsThePassesOnlyAfterAStep) {
    platform::TestApp app;
    EngineScene scene;
    scene.Build({"r r y y b b r r y y b"});
    EXPECT_FLOAT_EQ(scene.logic->WaitResolveTime(), -1);
    app.RunFor(0.5);
    EXPECT_FALSE(scene.logic->isOverReady);
    EXPECT_EQ(scene.launcher->misses, 0);

    scene.logic->SetWaitResolveTime(0.2f);
    app.RunFor(0.19);
    EXPECT_FALSE(scene.logic->isOverReady);
    app.RunFor(0.03);
    EXPECT_TRUE(scene.logic->isOverReady);  // first pass, which waits at least 0.1 s
    app.RunFor(1.0);
    EXPECT_FALSE(scene.logic->isOverReady);  // the turn has ended
    EXPECT_EQ(scene.launcher->misses, 1);    // nothing was removed
}

TEST(TurnEngine, StepIdsAndComboReaction) {
    platform::TestApp app;
    EngineScene scene;
    scene.Build({"r r y y b b r r y y b"});
    int a = scene.logic->CurPostHash();
    EXPECT_EQ(scene.logic->CurPostHash(), a + 1);
    scene.logic->SetIsCombo(true);
    scene.logic->SetIsCombo(true);
    app.RunFor(0.25);
    EXPECT_EQ(scene.launcher->combos, 0);  // 0.3 s later
    app.RunFor(0.1);
    EXPECT_EQ(scene.launcher->combos, 1);
}

// Waves spread from the first bubble: each wave is the listed bubbles of the nearest ring.
TEST(TurnEngine, ExplodeWaves) {
    platform::TestApp app;
    EngineScene scene;
    scene.Build({"r r r r r r r . . . .", "y y y . . . . . . . ."});
    std::vector<Bubble*> line;
    for (int c = 6; c >= 0; --c) line.push_back(scene.At(0, c));
    auto waves = scene.logic->BuildExplodeWaves(line);
    ASSERT_EQ(waves.size(), 7u);
    for (int w = 0; w < 7; ++w) {
        ASSERT_EQ(waves[w].size(), 1u) << w;
        EXPECT_EQ(waves[w][0], scene.At(0, 6 - w));
    }
    EXPECT_TRUE(line.empty());

    // From (1,1): its ring holds (0,1), (0,2), (1,0) and (1,2) at once.
    std::vector<Bubble*> cluster{scene.At(1, 1), scene.At(0, 0), scene.At(0, 1), scene.At(0, 2), scene.At(1, 0),
                                 scene.At(1, 2), scene.At(0, 4)};
    auto w2 = scene.logic->BuildExplodeWaves(cluster);
    ASSERT_GE(w2.size(), 3u);
    EXPECT_EQ(w2[1].size(), 4u);
    EXPECT_EQ(w2[2].size(), 1u);  // (0,0) is two steps away
}

// A bubble goes once per step; a recycled one goes without a pop; an empty list still waits.
TEST(TurnEngine, DestructionRules) {
    platform::TestApp app;
    EngineScene scene;
    scene.Build({"r r y y b b r r y y b"});
    GameLogic* logic = scene.logic;
    Bubble* b = scene.At(0, 0);
    b->Life = 0;
    float t = logic->DestoryBubble(b, 7, 10, false, false, false, true, true, ColorType::Null, false,
                                   GamePlayVFXType::GamePlayVFX_Remove_Null);
    EXPECT_FLOAT_EQ(t, 0.145f);
    EXPECT_EQ(scene.At(0, 0), nullptr);
    EXPECT_FLOAT_EQ(logic->DestoryBubble(b, 7, 10, false, false, false, true, true, ColorType::Null, false,
                                         GamePlayVFXType::GamePlayVFX_Remove_Null),
                    0);
    EXPECT_FLOAT_EQ(logic->DestoryBubble(b, -1, 10, false, false, false, true, true, ColorType::Null, false,
                                         GamePlayVFXType::GamePlayVFX_Remove_Null),
                    0);
    EXPECT_EQ(logic->TotalDestroyBubbleCount, 1);
    EXPECT_EQ(logic->DestroyColorBubbleCount[ColorType::Red], 1);
    app.RunFor(0.2);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(logic->GameState.Score, 10);

    Bubble* recycled = scene.At(0, 1);
    recycled->Life = 0;
    EXPECT_FLOAT_EQ(logic->DestoryBubble(recycled, 8, 10, true, false, false, true, true, ColorType::Null, false,
                                         GamePlayVFXType::GamePlayVFX_Remove_Null),
                    0);
    EXPECT_FALSE(recycled->gameObject()->activeSelf());
    EXPECT_EQ(logic->GameState.Score, 10);

    // A bubble with a life left only takes a hit.
    Bubble* layered = scene.At(0, 2);
    layered->Life = 2;
    logic->DestoryBubble(layered, 9, 10, false, false, false, true, true, ColorType::Null, false,
                         GamePlayVFXType::GamePlayVFX_Remove_Null);
    EXPECT_EQ(scene.At(0, 2), layered);
    EXPECT_FALSE(layered->IsBeingDestroyed);

    EXPECT_FLOAT_EQ(logic->DestroyTileList({}, 10, false, false, 10, true, false, ColorType::Null, true,
                                           GamePlayVFXType::GamePlayVFX_Remove_Null),
                    0.2f);
}

TEST(TurnEngine, ScoreUnitsFollowTheCombo) {
    platform::TestApp app;
    EngineScene scene;
    scene.Build({"r r y y b b r r y y b"});
    scene.logic->CurComboCount = 3;
    struct Case {
        ScoreType type;
        int unit;
    };
    for (auto c : {Case{ScoreType::ColorBubble, 30}, Case{ScoreType::Blocker, 30}, Case{ScoreType::FallBubble, 60},
                   Case{ScoreType::Settlement, 500}, Case{ScoreType::ShootBubble, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(scene.logic->CalculationScore(2, c.type, false), c.unit);
    }
    EXPECT_EQ(scene.logic->GameState.Score, 0);
    scene.logic->CalculationScore(2, ScoreType::FallBubble, true);
    EXPECT_EQ(scene.logic->GameState.Score, 120);
}

// A landed shot pops its colour group from three bubbles on, and what the pop cut from the top
// falls; each pop scores 10 and each fall 20, times the shot's combo count. A turn that popped
// nothing counts a miss and ends the combo; one that popped keeps it for the next shot.
TEST(TurnEngine, AShotPopsAtThreeDropsWhatItCutAndKeepsTheComboOnlyWhenItPops) {
    const std::vector<std::string> pair = {"r r . . . . . . y y y"}, single = {"r . . . . . . . y y y"},
                                   hanging = {"r r . . . . . . y y y", "b . . . . . . . . . y"};
    struct Case {
        const char* name;
        const std::vector<std::string>& rows;
        int column;       // where in row 0 the red shot lands
        int comboBefore;  // shots popped in a row before this one
        int pops, falls, score, comboAfter, misses;
    };
    const Case cases[] = {
        {"next to two reds", pair, 2, 0, 3, 0, 3 * 10, 1, 0},
        {"next to one red", single, 1, 0, 0, 0, 0, 0, 1},
        {"a blue hangs from the reds", hanging, 2, 0, 3, 1, 3 * 10 + 20, 1, 0},
        {"the third popping shot in a row", hanging, 2, 2, 3, 1, 3 * 30 + 60, 3, 0},
        {"a miss after two popping shots", single, 1, 2, 0, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::TestApp app;
        EngineScene scene;
        scene.Build(c.rows);
        scene.logic->CurComboCount = c.comboBefore;
        ASSERT_NE(scene.Land(ColorType::Red, 0, c.column), nullptr);
        app.RunFor(3, Frame);  // the pops, the drop and the end of the turn
        EXPECT_FALSE(scene.logic->isOverReady) << "the turn has ended";
        EXPECT_EQ(scene.logic->TotalDestroyBubbleCount, c.pops);
        EXPECT_EQ(scene.logic->TotalFallBubbleCount, c.falls);
        EXPECT_EQ(scene.logic->GameState.Score, c.score);
        EXPECT_EQ(scene.logic->CurComboCount, c.comboAfter);
        EXPECT_EQ(scene.launcher->misses, c.misses);
    }
}

// The check after a turn: a collect goal is met at its count, also on the last shot; short of
// it the level is lost only when no shot is left and no bubble is up to shoot.
TEST(TurnEngine, TheGoalCheckWinsAtTheCountAndLosesOnlyWithNothingLeftToShoot) {
    enum class Outcome { Playing, Won, Lost };
    struct Case {
        GoalType goal;
        int collected, shots;  // of a goal of 5
        bool bubbleUp;
        Outcome outcome;
    };
    for (const Case& c : {Case{GoalType::Crystals, 4, 3, false, Outcome::Playing},
                          Case{GoalType::Crystals, 5, 3, false, Outcome::Won},
                          Case{GoalType::Crystals, 6, 3, false, Outcome::Won},
                          Case{GoalType::Crystals, 5, 0, false, Outcome::Won},
                          Case{GoalType::Gold, 5, 0, false, Outcome::Won},
                          Case{GoalType::Crystals, 4, 1, false, Outcome::Playing},
                          Case{GoalType::Crystals, 4, 0, true, Outcome::Playing},
                          Case{GoalType::Crystals, 4, 0, false, Outcome::Lost},
                          Case{GoalType::Gold, 0, 0, false, Outcome::Lost}}) {
        SCOPED_TRACE(testing::Message() << "goal " << static_cast<int>(c.goal) << ", " << c.collected
                                        << " collected, " << c.shots << " shots, bubble up " << c.bubbleUp);
        platform::TestApp app;
        EngineScene scene;
        scene.Build({"r r y y b b r r y y b"});
        scene.logic->CurGoalType = c.goal;
        scene.logic->GoalParam = 5;
        scene.logic->TotalCollectCrystalCount = c.collected;
        scene.launcher->NumBubblesLeft = c.shots;
        scene.launcher->bubbleUp = c.bubbleUp;
        EXPECT_EQ(scene.logic->CheckGoals(false), c.outcome != Outcome::Playing);
        EXPECT_EQ(scene.logic->GameWon, c.outcome == Outcome::Won);
        EXPECT_EQ(scene.logic->GameLost, c.outcome == Outcome::Lost);
    }
}

// Consecutive results of one level: two losses count one repeat, a win starts over.
TEST(TurnEngine, LevelResultRecord) {
    platform::TestApp app;
    EngineScene scene;
    scene.Build({"r r y y b b r r y y b"});
    PlayerDataManager::Instance()->SetCurSelectLevel(7);
    LevelAttempt::Current().Mode = GameMode::Normal;
    Common::LevelResultRecord = {0, 0, 0};
    scene.logic->EndGame(false, "lose");
    scene.logic->EndGame(false, "lose");
    EXPECT_EQ(Common::LevelResultRecord, (std::array<int, 3>{7, 0, 1}));
    scene.logic->EndGame(true, "win");
    EXPECT_EQ(Common::LevelResultRecord, (std::array<int, 3>{7, 1, 0}));
    EXPECT_TRUE(scene.logic->IsPassed);
    EXPECT_FALSE(scene.logic->GameStarted);
}

// The last pass hands the turn over 0.35 s later; a second last pass before that replaces the
// pending hand-over instead of adding one, so the turn ends once.
TEST(TurnEngine, ALaterPassReplacesThePendingTurnEnd) {
    platform::TestApp app;
    EngineScene scene;
    scene.Build({"r r y y b b r r y y b"});
    scene.logic->Resolve_Over();
    app.RunFor(0.2, Frame);
    scene.logic->Resolve_Over();
    app.RunFor(0.3, Frame);  // past the first hand-over's time
    EXPECT_EQ(scene.launcher->misses, 0);
    app.RunFor(0.1, Frame);
    EXPECT_EQ(scene.launcher->misses, 1);
    app.RunFor(1.0, Frame);
    EXPECT_EQ(scene.launcher->misses, 1);
}

// The kind lists lose the entries destroyed in the turn; an entry named twice goes once and the
// others keep their order.
TEST(TurnEngine, DestroyedEntriesLeaveTheKindLists) {
    platform::TestApp app;
    EngineScene scene;
    scene.Build({"r r y y b b r r y y b"});
    auto& list = scene.board.factory->FragileBubbleList;
    list.clear();
    for (int c = 0; c < 4; ++c) list.emplace_back(scene.At(0, c));
    scene.logic->destroyedFragileIndexes = {2, 0, 2};
    scene.logic->Resolve_Over();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].get(), scene.At(0, 1));
    EXPECT_EQ(list[1].get(), scene.At(0, 3));
    EXPECT_TRUE(scene.logic->destroyedFragileIndexes.empty());
}

}  // namespace
}  // namespace Pellora::test
