#pragma once
// Turns a level name into its level data, read from the JSON files under "Data/Levels/" (or
// "Data/Levels/SignChallenge/" while a sign-in challenge is played). The file format is
// described in resources/Data/Levels/README.md.
#include <memory>
#include <string>
#include <string_view>

#include "game/board/LevelData.h"

namespace Pellora {

class LevelDataLoader {
public:
    static constexpr std::string_view LevelFolder = "Data/Levels/";
    static constexpr std::string_view SignChallengeFolder = "Data/Levels/SignChallenge/";

    // Null, without a diagnostic, when the level does not exist (callers fall back to another
    // name); null with a diagnostic when its file is not a readable level.
    static std::shared_ptr<LevelData> LoadLevelData(std::string_view name);
    // The same for a resource path without extension ("Data/Levels/12").
    static std::shared_ptr<LevelData> LoadLevelDataAt(std::string_view resourcePath);
    // Parses a level document. Null, with a diagnostic, for text that is no JSON object;
    // unreadable fields and cells are reported and keep their defaults. `problems`, when given,
    // counts the diagnostics written.
    static std::shared_ptr<LevelData> ParseLevelData(std::string_view text, std::string_view sourceName,
                                                     int* problems = nullptr);
    // One cell written as a token ("r", "r+b", "?2", "Blocker_Stone#1@Cover_Rope", "."): the tile,
    // or null for an empty cell. `error` is set (and null returned) for a token that means nothing.
    static std::shared_ptr<TileInfo> ParseTileToken(std::string_view token, std::string* error);
};

}  // namespace Pellora
