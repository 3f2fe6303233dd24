#include "game/map/MapComponents.h"

#include <memory>

#include "game/data/Common.h"
#include "game/data/LevelMapPort.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/TempProps.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/HomeShellPort.h"
#include "game/map/EnterSelectLevelTracking.h"
#include "game/map/InitManager.h"
#include "game/map/LevelPlayPanel1.h"
#include "game/map/LevelPlayPanel2.h"
#include "game/map/LevelAvatar.h"
#include "game/map/LocalizedText.h"
#include "game/map/LogoPanel.h"
#include "game/map/NewSelectLevelPanel.h"
#include "game/map/OpenLevelMap.h"
#include "game/map/OpenLevelPanel.h"
#include "game/map/RatePanel.h"
#include "game/map/ScrollList.h"
#include "game/map/SelectLevelPanel.h"
#include "game/map/RocketInfoPanel.h"
#include "game/map/SuperScrollView.h"
#include "game/map/TestScrollView.h"
#include "game/map/TestScrollView2.h"
#include "game/services/LogoScreenPort.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/resources/ComponentRegistry.h"

namespace Pellora {
namespace {
// A passed pointer event goes to the home shell's object.
class HomeShellObject final : public HomeShellPort {
    bool IsHomeShell(platform::GameObject* go) override { return go->GetComponent<NewSelectLevelPanel>() != nullptr; }
};

class OpenLogoScreen final : public LogoScreenPort {
    bool IsLogoPanelOpen() override { return LogoPanel::Instance() != nullptr; }
};
}  // namespace

void RegisterMapComponents() {
    platform::ComponentRegistry::Register<LogoPanel>("LogoPanel");
    platform::ComponentRegistry::Register<InitManager>("InitManager");
    platform::ComponentRegistry::Register<LevelAvatar>("LevelAvatar");
    platform::ComponentRegistry::Register<EnterSelectLevelTracking>("EnterSelectLevelTracking");
    platform::ComponentRegistry::Register<LocalizedText>("LocalizedText");
    platform::ComponentRegistry::Register<SelectLevelPanel>("SelectLevelPanel");
    platform::ComponentRegistry::Register<NewSelectLevelPanel>("NewSelectLevelPanel");
    platform::ComponentRegistry::Register<RatePanel>("RatePanel");
    platform::ComponentRegistry::Register<OpenLevelPanel>("OpenLevelPanel");
    platform::ComponentRegistry::Register<ScrollList>("ScrollList");
    platform::ComponentRegistry::Register<SuperScrollView>("SuperScrollView");
    platform::ComponentRegistry::Register<TestScrollView>("TestScrollView");
    platform::ComponentRegistry::Register<TestScrollView2>("TestScrollView2");
    platform::ComponentRegistry::Register<LevelPlayPanel1>("LevelPlayPanel1");
    platform::ComponentRegistry::Register<LevelPlayPanel2>("LevelPlayPanel2");
    platform::ComponentRegistry::Register<RocketInfoPanel>("RocketInfoPanel");

    LevelMapPortSlot().Install(OpenLevelMapPort());
    static HomeShellObject homeShell;
    HomeShellPortSlot().Install(homeShell);
    static OpenLogoScreen logoScreen;
    LogoScreenPortSlot().Install(logoScreen);
    InstallLevelEndHooks();
}

void InstallLevelEndHooks() {
    // However a level ends (won, lost, given up, left from the pause menu), its scene goes:
    // boosters lent for a tutorial come back then, not only when the map next opens.
    // Each App has its own scene events, so a listener id from an earlier App means nothing here:
    // a token switched off retires an earlier registration instead of a removal by id.
    static std::shared_ptr<bool> token;
    if (token) *token = false;
    token = std::make_shared<bool>(true);
    platform::SceneManager::sceneUnloaded().Add(
        [](platform::Scene* scene) {
            if (scene && scene->name() == "GameScreen") TempProps::ReturnAll();
        },
        token);
}

}  // namespace Pellora
