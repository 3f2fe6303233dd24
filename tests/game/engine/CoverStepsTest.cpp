// Covers in play: layers breaking under hits, mixed bubbles losing a colour, the switches'
// turn steps, released sparks and their launch times, bubbles held by dragonflies, and where
// bees and moths may land.
#include <gtest/gtest.h>

#include "EngineScene.h"
#include "RecordingHud.h"
#include "game/board/BubbleCover.h"
#include "game/board/ColorBubble.h"
#include "game/board/CoverColorSwitch.h"
#include "game/board/Cover_Mirror.h"
#include "game/board/Cover_RopeJoint.h"
#include "game/board/Cover_SparSwitch.h"
#include "game/board/LevelUtils.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace Pellora::test {
namespace {

template <class T>
T* CoverOf(Bubble* b, int i = 0) {
    return b && b->cover && b->cover->childCount() > i ? b->cover->GetChild(i)->gameObject()->GetComponent<T>()
                                                        : nullptr;
}

// A colour switch with a fixed other colour alternates every turn, its bubble rebuilt each time.
TEST(CoverSteps, FixedColourSwitchAlternates) {
    platform::TestApp app;
    EngineScene scene;
    scene.Build({"r@Cover_ColorSwitch%2 y b", "y b r y"});
    ASSERT_NE(CoverOf<CoverColorSwitch>(scene.At(0, 0)), nullptr);
    EXPECT_EQ(CoverOf<CoverColorSwitch>(scene.At(0, 0))->otherColor, ColorType::Blue);
    for (ColorType expected : {ColorType::Blue, ColorType::Red, ColorType::Blue}) {
        scene.logic->ResolveCover_ColorSwitch();
        app.RunFor(0.1);
        Bubble* b = scene.At(0, 0);
        ASSERT_TRUE(b && b->colorBubble);
        EXPECT_EQ(b->colorBubble->ColorTypes, std::vector<ColorType>{expected});
        EXPECT_TRUE(b->HasCover(CoverType::Cover_ColorSwitch));
        ASSERT_NE(CoverOf<CoverColorSwitch>(b), nullptr);
        EXPECT_EQ(CoverOf<CoverColorSwitch>(b)->curColor, expected);
        app.RunFor(0.5);
    }
}

// A plain layer on a bubble that keeps a life breaks (0.22 s) and the bubble stays in its cell;
// a red and blue bubble hit by red becomes blue after 0.2 s.
TEST(CoverSteps, LayersBreakAndMixedBubblesLoseAColour) {
    platform::TestApp app;
    EngineScene scene;
    scene.Build({"r@Cover_Honey r+b y", "y b r y"});
    Bubble* honey = scene.At(0, 0);
    honey->Life = 1;
    EXPECT_FLOAT_EQ(scene.logic->HitBubbleLayers(honey, 1, 0, scene.logic->CurPostHash(), ColorType::Null), 0.22f);
    EXPECT_TRUE(honey->CoverTypes.empty());
    EXPECT_EQ(scene.At(0, 0), honey);

    Bubble* mixed = scene.At(0, 1);
    mixed->Life = 1;
    EXPECT_FLOAT_EQ(scene.logic->HitBubbleLayers(mixed, 1, 0, scene.logic->CurPostHash(), ColorType::Red), 0.42f);
    app.RunFor(0.15);
    EXPECT_EQ(scene.At(0, 1), mixed);
    app.RunFor(0.1);
    Bubble* now = scene.At(0, 1);
    ASSERT_TRUE(now && now->colorBubble);
    EXPECT_EQ(now->colorBubble->ColorTypes, std::vector<ColorType>{ColorType::Blue});
}

// A spark switch set off makes its bubble indestructible; each turn toggles it.
TEST(CoverSteps, SparkSwitchToggles) {
    platform::TestApp app;
    EngineScene scene;
    scene.Build({"r@Cover_SparSwitch%2 y b", "y b r y"});
    Bubble* b = scene.At(0, 0);
    auto* sw = CoverOf<Cover_SparSwitch>(b);
    ASSERT_NE(sw, nullptr);
    EXPECT_EQ(sw->CurState, 0);
    EXPECT_FALSE(b->canBeDestroyed);
    scene.logic->ResolveCover_SparSwitch();
    app.RunFor(0.8);
    EXPECT_EQ(sw->CurState, 1);
    EXPECT_TRUE(b->canBeDestroyed);
    scene.logic->ResolveCover_SparSwitch();
    app.RunFor(0.8);
    EXPECT_FALSE(b->canBeDestroyed);
}

// Waiting sparks take off at d, d, d + 0.1, d + 0.3, d + 0.6; the step's time covers the last
// one's flight and pop, so the turn cannot end before it.
TEST(CoverSteps, SparkLaunchTimesAndEnd) {
    const float d = 0.4f;
    std::vector<float> t = GameLogic::SparkLaunchTimes(5, d);
    ASSERT_EQ(t.size(), 5u);
    const float expected[5] = {d, d, d + 0.1f, d + 0.3f, d + 0.6f};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(t[static_cast<size_t>(i)], expected[i], 1e-5f);

    struct Case {
        int round;
        float base;
    };
    for (Case c : {Case{0, 0.45f}, Case{1, 0.3f}, Case{2, 0.15f}, Case{3, 0.1f}, Case{5, 0.1f}}) {
        SCOPED_TRACE(c.round);
        platform::TestApp app;
        EngineScene scene;
        scene.Build({"r r y b", "y b r y", "b y r r"});
        for (int i = 0; i < 5; ++i) scene.logic->ReleaseSpark(2, scene.At(2, 0)->transform()->position(), 0.15f);
        // One spark object is released per call.
        ASSERT_EQ(scene.logic->releasedSparkCovers.size(), 5u);
        float wait = scene.logic->ResolveCover_Spark(c.round, d);
        EXPECT_GE(wait, d + 0.6f + c.base + 0.45f);
        EXPECT_TRUE(scene.logic->releasedSparkCovers.empty());
        scene.logic->SetWaitResolveTime(wait);
        app.RunFor(wait - 0.05);
        EXPECT_GT(scene.logic->WaitResolveTime(), 0);  // the turn is still waiting for the sparks
    }
}

// Three held bubbles and one free cell: the nearest lands there and the bottom grows by one for
// the others; with no cell at all the step gives up after a bounded number of rows.
TEST(CoverSteps, DragonflyLanding) {
    platform::TestApp app;
    EngineScene scene;
    scene.Build({"r y b r", "y b r y"});
    scene.board.factory->CoverTypeOpenParams[CoverType::Cover_Dragonfly] = true;
    scene.logic->top = 0;
    scene.logic->bottom = 1;
    auto* a = scene.At(1, 0);
    auto* b = scene.At(1, 1);
    auto* c = scene.At(1, 2);
    for (Bubble* h : {a, b, c}) {
        scene.grid->SetBubble(h->Row(), h->Column(), nullptr);
        h->SetRow(-1);
        h->SetColumn(-1);
        scene.logic->FlightDragonfly.emplace_back(h);
    }
    EmptyTileInfo cell{1, 2, scene.board.positions[1][2]};
    LevelUtils::curLandOutEdges = {cell};
    float t = scene.logic->LandDragonflies(0.2f, GameLogic::MaxDragonflyDepth);  // no retry
    EXPECT_GT(t, 0.2f);
    EXPECT_EQ(scene.At(1, 2), c);
    EXPECT_EQ(scene.logic->FlightDragonfly.size(), 2u);

    scene.logic->bottom = 1;
    LevelUtils::curLandOutEdges = {cell};
    scene.grid->SetBubble(1, 2, nullptr);
    c->SetRow(-1);
    c->SetColumn(-1);
    scene.logic->FlightDragonfly.insert(scene.logic->FlightDragonfly.begin(), platform::Ref<Bubble>(c));
    const size_t rows = scene.grid->Rows.size();
    scene.logic->ResolveCover_Dragonfly(0.2f);
    EXPECT_GE(scene.logic->bottom, 2);
    EXPECT_LE(scene.logic->bottom, 1 + GameLogic::MaxDragonflyDepth);
    EXPECT_LE(scene.grid->Rows.size(), rows + 1);
    app.RunFor(2);
}

// A bee may land on a honeyed bubble, a moth may not (but may stop over on it).
TEST(CoverSteps, BeeAndMothLanding) {
    platform::TestApp app;
    EngineScene scene;
    scene.Build({"r@Cover_Honey y@Cover_Silk b", "y b r y"});
    Bubble* honey = scene.At(0, 0);
    honey->Life = 1;
    EXPECT_TRUE(scene.logic->CanAnimalLand(honey, CoverType::Cover_Bee, false));
    EXPECT_FALSE(scene.logic->CanAnimalLand(honey, CoverType::Cover_Moth, false));
    EXPECT_TRUE(scene.logic->CanAnimalStopOver(honey));
    Bubble* silk = scene.At(0, 1);
    silk->Life = 1;
    EXPECT_FALSE(scene.logic->CanAnimalLand(silk, CoverType::Cover_Bee, false));
    EXPECT_FALSE(scene.logic->CanAnimalLand(silk, CoverType::Cover_Moth, false));
    Bubble* plain = scene.At(0, 2);
    EXPECT_TRUE(scene.logic->CanAnimalLand(plain, CoverType::Cover_Moth, false));
    scene.logic->flyCheckedBubbles.emplace_back(plain);
    EXPECT_FALSE(scene.logic->CanAnimalLand(plain, CoverType::Cover_Moth, false));
}

// A bee moves to a free neighbour and leaves honey behind.
TEST(CoverSteps, BeeMovesAndLeavesHoney) {
    platform::TestApp app;
    EngineScene scene;
    scene.Build({"r@Cover_Bee y b r", "y b r y"});
    Bubble* start = scene.At(0, 0);
    start->Life = 1;
    scene.logic->top = 0;
    scene.logic->bottom = 1;
    scene.logic->MoveAnimals(CoverType::Cover_Bee);
    app.RunFor(1);
    EXPECT_FALSE(start->HasCover(CoverType::Cover_Bee));
    EXPECT_TRUE(start->HasCover(CoverType::Cover_Honey));
    int bees = 0;
    for (auto& row : scene.grid->Rows)
        for (auto& cell : row)
            if (Bubble* b = cell.get(); b && b->HasCover(CoverType::Cover_Bee)) ++bees;
    EXPECT_EQ(bees, 1);
}

// A mirror takes the launcher's colour and its bubble follows 0.15 s later; with a booster up it
// turns white and the bubble keeps its colour; a launcher without a colour changes nothing.
TEST(CoverSteps, MirrorTakesTheLauncherColour) {
    struct Case {
        ColorType launcher;
        bool special;
        ColorType after;
    };
    for (Case c : {Case{ColorType::Yellow, false, ColorType::Yellow}, Case{ColorType::Yellow, true, ColorType::Red},
                   Case{ColorType::Null, false, ColorType::Red}}) {
        SCOPED_TRACE(static_cast<int>(c.launcher));
        platform::TestApp app;
        EngineScene scene;
        scene.Build({"r@Cover_Mirror y b", "y b r y"});
        ASSERT_NE(CoverOf<Cover_Mirror>(scene.At(0, 0)), nullptr);
        scene.logic->UpdateCover_Mirror(c.launcher, c.special);
        app.RunFor(0.1);
        EXPECT_EQ(scene.At(0, 0)->colorBubble->ColorTypes, std::vector<ColorType>{ColorType::Red});
        app.RunFor(0.1);
        Bubble* b = scene.At(0, 0);
        ASSERT_TRUE(b && b->colorBubble);
        EXPECT_EQ(b->colorBubble->ColorTypes, std::vector<ColorType>{c.after});
        EXPECT_TRUE(b->HasCover(CoverType::Cover_Mirror));
    }
}

// The crystal goal display stops at the goal while more crystals arrive.
TEST(CoverSteps, CrystalCountStopsAtTheGoal) {
    platform::TestApp app;
    EngineScene scene;
    scene.Build({"r y b", "y b r y"});
    scene.logic->GoalParam = 5;
    RecordingHud hud;
    for (int i = 0; i < 6; ++i) scene.logic->ShowCrystalCollectAni(ColorType::Red, {});
    EXPECT_EQ(scene.logic->CurShowCollectCrystalCount, 6);
    EXPECT_EQ(hud.shownGoal, 5);
}


// A rope joint stretches with the distance along each axis; an axis that started at 0 keeps
// its scale instead of dividing by zero, and (0, 0) never stretches.
TEST(RopeJoint, StretchPerAxis) {
    struct Case {
        float param, d, start, expected;
    };
    for (Case c : {Case{1, 2, 1, 2}, Case{0.5f, 2, 1, 1.5f}, Case{0, 5, 1, 1}, Case{1, 3, 0, 1}, Case{1, -2, 1, 2}}) {
        SCOPED_TRACE(c.start);
        EXPECT_FLOAT_EQ(Cover_RopeJoint::Stretch(c.param, c.d, c.start), c.expected);
    }
}

// At rest the joint keeps (1, 1, 1); pulled far it tears and hides; a joint whose connection
// point stood straight above it follows without faults.
TEST(RopeJoint, FollowsAndTears) {
    platform::TestApp app;
    auto* point = platform::GameObject::Create("point");
    point->transform()->SetPosition({0, 1, 0});
    auto* go = platform::GameObject::Create("joint");
    go->AddComponent<platform::SpriteRenderer>();
    auto* joint = go->AddComponent<Cover_RopeJoint>();
    joint->scaleParam = {1, 1, 0};
    joint->ConnectPoint = platform::Ref<platform::Transform>(point->transform());
    app.RunFor(0.2);
    ASSERT_TRUE(joint->following);
    EXPECT_FLOAT_EQ(joint->startDx, 0);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(go->transform()->localScale().y, 1);
    point->transform()->SetPosition({0, 3, 0});
    app.RunFor(0.05);
    EXPECT_FALSE(joint->following);
    EXPECT_FLOAT_EQ(joint->SR->color().a, 0);
}


// Lights only in dark levels; a wandering light goes back to its pool when the level's state is
// reset instead of drifting on for ever.
TEST(CoverSteps, WanderingLightsGoBackToTheirPool) {
    platform::TestApp app;
    EngineScene scene;
    scene.Build({"r y b", "y b r y"});
    scene.logic->IsDark = false;
    scene.logic->AddLight({0, 0, 0}, true, true, true);
    EXPECT_TRUE(scene.logic->wanderingLights.empty());
    scene.logic->IsDark = true;
    scene.logic->AddLight({0, 0, 0}, true, true, true);
    ASSERT_EQ(scene.logic->wanderingLights.size(), 1u);
    platform::GameObject* light = scene.logic->wanderingLights[0].get();
    app.RunFor(1);
    EXPECT_TRUE(light->activeSelf());
    scene.logic->StateReset();
    EXPECT_TRUE(scene.logic->wanderingLights.empty());
    EXPECT_FALSE(light->activeSelf());
}


// A crystal carried onto the bubble that replaces a mixed one shows the new colour (the one it
// will be collected as), and the new bubble's body stays hidden behind it.
TEST(CoverSteps, CrystalFollowsTheColourOfItsNewBubble) {
    platform::TestApp app;
    EngineScene scene;
    scene.Build({"r+b@Cover_Crystal y b", "y b r y"});
    Bubble* mixed = scene.At(0, 0);
    mixed->Life = 1;
    auto* crystal = CoverOf<BubbleCover>(mixed);
    ASSERT_TRUE(crystal && crystal->coverRenderer && crystal->coverRenderer->sprite());
    EXPECT_EQ(crystal->coverRenderer->sprite()->name(), "Cover_Crystal_Red");
    scene.logic->HitBubbleLayers(mixed, 1, 0, scene.logic->CurPostHash(), ColorType::Red);
    app.RunFor(0.3);
    Bubble* now = scene.At(0, 0);
    ASSERT_TRUE(now && now != mixed && now->colorBubble);
    EXPECT_EQ(now->colorBubble->ColorTypes, std::vector<ColorType>{ColorType::Blue});
    ASSERT_EQ(CoverOf<BubbleCover>(now), crystal);
    EXPECT_EQ(crystal->coverRenderer->sprite()->name(), "Cover_Crystal_Blue");
    ASSERT_NE(now->mainRenderer, nullptr);
    EXPECT_FALSE(now->mainRenderer->enabled());
}

// One hit on a bubble with a bee over honey: the walk starts at the last cover, so the bee
// leaves and the honey breaks in the same hit, and the bubble stays.
TEST(CoverSteps, BeeLeavesAndLayerBreaksInOneHit) {
    platform::TestApp app;
    EngineScene scene;
    scene.Build({"r@Cover_Honey@Cover_Bee y b", "y b r y"});
    Bubble* b = scene.At(0, 0);
    ASSERT_EQ(b->CoverTypes, (std::vector<CoverType>{CoverType::Cover_Honey, CoverType::Cover_Bee}));
    b->Life = 1;
    EXPECT_FLOAT_EQ(scene.logic->HitBubbleLayers(b, 1, 0, scene.logic->CurPostHash(), ColorType::Null), 0.22f);
    EXPECT_TRUE(b->CoverTypes.empty());
    app.RunFor(0.5);
    EXPECT_EQ(scene.At(0, 0), b);
}

// A spark cover popped above the first visible row leaves no spark behind.
TEST(CoverSteps, NoSparkAboveTheVisibleRows) {
    platform::TestApp app;
    EngineScene scene;
    scene.Build({"r y b", "y b r y", "r y b"});
    scene.logic->top = 1;
    scene.logic->ReleaseSpark(0, scene.At(0, 0)->transform()->position(), 0.15f);
    EXPECT_TRUE(scene.logic->releasedSparkCovers.empty());
    scene.logic->ReleaseSpark(1, scene.At(1, 0)->transform()->position(), 0.15f);
    EXPECT_EQ(scene.logic->releasedSparkCovers.size(), 1u);
}

// The sparks of one batch take different colour groups, and once the turn's wait has run out
// every group they took has popped.
TEST(CoverSteps, SparksPopBeforeTheTurnEnds) {
    platform::TestApp app;
    EngineScene scene;
    scene.Build({"r r y b", "y b r y", "b y r r", "y y b r"});
    for (int i = 0; i < 3; ++i) scene.logic->ReleaseSpark(3, scene.At(3, 0)->transform()->position(), 0.15f);
    app.RunFor(0.2);
    scene.logic->SetWaitResolveTime(scene.logic->ResolveCover_Spark(0, 0.2f));
    for (int frame = 0; frame < 600 && scene.logic->WaitResolveTime() > 0; ++frame) app.RunFor(1.0 / 60);
    EXPECT_LE(scene.logic->WaitResolveTime(), 0);
    const auto& taken = scene.logic->sparkTargetBubbles;
    ASSERT_FALSE(taken.empty());
    for (size_t i = 0; i < taken.size(); ++i) {
        for (size_t j = i + 1; j < taken.size(); ++j) EXPECT_NE(taken[i].get(), taken[j].get());
        if (Bubble* b = taken[i].get()) {
            EXPECT_FALSE(b->IsAlive() && b->Row() >= 0);
        }
    }
}

// Landing cells lie below the first two visible rows (any row when the top is row 0), and of two
// held bubbles equally far from a cell the one held first lands.
TEST(CoverSteps, DragonflyLandingRows) {
    struct Case {
        int top, row, column;
        bool lands;
    };
    for (Case c : {Case{3, 4, 1, false}, Case{2, 4, 1, true}, Case{0, 0, 0, true}, Case{1, 0, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "top " << c.top << " row " << c.row);
        platform::TestApp app;
        EngineScene scene;
        scene.Build({". y b r", "y b r y", "r y b r", "y b r y", "r . b r"});
        scene.board.factory->CoverTypeOpenParams[CoverType::Cover_Dragonfly] = true;
        scene.logic->top = c.top;
        scene.logic->bottom = 4;
        Bubble* first = scene.At(2, 0);
        Bubble* second = scene.At(2, 3);
        for (Bubble* h : {first, second}) {
            scene.grid->SetBubble(h->Row(), h->Column(), nullptr);
            h->SetRow(-1);
            h->SetColumn(-1);
            h->transform()->SetPosition({0, 0, 0});
            scene.logic->FlightDragonfly.emplace_back(h);
        }
        LevelUtils::curLandOutEdges = {EmptyTileInfo{c.row, c.column, scene.board.positions[c.row][c.column]}};
        scene.logic->LandDragonflies(0.2f, GameLogic::MaxDragonflyDepth);
        EXPECT_EQ(scene.At(c.row, c.column), c.lands ? first : nullptr);
        EXPECT_EQ(scene.logic->FlightDragonfly.size(), c.lands ? 1u : 2u);
        app.RunFor(1.5);
    }
}


class YellowLauncher : public PlayerBubblesSeam {
public:
    ColorType GetCurBubbleColorType() const override { return ColorType::Yellow; }
};

// A launcher change turns a mirror's bubble to the launcher's colour 0.25 s later, and no
// longer once the level is won or lost.
TEST(CoverSteps, MirrorsStopWithTheLevel) {
    struct Case {
        bool won, lost;
        ColorType after;
    };
    for (Case c : {Case{false, false, ColorType::Yellow}, Case{true, false, ColorType::Red},
                   Case{false, true, ColorType::Red}}) {
        SCOPED_TRACE(testing::Message() << "won " << c.won << " lost " << c.lost);
        platform::TestApp app;
        EngineScene scene;
        scene.Build({"r@Cover_Mirror y b", "y b r y"});
        auto* launcher = scene.logic->gameObject()->AddComponent<YellowLauncher>();
        scene.logic->playerBubbles = platform::Ref<PlayerBubblesSeam>(launcher);
        scene.logic->GameWon = c.won;
        scene.logic->GameLost = c.lost;
        scene.logic->ResolveCover_Mirror();
        app.RunFor(0.2);
        EXPECT_EQ(scene.At(0, 0)->colorBubble->ColorTypes, std::vector<ColorType>{ColorType::Red});
        app.RunFor(0.2);
        Bubble* b = scene.At(0, 0);
        ASSERT_TRUE(b && b->colorBubble);
        EXPECT_EQ(b->colorBubble->ColorTypes, std::vector<ColorType>{c.after});
    }
}


// Where a bee leaves honey: a bee with nothing selectable within two rings stays and leaves
// none; one whose bubble has more than one life moves on without leaving any.
TEST(CoverSteps, BeeTrailRules) {
    struct Case {
        std::vector<std::string> rows;
        int life;
        bool moves, honey;
    };
    const Case cases[] = {
        {{"r@Cover_Bee . . . .", ". . . . .", ". . . . y"}, 1, false, false},
        {{"r@Cover_Bee y b r", "y b r y"}, 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows[0] << " life " << c.life);
        platform::TestApp app;
        EngineScene scene;
        scene.Build(c.rows);
        Bubble* start = scene.At(0, 0);
        ASSERT_TRUE(start && start->HasCover(CoverType::Cover_Bee));
        start->Life = c.life;
        scene.logic->top = 0;
        scene.logic->bottom = static_cast<int>(c.rows.size()) - 1;
        scene.logic->MoveAnimals(CoverType::Cover_Bee);
        app.RunFor(1);
        EXPECT_EQ(start->HasCover(CoverType::Cover_Bee), !c.moves);
        EXPECT_EQ(start->HasCover(CoverType::Cover_Honey), c.honey);
    }
}


// A spark's flight takes the base of the pass that launched it (0.45, 0.3, 0.15, then 0.1 s)
// plus 0.15 s per unit of distance: a spark two units below its only target hits it then.
TEST(CoverSteps, SparkFlightTimeByPass) {
    struct Case {
        int round;
        float flight;
    };
    for (Case c : {Case{0, 0.75f}, Case{1, 0.6f}, Case{2, 0.45f}, Case{3, 0.4f}, Case{6, 0.4f}}) {
        SCOPED_TRACE(c.round);
        platform::TestApp app;
        EngineScene scene;
        scene.Build({"Blocker_Stone r Blocker_Stone", "Blocker_Stone Blocker_Stone Blocker_Stone"});
        scene.logic->top = 0;
        scene.logic->bottom = 1;
        Bubble* target = scene.At(0, 1);
        ASSERT_TRUE(target && target->colorBubble);
        const int life = target->Life;
        scene.logic->ReleaseSpark(1, target->transform()->position() + platform::Vector3{0, -2, 0}, 0);
        app.RunFor(0.2);
        scene.logic->ResolveCover_Spark(c.round, 0);
        const double step = 1.0 / 120;
        double flown = 0;
        while (target->Life == life && flown < 2) {
            app.Step(step);
            flown += step;
        }
        EXPECT_NEAR(flown, c.flight, 2.5 * step);
    }
}

}  // namespace
}  // namespace Pellora::test
