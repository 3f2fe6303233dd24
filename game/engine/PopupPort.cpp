/*
 * Answers whether a popup is open by checking the given screen's own popup list first, then the
 * depth of the panel back stack.
 */
#include "game/engine/PopupPort.h"

#include "game/engine/GameScreenSeam.h"
#include "game/framework/BaseUIPanel.h"

namespace Pellora {

bool NullPopups::IsPopupOpen(const GameScreenSeam* screen) {
    if (screen && !screen->CurrentPopups.empty()) return true;
    BaseUIPanel* panels = BaseUIPanel::Alive();
    return panels && panels->BackStackCount() > 0;
}

PELLORA_PORT(PopupPort, NullPopups)
PopupPort& Popups() { return PopupPortSlot().Get(); }

}  // namespace Pellora
