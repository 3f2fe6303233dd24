/*
 * Pins one end of a rope link at a fixed world point and turns and scales it towards a moving
 * connection point. Awake finds that point, OnEnable restores the resting pose and schedules Init,
 * and Init records the start angle and distances that Follow measures against on each later frame.
 */
#include "game/board/Cover_RopeJoint.h"

#include <cmath>

#include "game/base/KestUtils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Properties.h"

namespace Pellora {

const platform::FieldTable<Cover_RopeJoint>& Cover_RopeJoint::Fields() {
    static const platform::FieldTable<Cover_RopeJoint> table{"Cover_RopeJoint", {
        platform::Field<&Cover_RopeJoint::beginRot>("beginRot"),
        platform::Field<&Cover_RopeJoint::beginLocalPos>("beginLocalPos"),
        platform::Field<&Cover_RopeJoint::scaleParam>("scaleParam"),
        platform::Field<&Cover_RopeJoint::connectPath>("connectPoint"),
    }};
    return table;
}

void Cover_RopeJoint::Awake() {
    SR = gameObject()->GetComponentInChildren<platform::SpriteRenderer>(true);
    // A ConnectPoint that is already set wins over the path. The path is searched from the parent,
    // or from the joint itself when it has none.
    if (!ConnectPoint && !connectPath.empty()) {
        platform::Transform* from = transform()->parent() ? transform()->parent() : transform();
        if (platform::Transform* to = from->Find(connectPath))
            ConnectPoint = platform::Ref<platform::Transform>(to);
        else
            platform::Log::Warning("Cover_RopeJoint: no connection point '" + connectPath + "'");
    }
}

void Cover_RopeJoint::OnEnable() {
    following = false;
    transform()->SetLocalScale({1, 1, 1});
    transform()->SetLocalPosition(beginLocalPos);
    transform()->SetLocalEulerAngles(beginRot);
    if (SR) SR->SetColor({1, 1, 1, 1});
    // Where both ends stand when Init runs, not when the joint is enabled, counts as the
    // unstretched state.
    Invoke("Init", 0.1f, [this] { Init(); });
}

void Cover_RopeJoint::Init() {
    platform::Transform* to = ConnectPoint.get();
    if (!to) return;
    anchor = transform()->position();
    startAngle = KestUtils::GetDegree2D(anchor, to->position());
    startDx = std::fabs(anchor.x - to->position().x);
    startDy = std::fabs(anchor.y - to->position().y);
    following = true;
}

float Cover_RopeJoint::Stretch(float param, float d, float start) {
    if (start <= 1e-6f) return 1;
    // With param 0.5 and start 2, a distance of 3 gives 1 - 0.5 + 0.5 * 1.5 = 1.25. At the start
    // distance the result is 1 for every param.
    return 1 - param + param * std::fabs(d) / start;
}

void Cover_RopeJoint::Follow() {
    platform::Transform* to = ConnectPoint.get();
    if (!to) {
        following = false;
        return;
    }
    // Writing the world position again each frame holds the joint at its anchor even when its
    // parent moves.
    transform()->SetPosition(anchor);
    const platform::Vector3 p = to->position();
    float angle = KestUtils::GetDegree2D(anchor, p);
    // Only the change since Init is added to beginRot, so the link keeps its template angle at the
    // start.
    transform()->SetLocalEulerAngles(beginRot + platform::Vector3{0, 0, angle - startAngle});
    const float sx = Stretch(scaleParam.x, anchor.x - p.x, startDx);
    const float sy = Stretch(scaleParam.y, anchor.y - p.y, startDy);
    transform()->SetLocalScale({sx, sy, 1});
    // The fixed z scale of 1 counts too, so an unstretched link measures about 1.73. With equal x
    // and y scales the band runs from roughly 0.74 to 1.39.
    const float length = std::sqrt(sx * sx + sy * sy + 1);
    if (length > 2.2f || length < 1.45f) {
        if (SR) SR->SetColor({0, 0, 0, 0});
        // Once hidden, the link stays so until OnEnable restores its colour and Init starts the
        // following again.
        following = false;
    }
}

}  // namespace Pellora
