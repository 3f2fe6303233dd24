#pragma once
// The stage-reward offer a passed 50th stage opens for three hours. Each stored offer keeps its
// own start time: the panel counts down on the time of the stage it shows, and that offer alone
// goes when it runs out or is bought, whichever scene the panel is in.
#include <string>
#include <vector>

#include "game/framework/ArgumentPanel.h"
#include "game/framework/BaseUI.h"
#include "game/framework/DialogNodes.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class StageRewardPanel : public BaseUI<StageRewardPanel>, public ArgumentPanel {
public:
    static constexpr int OfferSeconds = 10800;

    void UpdateShow(int stage);
    // Opened by id: the first argument is the stage.
    void TakeArguments(const std::vector<std::string>& args) override;
    // The close button and the back key.
    void OnClose() override;
    using BaseUIBase::OnClose;
    void BtnClose() { OnClose(); }
    void BtnBuy();

    int StageId() const { return stageId; }
    const std::vector<std::vector<std::string>>& RewardLists() const { return rewardLists; }
    // Takes the offer of `stage` out of the stored lists (and off the level map); false when it
    // was not stored.
    static bool RetireOffer(int stage);

protected:
    void Awake() override;
    void Update() override;

private:
    void SetUp();
    void Expire();

    DialogNodes nodes_;  // "bg", "bg/title", "bg/btn_close", "bg/btn_buy"
    platform::Ref<platform::Text> countdownText;     // "bg/Text"
    std::vector<std::vector<std::string>> rewardLists;
    int rowIndex = 4;
    int stageId = 0;
    // Closing or bought: the buttons and the countdown do nothing more.
    bool done_ = false;
};

}  // namespace Pellora
