#pragma once
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/input/Input.h"

namespace platform {

class AppHost;
class GameObject;

// Drives an App the way a player would: taps, drags and keys go through the same input queue
// as the window's events, one frame per step. Object paths start at a root object's name
// ("UICanvas/Panel/btn_close") and may pass through inactive objects.
class TestDriver {
public:
    explicit TestDriver(AppHost& app, double frameSeconds = 1.0 / 60.0);

    GameObject* Find(std::string_view path) const;
    // Where an object is on screen: the centre of a UI rectangle, or a world object's position.
    Vector2 ScreenPoint(const GameObject* go) const;
    // The object (or one of its children) is what a tap at its centre would hit first.
    bool IsTopmostAt(const GameObject* go) const;

    // Press and release at the object's centre. False (and a diagnostic) when it is missing,
    // inactive, or something else is on top (the tap still happens then).
    bool Click(std::string_view path);
    bool Click(const GameObject* go);
    void Click(Vector2 screenPoint, int pointerId = 0);

    void Press(Vector2 screenPoint, int pointerId = 0);
    void Move(Vector2 screenPoint, int pointerId = 0);
    void Release(Vector2 screenPoint, int pointerId = 0);
    // Press at `from`, move in `steps` frames to `to`, release there.
    void Drag(Vector2 from, Vector2 to, int steps = 8, int pointerId = 0);
    bool Drag(std::string_view path, Vector2 delta, int steps = 8);

    void Type(const std::string& utf8);
    void PressKey(KeyCode key);
    void Back() { PressKey(KeyCode::Escape); }

    bool Screenshot(const std::string& file);
    void Step() const;

private:
    void Queue(InputEvent e);
    // Queues one pointer event at p and runs a frame.
    void SendPointer(InputEvent::Kind kind, Vector2 p, int id);
    AppHost& app_;
    double dt_;
};

}  // namespace platform
