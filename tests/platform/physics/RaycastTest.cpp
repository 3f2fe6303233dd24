// Ray casts and point queries against circle and box colliders.
#include <gtest/gtest.h>

#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Objects.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/resources/Template.h"

using namespace platform;

namespace {
// Creates an object that carries one circle and returns the collider; tests reach the object
// through gameObject(). The radius is set after the component has been added, so queries have to
// use the current value and not the one at creation.
CircleCollider2D* Circle(Vector2 at, float radius, const char* layer = "Bubble") {
    auto* go = GameObject::Create("circle");
    go->layer = Layers::NameToLayer(layer);
    go->transform()->SetPosition(at);
    auto* c = go->AddComponent<CircleCollider2D>();
    c->radius = radius;
    return c;
}

// size is the full width and height, not half of it: a 2 x 2 box at x = 5 has its left face at x =
// 4. The rotation is in degrees.
BoxCollider2D* Box(Vector2 at, Vector2 size, float degrees = 0, const char* layer = "Wall") {
    auto* go = GameObject::Create("box");
    go->layer = Layers::NameToLayer(layer);
    go->transform()->SetPosition(at);
    go->transform()->SetRotation(degrees);
    auto* b = go->AddComponent<BoxCollider2D>();
    b->size = size;
    return b;
}

void ExpectNear(Vector2 got, Vector2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
}

// gtest builds a new fixture for each test, so the app exists before a test creates its objects
// and colliders do not carry over from one test to the next.
class Raycast : public testing::Test {
protected:
    TestApp app;
};
}  // namespace

// A row of bubbles along x, added out of order: every one comes back, nearest first, each with
// the point where the ray enters it and the outward normal there.
TEST_F(Raycast, AllReturnsARowNearestFirstWithPointsAndNormals) {
    auto* far = Circle({6, 0}, 0.5f);
    auto* near = Circle({2, 0}, 0.5f);
    auto* mid = Circle({4, 0.3f}, 0.5f);
    // The direction has length 2, but distances stay in world units: the first hit is at 1.5, not
    // at 0.75.
    auto hits = Physics2D::RaycastAll({0, 0}, {2, 0});  // direction need not be unit
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_EQ(hits[1].collider, mid);
    EXPECT_EQ(hits[2].collider, far);
    ExpectNear(hits[0].point, {1.5f, 0});
    ExpectNear(hits[0].normal, {-1, 0});
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-4f);
    // Off-centre: enters at x = 4 - sqrt(0.25 - 0.09) = 3.6, normal (-0.4, -0.3) / 0.5.
    ExpectNear(hits[1].point, {3.6f, 0});
    ExpectNear(hits[1].normal, {-0.8f, -0.6f});
    EXPECT_EQ(hits[2].gameObject(), far->gameObject());
    EXPECT_EQ(hits[2].transform(), far->transform());

    auto nearest = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest.collider, near);

    // A bounded ray stops short of the far one and reports the fraction of its length.
    auto bounded = Physics2D::RaycastAll({0, 0}, {1, 0}, 5.0f);
    // The far circle begins at 6 - 0.5 = 5.5, beyond the limit of 5. The near one is entered at
    // 1.5, which makes its fraction 1.5 / 5 = 0.3.
    ASSERT_EQ(bounded.size(), 2u);
    EXPECT_NEAR(bounded[0].fraction, 0.3f, 1e-5f);
    // Nothing lies along the y axis, so the first of these is a plain miss. The second has no
    // direction at all and also counts as a miss, even with colliders around.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));
}

TEST_F(Raycast, DiagonalHitOnAScaledCircle) {
    auto* c = Circle({3, 4}, 0.5f);
    c->transform()->SetLocalScale({2, 1, 1});  // world radius follows the larger scale: 1
    auto hit = Physics2D::Raycast({0, 0}, {3, 4});
    ASSERT_TRUE(hit);
    // The centre is 5 units away along (0.6, 0.8), and a world radius of 1 leaves 4. The entry
    // point is 4 * (0.6, 0.8) = (2.4, 3.2), and the normal points back along the ray.
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
    ExpectNear(hit.point, {2.4f, 3.2f});
    ExpectNear(hit.normal, {-0.6f, -0.8f});
}

TEST_F(Raycast, MasksFilterLayers) {
    auto* bubble = Circle({2, 0}, 0.5f, "Bubble");
    auto* wall = Box({4, 0}, {1, 4}, 0, "Wall");
    auto* air = Circle({6, 0}, 0.5f, "Air");
    // The default mask leaves this layer out, so the circle is missing from the last row of the
    // table and appears only under AllLayers, which brings the count to 4.
    Circle({8, 0}, 0.5f, "Ignore Raycast");
    struct Case {
        int mask;
        std::vector<Collider2D*> want;
    };
    // The expected lists are written nearest first, since the vectors are compared in order. No
    // collider is on "Bound", so its row expects an empty result rather than an error.
    for (const auto& c : {Case{Layers::GetMask({"Bubble"}), {bubble}}, Case{Layers::GetMask({"Wall", "Air"}), {wall, air}},
                          Case{Layers::GetMask({"Bound"}), {}}, Case{Physics2D::DefaultRaycastLayers, {bubble, wall, air}}}) {
        SCOPED_TRACE(c.mask);
        auto hits = Physics2D::RaycastAll({0, 0}, {1, 0}, Physics2D::Infinity, c.mask);
        std::vector<Collider2D*> got;
        for (auto& h : hits) got.push_back(h.collider.get());
        EXPECT_EQ(got, c.want);
    }
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, Physics2D::Infinity, Physics2D::AllLayers).size(), 4u);
}

TEST_F(Raycast, DisabledInactiveAndDestroyedCollidersAreSkipped) {
    auto* a = Circle({2, 0}, 0.5f);
    auto* b = Circle({4, 0}, 0.5f);
    auto* c = Circle({6, 0}, 0.5f);
    // Three ways to leave the queries: the component switched off, its object deactivated, and the
    // object destroyed outright. The first two can be undone.
    a->SetEnabled(false);
    b->gameObject()->SetActive(false);
    DestroyImmediate(c->gameObject());
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}));
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), nullptr);

    // They come back in the opposite order, b before a, and the result is still sorted by
    // distance. The destroyed circle stays gone.
    b->gameObject()->SetActive(true);
    a->SetEnabled(true);
    auto hits = Physics2D::RaycastAll({0, 0}, {1, 0});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, a);
    EXPECT_EQ(hits[1].collider, b);
}

// Following the engine: a ray from inside hits at once, at its origin, facing back at the ray.
TEST_F(Raycast, StartingInsideHitsAtDistanceZero) {
    auto* circle = Circle({0, 0}, 1.0f);
    // The box spans x from -0.3 to 0.7 and y from -0.5 to 0.5, so the origin (0.1, 0.1) lies
    // inside both shapes.
    auto* box = Box({0.2f, 0}, {1, 1});
    auto hits = Physics2D::RaycastAll({0.1f, 0.1f}, {0, 1}, Physics2D::Infinity, Physics2D::AllLayers);
    ASSERT_EQ(hits.size(), 2u);
    for (auto& h : hits) {
        EXPECT_EQ(h.distance, 0.0f);
        ExpectNear(h.point, {0.1f, 0.1f});
        // There is no surface crossing to take a normal from, so it is the reversed ray direction:
        // (0, 1) gives (0, -1).
        ExpectNear(h.normal, {0, -1});
    }
    EXPECT_EQ(hits[0].collider, circle);  // equal distances keep the enable order
    EXPECT_EQ(hits[1].collider, box);

    // With the switch off, colliders that contain the origin are passed over, and here that is
    // both of them. The switch is global and has to be restored; EXPECT carries on after a
    // failure, so the restoring line is still reached.
    Physics2D::queriesStartInColliders = false;
    EXPECT_FALSE(Physics2D::Raycast({0.1f, 0.1f}, {0, 1}, Physics2D::Infinity, Physics2D::AllLayers));
    Physics2D::queriesStartInColliders = true;
}

TEST_F(Raycast, BoxesAxisAlignedAndTurned) {
    struct Case {
        Vector2 at, size;
        float degrees;
        Vector2 origin, dir, point, normal;
    };
    // Turning the 4 x 2 box by 90 degrees makes its half extents 1 across and 2 up, hence entries
    // at x = 5 - 1 = 4 and y = -2. The square turned by 45 degrees is met at its corner, half a
    // diagonal from the centre: sqrt(2) = 1.41421.
    for (auto c : {Case{{5, 0}, {2, 2}, 0, {0, 0}, {1, 0}, {4, 0}, {-1, 0}},
                   Case{{5, 0}, {2, 2}, 0, {5, 5}, {0, -1}, {5, 1}, {0, 1}},
                   Case{{5, 0}, {4, 2}, 90, {0, 0}, {1, 0}, {4, 0}, {-1, 0}},    // long side now upright
                   Case{{5, 0}, {4, 2}, 90, {5, -9}, {0, 1}, {5, -2}, {0, -1}},  // long side now upright
                   Case{{0, 0}, {2, 2}, 45, {-5, 0}, {1, 0}, {-1.41421f, 0}, {-0.70711f, 0.70711f}}}) {
        SCOPED_TRACE(testing::Message() << c.degrees << " " << c.origin.x << "," << c.origin.y);
        auto* box = Box(c.at, c.size, c.degrees);
        auto hit = Physics2D::Raycast(c.origin, c.dir, Physics2D::Infinity, Physics2D::AllLayers);
        ASSERT_TRUE(hit);
        ExpectNear(hit.point, c.point);
        // At the corner of the turned square both faces are touched; either normal is a face normal.
        if (c.degrees != 45) ExpectNear(hit.normal, c.normal);
        // Boxes share positions between rows, so each is removed at once; one left behind could be
        // hit by the next row's ray.
        DestroyImmediate(box->gameObject());
    }
}

TEST_F(Raycast, OverlapPointAndCircle) {
    auto* circle = Circle({0, 0}, 1.0f, "Bubble");
    auto* box = Box({5, 0}, {2, 1}, 90, "Wall");
    struct Case {
        Vector2 p;
        int mask;
        Collider2D* want;
    };
    // The edge counts as inside: (1, 0) is hit and (1.01, 0) is not. The turned box reaches 1 up
    // but only 0.5 sideways, so (5, 0.9) is inside and (5.9, 0) outside. In the last row the
    // circle is there, but the mask excludes it.
    for (auto c : {Case{{0.5f, 0.5f}, Physics2D::AllLayers, circle}, Case{{1, 0}, Physics2D::AllLayers, circle},
                   Case{{1.01f, 0}, Physics2D::AllLayers, nullptr}, Case{{5, 0.9f}, Physics2D::AllLayers, box},
                   Case{{5.9f, 0}, Physics2D::AllLayers, nullptr}, Case{{0, 0}, Layers::GetMask({"Wall"}), nullptr}}) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        EXPECT_EQ(Physics2D::OverlapPoint(c.p, c.mask), c.want);
    }
    // From x = 2.5 the circle's edge is 1.5 away and the box's near face, at 4.5, is 2 away. A
    // radius of 1 reaches neither and 2.1 reaches both.
    EXPECT_EQ(Physics2D::OverlapCircle({2.5f, 0}, 1.0f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircleAll({2.5f, 0}, 2.1f).size(), 2u);
}

TEST_F(Raycast, CollidersFromATemplate) {
    // The template names its components by type string, so the physics types are registered before
    // it is used.
    RegisterPhysicsComponents();
    auto tpl = Template::Parse(R"({"name": "cell", "layer": "Bubble", "components": [
        {"type": "CircleCollider2D", "radius": 0.8, "offset": [1, 0], "isTrigger": true},
        {"type": "BoxCollider2D", "size": [1, 3], "enabled": false}]})",
                               "test");
    GameObject* go = tpl->Instantiate();
    go->transform()->SetPosition({10, 0});
    auto hit = Physics2D::Raycast({0, 0}, {1, 0}, 100, Layers::GetMask({"Bubble"}));
    ASSERT_TRUE(hit);
    // The offset puts the circle's centre at 10 + 1 = 11, and 11 - 0.8 = 10.2. Were the disabled
    // box taking part, the ray would stop earlier, at its left face at 9.5.
    EXPECT_NEAR(hit.point.x, 10.2f, 1e-4f);
    EXPECT_TRUE(go->GetComponent<CircleCollider2D>()->isTrigger);
    EXPECT_EQ(go->GetComponent<BoxCollider2D>()->size, Vector2(1, 3));

    // An instantiated copy is a collider of its own.
    GameObject* copy = Instantiate(go);
    copy->transform()->SetPosition({20, 0});
    // One circle from each object; the box is disabled in the copy as well, or there would be more
    // hits.
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}).size(), 2u);

    // The remaining active colliders are both triggers, so turning triggers off empties the ray.
    // This switch is global too and is put back afterwards.
    Physics2D::queriesHitTriggers = false;
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}));
    Physics2D::queriesHitTriggers = true;
}
