/*
 * Simulates a user by queuing input events and running the app one frame at a time. Objects are
 * found by path, turned into a screen point, and then pressed, dragged or clicked at that point,
 * so hit testing decides what really receives the event. Pointer methods funnel into SendPointer,
 * which queues one event and steps one frame; a gesture therefore takes as many frames as it has
 * events.
 */
#include "platform/ui/TestDriver.h"

#include "platform/core/AppHost.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {

TestDriver::TestDriver(AppHost& app, double frameSeconds) : app_(app), dt_(frameSeconds) {}

void TestDriver::Step() const { app_.Step(dt_); }

void TestDriver::Queue(InputEvent e) { app_.System<InputSystem>().Push(std::move(e)); }

GameObject* TestDriver::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    GameObject* found = nullptr;
    // Roots may share a name, so the search goes on to the next match when the rest of the path
    // isn't under the first. The callback can't stop the walk; it just ignores what follows a hit.
    Engine::Get().ForEachRoot([&](GameObject* root) {
        if (found || root->name != first) return;
        if (slash == std::string_view::npos) {
            found = root;
            return;
        }
        if (Transform* t = root->transform()->Find(path.substr(slash + 1))) found = t->gameObject();
    });
    return found;
}

Vector2 TestDriver::ScreenPoint(const GameObject* go) const {
    if (!go) return {};
    // Pending layout changes are applied first, or the centre could be measured from an outdated
    // rectangle.
    Canvas::ForceUpdateCanvases();
    if (auto* rt = dynamic_cast<const RectTransform*>(go->transform())) {
        Camera* cam = nullptr;
        // The nearest enabled canvas upwards leads to the root canvas, whose camera is used; with
        // no canvas the camera stays null.
        for (const GameObject* g = go; g; g = g->parentObject())
            if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) {
                cam = c->rootCanvas()->renderCamera();
                break;
            }
        Vector3 world = rt->TransformPoint(rt->rect().center());
        return RectTransformUtility::WorldToScreenPoint(cam, world);
    }
    Camera* cam = Camera::main();
    Vector3 p = go->transform()->position();
    return cam ? Vector2(cam->WorldToScreenPoint(p)) : Vector2(p);
}

bool TestDriver::IsTopmostAt(const GameObject* go) const {
    auto hits = app_.System<EventSystem>().RaycastAll(ScreenPoint(go));
    if (hits.empty()) return false;
    // Walks up from the front hit, so a label drawn on a button counts as the button. A hit on the
    // button doesn't count for its label.
    for (const GameObject* g = hits.front().gameObject.get(); g; g = g->parentObject())
        if (g == go) return true;
    return false;
}

bool TestDriver::Click(std::string_view path) {
    GameObject* go = Find(path);
    if (!go) {
        Log::Warning("TestDriver: no object at '" + std::string(path) + "'");
        return false;
    }
    return Click(go);
}

bool TestDriver::Click(const GameObject* go) {
    if (!go || !go->activeInHierarchy()) {
        Log::Warning("TestDriver: cannot click an inactive or missing object");
        return false;
    }
    // Asked before the click, since the click runs frames that may move, cover or hide the object.
    bool top = IsTopmostAt(go);
    if (!top) Log::Warning("TestDriver: '" + go->name + "' is covered at its centre");
    Click(ScreenPoint(go));
    return top;
}

void TestDriver::Click(Vector2 p, int id) {
    Press(p, id);
    Release(p, id);
}

void TestDriver::SendPointer(InputEvent::Kind kind, Vector2 p, int id) {
    InputEvent e;
    e.kind = kind;
    e.pointerId = id;
    e.position = p;
    Queue(e);
    Step();
}

void TestDriver::Press(Vector2 p, int id) { SendPointer(InputEvent::Kind::PointerDown, p, id); }
void TestDriver::Move(Vector2 p, int id) { SendPointer(InputEvent::Kind::PointerMove, p, id); }
void TestDriver::Release(Vector2 p, int id) { SendPointer(InputEvent::Kind::PointerUp, p, id); }

void TestDriver::Drag(Vector2 from, Vector2 to, int steps, int id) {
    // At least one move is sent. From x = 0 to 100 in 4 steps the moves go to 25, 50, 75 and 100;
    // with press and release that makes 6 frames.
    steps = steps < 1 ? 1 : steps;
    Press(from, id);
    for (int i = 1; i <= steps; ++i) Move(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / steps), id);
    Release(to, id);
}

bool TestDriver::Drag(std::string_view path, Vector2 delta, int steps) {
    GameObject* go = Find(path);
    if (!go) {
        Log::Warning("TestDriver: no object at '" + std::string(path) + "'");
        return false;
    }
    // Unlike Click, this checks neither activity nor cover: true means only that the object was
    // found and the gesture sent.
    Vector2 from = ScreenPoint(go);
    Drag(from, from + delta, steps);
    return true;
}

void TestDriver::Type(const std::string& utf8) {
    InputEvent e;
    e.kind = InputEvent::Kind::Text;
    e.text = utf8;
    Queue(e);
    Step();
}

void TestDriver::PressKey(KeyCode key) {
    InputEvent e;
    e.kind = InputEvent::Kind::KeyDown;
    e.key = key;
    Queue(e);
    Step();
    // The release follows in a frame of its own, so one full frame sees the key held down.
    e.kind = InputEvent::Kind::KeyUp;
    Queue(e);
    Step();
}

bool TestDriver::Screenshot(const std::string& file) { return app_.System<RenderSystem>().Screenshot(file); }

}  // namespace platform
