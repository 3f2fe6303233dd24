#pragma once
// One shot as the aim code hands it to the flight and the landing: where it goes, how it
// bounces, where it lands and what it passes or hits on the way. A plain value, copied whole.
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace Pellora {

class Bubble;

struct ShooterData {
    platform::Vector2 ShootDir{};                 // unit aim direction at the launcher, before any bounce
    float PathLength = 0;                         // world units, all segments
    std::vector<platform::Vector3> PathPoint;     // launcher, one point per bounce, end point
    bool HitTouched = false;                      // the path ends on a landing cell
    int TopTouchedIndex = -1;                     // PathPoint index that follows a touch of the top bound
    std::vector<platform::Ref<Bubble>> PreResolveBubbles;  // what a launcher booster will hit
    std::vector<float> PreResolveBubblesDurs;              // ... and after how long
    std::vector<platform::Ref<Bubble>> PreResolveAirs;     // destructible air bubbles passed, in path order
    std::vector<float> PreResolveAirDurs;                  // seconds after launch the shot reaches each
    platform::Vector2 PreResolvePos{};            // reference point of a row booster
    int Row = -1;                                 // landing cell
    int Column = -1;

    void Clear() { *this = ShooterData{}; }
};

}  // namespace Pellora
