#pragma once
// The stretchable link of a rope cover: anchored 0.1 s after it shows, it then turns towards its
// connection point each frame and stretches with the distance to it; torn (or slack) beyond the
// kept band it hides.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/RenderFwd.h"
#include "platform/resources/Fields.h"

namespace Pellora {

class Cover_RopeJoint : public platform::Component {
public:
    platform::SpriteRenderer* SR = nullptr;
    platform::Ref<platform::Transform> ConnectPoint;
    platform::Vector3 beginRot{};
    platform::Vector3 beginLocalPos{};
    platform::Vector3 scaleParam{};  // x, y: how strongly each distance stretches the segment
    // "connectPoint" in a template: the path of ConnectPoint from the joint's parent.
    std::string connectPath;

    float startAngle = 0;
    platform::Vector3 anchor{};
    float startDx = 0, startDy = 0;
    bool following = false;

    void Init();
    // One frame of following (the end-of-frame step).
    void Follow();
    // The scale along one axis for a current distance `d` from a start distance `start`; a start
    // of 0 gives no stretch on that axis.
    static float Stretch(float param, float d, float start);

    PLATFORM_FIELDS(Cover_RopeJoint, platform::Component)

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { following = false; }
    void LateUpdate() override {
        if (following) Follow();
    }
};

}  // namespace Pellora
