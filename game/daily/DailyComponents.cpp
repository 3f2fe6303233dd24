#include "game/daily/DailyComponents.h"

#include "game/daily/Sign2Panel.h"
#include "game/data/CommonScreenLinks.h"
#include "platform/resources/ComponentRegistry.h"

namespace Pellora {

void RegisterDailyComponents() {
    platform::ComponentRegistry::Register<Sign2Panel>("Sign2Panel");
    CommonScreenLinks::Get().SignSprites = [](std::string_view list) -> const std::vector<platform::Sprite*>* {
        Sign2Panel* sign = Sign2Panel::Instance();
        if (!sign) return nullptr;
        if (list == "Golds") return &sign->Golds;
        if (list == "RewadPngs") return &sign->RewadPngs;
        return nullptr;
    };
}

}  // namespace Pellora
