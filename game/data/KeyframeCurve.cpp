/*
 * Keeps a list of keys in time order and interpolates between the two that surround the asked
 * time. The constructor sorts, FromPoints fills in the slopes afterwards, and Evaluate relies on
 * both.
 */
#include "game/data/KeyframeCurve.h"

#include <algorithm>

namespace Pellora {

KeyframeCurve::KeyframeCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
    // Stable, so keys that share a time stay in the order given.
    std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

KeyframeCurve KeyframeCurve::Linear() { return FromPoints({{0.0f, 0.0f}, {1.0f, 1.0f}}); }

KeyframeCurve KeyframeCurve::FromPoints(const std::vector<std::pair<float, float>>& points) {
    std::vector<CurveKey> keys;
    keys.reserve(points.size());
    for (auto [t, v] : points) keys.push_back({t, v, 0, 0});
    KeyframeCurve c(std::move(keys));
    auto& k = c.keys_;
    // A Hermite segment whose end slopes both equal its secant is a straight line.
    for (size_t i = 0; i + 1 < k.size(); ++i) {
        float dt = k[i + 1].time - k[i].time;
        // Taken between sorted neighbours: (0, 0) and (2, 6) give slope 3. Two keys at one time
        // get 0 instead of a division by zero.
        float slope = dt > 0 ? (k[i + 1].value - k[i].value) / dt : 0.0f;
        k[i].outTangent = slope;
        k[i + 1].inTangent = slope;
    }
    return c;
}

float KeyframeCurve::Evaluate(float t) const {
    if (keys_.empty()) return t;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // First key later than t; the clamps above keep it from being the first key or the end, so the
    // key before it exists.
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const CurveKey& k) { return x < k.time; });
    const CurveKey& b = *hi;
    const CurveKey& a = *(hi - 1);
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    float s = (t - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Slopes are per unit of time while s runs from 0 to 1, hence the factor dt. For (0, 0) to (1,
    // 1) with slopes 1, t = 0.5 gives 0.125 + 0.5 - 0.125 = 0.5.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace Pellora
