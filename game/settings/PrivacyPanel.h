#pragma once
// The privacy panel (panel id 44): the terms and privacy pages, and the start of the deletion of
// every stored value, which the confirm dialog asks twice before anything is deleted.
#include "game/framework/BaseUI.h"

namespace Pellora {

class PrivacyPanel : public BaseUI<PrivacyPanel> {
public:
    PrivacyPanel() = default;

protected:
    void Awake() override;
};

}  // namespace Pellora
