#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/AppHost.h"
#include "platform/core/Math.h"

namespace platform {

// The keys the game and the text fields look at. Letters and digits map to their characters.
enum class KeyCode {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = '0', Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    UpArrow = 273, DownArrow, RightArrow, LeftArrow,
    Home = 278, End,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftShift = 304, RightShift, LeftControl, RightControl,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger this frame. Positions are screen pixels with the origin at the bottom left.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    Vector2 rawPosition;  // where the finger went down
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

// What the window (or a test) reports between two frames; applied in order at the next input
// phase, so a press and a release that arrive together still make a click.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, PointerCancel, KeyDown, KeyUp, Text, Scroll };
    Kind kind = Kind::PointerMove;
    int pointerId = 0;
    Vector2 position;  // bottom-left screen pixels
    KeyCode key = KeyCode::None;
    std::string text;  // UTF-8 (Text)
    Vector2 scroll;    // wheel steps (Scroll)
};

// Per-App input state. The mouse is one finger (id 0); more fingers exist only with the
// multi-touch switch on. Escape released is the device's back key.
class InputSystem : public AppSystem {
public:
    explicit InputSystem(AppHost& app);
    ~InputSystem() override;

    // The window pumps its events through this before each frame.
    void SetPoller(std::function<void(InputSystem&)> poller) { poller_ = std::move(poller); }
    void Push(InputEvent e) { queue_.push_back(std::move(e)); }

    // Events applied this frame, in arrival order (the event system walks them).
    const std::vector<InputEvent>& frameEvents() const { return frame_; }

    struct Pointer {
        int id = 0;
        Vector2 position, delta, pressPosition;
        bool down = false;       // held
        bool pressedThisFrame = false;
        bool releasedThisFrame = false;
        bool moved = false;
        int tapCount = 0;
        double lastTapTime = -10;
    };
    const std::vector<Pointer>& pointers() const { return pointers_; }
    Pointer* FindPointer(int id);

    bool multiTouchEnabled = false;
    Vector2 lastPosition;  // of the mouse / first finger, even when not pressed
    std::string inputString;
    Vector2 scrollDelta;
    std::vector<KeyCode> held, down, up;

private:
    void BeginFrame();
    void Apply(const InputEvent& e);

    std::function<void(InputSystem&)> poller_;
    std::vector<InputEvent> queue_, frame_;
    std::vector<Pointer> pointers_;
};

// The engine-style static view of the current App's input.
class Input {
public:
    static Vector3 mousePosition();
    static bool GetMouseButton(int button);      // only button 0 (the finger) exists
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mouseScrollDelta();

    static int touchCount();
    static Touch GetTouch(int index);  // a default Touch (and a diagnostic) when out of range
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool on);
    static bool touchSupported() { return true; }

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    // Back key: Escape released this frame.
    static bool backKeyUp() { return GetKeyUp(KeyCode::Escape); }
    // Characters typed this frame (UTF-8), for text fields.
    static std::string inputString();

    static InputSystem* System();  // null without an App
};

}  // namespace platform
