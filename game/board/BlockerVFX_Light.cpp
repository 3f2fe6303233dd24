/*
 * Drives three sprites and a light effect as one beam. OnEnable restores the base look and starts
 * the pulses, LateUpdate lets Follow dim and shrink the beam by its height under the main camera,
 * and Remove fades everything out. The flag following divides the two phases: Remove clears it,
 * and OnEnable sets it again.
 */
#include "game/board/BlockerVFX_Light.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace Pellora {

namespace {
platform::SpriteRenderer* SpriteAt(platform::Transform* root, const char* name) {
    platform::Transform* t = root->Find(name);
    return t ? t->gameObject()->GetComponent<platform::SpriteRenderer>() : nullptr;
}
}  // namespace

void BlockerVFX_Light::Awake() {
    Top = SpriteAt(transform(), "top");
    Fire = SpriteAt(transform(), "fire");
    Bottom = SpriteAt(transform(), "bottom");
    VFX = transform()->Find("vfx");
}

void BlockerVFX_Light::ApplyColour() {
    for (platform::SpriteRenderer* sr : {Top, Fire, Bottom})
        if (sr) sr->SetColor(colour);
}

void BlockerVFX_Light::OnEnable() {
    for (platform::SpriteRenderer* sr : {Top, Bottom, Fire})
        if (sr) platform::Tweens::Kill(sr, false);
    following = true;
    colour = {1, 1, 1, baseAlpha};
    ApplyColour();
    if (VFX) VFX->SetLocalScale(platform::Vector3::one() * baseScale);
    // The bottom glow pulses ten times as long as the others.
    if (Top) platform::DOFade(Top, 0.2f, 1.5f).SetLoops(4, platform::LoopType::Yoyo);
    // Yoyo runs back and forth in legs of 1.5 seconds: four legs end after 6 seconds back at the
    // starting alpha, while 41 legs end after 61.5 seconds at 0.2.
    if (Bottom) platform::DOFade(Bottom, 0.2f, 1.5f).SetLoops(41, platform::LoopType::Yoyo);
    if (Fire) platform::DOFade(Fire, 0.2f, 1.5f).SetLoops(4, platform::LoopType::Yoyo);
}

float BlockerVFX_Light::Strength(float below) const {
    if (below < nearDistance) return -1;
    if (farDistance <= nearDistance) return 0;
    // With the default distances a beam 1.6 below gives (2.2 - 1.6) / 1.2 = 0.5, from which Follow
    // sets alpha 0.2 and effect scale 1.
    return (farDistance - std::clamp(below, nearDistance, farDistance)) / (farDistance - nearDistance);
}

void BlockerVFX_Light::Follow(float viewY) {
    if (!following) return;
    float t = Strength(viewY - transform()->position().y);
    if (t < 0) return;
    colour.a = baseAlpha * t;
    ApplyColour();
    if (VFX) VFX->SetLocalScale(platform::Vector3::one() * (t * baseScale));
}

void BlockerVFX_Light::LateUpdate() {
    if (platform::Camera* camera = platform::Camera::main()) Follow(camera->transform()->position().y);
}

// Following must be off, or the next LateUpdate could write its own alpha over the fade-out; the
// pulses are killed for the same reason before the new fades start.
void BlockerVFX_Light::Remove() {
    following = false;
    for (platform::SpriteRenderer* sr : {Top, Bottom, Fire})
        if (sr) {
            platform::Tweens::Kill(sr, false);
            platform::DOFade(sr, 0, 0.5f);
        }
    if (VFX) platform::DOScale(VFX, 0.0f, 0.7f);
}

}  // namespace Pellora
