#pragma once
// An easing curve given as keys (time, value, in and out slope), evaluated like an editor
// animation curve: cubic Hermite between keys, clamped outside them. Keys written without
// slopes join with straight lines.
#include <vector>

namespace Pellora {

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class KeyframeCurve {
public:
    KeyframeCurve() = default;
    explicit KeyframeCurve(std::vector<CurveKey> keys);

    static KeyframeCurve Linear();  // (0, 0) to (1, 1)
    // Keys given as (time, value) only, straight lines between them.
    static KeyframeCurve FromPoints(const std::vector<std::pair<float, float>>& points);

    // With no keys: t itself. One key: its value.
    float Evaluate(float t) const;
    const std::vector<CurveKey>& keys() const { return keys_; }

private:
    std::vector<CurveKey> keys_;  // sorted by time
};

}  // namespace Pellora
