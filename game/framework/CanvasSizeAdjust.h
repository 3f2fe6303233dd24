#pragma once
// Scales its object by the UI canvas's scale factor once, at its first frame (for world-space
// art that must match the size of the UI around it).
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/resources/Fields.h"

namespace platform {
class Canvas;
}

namespace Pellora {

class CanvasSizeAdjust : public platform::Component {
public:
    CanvasSizeAdjust() = default;

    float baseScale = 1;
    platform::Ref<platform::Canvas> UICanvas;  // "UICanvas": an object path ("/UICanvas" from a scene root)

    PLATFORM_FIELDS(CanvasSizeAdjust, platform::Component)

protected:
    void Awake() override;
    void Start() override;

private:
    std::string canvasPath_;
};

}  // namespace Pellora
