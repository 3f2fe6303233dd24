#pragma once
// Puts the rescue pet's skeleton animation on screen: the skeleton stand-in only keeps time, so
// this poses the pet's sprite from the animation playing on it ("Help" sways and calls, "happy"
// hops, "wait" breathes) and fades the sprite by its material's "_Alpha".
// Template: {"type": "GiftPetPose"} next to the pet's SpriteRenderer and SkeletonAnimation.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/fx/FxFwd.h"
#include "platform/render/RenderFwd.h"

namespace Pellora {

class GiftPetPose : public platform::Component {
public:
    GiftPetPose();
    GiftPetPose(const GiftPetPose& o);  // a clone gets its own material

    // The pet's material: "_Alpha" 1 shows the pet, 0 hides it.
    const std::shared_ptr<platform::Material>& material() const { return material_; }

    // Applies the pose of the current animation frame at once (also done every frame).
    void Pose();

    static constexpr float SwayDegrees = 10;
    static constexpr float HopHeight = 0.25f;

protected:
    void Awake() override;
    void LateUpdate() override { Pose(); }

private:
    std::shared_ptr<platform::Material> material_;
    platform::SkeletonAnimation* skeleton_ = nullptr;
    platform::SpriteRenderer* sprite_ = nullptr;
    platform::Vector3 restPosition_;
    platform::Vector3 restScale_ = platform::Vector3::one();
    bool rested_ = false;
};

}  // namespace Pellora
