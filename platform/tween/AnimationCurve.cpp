/*
 * Evaluates keyframed curves by cubic Hermite interpolation, and builds them from presets, JSON
 * properties or single keys. The constructor sorts the keys by time and the editing methods
 * preserve that order, which the binary searches for lookup and insertion depend on. A lookup
 * first brings the time into the keyed span by clamping or wrapping, then interpolates between the
 * two keys around it.
 */
#include "platform/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/resources/Properties.h"

namespace platform {
namespace {
bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

CurveWrapMode ParseWrap(const std::string& s) {
    if (s == "Loop") return CurveWrapMode::Loop;
    if (s == "PingPong") return CurveWrapMode::PingPong;
    if (!s.empty() && s != "Clamp" && s != "ClampForever" && s != "Once")
        Log::Warning("AnimationCurve: unknown wrap mode '" + s + "', clamping");
    return CurveWrapMode::Clamp;
}

// Folds a time outside the span back into it. With start 1, end 3 and time 4.5, rel is 3.5: Loop
// takes off one length of 2 and gives 2.5, PingPong mirrors 3.5 to 0.5 and gives 1.5. std::floor
// rounds down for negative values too, so time 0.5, before the start, loops to 2.5.
float Wrap(float time, float start, float end, CurveWrapMode mode) {
    float len = end - start;
    if (len <= 0) return start;
    float rel = time - start;
    if (mode == CurveWrapMode::Loop) {
        rel = rel - std::floor(rel / len) * len;
    } else {
        rel = rel - std::floor(rel / (2 * len)) * (2 * len);
        if (rel > len) rel = 2 * len - rel;
    }
    return start + rel;
}
}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Keys with equal times stay in the given order here, while AddKey refuses a second key at the
    // same time.
    std::stable_sort(keys_.begin(), keys_.end(), ByTime);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe(t0, v0)});
    float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({Keyframe(t0, v0, 0, slope), Keyframe(t1, v1, slope, 0)});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe(t0, v0)});
    // Zero tangents leave the curve 3t^2 - 2t^3: a quarter through the time, 0.15625 of the change
    // is done.
    return AnimationCurve({Keyframe(t0, v0), Keyframe(t1, v1)});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
    if (t0 == t1) return AnimationCurve({Keyframe(t0, v)});
    return AnimationCurve({Keyframe(t0, v), Keyframe(t1, v)});
}

AnimationCurve AnimationCurve::FromProperties(const Properties& props) {
    AnimationCurve curve;
    const auto* node = static_cast<const nlohmann::json*>(props.RawNode());
    if (!node || !node->is_object()) return curve;
    auto it = node->find("keys");
    if (it == node->end() || !it->is_array()) {
        Log::Warning("AnimationCurve: no \"keys\" array");
        return curve;
    }
    auto num = [](const nlohmann::json& j, float def) { return j.is_number() ? j.get<float>() : def; };
    std::vector<Keyframe> keys;
    for (const auto& k : *it) {
        Keyframe key;
        if (k.is_array() && k.size() >= 2) {
            key.time = num(k[0], 0);
            key.value = num(k[1], 0);
            if (k.size() > 2) key.inTangent = num(k[2], 0);
            if (k.size() > 3) key.outTangent = num(k[3], 0);
        } else if (k.is_object()) {
            key.time = num(k.value("time", nlohmann::json()), 0);
            key.value = num(k.value("value", nlohmann::json()), 0);
            key.inTangent = num(k.value("inTangent", nlohmann::json()), 0);
            key.outTangent = num(k.value("outTangent", nlohmann::json()), 0);
        } else {
            Log::Warning("AnimationCurve: a key is neither [t, v, in, out] nor an object; skipped");
            continue;
        }
        keys.push_back(key);
    }
    curve = AnimationCurve(std::move(keys));
    // Set after the assignment above, which replaces the whole curve, wrap modes included.
    curve.preWrapMode = ParseWrap(props.GetString("preWrapMode"));
    curve.postWrapMode = ParseWrap(props.GetString("postWrapMode"));
    return curve;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (keys_.size() == 1) return keys_[0].value;
    float start = keys_.front().time, end = keys_.back().time;
    // A time equal to the last key's is not wrapped: on a looping 0..2 curve, 2 gives the last
    // key's value, while 4 folds to 0 and gives the first.
    if (time < start) {
        if (preWrapMode == CurveWrapMode::Clamp) return keys_.front().value;
        time = Wrap(time, start, end, preWrapMode);
    } else if (time > end) {
        if (postWrapMode == CurveWrapMode::Clamp) return keys_.back().value;
        time = Wrap(time, start, end, postWrapMode);
    }
    return EvaluateInside(time);
}

float AnimationCurve::EvaluateInside(float time) const {
    // Finds the first key strictly later than time, so a.time <= time < b.time holds for the pair
    // below.
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    if (hi == keys_.begin()) return keys_.front().value;
    if (hi == keys_.end()) return keys_.back().value;
    const Keyframe& a = *(hi - 1);
    const Keyframe& b = *hi;
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    // Must come before the tangents are scaled: an infinite one times a zero weight would give
    // NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    float t = (time - a.time) / dt;
    float t2 = t * t, t3 = t2 * t;
    // Tangents are value per unit of time, while t runs 0..1 over the segment, so they are scaled
    // by its length.
    float m0 = a.outTangent * dt, m1 = b.inTangent * dt;
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * m0 + (t3 - t2) * m1 + (-2 * t3 + 3 * t2) * b.value;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto pos = std::lower_bound(keys_.begin(), keys_.end(), key, ByTime);
    if (pos != keys_.end() && pos->time == key.time) return -1;
    auto at = keys_.insert(pos, key);  // begin() only after the insert: it may reallocate
    return static_cast<int>(at - keys_.begin());
}

int AnimationCurve::AddKey(float time, float value) {
    int index = AddKey(Keyframe(time, value));
    if (index < 0) return index;
    size_t i = static_cast<size_t>(index);
    float slope = 0;
    if (i > 0 && i + 1 < keys_.size()) {
        // Slope between the neighbours: a key added at time 1 between (0, 0) and (4, 8) gets 8 / 4
        // = 2, whatever its own value. The neighbours' tangents stay as they were.
        slope = (keys_[i + 1].value - keys_[i - 1].value) / (keys_[i + 1].time - keys_[i - 1].time);
    } else if (i > 0) {
        slope = (keys_[i].value - keys_[i - 1].value) / (keys_[i].time - keys_[i - 1].time);
    } else if (i + 1 < keys_.size()) {
        slope = (keys_[i + 1].value - keys_[i].value) / (keys_[i + 1].time - keys_[i].time);
    }
    keys_[i].inTangent = keys_[i].outTangent = slope;
    return index;
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) {
        Log::Warning("AnimationCurve::RemoveKey: index out of range");
        return;
    }
    keys_.erase(keys_.begin() + index);
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) {
        Log::Warning("AnimationCurve::MoveKey: index out of range");
        return -1;
    }
    Keyframe old = keys_[static_cast<size_t>(index)];
    // Removed first so that the key may keep its own time; the returned index counts without the
    // old entry. With keys at 0, 1 and 2, moving index 0 to time 1.5 returns 1.
    keys_.erase(keys_.begin() + index);
    int moved = AddKey(key);
    if (moved < 0) AddKey(old);  // another key sits at that time: keep the curve as it was
    return moved;
}

}  // namespace platform
