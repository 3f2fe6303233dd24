/*
 * Sets up and shows blocker kinds that need more than a catalogue row. The cloud adds a spin and a
 * shrink of its main transform to its row's burst and resets both on enable, the paint bubble
 * recolours a pooled effect, and the fence and the null filler clear their destroy flag in
 * CustomInit.
 */
#include "game/board/BlockerKinds.h"

#include "game/board/BlockerCatalogue.h"
#include "game/board/FxPool.h"
#include "game/base/ObjectPool.h"
#include "platform/core/Transform.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Pellora {
using platform::Vector3;

void BlockerBubble_Cloud::OnEnable() {
    BlockerBubble::OnEnable();
    if (!main) return;
    // Stops a spin or shrink still running before the reset, or it would go on overwriting the
    // scale and rotation set below; a finished burst leaves the cloud at scale 0.
    platform::Tweens::Kill(main, false);
    main->SetLocalScale(Vector3::one() * cloudScale);
    main->SetLocalRotation(0);
}

void BlockerBubble_Cloud::ShowExplosionFx(FxPool* fxPool, GamePlayVFXType vfxType) {
    ShowBaseExplosionFx(fxPool, vfxType);
    if (main) {
        platform::DOLocalRotate(main, Vector3{0, 0, 120}, 0.5f, platform::RotateMode::FastBeyond360);
        // The shrink runs from 0.15 to 0.3 seconds, so the cloud is gone before its 0.5 second
        // spin ends.
        platform::DOScale(main, 0.0f, 0.15f).SetDelay(0.15f);
    }
    if (const BlockerBurst* row = BlockerCatalogue::Removal(Type)) {
        BlockerBurst burst = *row;
        burst.base = false;
        BlockerCatalogue::ShowRemoval(this, fxPool, vfxType, burst);
    }
}

void BlockerBubble_PaintBubble::ShowExplosionFxByColor(FxPool* fxPool, platform::Color colour) {
    if (platform::GameObject* fx =
            BlockerCatalogue::TakeEffect(fxPool, BlockerType::Blocker_PaintBubble, 1, transform()->position()))
        if (auto* ps = fx->GetComponent<platform::ParticleSystem>()) {
            // The start colour applies to particles emitted from then on, so it is set before
            // Play.
            ps->main().startColor = colour;
            ps->Play();
        }
    BlockerCatalogue::PlaySound("sound_paint", 2, 0, 0, 0.9f, 0.9f);
}

void BlockerBubble_Fence::CustomInit(int param) {
    CurState = param;
    canBeDestroyed = false;
    ResolveScale = 0;
    if (!main) return;
    switch (param) {
        case 0: main->SetLocalRotation(0); break;
        case 1: main->SetLocalRotation(-60); break;
        case 2: main->SetLocalRotation(60); break;
        default: break;
    }
}

void BlockerBubble_Null::CustomInit(int /*param*/) {
    ParentBubble.Reset();
    canBeDestroyed = false;
    ResolveScale = 0;
    IsStaticScale = true;
}

}  // namespace Pellora
