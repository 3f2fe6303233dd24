#pragma once
// Checks that a level is playable as authored: sizes, colours, launcher settings, star
// thresholds, goal reachability and that nothing floats when the board is built. Used by the
// level tests and the debug tools; the game itself plays whatever loads.
#include <string>
#include <vector>

namespace Pellora {

class LevelData;

class LevelValidation {
public:
    static constexpr int FieldColumns = 11;  // the field is laid out 11 cells (plus half) wide

    // One line per problem; empty when the level is sound.
    static std::vector<std::string> Validate(const LevelData& level);
};

}  // namespace Pellora
