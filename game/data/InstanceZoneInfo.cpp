/*
 * Turns a zone's table row into typed values and answers which map level a zone level plays.
 * FromRow fills a local record cell by cell and hands it over once complete; a missing row is the
 * one failure it returns, since CellInt replaces an unreadable number with the caller's fallback.
 * MapLevel then reads the list that FromRow filled.
 */
#include "game/data/InstanceZoneInfo.h"

#include "game/base/TextLists.h"
#include "game/data/TableColumns.h"
#include "game/data/ZoneRow.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace Pellora {

namespace {

// A cell that does not parse is logged and read as `fallback`: the zone still opens.
int CellInt(const std::string& text, int fallback, InstanceZoneId zone, const char* what) {
    int v = 0;
    if (platform::TryParseInt(text, v)) return v;
    platform::Log::Warning(platform::Format("zone {0}: {1} \"{2}\" is no number", std::string(EnumName(zone)), what, text));
    return fallback;
}

}  // namespace

bool InstanceZoneInfo::FromRow(InstanceZoneId zone, InstanceZoneInfo& out) {
    const CsvRow* row = ZoneRow(zone);
    if (!row) {
        platform::Log::Error(platform::Format("zone {0} has no row in Data/InstanceZones", std::string(EnumName(zone))));
        return false;
    }
    InstanceZoneInfo info;
    info.Bg = SplitText(Cell(*row, InstanceZoneColumn::Bg), '-');
    info.Life = CellInt(Cell(*row, InstanceZoneColumn::Life), 3, zone, "Life");
    info.Time = static_cast<float>(CellInt(Cell(*row, InstanceZoneColumn::Time), 0, zone, "Time"));
    // Empty parts add no entry, so an empty cell leaves the list empty and MapLevel answers 1.
    for (const std::string& part : SplitText(Cell(*row, InstanceZoneColumn::Level), ';'))
        if (!part.empty()) info.Level.push_back(CellInt(part, 1, zone, "Level"));
    for (const std::string& part : SplitText(Cell(*row, InstanceZoneColumn::LevelDataChange), ';')) {
        if (part.empty()) continue;
        std::vector<std::string> pair = SplitText(part, '+');
        if (pair.size() < 2) {
            // No kind and value: a change of no kind, which changes nothing.
            platform::Log::Warning(platform::Format("zone {0}: LevelDataChange \"{1}\" is no pair", std::string(EnumName(zone)), part));
            // Holds the malformed part's place so that the pairs after it keep their index:
            // "2+5;x;3+1" gives {2, 5}, {-1, 0}, {3, 1}.
            info.LevelDataChange.push_back({-1, 0});
            continue;
        }
        info.LevelDataChange.push_back({CellInt(pair[0], -1, zone, "LevelDataChange"), CellInt(pair[1], 0, zone, "LevelDataChange")});
    }
    info.Difficulty = CellInt(Cell(*row, InstanceZoneColumn::Difficulty), 0, zone, "Difficulty");
    info.Name = Cell(*row, InstanceZoneColumn::Name);
    info.StartTime = Cell(*row, InstanceZoneColumn::StartTime);
    // Assigned only here, so a false return leaves the caller's record as it was.
    out = std::move(info);
    return true;
}

int InstanceZoneInfo::MapLevel(int level) const {
    if (Level.empty()) return 1;
    // Without this, level 0 would wrap to a huge index in the unsigned subtraction below. With
    // Level {10, 20, 30}, level 0 gives 10, and level 5 is capped to 3 and gives 30.
    if (level < 1) level = 1;
    return Level[static_cast<size_t>(std::min<size_t>(static_cast<size_t>(level), Level.size()) - 1)];
}

}  // namespace Pellora
