/*
 * Decides which tasks the three slots hold, how far each one moves and what a finished one pays,
 * with the slots kept as text in the player data. BuildPools must run first to fill the template
 * pools and load the stored slots, then StartSlots once to seed them and fix the backup pools.
 * After that GenerateTask draws a slot text without storing it, and the caller puts it into a
 * slot. NewProgress and RollTaskChestRewards only compute a result; saving it is a separate step
 * for the caller.
 */
#include "game/daily/TaskBoard.h"

#include <algorithm>

#include "game/base/MetaRandom.h"
#include "game/base/TextLists.h"
#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataEnums.h"
#include "game/data/PlayerDataManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"

namespace Pellora {

namespace {

// A pool entry joins template and partner with ';'. Without one, find gives npos and the whole
// entry comes back.
std::string TemplateOf(const std::string& entry) { return entry.substr(0, entry.find(';')); }

// type_sub of a template or a task, "" when it has no two fields.
std::string KindOf(const std::string& task) {
    // For "1_2_30,5,0" the part before the comma splits into three fields and the kind is "1_2";
    // count and progress play no part when kinds are compared.
    std::vector<std::string> f = SplitText(task.substr(0, task.find(',')), '_');
    return f.size() >= 2 ? f[0] + "_" + f[1] : "";
}

// A template's target: fixed, or drawn from min:max with max excluded.
std::string Resolve(const std::string& templ) {
    std::vector<std::string> f = SplitText(templ.substr(0, templ.find(',')), '_');
    if (f.size() < 3) return templ;
    // "1_2_20:30" yields "1_2_" with a number from 20 to 29, while a fixed "1_2_20" goes back
    // unchanged. An unreadable low bound reads as 1 and an unreadable high bound as the low one.
    size_t colon = f[2].find(':');
    if (colon == std::string::npos) return templ;
    int lo = platform::ParseIntOr(std::string_view(f[2]).substr(0, colon), 1);
    int hi = platform::ParseIntOr(std::string_view(f[2]).substr(colon + 1), lo);
    return platform::Format("{0}_{1}_{2}", f[0], f[1], MetaRandom::Range(lo, hi));
}

// A slot past the end of the list counts as empty, like one whose text starts with -1.
bool SlotEmptyAt(const std::vector<std::string>& slots, int k) {
    return k >= static_cast<int>(slots.size()) || slots[static_cast<size_t>(k)].substr(0, slots[static_cast<size_t>(k)].find(':')) == "-1";
}

}  // namespace

// out is reset first and filled only after every field has parsed, so a failure leaves no
// half-read slot. An empty slot is a success too, so callers must test Empty() as well as the
// result.
bool TaskSlot::Parse(const std::string& text, TaskSlot& out) {
    out = TaskSlot{};
    size_t colon = text.find(':');
    if (colon == std::string::npos) return false;
    int d = 0;
    if (!platform::TryParseInt(std::string_view(text).substr(0, colon), d)) return false;
    if (d < 0) return true;
    // "1:1_3_20,5,0" gives d 1, type 1, sub 3, count 20 and progress 5. Progress and the last
    // field may be missing and then keep 0 and "0"; a progress that is present but not a number
    // fails the slot.
    std::vector<std::string> fields = SplitText(text.substr(colon + 1), ',');
    std::vector<std::string> kind = SplitText(fields[0], '_');
    TaskSlot s;
    s.d = d;
    if (kind.size() < 3 || !platform::TryParseInt(kind[0], s.type) || !platform::TryParseInt(kind[1], s.sub) ||
        !platform::TryParseInt(kind[2], s.count))
        return false;
    if (fields.size() > 1 && !platform::TryParseInt(fields[1], s.progress)) return false;
    if (fields.size() > 2) s.reserved = fields[2];
    out = s;
    return true;
}

std::string TaskSlot::Body() const {
    return platform::Format("{0}_{1}_{2},{3},{4}", type, sub, count, progress, reserved);
}

// The inverse of Parse; every empty slot is written as the same text, whatever its other fields
// hold.
std::string TaskSlot::Text() const { return Empty() ? TaskBoard::EmptySlotText : std::to_string(d) + ":" + Body(); }

TaskLevelGains TaskLevelGains::FromLastLevel() {
    TaskLevelGains g;
    PlayerDataManager* pd = PlayerDataManager::Instance();
    g.level = Common::SelectedLevel;
    // The engine counts a win in the level's statistics as it ends, so the stored count names it.
    int wins = g.level > 0 ? pd->GetLevelStat(g.level, LevelStat::WinTimes) : 0;
    // won reads a stored total, so by itself it also holds for a level won on an earlier play.
    // Fresh therefore asks for counts and for a token that has not been counted yet.
    g.won = LevelAttempt::Current().Mode == GameMode::Normal && wins >= 1;
    g.counts = Common::PlayedFrontierLevel;
    g.stars = std::max(0, Common::LevelStarGain);
    for (size_t i = 0; i < g.colours.size(); ++i) g.colours[i] = std::max(0, Common::TaskColourPops[i]);
    for (size_t i = 0; i < g.boosters.size(); ++i) g.boosters[i] = std::max(0, Common::TaskBoosterUses[i]);
    // The third stored win of level 12 gives "12:3". Without a win the token stays empty and Fresh
    // refuses it.
    if (g.won) g.token = platform::Format("{0}:{1}", g.level, wins);
    return g;
}

void TaskBoard::BuildPools(const CsvGrid& rows) {
    for (auto& pool : TaskPools) pool.clear();
    for (const std::vector<std::string>& row : rows)
        for (size_t j = 1; j <= 5; j += 2) {
            if (j >= row.size() || row[j].empty()) continue;
            if (j + 1 >= row.size()) {
                platform::Log::Warning("Data/Tasks: template \"" + row[j] + "\" has no partner cell");
                continue;
            }
            // Columns 1, 3 and 5 go to pools 0, 1 and 2, as (5 - 1) / 2 = 2, each with the cell to
            // its right as partner.
            TaskPools[(j - 1) / 2].push_back(row[j] + ";" + row[j + 1]);
        }
    PlayerDataManager* pd = PlayerDataManager::Instance();
    // The slots are loaded whether or not the table gave any rows, so stored tasks outlast a
    // missing table.
    MyTaskArr = SplitText(pd->TaskArr(), ';');
    MyUpdateArr = SplitText(pd->TaskUpdateArr(), ';');
}

void TaskBoard::StartSlots(int curUnlockLevel) {
    PlayerDataManager* pd = PlayerDataManager::Instance();
    platform::Prefs::Batch batch;
    // A slot list from before difficulties: its one task becomes an Easy slot 0.
    if (!MyTaskArr.empty() && MyTaskArr[0].find(':') == std::string::npos) {
        // A stored "1_2_20,5,0" becomes "0:1_2_20,5,0" and keeps its progress.
        pd->SetTaskArr(platform::Format("0:{0};-1:-1,0,0;-1:-1,0,0", MyTaskArr[0]));
        MyTaskArr = SplitText(pd->TaskArr(), ';');
    }
    while (MyTaskArr.size() < SlotCount) MyTaskArr.push_back(EmptySlotText);
    std::vector<std::string> finishedAt = SplitText(pd->TaskDownCountArr(), ';');
    auto neverFinished = [&](int k) {
        // "-1" or no entry means the slot has not paid a chest yet. A slot with a finish time is
        // not seeded here again; its next task comes from the board's daily offer.
        return k >= static_cast<int>(finishedAt.size()) || finishedAt[static_cast<size_t>(k)] == "-1";
    };
    // Puts the first template of pool k into slot k. Slot and difficulty share the index here, so
    // slot 1 starts Hard and slot 2 SuperHard.
    auto seed = [&](int k) {
        const std::vector<std::string>& pool = TaskPools[static_cast<size_t>(k)];
        if (pool.empty()) {
            platform::Log::Warning(platform::Format("Data/Tasks: no template of difficulty {0} to seed slot {0}", k));
            return;
        }
        MyTaskArr[static_cast<size_t>(k)] =
            platform::Format("{0}:{1},0,0", k, Resolve(TemplateOf(pool[0])));
    };
    // The first task starts a fresh list of the three slots.
    if (SlotEmptyAt(MyTaskArr, 0) && neverFinished(0) && !TaskPools[0].empty())
        MyTaskArr = {platform::Format("0:{0},0,0", TemplateOf(TaskPools[0][0])), EmptySlotText, EmptySlotText};
    // Must follow the fresh list above, which replaces all three slots and would wipe a seed set
    // before it.
    if (curUnlockLevel >= SecondSlotLevel && SlotEmptyAt(MyTaskArr, 1) && neverFinished(1)) seed(1);
    if (curUnlockLevel >= ThirdSlotLevel && SlotEmptyAt(MyTaskArr, 2) && neverFinished(2)) seed(2);
    StoreSlots();
    // The first template of each pool is kept for seeding, so it goes out before any random draw
    // and before the backup is taken; otherwise ResetPools would bring it back. A second call
    // would drop another template from each pool.
    for (auto& pool : TaskPools)
        if (!pool.empty()) pool.erase(pool.begin());
    TaskPoolsBackup = TaskPools;
}

int TaskBoard::DifficultyForRoll(int roll) {
    // Rolls 0 to 9 give 2, 10 to 39 give 1 and 40 to 99 give 0. These are pool indices; the
    // matching TaskDifficulty value is one higher.
    if (roll <= 9) return 2;
    if (roll <= 39) return 1;
    return 0;
}

std::string TaskBoard::GenerateTask() {
    int d = DifficultyForRoll(MetaRandom::Range(0, 100));
    std::vector<std::string> held;
    // Gathers the kinds that slots of difficulty d hold now. A slot about to be replaced still
    // counts, so callers draw before they overwrite it and its kind can be ruled out.
    for (const std::string& slot : MyTaskArr) {
        size_t colon = slot.find(':');
        if (colon != std::string::npos && platform::ParseIntOr(std::string_view(slot).substr(0, colon), -1) == d)
            held.push_back(KindOf(slot.substr(colon + 1)));
    }
    auto isHeld = [&](const std::string& entry) {
        return std::find(held.begin(), held.end(), KindOf(TemplateOf(entry))) != held.end();
    };
    // Draws from pool d, taking out every template whose kind a slot of d already holds.
    std::vector<std::string>& pool = TaskPools[static_cast<size_t>(d)];
    // Each miss removes a template, so the loop ends. A hit stays in the pool and is ruled out
    // later by being held; removed templates stay out until ResetPools.
    while (!pool.empty()) {
        size_t i = static_cast<size_t>(MetaRandom::Range(0, static_cast<int>(pool.size())));
        if (!isHeld(pool[i])) return platform::Format("{0}:{1},0,0", d, Resolve(TemplateOf(pool[i])));
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
    }
    platform::Log::Warning(platform::Format("TaskBoard: the pool of difficulty {0} ran dry; drawing from its full list", d));
    for (int step = 0; step < 3; ++step) {
        // With d 1 the full lists are tried in the order 1, 2, 0, and the slot text carries the
        // difficulty e it was really drawn from.
        int e = (d + step) % 3;
        std::vector<std::string> candidates;
        for (const std::string& entry : TaskPoolsBackup[static_cast<size_t>(e)])
            if (e != d || !isHeld(entry)) candidates.push_back(entry);
        if (candidates.empty()) continue;
        const std::string& pick = candidates[static_cast<size_t>(MetaRandom::Range(0, static_cast<int>(candidates.size())))];
        return platform::Format("{0}:{1},0,0", e, Resolve(TemplateOf(pick)));
    }
    platform::Log::Warning("TaskBoard: no template left to draw; the slot stays empty");
    return EmptySlotText;
}

int TaskBoard::NewProgress(const TaskSlot& slot, int slotIndex, const TaskLevelGains& gains, bool gain,
                           int curUnlockLevel) {
    int value = slot.progress;
    if (gain) {
        switch (slot.type) {
            case 0: value += gains.stars; break;
            case 1:
                if (slot.sub >= 0 && slot.sub < static_cast<int>(gains.colours.size()))
                    value += gains.colours[static_cast<size_t>(slot.sub)];
                break;
            // Counts the level just won when it is right below the newest unlocked one: level 40
            // with 41 now unlocked adds 1.
            case 4: value += gains.level == curUnlockLevel - 1 ? 1 : 0; break;
            case 5:
                if (slot.sub >= 0 && slot.sub < static_cast<int>(gains.boosters.size()))
                    value += gains.boosters[static_cast<size_t>(slot.sub)];
                break;
            default: break;  // types 2 and 3 never move
        }
    }
    // The win that opens a slot was played before its task existed, so its gains are dropped: with
    // 32 as the newest unlocked level, slot 1 reads 0 whatever was collected.
    if ((curUnlockLevel == SecondSlotLevel && slotIndex == 1) || (curUnlockLevel == ThirdSlotLevel && slotIndex == 2))
        value = 0;
    // The sum is not capped at the count: 18 plus 5 on a count of 20 gives 23, and the bar limits
    // what it shows.
    return value;
}

// The items added without a condition are the least a chest holds: kinds 0 and 7 for Easy, 0, 4, 5
// and 7 for Hard, and 0, 1, 4, 5 and 7 for SuperHard. Every call draws anew, so a caller must keep
// the list it got and pay from that one.
std::vector<std::string> TaskBoard::RollTaskChestRewards(TaskDifficulty difficulty) {
    std::vector<std::string> list;
    auto roll = [] { return MetaRandom::Range(1, 100); };
    auto add = [&](int kind, int count) { list.push_back(platform::Format("{0};{1}", kind, count)); };
    switch (difficulty) {
        case TaskDifficulty::Easy:
            // The upper bound is excluded, so this count runs from 14 to 18.
            add(0, MetaRandom::Range(14, 19));
            if (roll() <= 50) add(1, 1);
            if (roll() <= 5) add(4, 1);
            if (roll() <= 45) add(5, 1);
            add(7, MetaRandom::Range(1, 3));
            break;
        case TaskDifficulty::Hard:
            add(0, MetaRandom::Range(27, 35));
            if (roll() <= 35) add(1, 1);
            add(4, roll() <= 20 ? 2 : 1);
            if (roll() <= 12) add(3, 1);
            if (roll() <= 15) add(2, 1);
            add(5, 1);
            add(7, MetaRandom::Range(4, 6));
            break;
        case TaskDifficulty::SuperHard:
            add(0, MetaRandom::Range(45, 55));
            add(1, roll() <= 33 ? 2 : 1);
            add(4, roll() <= 40 ? 3 : 2);
            if (roll() <= 42) add(3, 1);
            if (roll() <= 15) add(2, 1);
            add(5, roll() <= 75 ? 2 : 1);
            if (roll() <= 10) add(6, 1);
            add(7, MetaRandom::Range(6, 9));
            break;
        default: break;
    }
    return list;
}

// The default "-1" has no colon and so cannot equal a token such as "12:3".
std::string TaskBoard::CountedWin() { return platform::Prefs::GetString("taskCountedWin", "-1"); }

void TaskBoard::SetCountedWin(const std::string& token) { platform::Prefs::SetString("taskCountedWin", token); }

std::string TaskBoard::Joined() const { return JoinText(MyTaskArr, ';'); }

void TaskBoard::StoreSlots() const { PlayerDataManager::Instance()->SetTaskArr(Joined()); }

void TaskBoard::EmptySlot(int k, const std::string& now) {
    if (k < 0 || k >= static_cast<int>(MyTaskArr.size())) return;
    PlayerDataManager* pd = PlayerDataManager::Instance();
    // Slot and finish time change in one batch: an emptied slot without its time would look never
    // finished, and StartSlots could seed it again.
    platform::Prefs::Batch batch;
    MyTaskArr[static_cast<size_t>(k)] = EmptySlotText;
    StoreSlots();
    // Positions in this list match the slots. With one stored time and k 2, the list is first
    // padded with "-1" to three entries and then the last one is set.
    std::vector<std::string> times = SplitText(pd->TaskDownCountArr(), ';');
    while (times.size() <= static_cast<size_t>(k)) times.push_back("-1");
    times[static_cast<size_t>(k)] = now;
    pd->SetTaskDownCountArr(JoinText(times, ';'));
}

void TaskBoard::RefreshSlot(int k, const std::string& task, const std::string& now) {
    if (k < 0 || k >= static_cast<int>(MyTaskArr.size())) return;
    PlayerDataManager* pd = PlayerDataManager::Instance();
    platform::Prefs::Batch batch;
    MyTaskArr[static_cast<size_t>(k)] = task;
    StoreSlots();
    while (MyUpdateArr.size() <= static_cast<size_t>(k)) MyUpdateArr.push_back("-1");
    // ShowRefreshButtons reads this date to keep the refresh button away for the rest of the day.
    MyUpdateArr[static_cast<size_t>(k)] = now;
    pd->SetTaskUpdateArr(JoinText(MyUpdateArr, ';'));
    pd->SetTaskUpdateCount(pd->TaskUpdateCount() + 1);
}

}  // namespace Pellora
