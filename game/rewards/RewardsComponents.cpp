#include "game/rewards/RewardsComponents.h"

#include "game/data/Common.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/ResultPanel.h"
#include "game/rewards/RewardPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/resources/ComponentRegistry.h"

namespace Pellora {

void RegisterRewardsComponents() {
    platform::ComponentRegistry::Register<RewardPanel>("RewardPanel");
    // Opened by id, the reward panel shows a product's goods (BaseUIPanel::GoodsRewardShow).
    BaseUIPanel::SetPanelInit(PanelId::RewardPanel, [](platform::GameObject* root, const std::vector<std::string>& rewards) {
        auto* panel = root->GetComponent<RewardPanel>();
        if (!panel) {
            platform::Log::Warning("GoodsRewardShow: the reward panel did not open");
            return;
        }
        if (Common::IsFreeEdition) panel->isFreeEdition = true;
        panel->Actions(RewardBoxType::box, "StarterBundlePanel", std::nullopt, "noBox", rewards, true, "",
                       platform::Vector3::zero());
    });
    // A full level box on the result screen is presented and granted here.
    ResultPanel::Hooks().OpenLevelBoxReward = [](const std::string& source, const std::vector<std::string>& rewards) {
        platform::Transform* root = BaseUIPanel::Instance()->LoadPref(PanelId::RewardPanel, false);
        auto* panel = root ? root->gameObject()->GetComponent<RewardPanel>() : nullptr;
        if (!panel) {
            platform::Log::Warning("ResultPanel: the reward panel did not open for the level box");
            return;
        }
        if (Common::IsFreeEdition) panel->isFreeEdition = true;
        panel->Actions(RewardBoxType::box, source, std::nullopt, "", rewards, true, "Free", platform::Vector3::zero());
    };
}

}  // namespace Pellora
