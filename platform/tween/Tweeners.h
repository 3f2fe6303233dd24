#pragma once
// Internal to the tween library: the kinds of value tweens.
#include <functional>
#include <memory>
#include <type_traits>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenPath.h"

namespace platform::detail {

// A value moving from start to end: float, double, int, Vector2, Vector3, Color.
template <class T>
class ValueTweener : public TweenerCore {
public:
    ValueTweener(std::function<T()> g, std::function<void(T)> s, T endValue, float dur)
        : getter(std::move(g)), setter(std::move(s)), end(endValue) {
        duration = dur;
    }

    std::function<T()> getter;
    std::function<void(T)> setter;
    T start{}, end{}, change{};
    bool fromApplied = false;  // start already set (From or ChangeStartValue)
    bool snapping = false;
    AxisConstraint axis = AxisConstraint::None;
    bool alphaOnly = false;    // Color: only the alpha moves
    bool isAngle = false;      // float degrees: the rotate mode applies
    RotateMode rotateMode = RotateMode::Fast;

    const char* TypeName() const override;
    bool SupportsFrom() const override { return true; }
    bool Startup() override;
    void ApplyAt(double local, int cycle, const TweenCycle& prev, UpdateMode mode) override;
    void From(bool isRelative) override;
    void FromValue(const void* value, std::type_index type, bool setImmediately, bool isRelative) override;
    void ChangeValues(const void* start, const void* end, std::type_index type, float newDuration, bool snapStart) override;
    void SetSnapping(bool on) override { snapping = on; }
    void SetAxis(AxisConstraint a, bool snap) override;

private:
    T Value(double local, int cycle) const;
    void Set(T v);  // applies the constraints against what the target holds now
};

template <> const char* ValueTweener<float>::TypeName() const;
template <> const char* ValueTweener<double>::TypeName() const;
template <> const char* ValueTweener<int>::TypeName() const;
template <> const char* ValueTweener<Vector2>::TypeName() const;
template <> const char* ValueTweener<Vector3>::TypeName() const;
template <> const char* ValueTweener<Color>::TypeName() const;
extern template class ValueTweener<float>;
extern template class ValueTweener<double>;
extern template class ValueTweener<int>;
extern template class ValueTweener<Vector2>;
extern template class ValueTweener<Vector3>;
extern template class ValueTweener<Color>;

// Types ValueTweener is built for (Tweeners.cpp instantiates them).
template <class T>
inline constexpr bool IsValueTweenable = std::is_same_v<T, float> || std::is_same_v<T, double> ||
                                         std::is_same_v<T, int> || std::is_same_v<T, Vector2> ||
                                         std::is_same_v<T, Vector3> || std::is_same_v<T, Color>;

// Typing a text: the end text appears character by character over the start text. With rich
// text on, tags are never cut and every tag opened is closed.
class TextTweener : public TweenerCore {
public:
    TextTweener(std::function<std::string()> g, std::function<void(std::string)> s, std::string endValue, float dur)
        : getter(std::move(g)), setter(std::move(s)), end(std::move(endValue)) {
        duration = dur;
    }
    std::function<std::string()> getter;
    std::function<void(std::string)> setter;
    std::string start, end;
    bool richText = true;
    bool fromApplied = false;

    const char* TypeName() const override { return "text"; }
    bool SupportsFrom() const override { return true; }
    bool Startup() override;
    void ApplyAt(double local, int cycle, const TweenCycle& prev, UpdateMode mode) override;
    void From(bool isRelative) override;
    void FromValue(const void* value, std::type_index type, bool setImmediately, bool isRelative) override;
    void ChangeValues(const void* start, const void* end, std::type_index type, float newDuration, bool snapStart) override;
    void SetRichText(bool on) override { richText = on; }

    // `to` typed over `from` at a progress of 0..1.
    static std::string Typed(const std::string& from, const std::string& to, float progress, bool richText);
    static int VisibleLength(const std::string& text, bool richText);

private:
    static void Progress(int endVisible, int startVisible, float progress, int& shown, int& fromEnd);
    int endVisible_ = 0;
    int startVisible_ = 0;
    int lastShown_ = -1;
    int lastFromEnd_ = -1;
};

// Moving along waypoints (the start point is where the target is when the tween starts).
class PathTweener : public TweenerCore {
public:
    PathTweener(std::function<Vector3()> g, std::function<void(Vector3)> s, std::vector<Vector3> wps, float dur,
                PathType type, PathMode mode, int res, bool keepZ)
        : getter(std::move(g)), setter(std::move(s)), waypoints(std::move(wps)), pathType(type), pathMode(mode),
          resolution(res), keepStartZ(keepZ) {
        duration = dur;
    }
    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    std::vector<Vector3> waypoints;
    PathType pathType;
    PathMode pathMode;
    int resolution;
    bool keepStartZ;  // 2D waypoints: z stays where the target is
    bool closed = false;
    TweenPath path;

    const char* TypeName() const override { return "path"; }
    bool Startup() override;
    void ApplyAt(double local, int cycle, const TweenCycle& prev, UpdateMode mode) override;
    void SetPathClosed(bool on) override;

private:
    int currentWaypoint_ = -1;
    float lastPerc_ = 0;
};

// A chain of offsets from the start value, each with its own duration and the tween's ease
// (punch and shake).
class ArrayTweener : public TweenerCore {
public:
    ArrayTweener(std::function<Vector3()> g, std::function<void(Vector3)> s, std::vector<Vector3> offsets,
                 std::vector<float> durations);
    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    std::vector<Vector3> offsets;
    std::vector<float> durations;
    Vector3 start;
    bool snapping = false;

    const char* TypeName() const override { return "punch/shake"; }
    bool SupportsRelative() const override { return false; }
    bool Startup() override;
    void ApplyAt(double local, int cycle, const TweenCycle& prev, UpdateMode mode) override;
    void SetSnapping(bool on) override { snapping = on; }
};

// The offsets and durations of a punch and of a shake (shake directions draw from
// platform::Random; zOnly shakes an angle about z instead of a point in the xy plane).
void BuildPunch(Vector3 direction, float duration, int vibrato, float elasticity, std::vector<Vector3>& offsets,
                std::vector<float>& durations);
void BuildShake(float duration, Vector3 strength, bool vectorBased, int vibrato, float randomness, bool fadeOut,
                bool zOnly, std::vector<Vector3>& offsets, std::vector<float>& durations);

// Where a jump is at eased progress f: the straight move plus numJumps arcs of `power` height.
Vector3 JumpPoint(Vector3 start, Vector3 end, float power, int jumps, float f);

}  // namespace platform::detail
