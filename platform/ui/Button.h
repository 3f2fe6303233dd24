#pragma once
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace platform {

// A tap target: onClick fires when a press is released over it without a drag, while it is
// interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;
    void OnPointerClick(PointerEventData& e) override;
    // Fires onClick as a tap would (when active and interactable).
    void Press();
};

}  // namespace platform
