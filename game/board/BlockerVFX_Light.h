#pragma once
// The glowing beam of a light blocker: a top glow, a flame and a bottom glow that pulse, and a
// light effect sized with the beam. It fades out with its distance below the view centre (from
// full strength 1 unit below to nothing 2.2 below) and is faded out for good by Remove().
//
// Template: children "top", "fire", "bottom" (sprites) and "vfx" (the light effect).
#include "platform/core/Component.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Math.h"
#include "platform/render/RenderFwd.h"

namespace Pellora {

class BlockerVFX_Light : public platform::Component {
public:
    platform::SpriteRenderer* Top = nullptr;
    platform::SpriteRenderer* Fire = nullptr;
    platform::SpriteRenderer* Bottom = nullptr;
    platform::Transform* VFX = nullptr;

    bool following = true;
    platform::Color colour{1, 1, 1, 1};
    float baseAlpha = 0.4f;
    float nearDistance = 1;
    float farDistance = 2.2f;
    float baseScale = 2;

    // Strength (0..1) of a beam `below` units under the view centre; negative while the pulse
    // tweens drive it (less than the near distance below).
    float Strength(float below) const;
    // The follow step against a view centre at height `viewY`.
    void Follow(float viewY);
    void Remove();

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void ApplyColour();
};

}  // namespace Pellora
