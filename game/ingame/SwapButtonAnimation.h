#pragma once
// The swap button's moves, posed from its animator's state time (as the tutorial cards' pictures
// are), so a frame step shows the same pose on every run:
//   "TOUCH" (trigger "1"): the arrows turn once round and dip in as if pressed; the glows swell;
//   "Ready" (trigger "4"), "BoosterReady" (trigger "5"): the glows swell once as the new launcher
//   colour arrives, more for a booster.
// In any other state, and when switched off, the button stands at rest.
//
// Children used: "icon" (the arrows), "Light", "GlowA", "GlowB".
#include <string>

#include "platform/core/Component.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Ref.h"
#include "platform/fx/FxFwd.h"

namespace Pellora {

class SwapButtonAnimation : public platform::Component {
public:
    SwapButtonAnimation() = default;
    SwapButtonAnimation(const SwapButtonAnimation& o) : platform::Component(o) {}

    // Poses the button at `seconds` into `state`.
    void Pose(const std::string& state, float seconds, float length);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Rest();

    platform::Ref<platform::Animator> animator_;
    platform::Ref<platform::Transform> icon_;      // "icon"
    platform::Ref<platform::Transform> glows_[3];  // "Light", "GlowA", "GlowB"
    bool posed_ = false;
};

}  // namespace Pellora
