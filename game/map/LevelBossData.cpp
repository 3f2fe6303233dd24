/*
 * Finds a level's boss kind in CSV tables of 200 levels each, loaded on demand and cached in
 * parts_. The result -1 covers normal levels as well as a missing table, row or number.
 */
#include "game/map/LevelBossData.h"

#include <cstdlib>

#include "game/data/CsvTableReader.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Pellora {

std::shared_ptr<const LevelBossData::Rows> LevelBossData::CurLevelsData(int levelIndex) {
    if (levelIndex < 1) return nullptr;
    // Level 200 is in part 1 (LevelData200), level 201 in part 2 (LevelData400).
    int part = (levelIndex - 1) / 200 + 1;
    auto it = parts_.find(part);
    if (it != parts_.end()) return it->second;
    // Only the parts next to the one in use stay cached.
    parts_.erase(part - 2);
    parts_.erase(part + 2);
    auto grid = CsvTableReader::Instance().ReadTableArrays(platform::Format("Data/LevelData{0}", static_cast<long long>(part) * 200), 1);
    std::shared_ptr<const Rows> rows = grid ? std::make_shared<const Rows>(std::move(*grid)) : nullptr;
    if (!rows) platform::Log::Warning(platform::Format("LevelBossData: no level table for part {0}", part));
    // A failed load is cached as null too, so it isn't retried or logged again while the entry
    // stays.
    parts_[part] = rows;
    return rows;
}

int LevelBossData::GetCurLevelBoss(int levelIndex) {
    auto rows = CurLevelsData(levelIndex);
    if (!rows) return -1;
    // Rows restart in each part: level 201 is row 0.
    size_t row = static_cast<size_t>((levelIndex - 1) % 200);
    if (row >= rows->size() || (*rows)[row].size() < 2) return -1;
    const std::string& cell = (*rows)[row][1];
    if (cell.empty()) return -1;
    char* end = nullptr;
    long kind = std::strtol(cell.c_str(), &end, 10);
    // Text after the digits, as in "3a", rejects the whole cell.
    if (!end || *end) {
        platform::Log::Warning(platform::Format("LevelBossData: boss kind \"{0}\" of level {1} is no number", cell,
                                                levelIndex));
        return -1;
    }
    // Any negative kind marks a normal level.
    return kind < 0 ? -1 : static_cast<int>(kind);
}

void LevelBossData::Clear() {
    parts_.clear();
}

}  // namespace Pellora
