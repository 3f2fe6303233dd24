#pragma once
// The moving picture of a tutorial card: a shot flies from the launcher's place into a small
// cluster, the cluster bursts and comes back, over and over. Its Animator's state picks the story:
// "GuideAction_base" (a red shot pops the two reds it meets), "Guide_Bomb" (a bomb clears the whole cluster)
// and "GuideAction_Blocker_FireBomb" (a shot sets off the fire bomb in the middle). The pose is a
// function of the state's time, so a frame step shows the same picture on every run.
//
// Children used: "shot", "cluster/c0" .. "cluster/c2" (c1 in the middle) and "burst".
#include <string>

#include "platform/core/Component.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Ref.h"
#include "platform/fx/FxFwd.h"

namespace Pellora {

class GuideDemo : public platform::Component {
public:
    GuideDemo() = default;
    GuideDemo(const GuideDemo& o) : platform::Component(o) {}

    // Poses the picture at `phase` (0..1) of the story of `state`.
    void Pose(const std::string& state, float phase);

protected:
    void Awake() override;
    void Update() override;

private:
    // Found once: the picture is posed every frame while its card is open.
    platform::Ref<platform::Animator> animator_;
    platform::Ref<platform::Transform> shot_;          // "shot"
    platform::Ref<platform::Transform> burst_;         // "burst"
    platform::Ref<platform::Transform> cluster_[3];    // "cluster/c0" .. "cluster/c2"
    std::string posedState_;
};

}  // namespace Pellora
