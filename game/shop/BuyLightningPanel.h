#pragma once
// The rocket pack for gold, offered by the level start dialog when no rocket is left. The gold
// and the rockets change in one store batch on the tap, before anything moves; short of gold the
// compact shop opens over the panel and nothing is taken. Either way the start dialog comes back.
#include <string>
#include <vector>

#include "game/framework/ArgumentPanel.h"
#include "game/framework/BaseUI.h"
#include "game/framework/DialogNodes.h"
#include "platform/core/Ref.h"

namespace platform {
class Transform;
}

namespace Pellora {

class BuyLightningPanel : public BaseUI<BuyLightningPanel>, public ArgumentPanel {
public:
    // {shanDianIndex, BackPanelIndex}; both 0 when missing.
    void TakeArguments(const std::vector<std::string>& args) override;
    void BtnBuy();
    void BtnClose();
    // The back key: back to the start dialog without buying.
    void OnClose() override { CloseQuietly(); }
    using BaseUIBase::OnClose;
    void CloseQuietly();

    int BackPanelIndex = 0;  // 0: LevelPlayPanel1 afterwards, else LevelPlayPanel2
    int shanDianIndex = 0;   // 0 is the rocket

protected:
    void Start() override;

private:
    void Leave(bool bought);

    DialogNodes nodes_;  // "bg", "bg/title", "bg/btn_close", "bg/btn_buy"
    platform::Ref<platform::Transform> iconTra;      // "bg/icon"
    bool leaving_ = false;
};

}  // namespace Pellora
