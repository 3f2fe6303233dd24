#include "game/settings/SetPanel.h"

#include "game/framework/PlaceholderPanel.h"

namespace Pellora {

void SetPanel::Awake() {
    BaseUI<SetPanel>::Awake();
    WireCloseButton(this);
}

}  // namespace Pellora
