#pragma once
// The flight of a launcher bubble along its aim path: rebounds at the walls, then the landing
// handed to the turn engine (or, for a path that reaches no cell, the bubble back to its pool
// and the input back to the player).
#include "game/engine/ShooterData.h"

namespace Pellora {

class Bubble;
class GameLogic;

class ShotFlight {
public:
    // Answers the flight time in seconds (a booster shot always 0.65, others at least 0.1).
    static float Shoot(Bubble* bubble, const ShooterData& shooterData, bool isSpecial, bool isBooster);
    // The record of the flight a bubble is on (empty when it is not flying).
    static const ShooterData* ShootData(const Bubble* bubble);
};

}  // namespace Pellora
