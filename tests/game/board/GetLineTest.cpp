// Bubbles along a ray through the physics layers "Bubble" and "Air".
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "game/board/FieldViewPort.h"
#include "game/board/ColorBubble.h"
#include "game/board/LevelUtils.h"
#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/physics/CircleCollider2D.h"

using namespace Pellora;
using platform::Vector2;
using testing::ElementsAre;

namespace {
class GetLine : public testing::Test {
protected:
    // The layer and the circle collider make the object something a ray can hit, and the
    // ColorBubble is what GetLine returns for it. The object's name identifies the bubble in the
    // expected lists.
    Bubble* Put(const char* name, Vector2 at, const char* layer = "Bubble", float radius = 0.4f) {
        auto* go = platform::GameObject::Create(name);
        go->layer = platform::Layers::NameToLayer(layer);
        go->transform()->SetPosition(at);
        go->AddComponent<platform::CircleCollider2D>()->radius = radius;
        return go->AddComponent<ColorBubble>();
    }
    static std::vector<std::string> Names(const std::vector<Bubble*>& list) {
        std::vector<std::string> out;
        for (auto* b : list) out.push_back(b->name());
        return out;
    }
    platform::TestApp app;
};
}  // namespace

TEST_F(GetLine, OneRayNearestFirstOnBubbleAndAirLayers) {
    Put("a", {0, 0});
    Put("air", {0, 2}, "Air");
    Put("wall", {0, 3}, "Wall");
    // On the right layer and in the ray's path, but left out because it cannot be selected.
    Put("hidden", {0, 4})->canBeSelected = false;
    Put("b", {0, 5});
    Put("far", {0, 17});  // beyond the limited length of 15, inside 20
    std::vector<float> dur{-1};
    // Width 0 casts a single ray, and the flag picks the limited length.
    auto hits = LevelUtils::GetLine({0, -2}, {0, 1}, 0, true, dur);
    EXPECT_THAT(Names(hits), ElementsAre("a", "air", "b"));
    ASSERT_EQ(dur.size(), 4u);  // appended after what the caller had
    // Distances run from the origin to the near edge of the circle: from y = -2 to "a" at -0.4 is
    // 1.6, and to "b" at 4.6 is 6.6. By the same sum "far" lies at 18.6.
    EXPECT_NEAR(dur[1], 1.6f, 1e-4f);
    EXPECT_NEAR(dur[3], 6.6f, 1e-4f);
    std::vector<float> all;
    EXPECT_THAT(Names(LevelUtils::GetLine({0, -2}, {0, 1}, 0, false, all)), ElementsAre("a", "air", "b", "far"));
}

// A width of 1 puts the rays at x = -0.5 and x = 0.5. The small circles have radius 0.4, so each
// meets only the ray through its centre.
TEST_F(GetLine, ThickLineInterleavesTwoRaysAndCountsEachBubbleOnce) {
    Put("L1", {-0.5f, 1});
    Put("L2", {-0.5f, 3});
    Put("R1", {0.5f, 2});
    Put("wide", {0, 5}, "Bubble", 1.0f);  // crossed by both rays
    std::vector<float> dur;
    // Left hits: L1, L2, wide; right hits: R1, wide. Taken alternately, left first.
    EXPECT_THAT(Names(LevelUtils::GetLine({0, 0}, {0, 1}, 1.0f, false, dur)), ElementsAre("L1", "R1", "L2", "wide"));
    // A bubble met by both rays adds one distance, not two, which keeps the distances in step with
    // the bubbles.
    EXPECT_EQ(dur.size(), 4u);
}

TEST_F(GetLine, OnlyHitsInTheVisibleZoneCount) {
    Put("low", {0, 1});
    Put("high", {0, 8});
    // Replaces the zone test so that only points below y = 5 count as visible; "low" at 1 passes
    // and "high" at 8 does not.
    struct LowerHalf : NullFieldView {
        bool IsInVisibleZone(Vector2 p) override { return p.y < 5; }
    } view;
    // Declared after view, so it is destroyed first and the port never outlasts the object it
    // refers to.
    PortOverride<FieldViewPort> over(FieldViewPortSlot(), view);
    std::vector<float> dur;
    EXPECT_THAT(Names(LevelUtils::GetLine({0, 0}, {0, 1}, 0, false, dur)), ElementsAre("low"));
}
