#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/TweenOptions.h"

namespace platform {

// The geometry of a path tween: waypoints (the start point first) joined by straight or
// Catmull-Rom segments, each sampled `resolution` times so that a percentage of the path can
// be turned into a point at constant speed. A closed path gets a last segment back to the start.
class TweenPath {
public:
    TweenPath() = default;
    TweenPath(PathType type, std::vector<Vector3> waypoints, bool closed = false, int resolution = 10);

    // The point at `percentage` (0..1) of the length (constantSpeed) or of the segment count.
    Vector3 GetPoint(float percentage, bool constantSpeed = true) const;
    float Length() const { return length_; }
    // The waypoints walked, with the start repeated at the end when the path is closed.
    const std::vector<Vector3>& waypoints() const { return wps_; }
    // Percentage of the length at which each waypoint is reached.
    const std::vector<float>& waypointPercentages() const { return wpPercs_; }
    // The last waypoint reached at `percentage` going forward, or going backward (the first
    // waypoint at or after it).
    int WaypointAt(float percentage, bool backward = false) const;
    bool closed() const { return closed_; }
    PathType type() const { return type_; }

private:
    Vector3 SegmentPoint(int segment, float t) const;
    Vector3 Control(int index) const;  // waypoint index extended past both ends

    PathType type_ = PathType::Linear;
    bool closed_ = false;
    int resolution_ = 10;
    std::vector<Vector3> wps_;
    std::vector<float> wpLengths_;   // distance from the start to each waypoint
    std::vector<float> wpPercs_;
    std::vector<float> samples_;     // per segment, resolution + 1 distances from the segment start
    float length_ = 0;
};

}  // namespace platform
