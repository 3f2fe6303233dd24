#pragma once
// Keyed poses of the named parts under an animated object, authored with its clip: what moves a
// skeleton's bones or an animated object's children on screen. In an animation's (or a state's)
// JSON:
//   "timelines": {"body":     [{"time": 0, "y": 0}, {"time": 0.3, "y": 12, "curve": "smooth"}],
//                 "arm/hand": [{"time": 0, "rotate": -20, "scaleX": 1.2, "show": false}]}
// A path names a descendant of the animated object. Offsets (x, y) and turns (rotate, degrees)
// are added to the part's rest pose, scales multiply it, "show" switches the part on or off. A
// key leaves out what it does not change: the previous key's value holds. Between two keys the
// values move linearly, or ease in and out when the later key says "curve": "smooth", or hold
// until it with "stepped"; "show" always holds until the next key.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/JsonParse.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {

class Transform;

struct PartKey {
    enum class Curve { Linear, Smooth, Stepped };
    float time = 0;
    float x = 0, y = 0, rotate = 0, scaleX = 1, scaleY = 1;
    bool show = true;
    Curve curve = Curve::Linear;  // how the values come to this key from the one before
};

struct PartTrack {
    std::string path;
    std::vector<PartKey> keys;  // sorted by time, every value filled in
    bool keysShow = false;      // some key says "show": the track owns the part's visibility
    // The pose at `time` (before the first key: the first; after the last: the last).
    PartKey At(float time) const;
};

using PartTimelines = std::vector<PartTrack>;

// The "timelines" member of an animation or state; none (or not an object) gives none. A track
// that is not a list of key objects is skipped with a diagnostic naming `source`.
PartTimelines ParsePartTimelines(const Json* timelines, std::string_view source);

// Poses the parts of one object from timelines. Each part's rest pose is taken the first time a
// timeline touches it; a part the clip now playing does not key goes back to rest.
class PartPoser {
public:
    PartPoser() = default;
    PartPoser(const PartPoser&) {}  // a copy (a clone's) starts with no parts of its own
    PartPoser& operator=(const PartPoser&) { return *this; }

    void Apply(Transform* root, const PartTimelines& tracks, float time);
    // Every part it moved back to its rest pose.
    void Rest();

private:
    struct Part {
        std::string path;
        Ref<Transform> t;
        Vector3 position, scale;
        float rotation = 0;
        bool active = true;
        bool posed = false;
    };
    Part* PartAt(Transform* root, const std::string& path);
    static void RestPart(Part& part);

    std::vector<Part> parts_;
    const PartTimelines* last_ = nullptr;
};

}  // namespace platform
