#pragma once
// Fires a shot of one colour straight into a chosen cell, from code or a test, until the aim
// input and the launcher fire real shots. It takes a bubble from the launcher pools, builds the
// shot record (launcher point, cell centre, landing cell) and flies it as a real shot flies.
#include "game/data/GameplayEnums.h"

namespace Pellora {

class GameLogic;

class ShotStandIn {
public:
    // False (logged) when no shot can go now: no level, a turn still resolving, no shots left,
    // an occupied or unknown cell, or no bubble of that colour.
    static bool FireAt(GameLogic& logic, ColorType colour, int row, int column);
};

}  // namespace Pellora
