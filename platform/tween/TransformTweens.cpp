/*
 * Builds tweens that drive a Transform's position, scale or rotation by handing getter and setter
 * closures to the Tweens factories. The public functions are thin: they choose the axis, the space
 * and the name used in warnings, and shared helpers do most of the work. A null transform is
 * caught before a closure is made and yields an empty handle. The closures keep a raw pointer, so
 * the SetTarget call that ends each chain is what ties the tween to the transform's lifetime; a
 * new shortcut needs both steps.
 */
#include "platform/tween/TransformTweens.h"

#include <cmath>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweeners.h"
#include "platform/tween/Tweens.h"

namespace platform {
namespace {
// The getters and setters hold the raw pointer: the tween touches them only while its target,
// this transform, is alive.
bool Check(Transform* t, const char* what) {
    // The name passed in is that of the public function, so the log points at the call the user
    // made.
    if (t) return true;
    Log::Warning(std::string(what) + ": no transform; the tween is inactive");
    return false;
}

Tween Move(Transform* t, Vector3 end, float duration, bool snapping, AxisConstraint axis, bool local, const char* what) {
    if (!Check(t, what)) return {};
    // The two spaces differ only in their accessors. The current value is read through the getter
    // instead of being captured here, so a tween created early does not start from a stale
    // position.
    Tween tw = local ? Tweens::To([t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, end,
                                  duration)
                     : Tweens::To([t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, duration);
    // For the single-axis shortcuts the other components of end are zeros that only fill the
    // vector; the constraint says which one counts. Without it, DOMoveX to 5 would also pull y and
    // z to 0.
    if (axis != AxisConstraint::None || snapping) tw.SetOptions(axis, snapping);
    return tw.SetTarget(t);
}

Tween Scale(Transform* t, Vector3 end, float duration, AxisConstraint axis, const char* what) {
    if (!Check(t, what)) return {};
    Tween tw = Tweens::To([t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end, duration);
    // As in Move, DOScaleX without the constraint would shrink y and z to 0.
    if (axis != AxisConstraint::None) tw.SetOptions(axis);
    return tw.SetTarget(t);
}

Tween Rotate(Transform* t, float end, float duration, RotateMode mode, bool local, const char* what) {
    if (!Check(t, what)) return {};
    // The angle travels as a single float, and ToAngle is the factory that takes the RotateMode.
    Tween tw = local ? Tweens::ToAngle([t] { return t->localRotation(); }, [t](float v) { t->SetLocalRotation(v); },
                                       end, duration, mode)
                     : Tweens::ToAngle([t] { return t->rotation(); }, [t](float v) { t->SetRotation(v); }, end,
                                       duration, mode);
    return tw.SetTarget(t);
}

// Accessor factories for punches and shakes. The returned functions hold the pointer by value, so
// they can outlive this call but must not be run after the transform is gone.
std::function<Vector3()> LocalPos(Transform* t) { return [t] { return t->localPosition(); }; }
std::function<void(Vector3)> SetLocalPos(Transform* t, bool snapping) {
    return [t, snapping](Vector3 v) {
        // Punch and Shake are given no snapping option, so the rounding is done on the way to the
        // transform. Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
        if (snapping) v = {std::round(v.x), std::round(v.y), std::round(v.z)};
        t->SetLocalPosition(v);
    };
}
std::function<Vector3()> LocalScale(Transform* t) { return [t] { return t->localScale(); }; }
std::function<void(Vector3)> SetLocalScale(Transform* t) { return [t](Vector3 v) { t->SetLocalScale(v); }; }
// Angles ride in z of a vector so punches and shakes share one implementation.
std::function<Vector3()> LocalAngle(Transform* t) { return [t] { return Vector3{0, 0, t->localRotation()}; }; }
// Counterpart of LocalAngle: x and y are dropped, so only the z of an offset turns the transform.
std::function<void(Vector3)> SetLocalAngle(Transform* t) { return [t](Vector3 v) { t->SetLocalRotation(v.z); }; }

Tween Path(Transform* t, std::vector<Vector3> wps, float duration, PathType type, PathMode mode, int res, bool local,
           bool keepZ, const char* what) {
    if (!Check(t, what)) return {};
    // Typed as std::function because the branches below assign lambdas of different types.
    std::function<Vector3()> get;
    std::function<void(Vector3)> set;
    if (local) {
        get = [t] { return t->localPosition(); };
        set = [t](Vector3 v) { t->SetLocalPosition(v); };
    } else {
        get = [t] { return t->position(); };
        set = [t](Vector3 v) { t->SetPosition(v); };
    }
    Tween tw;
    // Set by the Vector2 overloads, which widen their points to share this helper. Narrowing them
    // again selects the ToPath overload for 2D points; passing the widened ones would make the
    // tween follow their z as well.
    if (keepZ) {
        std::vector<Vector2> flat(wps.begin(), wps.end());
        tw = Tweens::ToPath(std::move(get), std::move(set), flat, duration, type, mode, res);
    } else {
        tw = Tweens::ToPath(std::move(get), std::move(set), std::move(wps), duration, type, mode, res);
    }
    return tw.SetTarget(t);
}

Tween Jump(Transform* t, Vector3 end, float power, int jumps, float duration, bool snapping, bool local,
           const char* what) {
    if (!Check(t, what)) return {};
    // A zero or negative count still gives one hop.
    if (jumps < 1) jumps = 1;
    // The start is read when the tween starts (the getter runs then), like any other tween.
    auto start = std::make_shared<Vector3>();
    // Called for its side effect: it records the start point and reports 0, so the tween itself
    // only runs from 0 to 1. The point is shared because getter and setter are separate closures,
    // and copies of them must still see the same one.
    auto get = [t, local, start] {
        *start = local ? t->localPosition() : t->position();
        return 0.0f;
    };
    auto set = [t, local, start, end, power, jumps, snapping](float f) {
        // f is the tween's progress, so an ease acts on the straight move and the hops together.
        // The end was fixed at creation, but the start must have been recorded by the getter
        // first, or the jump would leave from a default Vector3.
        Vector3 p = detail::JumpPoint(*start, end, power, jumps, f);
        if (snapping) p = {std::round(p.x), std::round(p.y), std::round(p.z)};
        if (local) t->SetLocalPosition(p);
        else t->SetPosition(p);
    };
    return Tweens::To(get, std::function<void(float)>(set), 1.0f, duration).SetTarget(t);
}
}  // namespace

Tween DOMove(Transform* t, Vector3 e, float d, bool s) { return Move(t, e, d, s, AxisConstraint::None, false, "DOMove"); }
Tween DOMoveX(Transform* t, float e, float d, bool s) { return Move(t, {e, 0, 0}, d, s, AxisConstraint::X, false, "DOMoveX"); }
Tween DOMoveY(Transform* t, float e, float d, bool s) { return Move(t, {0, e, 0}, d, s, AxisConstraint::Y, false, "DOMoveY"); }
Tween DOMoveZ(Transform* t, float e, float d, bool s) { return Move(t, {0, 0, e}, d, s, AxisConstraint::Z, false, "DOMoveZ"); }
Tween DOLocalMove(Transform* t, Vector3 e, float d, bool s) {
    return Move(t, e, d, s, AxisConstraint::None, true, "DOLocalMove");
}
Tween DOLocalMoveX(Transform* t, float e, float d, bool s) {
    return Move(t, {e, 0, 0}, d, s, AxisConstraint::X, true, "DOLocalMoveX");
}
Tween DOLocalMoveY(Transform* t, float e, float d, bool s) {
    return Move(t, {0, e, 0}, d, s, AxisConstraint::Y, true, "DOLocalMoveY");
}
Tween DOLocalMoveZ(Transform* t, float e, float d, bool s) {
    return Move(t, {0, 0, e}, d, s, AxisConstraint::Z, true, "DOLocalMoveZ");
}

Tween DOScale(Transform* t, Vector3 e, float d) { return Scale(t, e, d, AxisConstraint::None, "DOScale"); }
// Uniform includes z, so a 2D object has its z scale changed too.
Tween DOScale(Transform* t, float e, float d) { return Scale(t, {e, e, e}, d, AxisConstraint::None, "DOScale"); }
Tween DOScaleX(Transform* t, float e, float d) { return Scale(t, {e, 0, 0}, d, AxisConstraint::X, "DOScaleX"); }
Tween DOScaleY(Transform* t, float e, float d) { return Scale(t, {0, e, 0}, d, AxisConstraint::Y, "DOScaleY"); }
Tween DOScaleZ(Transform* t, float e, float d) { return Scale(t, {0, 0, e}, d, AxisConstraint::Z, "DOScaleZ"); }

Tween DORotate(Transform* t, Vector3 e, float d, RotateMode m) { return Rotate(t, e.z, d, m, false, "DORotate"); }
Tween DORotate(Transform* t, float e, float d, RotateMode m) { return Rotate(t, e, d, m, false, "DORotate"); }
Tween DOLocalRotate(Transform* t, Vector3 e, float d, RotateMode m) {
    return Rotate(t, e.z, d, m, true, "DOLocalRotate");
}
Tween DOLocalRotate(Transform* t, float e, float d, RotateMode m) { return Rotate(t, e, d, m, true, "DOLocalRotate"); }

Tween DOPunchPosition(Transform* t, Vector3 punch, float d, int vibrato, float elasticity, bool snapping) {
    if (!Check(t, "DOPunchPosition")) return {};
    // Both accessors use the local position, so the punch adds to the transform's place under its
    // parent and leaves the parent's own movement alone.
    return Tweens::Punch(LocalPos(t), SetLocalPos(t, snapping), punch, d, vibrato, elasticity).SetTarget(t);
}
Tween DOPunchScale(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    if (!Check(t, "DOPunchScale")) return {};
    return Tweens::Punch(LocalScale(t), SetLocalScale(t), punch, d, vibrato, elasticity).SetTarget(t);
}
Tween DOPunchRotation(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    if (!Check(t, "DOPunchRotation")) return {};
    // The angle lives in z alone, so x and y of the caller's vector are cleared before Punch sees
    // them.
    return Tweens::Punch(LocalAngle(t), SetLocalAngle(t), {0, 0, punch.z}, d, vibrato, elasticity).SetTarget(t);
}

Tween DOShakePosition(Transform* t, float d, float strength, int vibrato, float randomness, bool snapping, bool fadeOut) {
    if (!Check(t, "DOShakePosition")) return {};
    return Tweens::Shake(LocalPos(t), SetLocalPos(t, snapping), d, strength, vibrato, randomness, fadeOut).SetTarget(t);
}
Tween DOShakePosition(Transform* t, float d, Vector3 strength, int vibrato, float randomness, bool snapping,
                      bool fadeOut) {
    if (!Check(t, "DOShakePosition")) return {};
    // The Vector3 strength selects the other Shake overload, with a strength for each axis.
    return Tweens::Shake(LocalPos(t), SetLocalPos(t, snapping), d, strength, vibrato, randomness, fadeOut).SetTarget(t);
}
Tween DOShakeScale(Transform* t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    if (!Check(t, "DOShakeScale")) return {};
    return Tweens::Shake(LocalScale(t), SetLocalScale(t), d, strength, vibrato, randomness, fadeOut).SetTarget(t);
}
Tween DOShakeScale(Transform* t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    if (!Check(t, "DOShakeScale")) return {};
    return Tweens::Shake(LocalScale(t), SetLocalScale(t), d, strength, vibrato, randomness, fadeOut).SetTarget(t);
}

// Serves both DOShakeRotation overloads, hence the fixed name in the warning. The other shakes go
// through Tweens::Shake; this one has BuildShake fill the offsets and their durations, then hands
// both lists to ToArray.
static Tween ShakeAngle(Transform* t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    if (!Check(t, "DOShakeRotation")) return {};
    std::vector<Vector3> offsets;
    std::vector<float> durations;
    // A negative or NaN duration becomes 0. Strength is given on three axes, though SetLocalAngle
    // passes only z on.
    detail::BuildShake(d > 0 ? d : 0, {strength, strength, strength}, false, vibrato, randomness, fadeOut, true,
                       offsets, durations);
    return Tweens::ToArray(LocalAngle(t), SetLocalAngle(t), std::move(offsets), std::move(durations)).SetTarget(t);
}
Tween DOShakeRotation(Transform* t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeAngle(t, d, strength, vibrato, randomness, fadeOut);
}
Tween DOShakeRotation(Transform* t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    // Only z counts: a strength of {10, 20, 30} shakes the angle with 30.
    return ShakeAngle(t, d, strength.z, vibrato, randomness, fadeOut);
}

Tween DOPath(Transform* t, std::vector<Vector3> p, float d, PathType type, PathMode mode, int res) {
    // The two flags are local and keepZ; the Vector2 overload below differs by passing true for
    // keepZ.
    return Path(t, std::move(p), d, type, mode, res, false, false, "DOPath");
}
Tween DOPath(Transform* t, const std::vector<Vector2>& p, float d, PathType type, PathMode mode, int res) {
    return Path(t, std::vector<Vector3>(p.begin(), p.end()), d, type, mode, res, false, true, "DOPath");
}
Tween DOLocalPath(Transform* t, std::vector<Vector3> p, float d, PathType type, PathMode mode, int res) {
    return Path(t, std::move(p), d, type, mode, res, true, false, "DOLocalPath");
}
Tween DOLocalPath(Transform* t, const std::vector<Vector2>& p, float d, PathType type, PathMode mode, int res) {
    return Path(t, std::vector<Vector3>(p.begin(), p.end()), d, type, mode, res, true, true, "DOLocalPath");
}

Tween DOJump(Transform* t, Vector3 e, float power, int jumps, float d, bool snapping) {
    // The flag before the name picks the space in which the start is read and the points are
    // written; DOLocalJump passes true.
    return Jump(t, e, power, jumps, d, snapping, false, "DOJump");
}
Tween DOLocalJump(Transform* t, Vector3 e, float power, int jumps, float d, bool snapping) {
    return Jump(t, e, power, jumps, d, snapping, true, "DOLocalJump");
}

}  // namespace platform
