#pragma once
// A star of a score bar in a template: the earned or the not-earned picture. It starts off.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/RenderFwd.h"
#include "platform/resources/Fields.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class ScoreStarWidget : public platform::Component {
public:
    ScoreStarWidget() = default;

    void Activate();
    void Deactivate();

    platform::Ref<platform::Image> Image;  // the image on the same object
    platform::Sprite* OnSprite = nullptr;
    platform::Sprite* OffSprite = nullptr;

    PLATFORM_FIELDS(ScoreStarWidget, platform::Component)

protected:
    void Awake() override;
};

}  // namespace Pellora
