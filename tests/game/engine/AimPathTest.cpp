// The aim path: where the dots end is where the bubble lands, straight and off one or two side
// walls, on authored boards; the window of valid angles; the tie rules of the landing cell; the
// pull-back of the path end; air cells passed on the way; the budget of a bouncing path.
#include <gtest/gtest.h>

#include "AimScene.h"
#include "tests/game/board/AimBoards.h"
#include "game/board/BubbleGrid.h"
#include "game/data/GameConfiguration.h"

using namespace Pellora;
using namespace Pellora::Testing;

namespace {

int Bounces(const ShooterData& d) { return static_cast<int>(d.PathPoint.size()) - 2; }

}  // namespace

// For every aim the landing cell is the empty cell nearest to the end of the path and to the
// last dot, the target handed on is that cell, and the path bounces as often as the table says:
// on level 1 and on boards of two other outlines.
TEST(AimPath, LandingCellIsWhereTheDotsEnd) {
    struct Case {
        const char* board;  // level 1 as authored, or one of the aim boards
        float degrees;
        int bounces;
    };
    const Case cases[] = {
        {"1", 90, 0},       {"1", 60, 1},       {"1", 120, 1},      {"1", 45, 1},       {"1", 135, 1},
        {"1", 30, 2},       {"1", 150, 2},      {"lozenge", 90, 0}, {"lozenge", 70, 0}, {"lozenge", 100, 0},
        {"lozenge", 60, 1}, {"lozenge", 120, 1}, {"lozenge", 40, 1}, {"lozenge", 140, 1}, {"coins", 90, 0},
        {"coins", 60, 0},   {"coins", 45, 1},   {"coins", 135, 1},  {"coins", 158, 1},  {"coins", 22, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.board << " at " << c.degrees << " deg");
        AimScene scene;
        const std::string board = c.board;
        if (board == "1")
            scene.Build(board);
        else
            scene.Build(MakeLevel(board == "lozenge" ? LozengeBoard() : CoinBoard(), AimBoardColours()));
        scene.Aim(c.degrees);
        const ShooterData& d = scene.shooter->GetShooterData();
        ASSERT_FALSE(scene.shooter->IsDotsHidden());
        ASSERT_TRUE(d.HitTouched);
        EXPECT_EQ(Bounces(d), c.bounces);
        ASSERT_LT(scene.shooter->PlacedDots(), Shooter::DotCount);  // the dots reach the end of the path
        // The last dot sits on the last segment, less than one dot spacing short of its end, and
        // the bubble lands in the empty cell nearest to that end.
        platform::Vector2 end = d.PathPoint.back(), from = d.PathPoint[d.PathPoint.size() - 2];
        platform::Vector2 lastDot = scene.shooter->DotPosition(-1);
        EXPECT_LT(platform::Vector2::Distance(lastDot, end), Shooter::DotSpacing + 1e-3f);
        EXPECT_NEAR(platform::Vector2::Distance(from, lastDot) + platform::Vector2::Distance(lastDot, end),
                    platform::Vector2::Distance(from, end), 1e-3f);
        EXPECT_EQ((CellIndex{d.Row, d.Column}), scene.NearestEmptyCell(end));
        EXPECT_EQ(scene.target, (CellIndex{d.Row, d.Column}));
        EXPECT_EQ(scene.board.grid->GetBubble(d.Row, d.Column, true), nullptr);
        EXPECT_FLOAT_EQ(d.PathPoint.front().x, scene.Launcher().x);
        for (size_t i = 1; i + 1 < d.PathPoint.size(); ++i)
            EXPECT_NEAR(std::fabs(d.PathPoint[i].x), scene.board.tileWidth * 11.5f / 2, 0.1f) << "bounce " << i;
    }
}

// Only aims strictly between 20 and 160 degrees show; leaving the window hides the dots again.
TEST(AimPath, AngleWindow) {
    struct Case {
        float degrees;
        bool shown;
    };
    for (Case c : {Case{20, false}, Case{160, false}, Case{19.5f, false}, Case{160.5f, false}, Case{20.5f, true},
                   Case{159.5f, true}, Case{90, true}, Case{0, false}, Case{180, false}}) {
        SCOPED_TRACE(c.degrees);
        AimScene scene;
        scene.Build("1");
        scene.Aim(90);
        ASSERT_FALSE(scene.shooter->IsDotsHidden());
        scene.shooter->HandleTouchMove(scene.Launcher() + Dir(c.degrees) * 3.0f, true);
        EXPECT_EQ(!scene.shooter->IsDotsHidden(), c.shown);
        EXPECT_EQ(scene.shooter->IsAimAngleValid(Dir(c.degrees)), c.shown);
        if (!c.shown) {
            EXPECT_EQ(scene.target, (CellIndex{-1, -1}));
        }
    }
}

// A pointer below the launcher's height hides the dots whatever the angle.
TEST(AimPath, OutsideTheZoneHides) {
    AimScene scene;
    scene.Build("1");
    scene.Aim(90);
    scene.shooter->HandleTouchMove(scene.Launcher() + Dir(90) * 3.0f, false);
    EXPECT_TRUE(scene.shooter->IsDotsHidden());
}

// On release the last segment is shortened by 0.4 x the tile radius and the shot record keeps
// its landing cell; a release with the dots hidden changes nothing.
TEST(AimPath, ReleasePullsThePathEndBack) {
    for (float degrees : {90.0f, 45.0f, 150.0f}) {
        SCOPED_TRACE(degrees);
        AimScene scene;
        scene.Build("1");
        scene.Aim(degrees);
        ShooterData before = scene.shooter->GetShooterData();
        ASSERT_GE(before.PathPoint.size(), 2u);
        scene.shooter->HandleTouchUp();
        const ShooterData& after = scene.shooter->GetShooterData();
        ASSERT_EQ(after.PathPoint.size(), before.PathPoint.size());
        size_t n = after.PathPoint.size();
        platform::Vector2 a = after.PathPoint[n - 2];
        float was = platform::Vector2::Distance(a, before.PathPoint[n - 1]);
        float now = platform::Vector2::Distance(a, after.PathPoint[n - 1]);
        EXPECT_NEAR(was - now, 0.4f * scene.board.tileWidth * 0.5f, 1e-4f);
        // Along the same line.
        platform::Vector2 d1 = (platform::Vector2(before.PathPoint[n - 1]) - a).normalized();
        platform::Vector2 d2 = (platform::Vector2(after.PathPoint[n - 1]) - a).normalized();
        EXPECT_NEAR(platform::Vector2::Dot(d1, d2), 1.0f, 1e-5f);
        EXPECT_EQ(after.Row, before.Row);
        EXPECT_EQ(after.Column, before.Column);
        EXPECT_TRUE(scene.shooter->IsDotsHidden());
    }
}

// Two empty top-row cells at equal distance from where the path meets the ceiling: the later
// column wins. Two empty neighbours at equal distance from where it meets a bubble: the first in
// neighbour order (lower left before lower right) wins.
TEST(AimPath, LandingTies) {
    {
        HandScene scene(2);
        scene.Fill(1, {{0, 4}, {0, 5}});
        scene.Walls();
        scene.PlaceLauncher({-0.75f, -12});  // halfway between the centres of (0,4) and (0,5)
        scene.Aim(90);
        const ShooterData& d = scene.shooter->GetShooterData();
        EXPECT_TRUE(d.HitTouched);
        EXPECT_EQ((CellIndex{d.Row, d.Column}), (CellIndex{0, 5}));
        EXPECT_EQ(scene.shooter->HitRC(), (CellIndex{0, -1}));
    }
    {
        HandScene scene(3);
        scene.Put(0, 5);
        scene.Walls();
        scene.PlaceLauncher({-0.25f, -12});  // right under (0,5)
        scene.Aim(90);
        const ShooterData& d = scene.shooter->GetShooterData();
        EXPECT_TRUE(d.HitTouched);
        EXPECT_EQ(scene.shooter->HitRC(), (CellIndex{0, 5}));
        EXPECT_EQ((CellIndex{d.Row, d.Column}), (CellIndex{1, 4}));
    }
}

// Destroyable air cells are passed and listed once each, in path order, with the time the shot
// reaches them; an air cell that cannot be destroyed ends the path like a bubble.
TEST(AimPath, AirCellsOnThePath) {
    HandScene scene(8);
    scene.Walls();
    scene.PlaceLauncher({-0.25f, -12});
    Bubble* low = scene.Put(5, 5, /*air*/ true);   // x = 0.25: the ray passes through its edge
    Bubble* high = scene.Put(2, 5, /*air*/ true);  // x = -0.25: straight through
    Bubble* top = scene.Put(0, 5);
    scene.Aim(90);
    const ShooterData& d = scene.shooter->GetShooterData();
    ASSERT_EQ(d.PreResolveAirs.size(), 2u);
    EXPECT_EQ(d.PreResolveAirs[0].get(), low);
    EXPECT_EQ(d.PreResolveAirs[1].get(), high);
    ASSERT_EQ(d.PreResolveAirDurs.size(), 2u);
    float speed = GameConfiguration{}.DefaultBubbleSpeed;
    EXPECT_LT(d.PreResolveAirDurs[0], d.PreResolveAirDurs[1]);
    float toHigh = (high->transform()->position().y - 0.5f) - (-12.0f);
    EXPECT_NEAR(d.PreResolveAirDurs[1], toHigh * 0.5f / speed - 0.05f, 1e-4f);
    EXPECT_TRUE(d.HitTouched);
    EXPECT_EQ(scene.shooter->HitRC(), (CellIndex{top->Row(), top->Column()}));

    // The same aim again lists them again, once each.
    scene.Aim(90);
    EXPECT_EQ(scene.shooter->GetShooterData().PreResolveAirs.size(), 2u);

    high->canBeDestroyed = false;
    scene.Aim(90);
    const ShooterData& e = scene.shooter->GetShooterData();
    EXPECT_EQ(e.PreResolveAirs.size(), 1u);
    EXPECT_EQ(scene.shooter->HitRC(), (CellIndex{2, 5}));
    EXPECT_TRUE(e.HitTouched);
}

// A ray that meets only destroyable air cells is not cast again without end: the path stops with
// nowhere to land and each air cell listed once.
TEST(AimPath, RayThroughAirOnlyEnds) {
    HandScene scene(8);
    scene.PlaceLauncher({-0.25f, -12});
    scene.Put(4, 5, true);
    scene.Put(2, 5, true);
    scene.Aim(90);
    const ShooterData& d = scene.shooter->GetShooterData();
    EXPECT_FALSE(d.HitTouched);
    EXPECT_EQ(d.PreResolveAirs.size(), 2u);
    EXPECT_EQ(d.PathPoint.size(), 2u);
    EXPECT_NEAR(d.PathLength, Shooter::RayLength, 1e-3f);
}

// Between the two side bounds alone a path bounces until its bounces have used up 100 units,
// then ends without a landing; a bounce right at the launcher still counts at least 0.05.
TEST(AimPath, BouncingPathEndsOnItsBudget) {
    HandScene scene(2);
    scene.Box("leftBound", "Bound", {-HandScene::HalfWidth - 0.5f, 0}, {1, 4000});
    scene.Box("rightBound", "Bound", {HandScene::HalfWidth + 0.5f, 0}, {1, 4000});
    scene.PlaceLauncher({0, -1000});
    scene.Aim(45);
    const ShooterData& d = scene.shooter->GetShooterData();
    EXPECT_FALSE(d.HitTouched);
    // 5.75 to the first wall, then 11.5 per crossing, along a 45 degree line.
    float first = 5.75f * std::sqrt(2.0f), across = 11.5f * std::sqrt(2.0f);
    int segments = 1 + static_cast<int>(std::ceil((100 - first) / across));
    // Each segment starts a path point and ends on a bound; the last one used up the budget.
    EXPECT_EQ(static_cast<int>(d.PathPoint.size()), segments);
    // A bounce starts its next segment 0.04 short of the hit point.
    EXPECT_NEAR(d.PathLength, first + (segments - 1) * (across - Shooter::EndInset), 1e-2f);

    HandScene tight(2);
    tight.Box("leftBound", "Bound", {-HandScene::HalfWidth - 0.5f, 0}, {1, 4000});
    tight.Box("rightBound", "Bound", {HandScene::HalfWidth + 0.5f, 0}, {1, 4000});
    tight.Box("ceiling", "Wall", {0, 1}, {40, 1});
    tight.PlaceLauncher({-HandScene::HalfWidth + 0.01f, -12});
    tight.Aim(135);
    const ShooterData& t = tight.shooter->GetShooterData();
    EXPECT_TRUE(t.HitTouched);
    EXPECT_GE(Bounces(t), 1);
}

// A release right under a bubble, nearer than the pull-back: the path end stops at the start of
// its segment instead of passing behind the launcher, so the bubble never flies backwards.
TEST(AimPath, PullBackStopsAtTheSegmentStart) {
    HandScene scene(4);
    scene.Walls();
    scene.Put(2, 5);
    platform::Vector2 cell = LevelUtils::CalculatePosition(2, 5);
    scene.PlaceLauncher(cell - platform::Vector2{0, 0.6f});  // 0.1 below the bubble's edge
    scene.Aim(90);
    const ShooterData& before = scene.shooter->GetShooterData();
    ASSERT_TRUE(before.HitTouched);
    ASSERT_EQ(before.PathPoint.size(), 2u);
    ASSERT_NEAR(platform::Vector2::Distance(before.PathPoint[0], before.PathPoint[1]), 0.1f, 1e-3f);
    scene.shooter->HandleTouchUp();
    const ShooterData& after = scene.shooter->GetShooterData();
    EXPECT_NEAR(platform::Vector2::Distance(after.PathPoint[1], after.PathPoint[0]), 0, 1e-5f);
}
