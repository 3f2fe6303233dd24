// Scrolling lists: inertia after a fling, bounds, and the normalised position.
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"

using namespace platform;
using uitest::MakeImage;
using uitest::MakeRect;

namespace {
class Scrolling : public uitest::UiTest {
protected:
    // A 600x600 view over a 600 x `height` column anchored at its top.
    void Build(float height, ScrollRect::MovementType type) {
        auto* view = MakeImage("view", root, {}, {600, 600});
        view->gameObject()->AddComponent<RectMask2D>();
        content = MakeRect("content", view->transform(), {}, {0, height}, {0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->horizontal = false;
        scroll->movementType = type;
        app.Step(1.0 / 60);
    }
    float Y() const { return content->anchoredPosition().y; }
    // Screen pixels per canvas unit.
    float Px() const { return canvas->scaleFactor(); }

    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};
}  // namespace

// A list parked at scale 0 stays where it was, wherever it had been scrolled, and moves on from
// there once it is shown again.
TEST_F(Scrolling, AViewScaledToNothingKeepsItsPlace) {
    Build(6000, ScrollRect::MovementType::Elastic);
    content->SetAnchoredPosition({0, 2000});
    app.Step(1.0 / 60);
    scroll->SetVelocity({0, 800});
    scroll->transform()->SetLocalScale({0, 0, 0});
    for (int i = 0; i < 60; ++i) app.Step(1.0 / 60);
    EXPECT_FLOAT_EQ(Y(), 2000);
    scroll->transform()->SetLocalScale({1, 1, 1});
    app.Step(1.0 / 60);
    EXPECT_GT(Y(), 2000) << "the fling goes on";
    EXPECT_LT(Y(), 2100);
}

// After a fling the list keeps going; each frame's step shrinks by decelerationRate^dt.
TEST_F(Scrolling, FlingCoastsAndSlowsByDecelerationRate) {
    Build(6000, ScrollRect::MovementType::Elastic);
    Vector2 c = Screen({0, 0});
    driver.Drag(c, c + Vector2(0, 150), 5);
    float released = Y();
    EXPECT_GT(scroll->velocity().y, 500);

    std::vector<float> ys{Y()};
    for (int i = 0; i < 30; ++i) {
        app.Step(1.0 / 60);
        ys.push_back(Y());
    }
    EXPECT_GT(ys.back(), released + 100) << "kept moving after release";
    float expected = std::pow(scroll->decelerationRate, 1.0f / 60);
    for (size_t i = 2; i < ys.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR((ys[i] - ys[i - 1]) / (ys[i - 1] - ys[i - 2]), expected, 2e-3f);
    }
}

// Clamped: a hard fling stops exactly at the end of the content and never passes it.
TEST_F(Scrolling, ClampedStopsAtTheBounds) {
    Build(1000, ScrollRect::MovementType::Clamped);
    Vector2 c = Screen({0, 0});
    driver.Drag(c, c + Vector2(0, 300), 3);
    for (int i = 0; i < 120; ++i) {
        app.Step(1.0 / 60);
        ASSERT_LE(Y(), 400 + 1e-3f);
        ASSERT_GE(Y(), -1e-3f);
    }
    EXPECT_NEAR(Y(), 400, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);

    // Dragging past the top end does not move it beyond either.
    driver.Drag(c, c - Vector2(0, 900), 6);
    EXPECT_NEAR(Y(), 0, 1e-3f);
}

// Elastic: pulled past the end it gives way less than the finger, then springs back.
TEST_F(Scrolling, ElasticSpringsBack) {
    Build(2000, ScrollRect::MovementType::Elastic);
    Vector2 c = Screen({0, 0});
    driver.Press(c);
    for (int i = 1; i <= 4; ++i) driver.Move(c - Vector2(0, 50.0f * i));
    float pulled = -Y();
    EXPECT_GT(pulled, 10);
    EXPECT_LT(pulled, 200 / Px());
    driver.Release(c - Vector2(0, 200));
    app.RunFor(1.0);
    EXPECT_NEAR(Y(), 0, 0.5f);
    EXPECT_EQ(scroll->velocity(), Vector2(0, 0));
}

// Normalised position: 1 shows the top, 0 the bottom; setting it moves the content there.
TEST_F(Scrolling, NormalisedPosition) {
    Build(5000, ScrollRect::MovementType::Elastic);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
    int changes = 0;
    scroll->onValueChanged.AddListener([&](Vector2) { ++changes; });
    struct Case { float n, y; };
    for (auto k : {Case{0.5f, 2200}, Case{0, 4400}, Case{1, 0}}) {
        SCOPED_TRACE(k.n);
        scroll->SetVerticalNormalizedPosition(k.n);
        EXPECT_NEAR(Y(), k.y, 0.01f);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), k.n, 1e-4f);
        app.Step(1.0 / 60);
    }
    EXPECT_EQ(changes, 3);
}

// A drag that starts on a button in the list scrolls it and does not press the button; the
// part of the list outside the view takes no taps.
TEST_F(Scrolling, DragOnAButtonScrollsInsteadOfClicking) {
    Build(2000, ScrollRect::MovementType::Elastic);
    int clicks = 0;
    for (int i = 0; i < 10; ++i) {
        auto* item = MakeRect("item", content, {0, -100.0f - 200 * i}, {500, 180}, {0.5f, 1}, {0.5f, 1});
        item->gameObject()->AddComponent<Image>();
        item->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    }
    app.Step(1.0 / 60);
    Vector2 item0 = Screen({0, 200});
    driver.Click(item0);
    EXPECT_EQ(clicks, 1);
    driver.Drag(item0, item0 + Vector2(0, 120), 6);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(Y(), 100);
    // Below the view: an item is there, but masked away.
    scroll->StopMovement();
    scroll->SetVerticalNormalizedPosition(1);
    driver.Click(Screen({0, -400}));
    EXPECT_EQ(clicks, 1);
}
