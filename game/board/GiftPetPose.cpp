/*
 * Derives the pet's position, scale and tilt from the time of the animation on track 0. Each pose
 * starts from the rest transform taken in Awake, not from the previous frame, so nothing adds up
 * over time. The material only carries the alpha, which Pose copies into the sprite's colour.
 */
#include "game/board/GiftPetPose.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/fx/Material.h"
#include "platform/fx/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"

namespace Pellora {

namespace {
std::shared_ptr<platform::Material> NewPetMaterial() {
    auto m = std::make_shared<platform::Material>("Pet");
    m->SetFloat("_Alpha", 1);
    return m;
}
}  // namespace

GiftPetPose::GiftPetPose() : material_(NewPetMaterial()) {}

// The clone's material starts again at alpha 1, whatever the source had faded to; its cached
// pointers and rest transform start at their defaults until Awake fills them.
GiftPetPose::GiftPetPose(const GiftPetPose& o) : platform::Component(o), material_(NewPetMaterial()) {}

void GiftPetPose::Awake() {
    skeleton_ = GetComponent<platform::SkeletonAnimation>();
    sprite_ = GetComponent<platform::SpriteRenderer>();
    restPosition_ = transform()->localPosition();
    restScale_ = transform()->localScale();
    rested_ = true;
}

void GiftPetPose::Pose() {
    // Pose is public and can run before Awake; the rest transform must be known by then, or the
    // pet would be placed from default values.
    if (!rested_) Awake();
    if (sprite_) {
        platform::Color c = sprite_->color();
        c.a = std::clamp(material_->GetFloat("_Alpha", 1), 0.0f, 1.0f);
        sprite_->SetColor(c);
    }
    auto entry = skeleton_ ? skeleton_->state().GetCurrent(0) : nullptr;
    if (!entry) return;
    // A length of zero counts as 1, which keeps the division valid. With length 2 and trackTime 5,
    // fmod leaves 1 and the phase is 0.5.
    const float length = entry->animationEnd() > 0 ? entry->animationEnd() : 1;
    const float phase = std::fmod(entry->trackTime, length) / length;  // 0..1 through one cycle
    const float wave = std::sin(2 * std::numbers::pi_v<float> * phase);
    platform::Transform* t = transform();
    platform::Vector3 position = restPosition_;
    platform::Vector3 scale = restScale_;
    float rotation = 0;
    const std::string& name = entry->animationName();
    if (name == "Help") {
        // Sways from side to side with a small lift on each swing, as if waving for help.
        rotation = SwayDegrees * wave;
        position.y += 0.04f * std::fabs(wave);
    } else if (name == "happy") {
        // One hop per cycle, squashed on landing and stretched in the air.
        const float hop = std::sin(std::numbers::pi_v<float> * phase);
        position.y += HopHeight * hop;
        // At hop 0 the factors are 1.08 wide and 0.92 high, at hop 1 they are 0.92 and 1.08.
        scale.x *= 1 - 0.08f * hop + 0.08f * (1 - hop);
        scale.y *= 1 + 0.08f * hop - 0.08f * (1 - hop);
    } else {
        // Waits, breathing slowly.
        scale.y *= 1 + 0.04f * wave;
    }
    t->SetLocalPosition(position);
    t->SetLocalScale(scale);
    t->SetLocalRotation(rotation);
}

}  // namespace Pellora
