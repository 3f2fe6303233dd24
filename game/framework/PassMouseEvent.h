#pragma once
// Put on an element of a level-map page: every pointer event the element gets is handed on to
// the home shell (NewSelectLevelPanel) under it as well, so a swipe that starts on a button still
// pages the shell's tabs while the button keeps its own tap.
#include <functional>

#include "platform/core/Component.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/ExecuteEvents.h"

namespace Pellora {

class PassMouseEvent : public platform::Component,
                       public platform::IPointerClickHandler,
                       public platform::IPointerDownHandler,
                       public platform::IPointerUpHandler,
                       public platform::IInitializePotentialDragHandler,
                       public platform::IBeginDragHandler,
                       public platform::IDragHandler,
                       public platform::IEndDragHandler {
public:
    // Delivers one event of kind H to the first home shell under the pointer, passing over the
    // object the pointer currently hits. Every handler of that kind on the shell's object gets it.
    // With a `sender` (the element that got the event), the current hit is passed over only when
    // it is the sender or lies inside it: a drag that left the element and ends over the bare
    // shell still brings the shell its pointer-up and end-drag.
    template <class H, class D>
    static void PassEvent(platform::PointerEventData& data, platform::ExecuteEvents::EventFunction<H, D> function,
                          const platform::GameObject* sender = nullptr) {
        Forward(data, function, IsHomeShell, SkippedHit(data, sender));
    }

    // The walk behind PassEvent, for other overlays that pass events on (the tutorial overlay
    // forwards to the board's input detector, skipping nothing): a full raycast under the
    // pointer, nearest first; the first result whose object `accepts` (and is not `skip`)
    // receives the event. Answers that object, or null when nothing qualified.
    template <class H, class D>
    static platform::GameObject* Forward(platform::PointerEventData& data,
                                         platform::ExecuteEvents::EventFunction<H, D> function,
                                         const std::function<bool(platform::GameObject*)>& accepts,
                                         const platform::GameObject* skip = nullptr) {
        platform::GameObject* target = FirstUnderPointer(data, accepts, skip);
        if (!target) return nullptr;
        ForwardGuard guard;
        if (!guard.entered) return nullptr;  // a forward that reaches another pass-through stops there
        platform::ExecuteEvents::Execute(target, data, function);
        return target;
    }
    static platform::GameObject* FirstUnderPointer(const platform::PointerEventData& data,
                                                   const std::function<bool(platform::GameObject*)>& accepts,
                                                   const platform::GameObject* skip);
    // The result PassEvent passes over.
    static const platform::GameObject* SkippedHit(const platform::PointerEventData& data,
                                                  const platform::GameObject* sender);
    // The level map recognises its shell (HomeShellPort); without it events go nowhere.
    static bool IsHomeShell(platform::GameObject* go);

    void OnPointerClick(platform::PointerEventData& e) override;
    void OnPointerDown(platform::PointerEventData& e) override;
    void OnPointerUp(platform::PointerEventData& e) override;
    void OnInitializePotentialDrag(platform::PointerEventData& e) override;
    void OnBeginDrag(platform::PointerEventData& e) override;
    void OnDrag(platform::PointerEventData& e) override;
    void OnEndDrag(platform::PointerEventData& e) override;

private:
    // One forward at a time: a shell that itself carried this component would otherwise hand
    // the event back and forth without end.
    struct ForwardGuard {
        ForwardGuard();
        ~ForwardGuard();
        bool entered = false;
    };
};

}  // namespace Pellora
