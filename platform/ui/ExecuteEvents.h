#pragma once
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/EventInterfaces.h"

namespace platform {

// Sends an event to the handlers on an object, or to the nearest handling ancestor; this is
// also how one handler forwards an event to another object:
//   ExecuteEvents::ExecuteHierarchy(target, data, ExecuteEvents::pointerDownHandler);
namespace ExecuteEvents {

template <class H, class D>
struct EventFunction {
    using Handler = H;
    using Data = D;
    void (H::*fn)(D&);
};

inline constexpr EventFunction<IPointerEnterHandler, PointerEventData> pointerEnterHandler{&IPointerEnterHandler::OnPointerEnter};
inline constexpr EventFunction<IPointerExitHandler, PointerEventData> pointerExitHandler{&IPointerExitHandler::OnPointerExit};
inline constexpr EventFunction<IPointerDownHandler, PointerEventData> pointerDownHandler{&IPointerDownHandler::OnPointerDown};
inline constexpr EventFunction<IPointerUpHandler, PointerEventData> pointerUpHandler{&IPointerUpHandler::OnPointerUp};
inline constexpr EventFunction<IPointerClickHandler, PointerEventData> pointerClickHandler{&IPointerClickHandler::OnPointerClick};
inline constexpr EventFunction<IInitializePotentialDragHandler, PointerEventData> initializePotentialDrag{
    &IInitializePotentialDragHandler::OnInitializePotentialDrag};
inline constexpr EventFunction<IBeginDragHandler, PointerEventData> beginDragHandler{&IBeginDragHandler::OnBeginDrag};
inline constexpr EventFunction<IDragHandler, PointerEventData> dragHandler{&IDragHandler::OnDrag};
inline constexpr EventFunction<IEndDragHandler, PointerEventData> endDragHandler{&IEndDragHandler::OnEndDrag};
inline constexpr EventFunction<IDropHandler, PointerEventData> dropHandler{&IDropHandler::OnDrop};
inline constexpr EventFunction<IScrollHandler, PointerEventData> scrollHandler{&IScrollHandler::OnScroll};
inline constexpr EventFunction<ISelectHandler, BaseEventData> selectHandler{&ISelectHandler::OnSelect};
inline constexpr EventFunction<IDeselectHandler, BaseEventData> deselectHandler{&IDeselectHandler::OnDeselect};

// Enabled components of `go` that implement H (active objects only).
template <class H>
std::vector<Ref<Component>> Handlers(const GameObject* go) {
    std::vector<Ref<Component>> out;
    if (!go || !go->activeInHierarchy()) return out;
    for (auto& c : go->components())
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) out.emplace_back(c.get());
    return out;
}

template <class H>
bool CanHandleEvent(const GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    for (auto& c : go->components())
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
    return false;
}

// Calls every handler of H on `target`; true when there was one.
template <class H, class D, class E>
bool Execute(GameObject* target, E& data, EventFunction<H, D> f) {
    auto handlers = Handlers<H>(target);
    for (auto& r : handlers)
        if (Component* c = r.get()) (dynamic_cast<H*>(c)->*f.fn)(data);
    return !handlers.empty();
}

template <class H>
GameObject* GetEventHandler(GameObject* root) {
    for (GameObject* g = root; g; g = g->parentObject())
        if (CanHandleEvent<H>(g)) return g;
    return nullptr;
}

// Sends to the first object from `root` upward that handles the event; returns it (or null).
template <class H, class D, class E>
GameObject* ExecuteHierarchy(GameObject* root, E& data, EventFunction<H, D> f) {
    GameObject* target = GetEventHandler<H>(root);
    if (target) Execute(target, data, f);
    return target;
}

}  // namespace ExecuteEvents
}  // namespace platform
