#include "app/LaunchOptions.h"

#include <vector>

#include "game/base/EnumNames.h"
#include "game/base/KestUtils.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/PanelId.h"
#include "game/map/NewSelectLevelPanel.h"
#include "platform/core/Scene.h"

namespace Pellora {

void UsePagedLevelMap() { NewSelectLevelPanel::UsePagedMap() = true; }

bool OpenPanelOnLevelMap(const std::string& spec) {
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
    platform::SceneManager::sceneLoaded() += [id, args](platform::Scene* scene) {
        if (!scene || scene->name() != "LevelScreen") return;
        KestUtils::Instance()->DoBeforeTime_Once(1.0f, [id, args] {
            if (BaseUIPanel* panels = BaseUIPanel::Alive()) panels->OpenPanel(id, args, true);
        });
    };
    return true;
}

}  // namespace Pellora
