/*
 * Measures a path once, in the constructor, so that later queries are table searches. Each segment
 * is sampled into a row of running distances, and the row totals give the distance, then the share
 * of the length, at which each waypoint lies. GetPoint searches those tables to turn a share of
 * the length back into a segment and a curve parameter; WaypointAt searches the shares alone.
 */
#include "platform/tween/TweenPath.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {

TweenPath::TweenPath(PathType type, std::vector<Vector3> waypoints, bool closed, int resolution)
    : type_(type), closed_(closed), resolution_(resolution), wps_(std::move(waypoints)) {
    if (resolution_ < 1) {
        Log::Warning("TweenPath: resolution below 1, using 1");
        resolution_ = 1;
    }
    if (type_ == PathType::Linear) resolution_ = 1;  // straight segments measure exactly
    // A ring whose last point already equals its first is left as it is, which avoids a
    // zero-length closing segment.
    if (closed_ && wps_.size() > 1 && !(wps_.back() == wps_.front())) wps_.push_back(wps_.front());
    int segments = static_cast<int>(wps_.size()) - 1;
    wpLengths_.assign(wps_.size(), 0.0f);
    // With fewer than two waypoints the length stays 0 and no samples exist; GetPoint returns
    // before it would read them.
    if (segments < 1) {
        wpPercs_.assign(wps_.size(), 1.0f);
        return;
    }
    // One flat array of rows: 3 segments at resolution 10 take 33 floats, and segment 2 starts at
    // index 22.
    samples_.resize(static_cast<size_t>(segments) * (resolution_ + 1));
    float total = 0;
    for (int s = 0; s < segments; ++s) {
        float* row = &samples_[static_cast<size_t>(s) * (resolution_ + 1)];
        row[0] = 0;
        Vector3 prev = wps_[s];
        for (int j = 1; j <= resolution_; ++j) {
            Vector3 p = SegmentPoint(s, static_cast<float>(j) / resolution_);
            row[j] = row[j - 1] + Vector3::Distance(prev, p);
            prev = p;
        }
        total += row[resolution_];
        wpLengths_[s + 1] = total;
    }
    length_ = total;
    wpPercs_.resize(wps_.size());
    for (size_t i = 0; i < wps_.size(); ++i) wpPercs_[i] = total > 0 ? wpLengths_[i] / total : 1.0f;
    wpPercs_.back() = 1.0f;
}

Vector3 TweenPath::Control(int i) const {
    int n = static_cast<int>(wps_.size());
    if (i >= 0 && i < n) return wps_[i];
    if (closed_ && n > 2) {
        // The last waypoint repeats the first, so the loop has n - 1 distinct points.
        int m = n - 1;
        // For A B C A, m is 3: index -1 wraps to 2 (C) and index 4 to 1 (B), so the curve passes
        // the seam smoothly.
        return wps_[((i % m) + m) % m];
    }
    // Open ends continue straight, mirroring the neighbouring waypoint.
    if (i < 0) return wps_[0] * 2.0f - wps_[std::min(1, n - 1)];
    return wps_[n - 1] * 2.0f - wps_[std::max(0, n - 2)];
}

Vector3 TweenPath::SegmentPoint(int s, float t) const {
    Vector3 p1 = wps_[s], p2 = wps_[s + 1];
    if (type_ == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, t);
    Vector3 p0 = Control(s - 1), p3 = Control(s + 2);
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

Vector3 TweenPath::GetPoint(float perc, bool constantSpeed) const {
    if (wps_.empty()) return {};
    int segments = static_cast<int>(wps_.size()) - 1;
    if (segments < 1) return wps_[0];
    perc = Mathf::Clamp01(perc);
    if (perc >= 1) return wps_.back();
    // Equal time per segment, whatever its length: with 4 segments, 0.6 gives f = 2.4, which is
    // segment 2 at t = 0.4.
    if (!constantSpeed || length_ <= 0) {
        float f = perc * segments;
        int s = std::min(static_cast<int>(f), segments - 1);
        return SegmentPoint(s, f - s);
    }
    float target = perc * length_;
    // The segment holding `target`: the last waypoint at or before it.
    int s = static_cast<int>(std::upper_bound(wpLengths_.begin(), wpLengths_.end(), target) - wpLengths_.begin()) - 1;
    s = std::clamp(s, 0, segments - 1);
    float local = target - wpLengths_[s];
    const float* row = &samples_[static_cast<size_t>(s) * (resolution_ + 1)];
    if (row[resolution_] <= 0) return wps_[s];
    int j = static_cast<int>(std::upper_bound(row, row + resolution_ + 1, local) - row) - 1;
    j = std::clamp(j, 0, resolution_ - 1);
    float span = row[j + 1] - row[j];
    // With row[3] = 6, row[4] = 8 and local = 7, within is 0.5, so at resolution 10 the segment is
    // read at t = 0.35.
    float within = span > 0 ? (local - row[j]) / span : 0;
    return SegmentPoint(s, (j + within) / resolution_);
}

// With waypoints at 0, 0.5 and 1, a percentage of 0.7 gives 1 going forward and 2 going backward.
int TweenPath::WaypointAt(float perc, bool backward) const {
    int n = static_cast<int>(wpPercs_.size());
    if (n == 0) return -1;
    if (!backward) {
        int i = static_cast<int>(std::upper_bound(wpPercs_.begin(), wpPercs_.end(), perc) - wpPercs_.begin()) - 1;
        return std::clamp(i, 0, n - 1);
    }
    int i = static_cast<int>(std::lower_bound(wpPercs_.begin(), wpPercs_.end(), perc) - wpPercs_.begin());
    return std::clamp(i, 0, n - 1);
}

}  // namespace platform
