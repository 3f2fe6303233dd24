#include "game/ingame/ResultPanel.h"

#include "game/framework/PlaceholderPanel.h"

namespace Pellora {

void ResultPanel::Awake() {
    BaseUI<ResultPanel>::Awake();
    WireCloseButton(this);
}

}  // namespace Pellora
