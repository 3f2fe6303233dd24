/*
 * Fallback answers behind Rewards(): the chest, the level box and the gift just load the reward
 * panel, and nothing is rolled, stored or credited here.
 */
#include "game/ingame/RewardsPort.h"

#include "game/data/LevelAttempt.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/PanelId.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/framework/PanelNodes.h"
#include "platform/core/Format.h"

namespace Pellora {

// The source and the rolled rewards are dropped; just the panel opens.
void NullRewards::OpenLevelBoxReward(const std::string&, const std::vector<std::string>&) {
    BaseUIPanel::Instance()->LoadPref(PanelId::RewardPanel, false);
}

// The delta is ignored: the stored number is written at once, with no counting up.
void NullRewards::CountLives(platform::Transform* bar, int) {
    PanelNodes::SetText(bar, "top/life/Text",
                        platform::Format("{0}", PlayerDataManager::Instance()->GetInstanceZoneLives(LevelAttempt::Current().Zone)));
}
void NullRewards::OpenTreasureChest() { BaseUIPanel::Instance()->LoadPref(PanelId::RewardPanel, false); }
platform::Transform* NullRewards::OpenLevelBox(int) { return BaseUIPanel::Instance()->LoadPref(PanelId::RewardPanel, false); }
platform::Transform* NullRewards::OpenLevelGift() { return BaseUIPanel::Instance()->LoadPref(PanelId::RewardPanel, true); }

PELLORA_PORT(RewardsPort, NullRewards)
RewardsPort& Rewards() { return RewardsPortSlot().Get(); }

}  // namespace Pellora
