#include "game/framework/CanvasSizeAdjust.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/resources/Properties.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiPaths.h"

namespace Pellora {

void CanvasSizeAdjust::Deserialize(const platform::Properties& props) {
    platform::Component::Deserialize(props);
    baseScale = props.GetFloat("baseScale", baseScale);
    canvasPath_ = props.GetString("UICanvas", canvasPath_);
}

void CanvasSizeAdjust::Awake() {
    if (!UICanvas && !canvasPath_.empty())
        if (platform::GameObject* go = platform::ResolveObjectPath(gameObject(), canvasPath_))
            UICanvas = platform::Ref<platform::Canvas>(go->GetComponent<platform::Canvas>());
}

void CanvasSizeAdjust::Start() {
    if (!UICanvas) {
        platform::Log::Warning("CanvasSizeAdjust on '" + gameObject()->name + "': no UICanvas");
        return;
    }
    float s = baseScale * UICanvas->scaleFactor();
    transform()->SetLocalScale({s, s, s});
}

}  // namespace Pellora
