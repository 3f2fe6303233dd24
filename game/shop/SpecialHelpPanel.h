#pragma once
// The help pack the level start dialog offers once before a hard level. Closing goes on to the
// level at once; buying goes on once the goods have flown in.
#include <string>
#include <vector>

#include "game/framework/BaseUI.h"
#include "game/framework/DialogNodes.h"
#include "platform/core/Ref.h"

namespace platform {
class Transform;
}

namespace Pellora {

class SpecialHelpPanel : public BaseUI<SpecialHelpPanel> {
public:
    // The close button and the back key.
    void OnClose() override;
    using BaseUIBase::OnClose;
    void BtnClose() { OnClose(); }
    void BtnBuy();

    const std::vector<std::vector<std::string>>& RewardLists() const { return rewardLists; }

protected:
    void Start() override;

private:
    DialogNodes nodes_;  // "bg", "bg/title", "bg/btn_close", "bg/btn_buy"
    std::vector<std::vector<std::string>> rewardLists;
    int rowIndex = 3;
    bool done_ = false;
};

}  // namespace Pellora
