/*
 * Re-sends each pointer event an element receives to another object lying under the pointer. The
 * handlers call PassEvent, which has SkippedHit choose the object to ignore, lets
 * FirstUnderPointer walk the raycast results, and executes the same kind of event on the match.
 * One flag, shared by all instances and held through ForwardGuard, stops a forward from starting
 * inside another.
 */
#include "game/framework/PassMouseEvent.h"

#include <vector>

#include "game/framework/HomeShellPort.h"
#include "game/framework/SubmitHandler.h"
#include "platform/ui/EventSystem.h"

namespace Pellora {

namespace {
bool g_forwarding = false;
}  // namespace

PassMouseEvent::ForwardGuard::ForwardGuard() {
    if (g_forwarding) return;
    g_forwarding = true;
    entered = true;
}

// Only the guard that set the flag clears it. A refused inner guard also ends its scope while the
// outer forward is still running, and must leave the flag standing.
PassMouseEvent::ForwardGuard::~ForwardGuard() {
    if (entered) g_forwarding = false;
}

platform::GameObject* PassMouseEvent::FirstUnderPointer(const platform::PointerEventData& data,
                                                        const std::function<bool(platform::GameObject*)>& accepts,
                                                        const platform::GameObject* skip) {
    platform::EventSystem* events = platform::EventSystem::current();
    if (!events || !accepts) return nullptr;
    std::vector<platform::RaycastResult> results;
    events->RaycastAll(data, results);
    for (const platform::RaycastResult& r : results) {
        platform::GameObject* go = r.gameObject.get();
        if (!go || go == skip) continue;
        if (accepts(go)) return go;
    }
    return nullptr;
}

const platform::GameObject* PassMouseEvent::SkippedHit(const platform::PointerEventData& data,
                                                       const platform::GameObject* sender) {
    const platform::GameObject* hit = data.pointerCurrentRaycast.gameObject.get();
    if (!sender || !hit) return hit;
    // Climbs from the hit towards the root. With a button as sender, a hit on its label answers
    // the label, which is then skipped; a hit on the shell behind it answers null, so the shell
    // stays eligible.
    for (const platform::GameObject* g = hit; g; g = g->parentObject())
        if (g == sender) return hit;
    return nullptr;
}

bool PassMouseEvent::IsHomeShell(platform::GameObject* go) { return go && HomeShell().IsHomeShell(go); }

void PassMouseEvent::OnPointerClick(platform::PointerEventData& e) {
    // A click goes out as a submit first and then as a click. Each call takes and releases its own
    // guard, so the first does not block the second.
    PassEvent(e, submitHandler, gameObject());
    PassEvent(e, platform::ExecuteEvents::pointerClickHandler, gameObject());
}
void PassMouseEvent::OnPointerDown(platform::PointerEventData& e) {
    PassEvent(e, platform::ExecuteEvents::pointerDownHandler, gameObject());
}
void PassMouseEvent::OnPointerUp(platform::PointerEventData& e) {
    PassEvent(e, platform::ExecuteEvents::pointerUpHandler, gameObject());
}
void PassMouseEvent::OnInitializePotentialDrag(platform::PointerEventData& e) {
    PassEvent(e, platform::ExecuteEvents::initializePotentialDrag, gameObject());
}
void PassMouseEvent::OnBeginDrag(platform::PointerEventData& e) {
    PassEvent(e, platform::ExecuteEvents::beginDragHandler, gameObject());
}
void PassMouseEvent::OnDrag(platform::PointerEventData& e) {
    PassEvent(e, platform::ExecuteEvents::dragHandler, gameObject());
}
void PassMouseEvent::OnEndDrag(platform::PointerEventData& e) {
    PassEvent(e, platform::ExecuteEvents::endDragHandler, gameObject());
}

}  // namespace Pellora
