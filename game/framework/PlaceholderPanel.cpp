#include "game/framework/PlaceholderPanel.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace Pellora {

void WireCloseButton(BaseUIBase* panel) {
    platform::Transform* close = panel->transform()->Find("bg/btn_close");
    auto* button = close ? close->gameObject()->GetComponent<platform::Button>() : nullptr;
    if (!button) return;
    button->onClick.AddListener(
        [self = platform::Ref<BaseUIBase>(panel)] {
            if (self) self->OnClose();
        },
        panel->AliveToken());
}

void PlaceholderPanel::Awake() {
    BaseUI<PlaceholderPanel>::Awake();
    WireCloseButton(this);
}

}  // namespace Pellora
