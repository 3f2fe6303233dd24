#pragma once
// The game's settings document "Data/Configuration/GameConfiguration": speeds, level range,
// feature switches and start levels. Loaded once at start-up and handed to the level objects.
#include <string>
#include <string_view>
#include <vector>

#include "game/data/KeyframeCurve.h"

namespace Pellora {

class GameConfiguration {
public:
    static constexpr std::string_view ResourcePath = "Data/Configuration/GameConfiguration";

    int DefaultBubbleScore = 10;
    float DefaultBubbleSpeed = 40.0f;  // world units per second; flight time = path length / speed
    KeyframeCurve DefaultBubbleCurve = KeyframeCurve::Linear();
    int MaxLevel = 200;       // after the last level the map starts again at 1
    int RealMaxLevel = 30;    // highest designed level; later ones cycle (at least 2)
    int MaxLives = 5;
    int TimeToNextLife = 1800;
    int LivesRefillCost = 900;
    int InitialCoins = 200;
    int SuperAimBoosterAmount = 3;
    int SuperAimBoosterPrice = 900;
    int NuclearBombBoosterAmount = 3;
    int NuclearBombBoosterPrice = 900;
    int HorizontalBombBoosterAmount = 3;
    int HorizontalBombBoosterPrice = 900;
    int CircleBombBoosterAmount = 3;
    int CircleBombBoosterPrice = 900;
    int NumExtraBubbles = 5;  // shots added when a lost level is continued
    int ExtraBubblesCost = 900;
    std::vector<std::string> CountryList_iOS_Pay;  // ISO 3166 alpha-2 codes
    std::vector<std::string> CountryList_iOS_Free;
    std::vector<std::string> CountryList_GP_Pay;
    std::vector<std::string> CountryList_GP_Free;
    bool IsOpen = true;  // the rocket streak feature
    int StartLevel = 8;
    bool PiggyBank_IsOpen = true;
    int PiggyBank_StartLevel = 12;

    // The built-in defaults when the document is missing; a malformed document or field keeps
    // the default of what it could not read and logs why. Never fails.
    static GameConfiguration Load(std::string_view path = ResourcePath);
    // Same, from text; `sourceName` names it in diagnostics. False when the text was no JSON
    // object (all defaults then).
    static bool Parse(std::string_view text, std::string_view sourceName, GameConfiguration& out);
};

}  // namespace Pellora
