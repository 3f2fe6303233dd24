#include "game/ingame/StartEndTipPanel.h"

#include "game/framework/PlaceholderPanel.h"

namespace Pellora {

void StartEndTipPanel::Awake() {
    BaseUI<StartEndTipPanel>::Awake();
    WireCloseButton(this);
}

}  // namespace Pellora
