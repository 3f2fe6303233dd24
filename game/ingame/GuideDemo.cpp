/*
 * Update takes the Animator's state name and the fractional part of its time and hands both to
 * Pose, which places the children for that moment. Pose splits the loop into flight, burst and
 * return, and an unknown state plays the basic story. Sprites are loaded only when the state
 * changes, while positions, scales and alphas are written on every call.
 */
#include "game/ingame/GuideDemo.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/fx/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Pellora {

namespace {

using platform::Transform;

constexpr float kShotFrom = -260, kShotTo = 40;  // the shot's flight, local y
constexpr float kHit = 0.45f, kBurstEnd = 0.75f;  // phases: flight, burst, back

void SetSprite(Transform* t, const char* name) {
    if (!t) return;
    if (auto* image = t->gameObject()->GetComponent<platform::Image>())
        if (platform::Sprite* s = platform::Sprite::Load(name)) image->SetSprite(s);
}

void SetAlpha(Transform* t, float a) {
    if (!t) return;
    if (auto* image = t->gameObject()->GetComponent<platform::Image>()) image->SetAlpha(a);
}

void SetScale(Transform* t, float s) {
    if (t) t->SetLocalScale({s, s, 1});
}

// Fast at first, slow at the end: half the time covers 0.75 of the way.
float Ease(float t) { return 1 - (1 - t) * (1 - t); }

}  // namespace

void GuideDemo::Awake() {
    animator_ = gameObject()->GetComponent<platform::Animator>();
    shot_ = transform()->Find("shot");
    burst_ = transform()->Find("burst");
    for (int i = 0; i < 3; ++i) cluster_[i] = transform()->Find("cluster/c" + std::to_string(i));
}

void GuideDemo::Update() {
    if (!animator_) return;
    platform::AnimatorStateInfo info = animator_->GetCurrentAnimatorStateInfo();
    // normalizedTime keeps counting over repeated loops, so 3.25 becomes phase 0.25.
    Pose(info.name, info.normalizedTime - std::floor(info.normalizedTime));
}

void GuideDemo::Pose(const std::string& state, float phase) {
    Transform* shot = shot_.get();
    Transform* burst = burst_.get();
    Transform* c[3] = {cluster_[0].get(), cluster_[1].get(), cluster_[2].get()};
    const bool bomb = state == "Guide_Bomb", fire = state == "GuideAction_Blocker_FireBomb";
    // Saves loading four sprites by name on every frame.
    if (state != posedState_) {
        posedState_ = state;
        SetSprite(shot, bomb ? "Bubbles/Booster_Light" : fire ? "Bubbles/Color_Blue" : "Bubbles/Color_Red");
        SetSprite(c[0], bomb ? "Bubbles/Color_Green" : fire ? "Bubbles/Color_Yellow" : "Bubbles/Color_Red");
        SetSprite(c[1], bomb ? "Bubbles/Color_Blue" : fire ? "Bubbles/Blocker_FireBomb" : "Bubbles/Color_Red");
        SetSprite(c[2], bomb ? "Bubbles/Color_Yellow" : fire ? "Bubbles/Color_Purple" : "Bubbles/Color_Blue");
    }
    // The basic rule: the red shot makes three reds with the two it meets, which pop; the blue
    // stays. A bomb or a fire bomb clears all three.
    const bool pops[3] = {true, true, bomb || fire};
    phase = std::clamp(phase, 0.0f, 1.0f);
    if (phase < kHit) {
        float t = Ease(phase / kHit);
        // At phase 0.225 the eased time is 0.75, so the shot is at -260 + 300 * 0.75 = -35.
        if (auto* rt = dynamic_cast<platform::RectTransform*>(shot))
            rt->SetAnchoredPosition({0, kShotFrom + (kShotTo - kShotFrom) * t});
        if (shot) shot->gameObject()->SetActive(true);
        if (burst) burst->gameObject()->SetActive(false);
        // Undoes what the burst and the return left on the bubbles, so each loop starts with a
        // whole cluster.
        for (Transform* b : c) SetScale(b, 1), SetAlpha(b, 1);
        return;
    }
    if (shot) shot->gameObject()->SetActive(false);
    if (phase < kBurstEnd) {
        // Halfway through, at phase 0.6, the burst has scale 0.95 and alpha 0.5, and the popped
        // bubbles are at half size.
        float t = (phase - kHit) / (kBurstEnd - kHit);
        if (burst) burst->gameObject()->SetActive(true);
        SetScale(burst, 0.3f + 1.3f * t);
        SetAlpha(burst, 1 - t);
        for (int i = 0; i < 3; ++i) SetScale(c[i], pops[i] ? 1 - t : 1);
        return;
    }
    float t = (phase - kBurstEnd) / (1 - kBurstEnd);
    if (burst) burst->gameObject()->SetActive(false);
    for (int i = 0; i < 3; ++i) {
        // The popped bubbles ended at scale 0; they get full size back while alpha starts from 0,
        // so the change doesn't show.
        SetScale(c[i], 1);
        SetAlpha(c[i], pops[i] ? t : 1);
    }
}

}  // namespace Pellora
