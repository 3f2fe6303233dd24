// The per-level text tables (boss tier of every level), the items a level places and the task
// counts of a level.
#include <algorithm>
#include <cmath>

#include "game/base/SpriteList.h"
#include "game/base/TextLists.h"
#include "game/data/Common.h"
#include "game/data/CsvTableReader.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Tuning.h"
#include "game/engine/GameLogic.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/GameScreen.h"
#include "game/ingame/GameUIManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Saturating.h"

namespace Pellora {

namespace {

// Answers questions about a level from the level tables and the player's store: its boss tier, the
// items it starts with and what it has counted toward the tasks. Tables hold 200 levels each and
// are cached by part number, so a level is first turned into a part and a row. CurLevelItemData
// also changes the attempt: each call that meets the streak conditions adds rockets again, so it
// belongs once in a level's setup. TaskNeed reads counters that TaskCollectDataClear empties when
// the level scene awakes.
constexpr int kLevelsPerPart = 200;
constexpr int kTaskBoosterKinds = 4;  // bomb, level blast, nuclear bomb, laser
constexpr int kTaskColours = 8;       // ColorType Red .. Pink

// Rounds down for negative a too, where plain division rounds toward zero: FloorDiv(-1, 200) is
// -1, not 0. b must be positive.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The result lies in 0 to b - 1 even for negative a: FloorMod(-1, 200) is 199.
int FloorMod(int a, int b) { return a - FloorDiv(a, b) * b; }

// A task parameter is an index into a fixed table; anything else counts nothing.
bool TaskIndex(const std::string& text, int size, int& out) {
    // On false the caller skips the task and must not use out.
    if (!platform::TryParseInt(text, out) || out < 0 || out >= size) {
        platform::Log::Warning("task parameter out of range: \"" + text + "\"");
        return false;
    }
    return true;
}

}  // namespace

// Levels 1 to 200 are part 1, level 201 starts part 2. The returned reference points into the
// cache, and a later call for another part may erase it, so use it before asking for another
// level.
const GameUIManager::LevelRows& GameUIManager::CurLevelsData(int levelIndex) {
    // Levels start at 1; a level below (from a damaged store) has no table, like part 0.
    int part = levelIndex < 1 ? 0 : FloorDiv(levelIndex - 1, kLevelsPerPart) + 1;
    // A cached part leaves levelPartIndex alone; that field holds the part loaded last, not the
    // one asked for last. With parts 1 and 2 held and 2 loaded last, asking for part 3 drops part
    // 1.
    if (auto it = levelPartArrs.find(part); it != levelPartArrs.end()) return it->second;
    if (levelPartArrs.size() >= 2) {
        // Steady play keeps the part in use and one neighbour.
        if (part > levelPartIndex) levelPartArrs.erase(part - 2);
        else if (part < levelPartIndex) levelPartArrs.erase(part + 2);
    }
    levelPartIndex = part;
    // A table is named after the last level in it: part 2 reads Data/LevelData400.
    std::string path = "Data/LevelData" + std::to_string(static_cast<long long>(part) * kLevelsPerPart);
    std::optional<CsvGrid> rows = CsvTableReader::Instance().ReadTableArrays(path, 1);
    if (!rows) platform::Log::Warning("level table missing: " + path);
    // A missing table is cached as empty rows, so it is not looked for again while the part stays
    // cached, and row checks in the callers catch it.
    return levelPartArrs[part] = rows ? std::move(*rows) : LevelRows{};
}

// Returns the tier, with -1 for a level without one. Only a tier taken from the table is also
// stored in Common::CurLevelBoss, which ShowBossMarks reads; the fallback returns of 0 leave that
// field as it was.
int GameUIManager::GetCurLevelBoss(int level) {
    if (GameScreen::Instance() && level > Common::GameConfiguration().MaxLevel) {
        platform::Log::Info("超出数据关卡数据范围，默认返回0(893)");
        return 0;
    }
    const LevelRows& rows = CurLevelsData(level);
    // Level 201 is row 0 of part 2, since 200 mod 200 is 0.
    int row = level < 1 ? 0 : FloorMod(level - 1, kLevelsPerPart);
    std::string error;
    if (row >= static_cast<int>(rows.size())) error = "no row " + std::to_string(row);
    else if (rows[row].size() < 2) error = "no column 1 in row " + std::to_string(row);
    if (!error.empty()) {
        platform::Log::Warning("超出数据关卡数据范围，默认返回0(913) " + error);
        return 0;
    }
    const std::string& cell = rows[row][1];
    platform::Log::Info(std::to_string(level) + "============sssss==========" + cell);
    int tier = -1;
    // This compares text, not numbers. "-1" sorts before "0", as does an empty cell, so neither is
    // parsed and the tier stays -1. "2" is parsed to 2, while "abc" sorts after "0", fails to
    // parse and returns 0.
    if (cell.compare("0") >= 0 && !platform::TryParseInt(cell, tier)) {
        platform::Log::Warning("超出数据关卡数据范围，默认返回0(913) not a number: " + cell);
        return 0;
    }
    Common::CurLevelBoss = tier;
    return tier;
}

LevelItemData GameUIManager::CurLevelItemData(const LevelData& info) {
    PlayerDataManager* data = PlayerDataManager::Instance();
    const Pellora::GameConfiguration& config = Common::GameConfiguration();
    // The streak pays out only on the newest level, and at most 5 rockets at a time: a streak of 8
    // adds 5.
    if (LevelAttempt::Current().Mode == GameMode::Normal && data->CurUnlockLevel() > config.StartLevel && config.IsOpen &&
        Common::IsNetworkOn && data->CurSelectLevel() >= data->CurUnlockLevel())
        LevelAttempt::Current().RocketItemCount = platform::AddSaturating(LevelAttempt::Current().RocketItemCount, std::min(data->ContinuityPass(), 5));
    platform::Log::Info(platform::Format("当前可使用火箭：{0}", LevelAttempt::Current().RocketItemCount) + "===" +
                        (data->IsSelect_Rocket() ? "True" : "False"));
    // With 4 rockets already held, a streak of 5 makes 9, which is cut to 7.
    LevelAttempt::Current().RocketItemCount = std::min(LevelAttempt::Current().RocketItemCount, 7);

    LevelItemData items;
    // The size checks must come first, because the list or its first entry may be too short to
    // index.
    if (!LevelAttempt::Current().LevelItems.empty() && LevelAttempt::Current().LevelItems[0].size() >= 2 && static_cast<int>(LevelAttempt::Current().LevelItems[0][0]) == 5)
        items.Rocket_Free = static_cast<int>(LevelAttempt::Current().LevelItems[0][1]);
    items.Rocket_Purchased = 0;
    switch (LevelAttempt::Current().Mode) {
        case GameMode::InstanceZones: {
            items.MapPieceA_Free = 0;
            int level = data->GetInstanceZoneSelectedLevel(LevelAttempt::Current().Zone);
            // A zone level gives its map piece and gift only until it has a score.
            bool fresh = data->GetInstanceZoneLevelStat(LevelAttempt::Current().Zone, level, LevelStat::Score) < 1;
            items.Able_LevelMapPiece = items.Able_LevelGift = fresh;
            break;
        }
        case GameMode::Normal: {
            int level = data->CurSelectLevel();
            // Any one of these conditions rules out free map pieces, and then no roll is drawn at
            // all.
            bool noPieces = LevelAttempt::Current().RealLevel < Common::FragmentStartLevel || data->GetLevelPlayTimes(level) != 0 ||
                            info.Goals == GoalType::Crystals || Common::LevelEntryMark != -1 ||
                            data->CoolingLevelNums() != 0;
            // The roll is the meta game's draw: the board keeps drawing from the level's seed.
            if (!noPieces) items.MapPieceA_Free = Common::RollLevelFragmentCount(level);
            if (data->GetLevelScore(level) < 1) {
                items.Able_LevelMapPiece = items.Able_LevelGift = true;
            } else if (level == 1) {
                items.Able_LevelMapPiece = false;
                const std::string& flags = data->InfoData();
                // Once level 1 has a score, its gift hangs on the second character of InfoData; a
                // shorter text means no gift.
                items.Able_LevelGift = flags.size() > 1 && flags[1] == '0';
            } else {
                items.Able_LevelMapPiece = items.Able_LevelGift = false;
            }
            break;
        }
        default:
            items.MapPieceA_Free = 0;
            items.Able_LevelMapPiece = items.Able_LevelGift = true;
            break;
    }
    Common::MapPiecesToPlace = items.MapPieceA_Free;
    Able_LevelGift = items.Able_LevelGift;
    return items;
}

// Below the task board's unlock level nothing is touched. A null list is allowed: the colour pops
// are still refreshed in Common::TaskColourPops, and only the building of the list is left out.
void GameUIManager::TaskNeed(const std::string& /*targetStrs*/, std::vector<TaskNeedItem>* TaskNeedArr) {
    PlayerDataManager* data = PlayerDataManager::Instance();
    if (data->CurUnlockLevel() < Tuning::Get().TaskBoardUnlockLevel) return;
    std::array<int, 8> pops = DestroyedColourCounts();
    std::copy(pops.begin(), pops.end(), Common::TaskColourPops.begin());
    if (!TaskNeedArr) return;

    std::vector<std::pair<std::string, std::string>> definitions;  // kind, parameter; first seen first
    // The slot "0:1_3,5" is cut at the colon to "1_3,5", then at the comma to "1_3", which gives
    // kind "1" with parameter "3". Slots without a colon or with "-1" before it are skipped.
    for (const std::string& slot : SplitText(data->TaskArr(), ';')) {
        size_t colon = slot.find(':');
        if (colon == std::string::npos || slot.substr(0, colon) == "-1") continue;
        std::string definition = SplitText(slot.substr(colon + 1), ',')[0];
        std::vector<std::string> parts = SplitText(definition, '_');
        std::pair<std::string, std::string> key{parts[0], parts.size() > 1 ? parts[1] : ""};
        // Two tasks with the same kind and parameter share one entry, so their count is not listed
        // twice.
        if (std::find(definitions.begin(), definitions.end(), key) == definitions.end()) definitions.push_back(key);
    }
    for (const auto& [kind, parameter] : definitions) {
        int index = 0;
        if (kind == "1") {
            if (!TaskIndex(parameter, kTaskColours, index)) continue;
            if (Common::TaskColourPops[index] > 0)
                TaskNeedArr->push_back({Common::TaskColourPops[index], SpriteAt(ColorBubblePngs, index)});
        } else if (kind == "4") {
            // This kind counts 1 while the result panel is open and adds nothing before that.
            if (BaseUIPanel* panels = BaseUIPanel::Alive(); panels && panels->IsPanelOpen(PanelId::ResultPanel))
                TaskNeedArr->push_back({1, SpriteAt(TaskOtherPngs, 1)});
        } else if (kind == "5") {
            if (!TaskIndex(parameter, kTaskBoosterKinds, index)) continue;
            if (Common::TaskBoosterUses[index] >= 1)
                TaskNeedArr->push_back({Common::TaskBoosterUses[index], SpriteAt(TaskPropPngs, index)});
        }
    }
    platform::Log::Info(std::to_string(TaskNeedArr->size()) + "========gameUI==TaskNeed");
}

void GameUIManager::TaskCollectDataClear() {
    Common::TaskBoosterUses.fill(0);
    Common::TaskColourPops.fill(0);
}

// Only logs the split and stores nothing; level 401 with nums 200 gives part 2, row 0. The zero
// check keeps the division defined.
void GameUIManager::GetLevelData(int level, float nums) {
    if (nums == 0) return;
    int part = static_cast<int>(std::floor((level - 1) / nums));
    float row = std::fmod(static_cast<float>(level - 1), nums);
    platform::Log::Info(platform::Format("{0}=={1}", part, row));
}

}  // namespace Pellora
