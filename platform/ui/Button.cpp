/*
 * Turns left clicks into onClick, ignoring them while the button is inactive or not interactable.
 */
#include "platform/ui/Button.h"

namespace platform {

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace platform
