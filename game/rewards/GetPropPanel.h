#pragma once
// The replay offer: an ad for a random booster in the restarted level. Either way the level
// restarts once the panel is gone; the booster index is set before that, so the restart finds it.
#include "game/framework/BaseUI.h"
#include "platform/core/Ref.h"

namespace platform {
class Transform;
}

namespace Pellora {

class GetPropPanel : public BaseUI<GetPropPanel> {
public:
    // The no button and the back key: restart without a booster.
    void OnClose() override;
    using BaseUIBase::OnClose;
    void ReplayAd();

protected:
    void Start() override;

private:
    platform::Ref<platform::Transform> AdButton;  // "bg/btn_ad"
    platform::Ref<platform::Transform> NoButton;  // "bg/btn_no"
    bool done_ = false;
};

}  // namespace Pellora
