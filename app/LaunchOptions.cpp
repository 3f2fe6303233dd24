#include "app/LaunchOptions.h"

#include <vector>

#include "game/base/EnumNames.h"
#include "game/base/KestUtils.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/PanelId.h"
#include "game/map/NewSelectLevelPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"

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

platform::Event<platform::Scene*>::Id& OpenerId() {
    static platform::Event<platform::Scene*>::Id id{};
    return id;
}

}  // namespace

void StopOpeningPanel() {
    if (OpenerId()) platform::SceneManager::sceneLoaded() -= OpenerId();
    OpenerId() = {};
}

bool OpenPanelOnLevelMap(const std::string& spec, const std::string& press) {
    std::string name = spec.substr(0, spec.find(':'));
    PanelId id{};
    if (!TryParseEnum(name, id)) return false;
    std::vector<std::string> args;
    if (auto colon = spec.find(':'); colon != std::string::npos) {
        std::string rest = spec.substr(colon + 1);
        for (size_t at = 0; at <= rest.size();) {
            size_t comma = rest.find(',', at);
            if (comma == std::string::npos) comma = rest.size();
            args.push_back(rest.substr(at, comma - at));
            at = comma + 1;
        }
    }
    const char* host = IsLevelDialog(id) ? "GameScreen" : "LevelScreen";
    StopOpeningPanel();
    OpenerId() = platform::SceneManager::sceneLoaded() += [id, args, host, press](platform::Scene* scene) {
        if (!scene || scene->name() != host) return;
        KestUtils::Instance()->DoBeforeTime_Once(1.0f, [id, args, press] {
            BaseUIPanel* panels = BaseUIPanel::Alive();
            platform::Transform* panel = panels ? panels->OpenPanel(id, args, true) : nullptr;
            if (!panel || press.empty()) return;
            platform::Ref<platform::Transform> opened(panel);
            KestUtils::Instance()->DoBeforeTime_Once(1.0f, [opened, press] {
                platform::Transform* target = opened ? opened->Find(press) : nullptr;
                if (auto* button = target ? target->gameObject()->GetComponent<platform::Button>() : nullptr) button->Press();
            });
        });
    };
    return true;
}

}  // namespace Pellora
