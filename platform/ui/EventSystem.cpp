/*
 * Turns the frame's input events into handler calls on UI objects. A hook on the input phase runs
 * ProcessFrame, which brings layout up to date and hands events to Process; that keeps one
 * PointerEventData per pointer id, raycasts at the new position and runs Press, Move or Release.
 * These share that data: the press and drag objects recorded by Press decide what Move drags and
 * whether Release makes a click. Raycast results list overlay canvases first, then camera
 * canvases, then added raycasters, and the front one becomes the pointer's target.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiWalker.h"

namespace platform {
namespace {
// Measured from press to press, and the gap must be strictly shorter.
constexpr float kMultiClickSeconds = 0.3f;

// Where a screen point lands in a canvas's world (overlay canvases: pixels).
bool ScreenToCanvasWorld(const Canvas* canvas, Vector2 screen, Vector3& world) {
    const Canvas* root = canvas->rootCanvas();
    Camera* cam = root->renderCamera();
    if (!cam) {
        world = {screen.x, screen.y, 0};
        return true;
    }
    // The depth handed to the camera is the distance along world z: a camera at -100 and a canvas
    // at 0 give 100.
    float z = root->transform()->position().z - cam->transform()->position().z;
    world = cam->ScreenToWorldPoint({screen.x, screen.y, z});
    return true;
}

// Each mask is tested in its own local space, so a rotated or scaled one still clips correctly.
// The point must lie in all of them; an empty list passes.
bool InsideMasks(const std::vector<RectTransform*>& masks, Vector3 world) {
    for (RectTransform* m : masks) {
        Vector2 local = m->InverseTransformPoint(world);
        if (!m->rect().Contains(local)) return false;
    }
    return true;
}

void CollectCanvasHits(Canvas* canvas, Vector2 screen, std::vector<RaycastResult>& out) {
    // Looked up on the root, so disabling it there silences nested canvases too.
    if (auto* gr = canvas->rootCanvas()->GetComponent<GraphicRaycaster>(); gr && !gr->enabled()) return;
    Vector3 world;
    if (!ScreenToCanvasWorld(canvas, screen, world)) return;
    // Marks where this canvas's hits begin: only these are sorted below, so canvases collected
    // earlier stay in front.
    size_t first = out.size();
    int layer = SortingLayer::GetLayerValueFromName(canvas->sortingLayerName());
    WalkCanvas(canvas, [&](const UiVisit& v) {
        Graphic* g = v.graphic;
        if (!g->raycastTarget() || !v.blocksRaycasts || !g->isActiveAndEnabled()) return;
        RectTransform* rt = g->rectTransform();
        if (!rt) return;
        Vector2 local = rt->InverseTransformPoint(world);
        // The graphic's own HitTest runs last, only for points inside its rect and every mask.
        if (!rt->rect().Contains(local) || !InsideMasks(*v.masks, world) || !g->HitTest(local)) return;
        RaycastResult r;
        r.gameObject = Ref<GameObject>(g->gameObject());
        r.depth = v.depth;
        r.sortingLayer = layer;
        r.sortingOrder = canvas->sortingOrder();
        r.worldPosition = world;
        r.screenPosition = screen;
        out.push_back(r);
    });
    std::stable_sort(out.begin() + static_cast<long>(first), out.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
}

// Finds the nearest object that is, or contains, both a and b; null when they share no ancestor.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->parentObject())
        for (GameObject* y = b; y; y = y->parentObject())
            if (x == y) return x;
    return nullptr;
}
}  // namespace

EventSystem::EventSystem(AppHost& app) : app_(app) {
    hook_ = app.AddHook(FramePhase::Input, [this] { ProcessFrame(); });
}

EventSystem::~EventSystem() = default;

EventSystem* EventSystem::current() {
    AppHost* app = AppHost::Current();
    return app ? &app->System<EventSystem>() : nullptr;
}

void EventSystem::SetEnabled(bool on) {
    if (enabled_ == on) return;
    // Pressed pointers are released as cancelled first, so their handlers get the up and end-drag
    // calls but no click.
    if (!on) CancelAll();
    enabled_ = on;
}

void EventSystem::AddRaycaster(IRaycaster* r) {
    // Null and repeated raycasters are ignored. The pointer is kept without ownership, so remove a
    // raycaster before destroying it.
    if (r && std::find(raycasters_.begin(), raycasters_.end(), r) == raycasters_.end()) raycasters_.push_back(r);
}
void EventSystem::RemoveRaycaster(IRaycaster* r) { std::erase(raycasters_, r); }

PointerEventData* EventSystem::GetPointerData(int id) {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : it->second.get();
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& out) const {
    out.clear();
    auto overlays = OverlayCanvases();
    // Both canvas lists are walked backwards, so the last canvas in a list comes first in the
    // results.
    for (auto it = overlays.rbegin(); it != overlays.rend(); ++it) CollectCanvasHits(*it, data.position, out);
    auto cams = CameraCanvases();
    for (auto it = cams.rbegin(); it != cams.rend(); ++it) CollectCanvasHits(*it, data.position, out);
    size_t first = out.size();
    for (IRaycaster* r : raycasters_) r->Raycast(data, out);
    // Only the added raycasters' hits are ordered by distance; however near, they stay behind the
    // canvas hits.
    std::stable_sort(out.begin() + static_cast<long>(first), out.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.distance < b.distance; });
    for (size_t i = 0; i < out.size(); ++i) out[i].index = static_cast<int>(i);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    PointerEventData d;
    d.position = screenPoint;
    std::vector<RaycastResult> out;
    RaycastAll(d, out);
    return out;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // A negative id matches any pointer. Release clears the raycast, so a lifted finger is over
    // nothing.
    for (auto& [id, d] : pointers_)
        if ((pointerId < 0 || id == pointerId) && d->pointerCurrentRaycast.isValid()) return true;
    return false;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (selected_.get() == go) return;
    BaseEventData e;
    // The old object is told before selected_ changes, so its handler still finds itself selected.
    if (GameObject* old = selected_.get()) ExecuteEvents::Execute(old, e, ExecuteEvents::deselectHandler);
    selected_ = Ref<GameObject>(go);
    if (go) ExecuteEvents::Execute(go, e, ExecuteEvents::selectHandler);
}

void EventSystem::ProcessFrame() {
    if (!enabled_) return;
    InputSystem* input = app_.FindSystem<InputSystem>();
    // A frame without input returns here and skips the forced layout.
    if (!input || input->frameEvents().empty()) return;
    // Layout must be current before anything is hit-tested.
    Canvas::ForceUpdateCanvases();
    const auto& events = input->frameEvents();
    for (size_t i = 0; i < events.size(); ++i) {
        const InputEvent& e = events[i];
        // Several moves of one finger in a row: only the last matters.
        if (e.kind == InputEvent::Kind::PointerMove && i + 1 < events.size() &&
            events[i + 1].kind == InputEvent::Kind::PointerMove && events[i + 1].pointerId == e.pointerId)
            continue;
        Process(e);
    }
}

void EventSystem::Process(const InputEvent& e) {
    using K = InputEvent::Kind;
    if (e.kind == K::Scroll) {
        InputSystem* input = app_.FindSystem<InputSystem>();
        Scroll(input ? input->lastPosition : e.position, e.scroll);
        return;
    }
    if (e.kind != K::PointerDown && e.kind != K::PointerMove && e.kind != K::PointerUp && e.kind != K::PointerCancel) return;
    InputSystem* input = app_.FindSystem<InputSystem>();
    // With multi-touch off only pointer 0 is followed.
    if (e.pointerId != 0 && input && !input->multiTouchEnabled) return;
    auto& slot = pointers_[e.pointerId];
    if (!slot) {
        slot = std::make_unique<PointerEventData>();
        slot->pointerId = e.pointerId;
        slot->position = e.position;
    }
    PointerEventData& d = *slot;
    // Clears just the used flag; press and drag state must survive from event to event.
    d.Reset();
    // Measured from the last processed position, so skipped moves are included: from x 10 through
    // a skipped 14 to 20 gives 10.
    d.delta = e.position - d.position;
    d.position = e.position;
    switch (e.kind) {
        case K::PointerDown:
            // A second down without an up first closes the earlier press as cancelled, so handlers
            // see an up before the next down.
            if (d.pressed) Release(d, true);
            // The jump from where the finger last was is not movement.
            d.delta = {};
            UpdateRaycast(d);
            Press(d);
            break;
        case K::PointerMove:
            // Without a press there is no hover: such moves send nothing.
            if (!d.pressed) return;
            UpdateRaycast(d);
            Move(d);
            break;
        // Only up and cancel get here, as other kinds returned above.
        default:
            if (!d.pressed) return;
            UpdateRaycast(d);
            Release(d, e.kind == K::PointerCancel);
            break;
    }
}

void EventSystem::UpdateRaycast(PointerEventData& d) {
    RaycastAll(d, scratch_);
    d.pointerCurrentRaycast = scratch_.empty() ? RaycastResult{} : scratch_.front();
}

// Sends exits from the old target upwards, then enters from the new one upwards, both stopping
// below their common ancestor. Moving between two buttons of one panel therefore leaves the panel
// itself alone. A null target exits everything hovered.
void EventSystem::EnterExit(PointerEventData& d, GameObject* newEnter) {
    if (!newEnter) {
        for (auto& h : d.hovered)
            if (GameObject* g = h.get()) ExecuteEvents::Execute(g, d, ExecuteEvents::pointerExitHandler);
        d.hovered.clear();
        d.pointerEnter.Reset();
        return;
    }
    if (d.pointerEnter.get() == newEnter) return;
    GameObject* common = d.pointerEnter ? CommonRoot(d.pointerEnter.get(), newEnter) : nullptr;
    if (GameObject* old = d.pointerEnter.get()) {
        for (GameObject* t = old; t && t != common; t = t->parentObject()) {
            ExecuteEvents::Execute(t, d, ExecuteEvents::pointerExitHandler);
            std::erase_if(d.hovered, [t](const Ref<GameObject>& r) { return r.get() == t || !r; });
        }
    }
    d.pointerEnter = Ref<GameObject>(newEnter);
    for (GameObject* t = newEnter; t && t != common; t = t->parentObject()) {
        ExecuteEvents::Execute(t, d, ExecuteEvents::pointerEnterHandler);
        d.hovered.emplace_back(t);
    }
}

void EventSystem::Press(PointerEventData& d) {
    GameObject* cur = d.pointerCurrentRaycast.gameObject.get();
    d.pressed = true;
    d.eligibleForClick = true;
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    // Pressing elsewhere ends the selection (an input field loses focus).
    if (GameObject* sel = selected_.get()) {
        // A press on the selected object or anything inside it keeps the selection.
        bool inside = false;
        for (GameObject* g = cur; g; g = g->parentObject())
            if (g == sel) inside = true;
        if (!inside) SetSelectedGameObject(nullptr);
    }
    EnterExit(d, cur);
    // The object that handles the down becomes the press target; failing that, the nearest click
    // handler, so an object with only OnPointerClick can still be clicked.
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy(cur, d, ExecuteEvents::pointerDownHandler);
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(cur);
    float now = Time::unscaledTime();
    // Presses on one object at 1.0 s and 1.2 s count 1 and 2; another at 1.6 s starts again at 1.
    if (pressed && pressed == d.lastPress.get() && now - d.clickTime < kMultiClickSeconds)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = Ref<GameObject>(pressed);
    d.rawPointerPress = Ref<GameObject>(cur);
    // May be an ancestor of the press target, such as a scrolling area around a button.
    d.pointerDrag = Ref<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(cur));
    if (GameObject* drag = d.pointerDrag.get()) ExecuteEvents::Execute(drag, d, ExecuteEvents::initializePotentialDrag);
}

void EventSystem::Move(PointerEventData& d) {
    EnterExit(d, d.pointerCurrentRaycast.gameObject.get());
    GameObject* drag = d.pointerDrag.get();
    if (!drag) return;
    if (!d.dragging) {
        float threshold = static_cast<float>(pixelDragThreshold);
        // Compares squares to avoid a root: with a threshold of 10, a move of (6, 8) gives 100 >=
        // 100 and starts the drag.
        bool start = !d.useDragThreshold || (d.position - d.pressPosition).sqrMagnitude() >= threshold * threshold;
        if (!start) return;
        ExecuteEvents::Execute(drag, d, ExecuteEvents::beginDragHandler);
        d.dragging = true;
        // A drag is never also a tap.
        d.eligibleForClick = false;
        // When another object drags, the pressed one gets its up now, and clearing the refs
        // prevents a second up and a click in Release.
        if (GameObject* press = d.pointerPress.get(); press && press != drag) {
            ExecuteEvents::Execute(press, d, ExecuteEvents::pointerUpHandler);
            d.pointerPress.Reset();
            d.rawPointerPress.Reset();
        }
    }
    // Read again from the ref, since a handler called above may have ended the drag or destroyed
    // the object.
    if (GameObject* g = d.pointerDrag.get()) ExecuteEvents::Execute(g, d, ExecuteEvents::dragHandler);
}

// Calls run in a fixed order: up, then click or drop, the link report, end drag, and the exits
// last. A cancelled release skips click, drop and link.
void EventSystem::Release(PointerEventData& d, bool cancelled) {
    GameObject* cur = d.pointerCurrentRaycast.gameObject.get();
    GameObject* press = d.pointerPress.get();
    if (press) ExecuteEvents::Execute(press, d, ExecuteEvents::pointerUpHandler);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(cur);
    // The press target is read again because the up handler may have destroyed it. A click needs
    // the handler under the release point to be the pressed one, so sliding off a button gives
    // none.
    if (!cancelled && d.eligibleForClick && (press = d.pointerPress.get()) && press == clickHandler) {
        ExecuteEvents::Execute(press, d, ExecuteEvents::pointerClickHandler);
    } else if (!cancelled && d.dragging && d.pointerDrag) {
        ExecuteEvents::ExecuteHierarchy(cur, d, ExecuteEvents::dropHandler);
    }
    // A tap on a link inside a text reports the link id too.
    if (!cancelled && d.eligibleForClick && cur)
        if (auto* text = cur->GetComponent<Text>(); text && text->isActiveAndEnabled()) {
            Vector2 local = text->rectTransform()->InverseTransformPoint(d.pointerCurrentRaycast.worldPosition);
            std::string link = text->LinkAt(local);
            if (!link.empty()) text->onLinkClicked.Invoke(link);
        }
    // Saved before the reset for the multi-click test in Press. It is null after another object's
    // drag took the press, so the next press counts as 1.
    d.lastPress = d.pointerPress;
    d.eligibleForClick = false;
    d.pointerPress.Reset();
    d.rawPointerPress.Reset();
    if (d.dragging)
        if (GameObject* drag = d.pointerDrag.get()) ExecuteEvents::Execute(drag, d, ExecuteEvents::endDragHandler);
    d.dragging = false;
    d.pointerDrag.Reset();
    d.pressed = false;
    // A lifted finger hovers over nothing, so everything entered gets its exit.
    EnterExit(d, nullptr);
    d.pointerCurrentRaycast.Clear();
}

void EventSystem::Scroll(Vector2 position, Vector2 delta) {
    // Uses throwaway data, so scrolling leaves a press or drag in progress untouched.
    PointerEventData d;
    d.position = position;
    d.scrollDelta = delta;
    UpdateRaycast(d);
    ExecuteEvents::ExecuteHierarchy(d.pointerCurrentRaycast.gameObject.get(), d, ExecuteEvents::scrollHandler);
}

void EventSystem::CancelAll() {
    // Entries stay in the map; those not pressed are skipped, so nothing receives a second up.
    for (auto& [id, d] : pointers_)
        if (d->pressed) Release(*d, true);
}

}  // namespace platform
