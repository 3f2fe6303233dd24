#pragma once
// The paid track's diamond unlock (panel 36): the price is taken and the pass flag set in one
// write, once; a second tap, or a tap once the pass is owned, takes nothing.
#include "game/framework/BaseUI.h"
#include "platform/core/Ref.h"
#include "platform/resources/Fields.h"

namespace platform {
class Transform;
}

namespace Pellora {

class SeasonPayUnlockPanel : public BaseUI<SeasonPayUnlockPanel> {
public:
    void BuyPassWithDiamonds();
    void CloseUnlockPanel();

    PLATFORM_FIELDS(SeasonPayUnlockPanel, BaseUI<SeasonPayUnlockPanel>)

protected:
    void Awake() override;
    void Start() override;

private:
    platform::Ref<platform::Transform> panelBg;        // "bg"
    platform::Ref<platform::Transform> diamondButton;  // "bg/btn_buy2"
    platform::Ref<platform::Transform> closeButton;    // "bg/btn_close"
    bool paid_ = false;
};

}  // namespace Pellora
