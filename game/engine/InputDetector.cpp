#include "game/engine/InputDetector.h"

namespace Pellora {

void InputDetector::OnPointerDown(platform::PointerEventData&) {}
void InputDetector::OnDrag(platform::PointerEventData&) {}
void InputDetector::OnPointerUp(platform::PointerEventData&) {}

}  // namespace Pellora
