#pragma once
// The daily ad gold panel of the Ad segment: four slots, a free gift every eight hours and three
// rewarded-ad slots with their own daily limits and cooldowns; using a slot unlocks the next,
// which starts on its own cooldown. Every reward is stored (through the reward panel's Actions)
// with the slot's marks in one batch.
#include <string>
#include <vector>

#include "game/framework/BaseUI.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class FreeGold2Panel : public BaseUI<FreeGold2Panel> {
public:
    FreeGold2Panel() = default;

    static constexpr int slotLimits[4] = {-1, 5, 1, 1};

    void RefreshSlots();
    void OnSlotButton(int slot);
    // The slot's reward: stores it and the slot's time, unlock and count.
    void GiveSlotReward(int slot);
    using BaseUI<FreeGold2Panel>::OnClose;
    void OnClose() override;

    std::vector<std::string> unlockList, countList, timeList;
    std::vector<std::vector<std::string>> rewardLists;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    platform::Transform* Slot(int i) const;
    void ReadLists();
    platform::Ref<platform::Transform> background;  // "bg"
    platform::Ref<platform::Transform> slotsRoot;   // "bg/items"
    std::vector<platform::Ref<platform::Text>> timerLabels;
};

}  // namespace Pellora
