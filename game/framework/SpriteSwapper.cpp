/*
 * Switches the object's image between two sprites named in the template. Awake looks the image up
 * once, and both SetEnabled and SwapSprite reach it through TheImage, which logs a warning and
 * returns null when there is none, so they then change nothing.
 */
#include "game/framework/SpriteSwapper.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/resources/Properties.h"
#include "platform/ui/Image.h"

namespace Pellora {

const platform::FieldTable<SpriteSwapper>& SpriteSwapper::Fields() {
    static const platform::FieldTable<SpriteSwapper> table{"SpriteSwapper", {
        platform::Field<&SpriteSwapper::enabledSprite>("enabledSprite"),
        platform::Field<&SpriteSwapper::disabledSprite>("disabledSprite"),
    }};
    return table;
}

void SpriteSwapper::Awake() { image = platform::Ref<platform::Image>(GetComponent<platform::Image>()); }

platform::Image* SpriteSwapper::TheImage() {
    if (!image) platform::Log::Warning("SpriteSwapper on '" + gameObject()->name + "': no image on the object");
    return image.get();
}

void SpriteSwapper::SetEnabled(bool on) {
    if (platform::Image* img = TheImage()) img->SetSprite(on ? enabledSprite : disabledSprite);
}

void SpriteSwapper::SwapSprite() {
    // The state is read from the image itself, not from a flag, so a sprite set by other code is
    // taken into account.
    if (platform::Image* img = TheImage()) img->SetSprite(img->sprite() == enabledSprite ? disabledSprite : enabledSprite);
}

}  // namespace Pellora
