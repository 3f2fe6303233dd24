#include "game/framework/DebugRes.h"

#include "platform/core/Log.h"
#include "platform/resources/Properties.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Template.h"

namespace Pellora {

void DebugRes::Deserialize(const platform::Properties& props) {
    SceneSingleton<DebugRes>::Deserialize(props);
    std::string path = props.GetString("DebugCircle");
    if (path.empty()) return;
    DebugCircle = platform::Resources::LoadTemplate(path);
    if (!DebugCircle) platform::Log::Warning("DebugRes: no template at '" + path + "'");
}

platform::GameObject* DebugRes::ShowDebugDot(platform::Vector3 position) {
    DebugRes* self = Instance();
    if (!self || !self->DebugCircle) {
        platform::Log::Warning("DebugRes.ShowDebugDot: no marker (DebugCircle) to place");
        return nullptr;
    }
    platform::GameObject* dot = self->DebugCircle->Instantiate(nullptr);
    if (!dot) return nullptr;
    dot->transform()->SetPosition(position);
    dot->transform()->SetRotation(0);
    return dot;
}

}  // namespace Pellora
