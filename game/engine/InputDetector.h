#pragma once
// The board's input surface in a level: aiming and shooting come in as pointer-down, drag and
// pointer-up. The tutorial's pass-through delivers exactly these three kinds to it. This
// stand-in only declares them; the turn engine fills them in.
#include "platform/core/Component.h"
#include "platform/ui/EventInterfaces.h"

namespace Pellora {

class InputDetector : public platform::Component,
                      public platform::IPointerDownHandler,
                      public platform::IDragHandler,
                      public platform::IPointerUpHandler {
public:
    void OnPointerDown(platform::PointerEventData& e) override;
    void OnDrag(platform::PointerEventData& e) override;
    void OnPointerUp(platform::PointerEventData& e) override;
};

}  // namespace Pellora
