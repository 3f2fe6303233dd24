/*
 * Turns the animator's state time into a pose: Update passes the current state's name and elapsed
 * seconds to Pose, which computes scales and rotation afresh from progress and carries no motion
 * over from the frame before. Pose and Rest share posed_, set by a move and cleared by Rest, so
 * the rest pose is written once after a move and the transforms are then left alone.
 */
#include "game/ingame/SwapButtonAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/fx/Animator.h"

namespace Pellora {

namespace {

void SetScale(platform::Transform* t, float s) {
    if (t) t->SetLocalScale({s, s, 1});
}

// 0 at both ends, 1 in the middle.
float Hump(float p) { return std::sin(platform::Mathf::PI * std::clamp(p, 0.0f, 1.0f)); }

float EaseOutCubic(float p) {
    p = 1 - std::clamp(p, 0.0f, 1.0f);
    return 1 - p * p * p;
}

}  // namespace

void SwapButtonAnimation::Awake() {
    animator_ = gameObject()->GetComponent<platform::Animator>();
    icon_ = transform()->Find("icon");
    const char* names[3] = {"Light", "GlowA", "GlowB"};
    for (int i = 0; i < 3; ++i) glows_[i] = transform()->Find(names[i]);
}

void SwapButtonAnimation::Update() {
    if (!animator_) return;
    platform::AnimatorStateInfo info = animator_->GetCurrentAnimatorStateInfo();
    // The cap at 1 holds a state that runs past its length on its last pose.
    Pose(info.name, std::min(info.normalizedTime, 1.0f) * info.length, info.length);
}

void SwapButtonAnimation::OnDisable() { Rest(); }

void SwapButtonAnimation::Pose(const std::string& state, float seconds, float length) {
    // A zero length counts as finished, which avoids the division.
    const float p = length > 0 ? std::clamp(seconds / length, 0.0f, 1.0f) : 1.0f;
    if (state == "TOUCH") {
        posed_ = true;
        // Pressed in over the first 40 %, then a small spring past rest.
        const float press = p < 0.4f ? -0.18f * Hump(p / 0.4f) : 0.06f * Hump((p - 0.4f) / 0.6f);
        // The icon's scale is 0.82 at p = 0.2 and 1.06 at p = 0.7; both curves are 0 at p = 0.4,
        // so they join without a jump.
        if (platform::Transform* icon = icon_.get()) {
            // Ends on a full turn, so Rest can set 0 unseen.
            icon->SetLocalRotation(-360.0f * EaseOutCubic(p));
            SetScale(icon, 1 + press);
        }
        for (auto& glow : glows_) SetScale(glow.get(), 1 + 0.25f * Hump(p));
        return;
    }
    if (state == "Ready" || state == "BoosterReady") {
        posed_ = true;
        const float swell = state == "Ready" ? 0.15f : 0.3f;
        for (auto& glow : glows_) SetScale(glow.get(), 1 + swell * Hump(p));
        return;
    }
    Rest();
}

void SwapButtonAnimation::Rest() {
    if (!posed_) return;
    posed_ = false;
    if (platform::Transform* icon = icon_.get()) {
        icon->SetLocalRotation(0);
        SetScale(icon, 1);
    }
    for (auto& glow : glows_) SetScale(glow.get(), 1);
}

}  // namespace Pellora
