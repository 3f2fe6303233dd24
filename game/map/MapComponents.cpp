#include "game/map/MapComponents.h"

#include "game/data/TempProps.h"
#include "game/map/LevelPlayPanel1.h"
#include "game/map/LevelPlayPanel2.h"
#include "game/map/LogoPanel.h"
#include "game/map/NewSelectLevelPanel.h"
#include "game/map/SelectLevelPanel.h"
#include "game/map/TestScrollView.h"
#include "game/map/TestScrollView2.h"
#include "platform/core/Scene.h"
#include "platform/resources/ComponentRegistry.h"

namespace Pellora {

void RegisterMapComponents() {
    platform::ComponentRegistry::Register<LogoPanel>("LogoPanel");
    platform::ComponentRegistry::Register<SelectLevelPanel>("SelectLevelPanel");
    platform::ComponentRegistry::Register<NewSelectLevelPanel>("NewSelectLevelPanel");
    platform::ComponentRegistry::Register<TestScrollView>("TestScrollView");
    platform::ComponentRegistry::Register<TestScrollView2>("TestScrollView2");
    platform::ComponentRegistry::Register<LevelPlayPanel1>("LevelPlayPanel1");
    platform::ComponentRegistry::Register<LevelPlayPanel2>("LevelPlayPanel2");
    InstallLevelEndHooks();
}

void InstallLevelEndHooks() {
    // However a level ends (won, lost, given up, left from the pause menu), its scene goes:
    // boosters lent for a tutorial come back then, not only when the map next opens.
    // Registration runs once per App; the previous App's listener is dropped first.
    static int listener = -1;
    auto& unloaded = platform::SceneManager::sceneUnloaded();
    if (listener >= 0) unloaded.Remove(listener);
    listener = static_cast<int>(unloaded.Add([](platform::Scene* scene) {
        if (scene && scene->name() == "GameScreen") TempProps::ReturnAll();
    }));
}

}  // namespace Pellora
