#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenOptions.h"

namespace platform {

class Transform;

// Tween shortcuts on a Transform. Each targets the transform (killed silently with it, found by
// Tweens::Kill(transform) / DOKill(transform)). A null transform logs and gives an inactive
// handle. Rotations are degrees about z; the Vector3 forms read only z.

Tween DOMove(Transform* t, Vector3 endValue, float duration, bool snapping = false);
Tween DOMoveX(Transform* t, float endValue, float duration, bool snapping = false);
Tween DOMoveY(Transform* t, float endValue, float duration, bool snapping = false);
Tween DOMoveZ(Transform* t, float endValue, float duration, bool snapping = false);
Tween DOLocalMove(Transform* t, Vector3 endValue, float duration, bool snapping = false);
Tween DOLocalMoveX(Transform* t, float endValue, float duration, bool snapping = false);
Tween DOLocalMoveY(Transform* t, float endValue, float duration, bool snapping = false);
Tween DOLocalMoveZ(Transform* t, float endValue, float duration, bool snapping = false);

Tween DOScale(Transform* t, Vector3 endValue, float duration);
Tween DOScale(Transform* t, float endValue, float duration);  // uniform
Tween DOScaleX(Transform* t, float endValue, float duration);
Tween DOScaleY(Transform* t, float endValue, float duration);
Tween DOScaleZ(Transform* t, float endValue, float duration);

Tween DORotate(Transform* t, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);
Tween DORotate(Transform* t, float endDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform* t, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform* t, float endDegrees, float duration, RotateMode mode = RotateMode::Fast);

// Punches kick the local value and spring back to it.
Tween DOPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1,
                      bool snapping = false);
Tween DOPunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

// Shakes jolt the local value at random and end where it was.
Tween DOShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                      bool snapping = false, bool fadeOut = true);
Tween DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                      bool snapping = false, bool fadeOut = true);
Tween DOShakeScale(Transform* t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                   bool fadeOut = true);
Tween DOShakeScale(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                   bool fadeOut = true);
Tween DOShakeRotation(Transform* t, float duration, float strength = 90, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
Tween DOShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);

// Along waypoints from the current position. 2D waypoints keep the transform's z. Close the
// path with .SetOptions(true); OnWaypointChange reports 0 (the start) then each waypoint.
Tween DOPath(Transform* t, std::vector<Vector3> path, float duration, PathType pathType = PathType::Linear,
             PathMode pathMode = PathMode::Full3D, int resolution = 10);
Tween DOPath(Transform* t, const std::vector<Vector2>& path, float duration, PathType pathType = PathType::Linear,
             PathMode pathMode = PathMode::TopDown2D, int resolution = 10);
Tween DOLocalPath(Transform* t, std::vector<Vector3> path, float duration, PathType pathType = PathType::Linear,
                  PathMode pathMode = PathMode::Full3D, int resolution = 10);
Tween DOLocalPath(Transform* t, const std::vector<Vector2>& path, float duration,
                  PathType pathType = PathType::Linear, PathMode pathMode = PathMode::TopDown2D, int resolution = 10);

// Hops to endValue: numJumps arcs of jumpPower height on top of the straight move.
Tween DOJump(Transform* t, Vector3 endValue, float jumpPower, int numJumps, float duration, bool snapping = false);
Tween DOLocalJump(Transform* t, Vector3 endValue, float jumpPower, int numJumps, float duration,
                  bool snapping = false);

}  // namespace platform
