#pragma once

// Steps the start-up tests share: a tap on a node that must be on screen, a level started from
// the map through its start dialog, and whatever way out of the reward panel it offers.
#include <string>

#include "game/engine/GameLogic.h"
#include "game/map/LevelPlayPanel.h"
#include "game/map/SelectLevelPanel.h"
#include "game/rewards/RewardPanel.h"
#include "platform/app/App.h"
#include "platform/core/Scene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/TestDriver.h"

namespace Pellora::test {

// A tap on a node that is on screen; false when it is missing or hidden.
inline bool ClickShown(platform::TestDriver& driver, platform::Transform* t) {
    return t && t->gameObject()->activeInHierarchy() && driver.Click(t->gameObject());
}

// From the map: the level's start dialog, its play button, and the level running.
inline bool StartLevelFromMap(platform::App& app, platform::TestDriver& driver, int level) {
    constexpr double frame = 1.0 / 60.0;
    if (!SelectLevelPanel::Instance()) return false;
    SelectLevelPanel::Instance()->StartGame(level);
    if (!app.RunUntil([] { return LevelPlayPanel::Instance() != nullptr; }, 5, frame)) return false;
    app.RunFor(0.5, frame);
    if (!ClickShown(driver, LevelPlayPanel::Instance()->transform()->Find("bg/plays/btn_play"))) return false;
    return app.RunUntil([] {
        return platform::SceneManager::GetActiveScene()->name() == "GameScreen" && GameLogic::Instance() &&
               GameLogic::Instance()->GameStarted;
    }, 10, frame);
}

// A collect button of the reward panel, else a tap on the panel itself.
inline bool CollectReward(platform::TestDriver& driver, RewardPanel* panel) {
    for (const char* path : {"bg/show/btns/btn_collect", "bg/show/btns2/btn_collect", "bg/show/btns3/btn_collect"})
        if (ClickShown(driver, panel->transform()->Find(path))) return true;
    return ClickShown(driver, panel->transform());
}

}  // namespace Pellora::test
