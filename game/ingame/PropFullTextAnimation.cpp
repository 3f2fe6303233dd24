#include "game/ingame/PropFullTextAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/fx/Animator.h"
#include "platform/ui/Text.h"

namespace Pellora {

namespace {

constexpr float kTau = 2 * platform::Mathf::PI;

platform::Color Mix(platform::Color a, platform::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}

// From half size to a little past full and back, out-back style.
float PopScale(float t) {
    const float p = std::clamp(t / PropFullTextAnimation::PopSeconds, 0.0f, 1.0f) - 1;
    const float back = 1.70158f * 1.5f;
    return 0.5f + 0.5f * (1 + p * p * ((back + 1) * p + back));
}

}  // namespace

void PropFullTextAnimation::Awake() {
    animator_ = gameObject()->GetComponent<platform::Animator>();
    label_ = gameObject()->GetComponent<platform::Text>();
    if (label_) restColour_ = label_->color();
}

void PropFullTextAnimation::Update() {
    if (!animator_) return;
    platform::AnimatorStateInfo info = animator_->GetCurrentAnimatorStateInfo();
    Pose(info.name, std::min(info.normalizedTime, 1.0f) * info.length);
}

void PropFullTextAnimation::OnDisable() { Rest(); }

void PropFullTextAnimation::Pose(const std::string& state, float seconds) {
    const bool radiance = state == "prop_radiance";
    if (!radiance && state != "prop_flame") {
        Rest();
        return;
    }
    posed_ = true;
    if (seconds <= PopSeconds || popping_) {
        // The frame after the pop lands it exactly at full size.
        popping_ = seconds <= PopSeconds;
        const float s = popping_ ? PopScale(seconds) : 1.0f;
        transform()->SetLocalScale({s, s, 1});
    }
    platform::Text* label = label_.get();
    if (radiance) {
        // Two shimmers a second, up to near white.
        if (label) label->SetColor(Mix(restColour_, platform::Color(1, 1, 1, 1), 0.8f * (0.5f - 0.5f * std::cos(kTau * seconds * 2))));
        return;
    }
    // Two rhythms that do not line up make the flicker look uneven, as a flame's does.
    const float flicker = 0.5f + 0.5f * std::sin(kTau * seconds / 0.22f) * std::sin(kTau * seconds / 0.37f);
    if (label) label->SetColor(Mix(restColour_, platform::Color(1, 0.25f, 0.1f, 1), 0.7f * flicker));
    transform()->SetLocalRotation(4 * std::sin(kTau * seconds / 0.3f));
}

void PropFullTextAnimation::Rest() {
    if (!posed_) return;
    posed_ = popping_ = false;
    if (platform::Text* label = label_.get()) label->SetColor(restColour_);
    transform()->SetLocalRotation(0);
}

}  // namespace Pellora
