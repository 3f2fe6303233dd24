/*
 * Switches the map kind and arranges for a panel to open by itself. OpenPanelOnLevelMap subscribes
 * a handler to scene loads; each arrival in the host scene starts one delay before the panel opens
 * and another before the button press. openerId holds the only subscription, which
 * StopOpeningPanel removes.
 */
#include "app/LaunchOptions.h"

#include <vector>

#include "game/base/EnumNames.h"
#include "game/base/KestUtils.h"
#include "game/base/TextLists.h"
#include "game/data/DebugAbilities.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/PanelId.h"
#include "game/framework/PanelNodes.h"
#include "game/map/NewSelectLevelPanel.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

namespace Pellora {

void UsePagedLevelMap() { NewSelectLevelPanel::UsePagedMap() = true; }

namespace {

bool IsLevelDialog(PanelId id) {
    switch (id) {
        case PanelId::SurprisePanel:
        case PanelId::SurePanel2:
        case PanelId::LosePanel1:
        case PanelId::LosePanel2: return true;
        default: return false;
    }
}

// An empty id tests false and stands for no subscription.
platform::Event<platform::Scene*>::Id openerId{};

}  // namespace

void StopOpeningPanel() {
    if (openerId) platform::SceneManager::sceneLoaded() -= openerId;
    openerId = {};
}

bool OpenPanelOnLevelMap(const std::string& spec, const std::string& press) {
    std::string name = spec.substr(0, spec.find(':'));
    PanelId id{};
    if (!TryParseEnum(name, id)) return false;
    if (id == PanelId::DebugPanel && !kDebugAbilities) return false;  // a release build has no debug panel
    std::vector<std::string> args;
    // "Name:a,b" gives the arguments "a" and "b"; without a colon the list stays empty.
    if (auto colon = spec.find(':'); colon != std::string::npos) args = SplitText(spec.substr(colon + 1), ',');
    const char* host = IsLevelDialog(id) ? "GameScreen" : "LevelScreen";
    // Follows the name checks, so a refused spec leaves the earlier subscription in place.
    StopOpeningPanel();
    // Everything is captured by value, because the handler runs long after this call has returned.
    openerId = platform::SceneManager::sceneLoaded() += [id, args, host, press](platform::Scene* scene) {
        if (!scene || scene->name() != host) return;
        KestUtils::Instance()->DoBeforeTime_Once(1.0f, [id, args, press] {
            BaseUIPanel* panels = BaseUIPanel::Alive();
            platform::Transform* panel = panels ? panels->OpenPanel(id, args, true) : nullptr;
            if (!panel || press.empty()) return;
            platform::Ref<platform::Transform> opened(panel);
            KestUtils::Instance()->DoBeforeTime_Once(1.0f, [opened, press] {
                if (auto* button = PanelNodes::ButtonOf(PanelNodes::Child(opened.get(), press))) button->Press();
            });
        });
    };
    return true;
}

}  // namespace Pellora
