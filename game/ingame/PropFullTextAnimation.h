#pragma once
// The full-charge label's moves, posed from its animator's state time (see SwapButtonAnimation):
//   "prop_radiance" (the bomb's): the label pops in and its gold shimmers white, like light;
//   "prop_flame" (the laser's): the label pops in, flickers between its orange and a deep red
//   and sways like a flame.
// The pop-in owns the label's scale only for its first moments: the flight into the button
// scales it afterwards. In any other state, and when switched off, the label stands at rest.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/fx/FxFwd.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class PropFullTextAnimation : public platform::Component {
public:
    PropFullTextAnimation() = default;
    PropFullTextAnimation(const PropFullTextAnimation& o) : platform::Component(o) {}

    static constexpr float PopSeconds = 0.35f;

    // Poses the label at `seconds` into `state`.
    void Pose(const std::string& state, float seconds);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Rest();

    platform::Ref<platform::Animator> animator_;
    platform::Ref<platform::Text> label_;
    platform::Color restColour_;
    bool posed_ = false;
    bool popping_ = false;
};

}  // namespace Pellora
