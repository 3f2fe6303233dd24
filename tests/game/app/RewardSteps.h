#pragma once

// Taps the start-up tests make on what a won level shows: a node that must be on screen, and
// whatever way out of the reward panel it offers.
#include "game/rewards/RewardPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/TestDriver.h"

namespace Pellora::test {

// A tap on a node that is on screen; false when it is missing or hidden.
inline bool ClickShown(platform::TestDriver& driver, platform::Transform* t) {
    return t && t->gameObject()->activeInHierarchy() && driver.Click(t->gameObject());
}

// A collect button of the reward panel, else a tap on the panel itself.
inline bool CollectReward(platform::TestDriver& driver, RewardPanel* panel) {
    for (const char* path : {"bg/show/btns/btn_collect", "bg/show/btns2/btn_collect", "bg/show/btns3/btn_collect"})
        if (ClickShown(driver, panel->transform()->Find(path))) return true;
    return ClickShown(driver, panel->transform());
}

}  // namespace Pellora::test
