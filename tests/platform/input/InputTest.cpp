// The input state game code polls: the finger, the back key, extra fingers.
#include <gtest/gtest.h>

#include "platform/app/TestApp.h"
#include "platform/input/Input.h"

using namespace platform;

namespace {
void Send(App& app, InputEvent::Kind kind, Vector2 p = {}, int id = 0, KeyCode key = KeyCode::None) {
    InputEvent e;
    e.kind = kind;
    e.position = p;
    e.pointerId = id;
    e.key = key;
    app.System<InputSystem>().Push(e);
}
}  // namespace

// Down and up each last exactly one frame, held lasts while pressed; a press and a release
// that arrive together still report both.
TEST(InputState, MouseIsOneFinger) {
    TestApp app;
    using K = InputEvent::Kind;
    Send(app, K::PointerDown, {10, 20});
    app.Step(1.0 / 60);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Send(app, K::PointerMove, {15, 20});
    app.Step(1.0 / 60);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 0));
    EXPECT_EQ(Input::mousePosition(), Vector3(15, 20, 0));
    Send(app, K::PointerUp, {15, 20});
    app.Step(1.0 / 60);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    app.Step(1.0 / 60);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::touchCount(), 0);

    Send(app, K::PointerDown, {1, 1});
    Send(app, K::PointerUp, {1, 1});
    app.Step(1.0 / 60);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

// Escape is the back key: it reports on the frame it is released.
TEST(InputState, EscapeReleaseIsTheBackKey) {
    TestApp app;
    Send(app, InputEvent::Kind::KeyDown, {}, 0, KeyCode::Escape);
    app.Step(1.0 / 60);
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::backKeyUp());
    Send(app, InputEvent::Kind::KeyUp, {}, 0, KeyCode::Escape);
    app.Step(1.0 / 60);
    EXPECT_TRUE(Input::backKeyUp());
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    app.Step(1.0 / 60);
    EXPECT_FALSE(Input::backKeyUp());
}

// A second finger counts only with multi-touch on.
TEST(InputState, MultiTouchSwitch) {
    TestApp app;
    Send(app, InputEvent::Kind::PointerDown, {1, 1}, 0);
    Send(app, InputEvent::Kind::PointerDown, {2, 2}, 1);
    app.Step(1.0 / 60);
    EXPECT_EQ(Input::touchCount(), 1);
    Input::SetMultiTouchEnabled(true);
    Send(app, InputEvent::Kind::PointerDown, {3, 3}, 2);
    app.Step(1.0 / 60);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(3, 3));
}
