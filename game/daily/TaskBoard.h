#pragma once
// The task model under the board: the template pools by difficulty, drawing a new task, seeding
// the three slots as the player advances, the gains a won level brings and the chest a finished
// task pays. No drawing here; the board (TaskPanel) shows what this decides and stores.
#include <array>
#include <string>
#include <vector>

#include "game/data/CsvTableReader.h"

namespace Pellora {

enum class TaskDifficulty : int { Null = 0, Easy = 1, Hard = 2, SuperHard = 3 };

// A slot "d:type_sub_count,progress,reserved" taken apart; d -1 is an empty slot.
struct TaskSlot {
    int d = -1;
    int type = -1, sub = -1, count = 0, progress = 0;
    std::string reserved = "0";

    bool Empty() const { return d < 0; }
    bool Finished() const { return !Empty() && count > 0 && progress >= count; }
    // False (and an empty slot) for a text that is no slot.
    static bool Parse(const std::string& text, TaskSlot& out);
    std::string Body() const;  // type_sub_count,progress,reserved
    std::string Text() const;  // d:body
};

// What the last level played brings to the tasks, and whether it may be counted at all.
struct TaskLevelGains {
    bool won = false;     // the level was won
    bool counts = false;  // it was started as the newest unlocked level
    int level = 0;
    int stars = 0;
    std::array<int, 8> colours{};
    std::array<int, 4> boosters{};
    // Names this one win: the level and its stored win count. Stored with the gains, so the same
    // win is never counted twice, whatever reloads the map.
    std::string token;

    bool Fresh(const std::string& countedToken) const { return won && counts && !token.empty() && token != countedToken; }
    // The last level as the level flow left it.
    static TaskLevelGains FromLastLevel();
};

class TaskBoard {
public:
    static constexpr int SlotCount = 3;
    static constexpr const char* EmptySlotText = "-1:-1,0,0";
    static constexpr int SecondSlotLevel = 32;
    static constexpr int ThirdSlotLevel = 38;

    using Pools = std::array<std::vector<std::string>, 3>;  // "template;partner" by difficulty index

    // Pools from the table rows (columns 1, 3, 5 with their partners); the slots from the store.
    void BuildPools(const CsvGrid& rows);
    // Seeds the first slot, and slots 1 and 2 from their levels, converts an old slot list and
    // stores the result; then takes the seeds out of the pools and keeps a copy to reset them.
    void StartSlots(int curUnlockLevel);

    // 0 Easy, 1 Hard, 2 SuperHard for a roll in [0, 100): 10 %, 30 %, 60 % from the top.
    static int DifficultyForRoll(int roll);
    // A new slot text "d:type_sub_count,0,0". No kind repeats within a difficulty; a pool drawn
    // dry falls back (logged) to its fresh copy, then to the other difficulties, then to an empty
    // slot, never past the end of a list.
    std::string GenerateTask();
    // Puts every pool back as it was after the start.
    void ResetPools() { TaskPools = TaskPoolsBackup; }

    // The progress a slot shows after the last level; slots 1 and 2 start at 0 on the level that
    // opens them.
    static int NewProgress(const TaskSlot& slot, int slotIndex, const TaskLevelGains& gains, bool gain,
                           int curUnlockLevel);
    // "kind;count" items of a chest; any other difficulty gives none.
    static std::vector<std::string> RollTaskChestRewards(TaskDifficulty difficulty);

    // The last win counted into the tasks ("taskCountedWin", "-1" for none).
    static std::string CountedWin();
    static void SetCountedWin(const std::string& token);

    // The slots as the store should hold them.
    std::string Joined() const;
    void StoreSlots() const;
    // The finished slot k emptied and its finish time taken (both stored).
    void EmptySlot(int k, const std::string& now);
    // A drawn task put into slot k and the refresh date of k taken (both stored).
    void RefreshSlot(int k, const std::string& task, const std::string& now);

    Pools TaskPools;
    Pools TaskPoolsBackup;
    std::vector<std::string> MyTaskArr;
    std::vector<std::string> MyUpdateArr;
};

}  // namespace Pellora
