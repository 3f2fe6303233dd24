#pragma once
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace platform {

class Properties;

// One key of an AnimationCurve: the value at a time and the slopes on each side of it.
// An infinite tangent makes the segment a step (the value holds until the next key).
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v, float in = 0, float out = 0) : time(t), value(v), inTangent(in), outTangent(out) {}
};

// What a curve does before its first key and after its last one.
enum class CurveWrapMode { Clamp, Loop, PingPong };

// A curve of keys joined by cubic Hermite segments (a tangent in and out per key): custom eases and the
// game's easing-curve component evaluate it.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

    // A straight line between two keys (tangents are the slope).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends: slow in, slow out.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // {"keys": [{"time", "value", "inTangent", "outTangent"}, ...] or [[t, v, in, out], ...],
    //  "preWrapMode"/"postWrapMode": "Clamp" | "Loop" | "PingPong"}. Missing keys give an empty curve.
    static AnimationCurve FromProperties(const Properties& props);

    // 0 with no keys; clamped, looped or ping-ponged outside the keys.
    float Evaluate(float time) const;

    // Keeps the keys sorted by time; a key at an existing time is refused (-1).
    int AddKey(const Keyframe& key);
    // A key with smooth tangents taken from its neighbours.
    int AddKey(float time, float value);
    void RemoveKey(int index);
    // Replaces a key (it may move in time); returns its new index, or -1 when out of range.
    int MoveKey(int index, const Keyframe& key);

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const { return keys_[static_cast<std::size_t>(index)]; }

    CurveWrapMode preWrapMode = CurveWrapMode::Clamp;
    CurveWrapMode postWrapMode = CurveWrapMode::Clamp;

private:
    float EvaluateInside(float time) const;
    std::vector<Keyframe> keys_;
};

}  // namespace platform
