// Path tweens: Catmull-Rom and linear paths through every waypoint, reported once each.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenPath.h"
#include "platform/tween/Tweens.h"

using namespace platform;

// Checks path geometry on its own first, then tweens that move a transform along such a path. A
// path maps a fraction from 0 to 1 to a point, by length unless told otherwise, and the tween
// feeds it the eased time. Waypoint 0 is the place where the object starts, so the points passed
// to DOPath count from 1. The tween tests collect the indices given to OnWaypointChange and
// compare them with the exact order of passing.
TEST(TweenPathGeometry, CatmullRomPassesThroughEveryWaypointOpenOrClosed) {
    std::vector<Vector3> wps{{0, 0, 0}, {2, 3, 1}, {5, -1, 2}, {7, 2, 0}};
    for (bool closed : {false, true}) {
        SCOPED_TRACE(closed);
        TweenPath path(PathType::CatmullRom, wps, closed, 10);
        // A closed path repeats its first waypoint at the end, so four points become five and the
        // last one equals the first.
        ASSERT_EQ(path.waypoints().size(), wps.size() + (closed ? 1 : 0));
        for (size_t i = 0; i < path.waypoints().size(); ++i) {
            // The percentage of a waypoint is its place along the path, so feeding it back to
            // GetPoint must land on that waypoint.
            Vector3 p = path.GetPoint(path.waypointPercentages()[i]);
            EXPECT_LT(Vector3::Distance(p, path.waypoints()[i]), 1e-4f) << i;
        }
        EXPECT_EQ(path.GetPoint(1), closed ? wps.front() : wps.back());
        // Curved: longer than the straight segments through the same points.
        TweenPath straight(PathType::Linear, wps, closed);
        EXPECT_GT(path.Length(), straight.Length());
    }
}

TEST(TweenPathGeometry, ConstantSpeedFollowsLengthNotSegments) {
    TweenPath path(PathType::Linear, {{0, 0, 0}, {1, 0, 0}, {4, 0, 0}});
    EXPECT_FLOAT_EQ(path.Length(), 4);
    // The segments are 1 and 3 long. Half of the length 4 is 2 units, which lies inside the second
    // segment.
    EXPECT_NEAR(path.GetPoint(0.5f).x, 2, 1e-5f);
    EXPECT_NEAR(path.GetPoint(0.5f, false).x, 1, 1e-5f);  // by segment: half way is the middle waypoint
    // 0.3 of the length is 1.2 units, just past waypoint 1, which sits at 0.25. With true the
    // result is the waypoint ahead, 2.
    EXPECT_EQ(path.WaypointAt(0.3f), 1);
    EXPECT_EQ(path.WaypointAt(0.3f, true), 2);
}

namespace {
// The two vectors grow together, so entry i of one belongs to entry i of the other. The closest
// distances start huge so that the first measurement replaces them; the eight slots must cover all
// expected waypoints.
struct Walk {
    std::vector<int> reported;
    std::vector<float> missAtReport;  // distance from the waypoint when it was reported
    float closest[8] = {1e9f, 1e9f, 1e9f, 1e9f, 1e9f, 1e9f, 1e9f, 1e9f};
};
}  // namespace

TEST(TweenPathTween, TwoDCatmullRomReportsEachWaypointOnceAsItPasses) {
    TestApp app;
    GameObject* go = GameObject::Create("ball");
    go->transform()->SetPosition({0, 0, 5});
    // The first entry is the starting position, which is not in the list given to DOPath. The
    // index reported by the callback is used directly to look up this table.
    std::vector<Vector3> expected{{0, 0, 5}, {1, 2, 5}, {3, 2, 5}, {4, 0, 5}};
    Walk walk;
    Tween t = DOPath(go->transform(), std::vector<Vector2>{{1, 2}, {3, 2}, {4, 0}}, 2, PathType::CatmullRom)
                  .SetEase(Ease::Linear);
    t.OnWaypointChange([&](int i) {
        walk.reported.push_back(i);
        walk.missAtReport.push_back(Vector3::Distance(go->transform()->position(), expected[static_cast<size_t>(i)]));
    });
    while (t.IsActive()) {
        // The straight segments add up to about 6.5 units in 2 seconds, so a step of 1/600 second
        // moves a little over 0.005 units. The tolerances below depend on steps this small.
        app.Step(1.0 / 600);
        for (size_t i = 0; i < expected.size(); ++i)
            walk.closest[i] = std::min(walk.closest[i], Vector3::Distance(go->transform()->position(), expected[i]));
    }
    EXPECT_EQ(walk.reported, (std::vector<int>{0, 1, 2, 3}));
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_LT(walk.closest[i], 0.01f) << i;
        EXPECT_LT(walk.missAtReport[i], 0.02f) << i;  // reported within a frame of getting there
    }
    EXPECT_EQ(go->transform()->position(), expected.back());
    EXPECT_FLOAT_EQ(go->transform()->position().z, 5);  // 2D waypoints keep z
}

TEST(TweenPathTween, ClosedThreeDPathComesBackToTheStart) {
    TestApp app;
    GameObject* go = GameObject::Create("ball");
    std::vector<int> reported;
    // Three given points, the start before them and the closing point after them make the indices
    // 0 to 4.
    DOLocalPath(go->transform(), {{2, 0, 1}, {2, 2, 2}, {0, 2, 1}}, 1, PathType::CatmullRom)
        .SetOptions(true)
        .OnWaypointChange([&](int i) { reported.push_back(i); });
    app.RunFor(0.5, 1.0 / 60);
    EXPECT_GT(go->transform()->localPosition().z, 0.5f);
    // 1.1 seconds in all, a little more than the duration, so the tween finishes even though steps
    // of 1/60 do not add up exactly.
    app.RunFor(0.6, 1.0 / 60);
    EXPECT_EQ(reported, (std::vector<int>{0, 1, 2, 3, 4}));  // 4: back at the start
    EXPECT_EQ(go->transform()->localPosition(), Vector3(0, 0, 0));
}

TEST(TweenPathTween, BigStepsStillReportEveryWaypointInOrder) {
    TestApp app;
    GameObject* go = GameObject::Create("ball");
    std::vector<int> reported;
    DOPath(go->transform(), {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}, 1)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnWaypointChange([&](int i) { reported.push_back(i); });
    // Steps of 0.4 pass several waypoints at once: the first reaches 1.6 units and reports 0 and
    // 1, the second reaches 3.2 and reports 2 and 3. The third turns round at 4, which must be
    // reported once although the direction changes within the step.
    app.RunFor(2.0, 0.4);
    EXPECT_EQ(reported, (std::vector<int>{0, 1, 2, 3, 4, 3, 2, 1, 0}));
}

TEST(TweenPathTween, SpeedBasedAndRelativePaths) {
    TestApp app;
    GameObject* go = GameObject::Create("ball");
    go->transform()->SetPosition({1, 1, 0});
    // Relative points are offsets from (1, 1, 0), so the path runs through (4, 1, 0) to (4, 5, 0):
    // 3 + 4 = 7 units, and at 7 per second the duration is 1.
    Tween t = DOPath(go->transform(), {{3, 0, 0}, {3, 4, 0}}, 7)  // 7 units long at 7 per second
                  .SetSpeedBased()
                  .SetRelative()
                  .SetEase(Ease::Linear);
    app.Step(0.5);
    EXPECT_FLOAT_EQ(t.Duration(), 1);
    app.Step(0.5);
    EXPECT_EQ(go->transform()->position(), Vector3(4, 5, 0));
}
