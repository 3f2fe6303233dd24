/*
 * Tints and spins the mirror's sprite on a colour change, and puts it back to white and upright
 * whenever the cover is enabled.
 */
#include "game/board/Cover_Mirror.h"

#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace Pellora {

void Cover_Mirror::OnEnable() {
    if (!coverRenderer) return;
    platform::Tweens::Kill(coverRenderer, false);
    // Colour and rotation tweens run on different targets, the renderer and its transform, so each
    // needs its own Kill before the reset.
    platform::Tweens::Kill(coverRenderer->transform(), false);
    coverRenderer->SetColor({1, 1, 1, 1});
    coverRenderer->transform()->SetLocalRotation(0);
}

void Cover_Mirror::switchColor(platform::Color colour) {
    if (!coverRenderer) return;
    platform::Tweens::Kill(coverRenderer, false);
    // A channel of 0.4 becomes 0.75 and one of 1 becomes 1.35; nothing is clamped here.
    platform::Color bright{colour.r + 0.35f, colour.g + 0.35f, colour.b + 0.35f, colour.a + 0.35f};
    platform::DOColor(coverRenderer, bright, 0.3f);
    const float dr = colour.r - 1, dg = colour.g - 1, db = colour.b - 1, da = colour.a - 1;
    // The test uses the colour as passed in, before brightening, and compares squared distance
    // from white, alpha included.
    if (dr * dr + dg * dg + db * db + da * da < 1e-10f) return;
    platform::Transform* t = coverRenderer->transform();
    platform::DOLocalRotate(t, t->localEulerAngles().z - 360, 0.35f, platform::RotateMode::FastBeyond360);
}

}  // namespace Pellora
