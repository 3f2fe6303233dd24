#pragma once
// The remove-ads offer at a level start, after a few full-screen advertisements. Buying goes
// through the store and makes the player ad-free only on its confirmation; the "do not show
// again" toggle is stored by every close, the purchase's included.
#include "game/framework/BaseUI.h"
#include "game/framework/DialogNodes.h"
#include "platform/core/Ref.h"

namespace platform {
class Transform;
}

namespace Pellora {

class RemoveAdsPanel : public BaseUI<RemoveAdsPanel> {
public:
    // Every close, the back key's included: stores the toggle, then the level's start tip.
    void OnClose() override;
    using BaseUIBase::OnClose;
    void BtnClose();
    void BtnBuy();

protected:
    void Start() override;

private:
    DialogNodes nodes_;  // "bg", "bg/title", "bg/btn_close", "bg/btn_buy"
    platform::Ref<platform::Transform> toggleTra;    // "bg/tip0/Toggle_tip"
    bool done_ = false;
};

}  // namespace Pellora
