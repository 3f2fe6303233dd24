/*
 * Multiplies baseScale by the canvas's scale factor and writes the product as a uniform local
 * scale. Awake turns the path read from the fields into a canvas reference, and Start depends on
 * that reference. The factor is read once, so a later change of it is not followed.
 */
#include "game/framework/CanvasSizeAdjust.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/resources/Properties.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiPaths.h"

namespace Pellora {

const platform::FieldTable<CanvasSizeAdjust>& CanvasSizeAdjust::Fields() {
    static const platform::FieldTable<CanvasSizeAdjust> table{"CanvasSizeAdjust", {
        platform::Field<&CanvasSizeAdjust::baseScale>("baseScale"),
        platform::Field<&CanvasSizeAdjust::canvasPath_>("UICanvas"),
    }};
    return table;
}

void CanvasSizeAdjust::Awake() {
    // A canvas assigned before Awake wins; the path is then not looked up.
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
