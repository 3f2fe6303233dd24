#pragma once
#include <functional>

namespace platform {

// How a tween repeats: from the start again, back and forth, or adding the change each time.
enum class LoopType { Restart, Yoyo, Incremental };

// Rotation tweens: Fast takes the shortest way to the end angle, FastBeyond360 turns through
// the whole difference, the Add modes add the given angle to the current one.
enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };

// Paths: straight segments, or a Catmull-Rom spline through every waypoint.
enum class PathType { Linear, CatmullRom };

// How a path is meant to be looked along (kept for ported code; this runtime is 2D).
enum class PathMode { Ignore, Full3D, TopDown2D, Sidescroller2D };

// Which axis of a vector tween moves; the others keep whatever the target holds each frame.
enum class AxisConstraint { None, X, Y, Z };

using TweenCallback = std::function<void()>;
using WaypointCallback = std::function<void(int waypointIndex)>;

}  // namespace platform
