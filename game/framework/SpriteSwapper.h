#pragma once
// Shows one of two sprites on the image of its object (on/off looks of a toggle-like button).
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/RenderFwd.h"
#include "platform/resources/Fields.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class SpriteSwapper : public platform::Component {
public:
    SpriteSwapper() = default;

    platform::Sprite* enabledSprite = nullptr;   // "enabledSprite": a sprite path
    platform::Sprite* disabledSprite = nullptr;  // "disabledSprite"

    void SetEnabled(bool on);
    // The other sprite; from any third sprite, the enabled one.
    void SwapSprite();

    PLATFORM_FIELDS(SpriteSwapper, platform::Component)

protected:
    void Awake() override;

private:
    platform::Image* TheImage();
    platform::Ref<platform::Image> image;
};

}  // namespace Pellora
