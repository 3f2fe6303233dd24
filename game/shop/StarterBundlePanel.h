#pragma once
// The starter bundle (the shop's beginner box) offered once at a level start and from the map's
// button. A bought bundle shows the held-back start tip after its goods have flown in; a closed
// one as soon as the panel is gone.
#include <string>
#include <vector>

#include "game/framework/BaseUI.h"
#include "game/framework/DialogNodes.h"
#include "platform/core/Ref.h"

namespace platform {
class Transform;
}

namespace Pellora {

class StarterBundlePanel : public BaseUI<StarterBundlePanel> {
public:
    // The close button and the back key.
    void OnClose() override;
    using BaseUIBase::OnClose;
    void BtnClose() { OnClose(); }
    void BtnBuy();

    const std::vector<std::vector<std::string>>& RewardLists() const { return rewardLists; }
    bool IsBought() const { return isBought; }

protected:
    void Start() override;

private:
    DialogNodes nodes_;  // "bg", "bg/title", "bg/btn_close", "bg/btn_buy"
    std::vector<std::vector<std::string>> rewardLists;
    int rowIndex = 1;
    bool isBought = false;
    bool done_ = false;
};

}  // namespace Pellora
