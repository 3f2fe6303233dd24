#pragma once
// What a won level leaves behind besides its score: the play statistics stored per level, the
// skill check over a remotely configured block of levels (it sorts the player into a level
// group), and the numbers the level-end report derives from the turn engine's counters.
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace Pellora {

class PlayerDataManager;
struct Check1;

class LevelEndStats {
public:
    // A player who left the level open for longer counts as a day.
    static constexpr float MaxPassTime = 86400;

    // Seconds from the level's first shot to `now`, at most MaxPassTime.
    static float PassTime(platform::DateTime firstShot, platform::DateTime now);

    // 100 minus the share (in percent, at most 100) of the level's launcher colours still on the
    // field. With no colours counted at the start there is nothing to share out: a field left
    // empty is all clean (100), anything left is none (0).
    static float CleanRatio(int bubblesLeft, int bubblesAtStart);

    struct Values {
        float miss = 0, passTime = 0, shoot = 0, shootLeft = 0, rebound = 0, fall = 0, comboMax = 0;
    };
    // Stores the seven statistics of a won level.
    static void Write(PlayerDataManager& data, int level, const Values& values);

    struct Exam {
        bool ran = false;        // the block was complete and not checked for this version yet
        std::string result;      // "1" passed, "0" failed
        float totalTime = 0;     // the player's capped times over the block
        float totalMisses = 0;   // the player's capped misses over the block
        float standardTotal = 0; // the block's standard times
        float ratio = 0;         // totalTime / standardTotal
    };
    // The skill check of a won level: once every level of the block (startLevel + 1 ..
    // startLevel + levelLength) has a stored pass time and the player stands at or past its
    // end, the block's capped times and misses are held against the check's limits, once per
    // configured version. A malformed record is logged and checks nothing. Writes the exam
    // count, version, group and the player's first result; reports "exam" and the score.
    // `groupRemainderKey` receives the group key of the level-group pick.
    static Exam ExamCheck(const Check1& check, int selectedLevel, PlayerDataManager& data,
                          std::string& groupRemainderKey);

    // The level group of the player from the table {"parts": p, "value": {"0": [..], ...,
    // "other": [..]}}: the entry of the player's part (hash mod p, as the remote configuration
    // groups players), else "other", as one text joined with ','. Without "parts" one empty
    // entry (key "-1"). A table that does not parse, or names no entry for the player, gives none.
    static std::vector<std::string> PickLevelGroup(const std::string& tableText, int userHash,
                                                   std::string& groupRemainderKey);
};

}  // namespace Pellora
