/*
 * Turns queued window events into a per-frame snapshot of pointers, keys, text and scroll, and
 * answers static queries from it. Each frame the Input-phase hook lets the poller push events,
 * BeginFrame swaps the queue in and clears the one-frame state, and Apply folds the events into
 * the snapshot in order. The static Input methods look up the current App's InputSystem on each
 * call and read that snapshot; without an App they give false, zero or empty values.
 */
#include "platform/input/Input.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform {
namespace {
bool Contains(const std::vector<KeyCode>& v, KeyCode k) { return std::find(v.begin(), v.end(), k) != v.end(); }
constexpr double kMultiTapSeconds = 0.3;
}  // namespace

InputSystem::InputSystem(AppHost& app) {
    app.AddHook(FramePhase::Input, [this] {
        // Polling comes before BeginFrame, so what the poller pushes is applied in this same
        // frame; after the swap it would wait for the next one.
        if (poller_) poller_(*this);
        BeginFrame();
        for (auto& e : frame_) Apply(e);
    });
}

InputSystem::~InputSystem() = default;

// The result points into pointers_, so adding or erasing a pointer can leave it dangling.
InputSystem::Pointer* InputSystem::FindPointer(int id) {
    for (auto& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

void InputSystem::BeginFrame() {
    // Push writes to queue_ and never to frame_, so an event pushed while frame_ is being walked
    // waits for the next frame.
    frame_.swap(queue_);
    queue_.clear();
    // Fingers lifted last frame are gone now.
    std::erase_if(pointers_, [](const Pointer& p) { return !p.down; });
    for (auto& p : pointers_) {
        p.pressedThisFrame = p.releasedThisFrame = p.moved = false;
        p.delta = {};
    }
    inputString.clear();
    scrollDelta = {};
    // held is not cleared here: a key stays in it until its KeyUp arrives.
    down.clear();
    up.clear();
}

void InputSystem::Apply(const InputEvent& e) {
    using K = InputEvent::Kind;
    switch (e.kind) {
        case K::PointerDown: {
            // With multi-touch off, a non-zero id is dropped while another pointer is tracked, but
            // accepted when there is none. Id 0 always gets through.
            if (!multiTouchEnabled && e.pointerId != 0 && !pointers_.empty()) break;
            Pointer* p = FindPointer(e.pointerId);
            if (!p) {
                pointers_.push_back({});
                p = &pointers_.back();
                p->id = e.pointerId;
            }
            double now = Time::unscaledTimeAsDouble();
            p->tapCount = (now - p->lastTapTime <= kMultiTapSeconds) ? p->tapCount + 1 : 1;
            p->lastTapTime = now;
            p->delta = e.position - p->position;
            p->position = p->pressPosition = e.position;
            p->down = true;
            p->pressedThisFrame = true;
            if (e.pointerId == 0) lastPosition = e.position;
            break;
        }
        case K::PointerMove: {
            if (e.pointerId == 0) lastPosition = e.position;
            if (Pointer* p = FindPointer(e.pointerId); p && p->down) {
                // Moves add up within a frame: x going 10, 14, 20 gives a delta of 10, not just
                // the last step of 6.
                p->delta += e.position - p->position;
                p->position = e.position;
                p->moved = true;
            }
            break;
        }
        case K::PointerUp:
        case K::PointerCancel: {
            if (e.pointerId == 0) lastPosition = e.position;
            if (Pointer* p = FindPointer(e.pointerId); p && p->down) {
                p->delta += e.position - p->position;
                p->position = e.position;
                // The lifted pointer stays listed for the rest of the frame so that queries can
                // see the release; the next BeginFrame drops it.
                p->down = false;
                p->releasedThisFrame = true;
            }
            break;
        }
        case K::KeyDown:
            // Repeated KeyDown events for a held key are ignored, so GetKeyDown is true only in
            // the frame of the first. A key pressed and released in one batch ends up in down and
            // up but not in held.
            if (!Contains(held, e.key)) {
                held.push_back(e.key);
                down.push_back(e.key);
            }
            break;
        case K::KeyUp:
            std::erase(held, e.key);
            up.push_back(e.key);
            break;
        case K::Text:
            inputString += e.text;
            break;
        case K::Scroll:
            scrollDelta += e.scroll;
            break;
    }
}

InputSystem* Input::System() {
    AppHost* app = AppHost::Current();
    return app ? &app->System<InputSystem>() : nullptr;
}

Vector3 Input::mousePosition() {
    auto* s = System();
    return s ? Vector3(s->lastPosition) : Vector3{};
}

static const InputSystem::Pointer* Finger0() {
    auto* s = Input::System();
    if (!s || s->pointers().empty()) return nullptr;
    for (auto& p : s->pointers())
        if (p.id == 0) return &p;
    return nullptr;
}

bool Input::GetMouseButton(int b) {
    auto* p = Finger0();
    return b == 0 && p && p->down;
}
bool Input::GetMouseButtonDown(int b) {
    auto* p = Finger0();
    return b == 0 && p && p->pressedThisFrame;
}
bool Input::GetMouseButtonUp(int b) {
    auto* p = Finger0();
    return b == 0 && p && p->releasedThisFrame;
}
Vector2 Input::mouseScrollDelta() {
    auto* s = System();
    return s ? s->scrollDelta : Vector2{};
}

int Input::touchCount() {
    auto* s = System();
    if (!s) return 0;
    int n = static_cast<int>(s->pointers().size());
    // Id 0 can join another finger even with the switch off, hence the cap. GetTouch takes this
    // count as its bound.
    return s->multiTouchEnabled ? n : std::min(n, 1);
}

Touch Input::GetTouch(int index) {
    auto* s = System();
    if (!s || index < 0 || index >= touchCount()) {
        Log::Warning("Input::GetTouch(" + std::to_string(index) + ") out of range");
        return {};
    }
    const auto& p = s->pointers()[index];
    Touch t;
    t.fingerId = p.id;
    t.position = p.position;
    t.deltaPosition = p.delta;
    t.rawPosition = p.pressPosition;
    t.tapCount = p.tapCount;
    // The order decides: a pointer both pressed and released in this frame reports Began.
    if (p.pressedThisFrame)
        t.phase = TouchPhase::Began;
    else if (p.releasedThisFrame)
        t.phase = TouchPhase::Ended;
    else if (p.moved)
        t.phase = TouchPhase::Moved;
    else
        t.phase = TouchPhase::Stationary;
    return t;
}

bool Input::multiTouchEnabled() {
    auto* s = System();
    return s && s->multiTouchEnabled;
}
void Input::SetMultiTouchEnabled(bool on) {
    if (auto* s = System()) s->multiTouchEnabled = on;
}

bool Input::GetKey(KeyCode k) {
    auto* s = System();
    return s && Contains(s->held, k);
}
bool Input::GetKeyDown(KeyCode k) {
    auto* s = System();
    return s && Contains(s->down, k);
}
bool Input::GetKeyUp(KeyCode k) {
    auto* s = System();
    return s && Contains(s->up, k);
}
bool Input::anyKey() {
    auto* s = System();
    return s && (!s->held.empty() || Input::GetMouseButton(0));
}
bool Input::anyKeyDown() {
    auto* s = System();
    return s && (!s->down.empty() || Input::GetMouseButtonDown(0));
}
std::string Input::inputString() {
    auto* s = System();
    return s ? s->inputString : std::string();
}

}  // namespace platform
