// The level progression rules: which level asset a map level plays, the treasure-map fragment
// plan, the level-box progress and the parameters of a level's analytics events.
#include <algorithm>
#include <climits>
#include <cmath>
#include <variant>

#include "game/base/MetaRandom.h"
#include "game/base/TextLists.h"
#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "game/data/LevelFilesPort.h"
#include "game/data/LevelMapPort.h"
#include "game/data/LevelScreenPort.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/data/Tuning.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Pellora {
using platform::Format;
using platform::Log;

namespace {


// A block of new levels: map levels a..b play the asset levels c..d.
struct LevelBlock {
    // While this is false the four bounds mean nothing: ReadBlock may have filled some of them
    // before it met a bad part.
    bool exists = false;
    int a = 0, b = 0, c = 0, d = 0;
};

// The two outputs count only when the result is true, since the first may be written before the
// second fails. "12-30" gives 12 and 30.
bool ParseRange(const std::string& text, int& from, int& to) {
    auto parts = SplitText(text, '-');
    return parts.size() == 2 && platform::TryParseInt(parts[0], from) && platform::TryParseInt(parts[1], to);
}

LevelBlock ReadBlock(const std::string& stored) {
    LevelBlock block;
    auto parts = SplitText(stored, ';');
    // "-1" in first place is the regular mark for "no block" and is not logged, unlike a text that
    // cannot be read. "151-170;101-120" gives a=151, b=170, c=101 and d=120.
    if (parts.empty() || parts[0] == "-1") return block;
    if (parts.size() < 2 || !ParseRange(parts[0], block.a, block.b) || !ParseRange(parts[1], block.c, block.d)) {
        Log::WarningOnce("newLevelDataStr", stored, "newLevelDataStr '" + Log::Cut(stored) + "' is no block of new levels; reading none");
        return block;
    }
    block.exists = true;
    return block;
}

// The rules compute with stored levels and counts, which a damaged store may hold at either end
// of int: the arithmetic runs wide and a result is brought back into int at the end.
using Wide = long long;
// Values beyond either end of int become INT_MIN or INT_MAX, where a plain cast would turn them
// into unrelated levels.
int Narrow(Wide v) { return static_cast<int>(std::clamp<Wide>(v, INT_MIN, INT_MAX)); }

// The cycle the map levels run through past the shipped levels.
struct Cycle {
    Wide S, L, R;  // first asset level, length, offset aligning map levels with the cycle
    static Cycle Read(const PlayerDataManager& pd) {
        return {pd.LoopStartLevel(), pd.LoopIntervalLevel(), pd.LoopRealIntervalCount()};
    }
    // With S=51, L=50 and R=50 a cycle starts at levels 51, 101 and 151. A remainder by 0 is
    // undefined, so length 0 tests the distance itself, and a remainder by -1 is always 0.
    bool Starts(int f) const {
        Wide t = L == 0 ? f - R : (L == -1 ? 0 : (f - R) % L);
        return t == 1;
    }
    // With L=50 and R=50 this holds at 101, 121, 141 and so on. Below 101 the dividend is zero or
    // negative, and a C++ remainder takes the sign of its dividend, so it cannot be 1 there.
    bool Every20(int f) const { return f - R > 0 && (f - R - L) % 20 == 1; }
};

// Rounds up: with a length of 50, distances 1 to 50 are cycle 1 and 51 is cycle 2.
Wide CeilDiv(Wide num, Wide den) { return static_cast<Wide>(std::ceil(static_cast<float>(num) / static_cast<float>(den))); }

// Works on one unlocked level and holds copies of the stored real maximum and block. Whatever
// changes either in the store must call Reload, because ResolveNextLevel maps its level with these
// copies afterwards.
class Progression {
public:
    Progression(PlayerDataManager& pd, int realMax, int f) : pd_(pd), realMax_(realMax), f_(f) { Reload(); }

    void Reload() {
        g = pd_.RealMaxLevel();
        block = ReadBlock(pd_.NewLevelDataStr());
    }
    void OpenBlock() {
        pd_.SetIsNewLoopLevel(false);
        pd_.SetIsUseNewLevel(true);
        // Map levels from f on take the newly shipped asset levels one to one. With f=151, a
        // stored maximum of 100 and 120 shipped, the text is "151-170;101-120", twenty levels on
        // each side. It is built from the old `g`, so Reload has to come after it.
        pd_.SetNewLevelDataStr(Format("{0}-{1};{2}-{3}", f_, Narrow(Wide(f_) + realMax_ - g - 1), Narrow(Wide(g) + 1), realMax_));
        pd_.SetRealMaxLevel(realMax_);
        Reload();
    }
    void RestartCycle() {
        pd_.SetIsNewLoopLevel(false);
        // The cycle replays the upper half of the shipped levels: 100 of them give start 51 and
        // length 50. The offset makes f - R equal to the start level, so at f=151 it is 100 and
        // Starts(151) holds. Neither the maximum nor the block changes, so no Reload is needed.
        int start = realMax_ / 2 + 1;
        pd_.SetLoopStartLevel(start);
        pd_.SetLoopIntervalLevel(realMax_ / 2);
        pd_.SetLoopRealIntervalCount(Narrow(Wide(f_) - start));
    }
    // A cycle starts at f: a new block when the app shipped more levels, else the cycle again.
    void CycleStart(const char* newBlockLog, const char* cycleLog) {
        if (g < realMax_) {
            Log::Debug(newBlockLog);
            OpenBlock();
        } else {
            Log::Debug(cycleLog);
            RestartCycle();
        }
    }

    int g = 0;
    LevelBlock block;

private:
    PlayerDataManager& pd_;
    int realMax_;
    int f_;
};

bool IsCrystalLevel(int mapLevel, const GameConfiguration& config) {
    // This is more than a query: ResolveNextLevel may open a block or restart the cycle, and it
    // stores the loop count.
    int asset = Common::ResolveNextLevel(mapLevel, config);
    return LevelFiles().IsCrystalLevel(asset);
}

}  // namespace

int Common::ResolveNextLevel(int n, const Pellora::GameConfiguration& config) {
    // Levels beyond the configured maximum return at once, before any progression state is read or
    // written.
    if (n > config.MaxLevel) return n;
    PlayerDataManager& pd = *PlayerDataManager::Instance();
    const int realMax = config.RealMaxLevel;
    // The unlocked level f decides whether a cycle or block begins; n is only the level to be
    // mapped. The two can differ, as when PlanFragmentLevels looks ahead.
    int f = pd.CurUnlockLevel();

    if (LevelAttempt::Current().Mode == GameMode::Normal && !pd.Level_CurGroup().empty() && pd.Level_CurGroup() != "-1") {
        Log::Debug(Format("跳关==当前关卡：{0}", n));
        std::vector<int> group;
        bool ok = true;
        for (const std::string& entry : SplitText(pd.Level_CurGroup(), ',')) {
            int v = 0;
            // Reading goes on after a bad entry, but one is enough to drop the whole list, so
            // levels are never mapped by half a group.
            if (!platform::TryParseInt(entry, v)) ok = false;
            group.push_back(v);
        }
        if (!ok) {
            Log::WarningOnce("level_CurGroup", pd.Level_CurGroup(),
                             "level_CurGroup '" + Log::Cut(pd.Level_CurGroup()) + "' is no list of levels; levels stay unmapped");
        } else {
            const int length = static_cast<int>(group.size());
            const int last = group.back();
            // With the group "3,5,9", level 2 plays 5. Beyond the list, levels go on from the last
            // entry, so level 5 becomes 9 + 5 - 3 = 11. f is mapped the same way to keep both in
            // one numbering.
            n = (n >= 1 && n <= length) ? group[static_cast<size_t>(n - 1)] : Narrow(Wide(last) + n - length);
            f = (f >= 1 && f <= length) ? group[static_cast<size_t>(f - 1)] : Narrow(Wide(last) + f - length);
        }
    }

    // A stored maximum of 0 means the progression was never set up. With 100 shipped levels this
    // gives start 51, length 50 and offset 50, so the next cycle starts at map level 101. The
    // offset reads the start level back and must follow it.
    if (pd.RealMaxLevel() == 0) {
        pd.SetRealMaxLevel(realMax);
        pd.SetLoopStartLevel(realMax / 2 + 1);
        pd.SetLoopIntervalLevel(realMax / 2);
        pd.SetLoopRealIntervalCount(realMax - pd.LoopStartLevel() + 1);
    }

    // Made only after the setup above, because the constructor copies the stored maximum.
    Progression p(pd, realMax, f);
    // CheckNewLevelLoop raises this flag, and OpenBlock and RestartCycle clear it, so asking again
    // for a level does not start the cycle a second time.
    if (pd.IsNewLoopLevel()) {
        if (p.block.exists) {
            // f is the first level after the block, so the block is finished; another one follows
            // at once if the app has shipped more levels. The sum is done wide because a stored
            // end of INT_MAX would overflow.
            if (f == Wide(p.block.b) + 1) {
                pd.SetIsUseNewLevel(false);
                if (p.g < realMax) p.OpenBlock();
                Log::Debug(Format("新关卡结束判断接下来是否有新关卡。{0}", pd.IsUseNewLevel()));
            }
            if (Cycle::Read(pd).Starts(f)) p.CycleStart("新循环第一关==新关卡", "新循环第一关==循环");
        } else {
            Cycle cycle = Cycle::Read(pd);
            if (cycle.Every20(f) && !cycle.Starts(f)) {
                if (p.g < realMax) p.OpenBlock();
                Log::Debug(Format("跳出判断是否有新关卡(首次新关卡前){0}=={1}", pd.IsUseNewLevel(), f - cycle.R));
            } else if (cycle.Starts(f)) {
                p.CycleStart("新循环第一关0000000==新关卡", "新循环第一关0000000==循环");
            }
        }
    }

    // Read again because the branch above may have restarted the cycle.
    const Cycle cycle = Cycle::Read(pd);
    int result = n;
    // -1 is stored as the loop count when the level belongs to no cycle.
    Wide loop = -1;
    // Map level n in cycle k (1 for the first pass beyond `base`) plays n - shift(k).
    auto inCycle = [&](Wide base, Wide shift) {
        if (cycle.L <= 0) {
            // Only a damaged store gets here: the cycle length is set together with realMaxLevel.
            Log::Warning(Format("loopIntervalLevel {0} is no cycle length; level {1} plays as it is", cycle.L, n));
            return;
        }
        loop = CeilDiv(n - base, cycle.L);
        // With base 100, length 50 and shift 50, level 101 plays 51, level 150 plays 100, and
        // level 151 is in cycle 2 and plays 51 again.
        result = Narrow(n - (cycle.L * (loop - 1) + shift));
    };
    const LevelBlock& b = p.block;
    // Inside this branch a level before the block that is not above the shipped maximum matches no
    // case and plays as itself.
    if (b.exists && n >= b.c && pd.IsUseNewLevel()) {
        Log::Debug("新关卡==" + Log::Cut(pd.NewLevelDataStr()));
        if (n < b.a && n > realMax) {
            Log::Debug("小于");
            inCycle(p.g, p.g - cycle.S + 1);
        } else if (n > b.b) {
            Log::Debug(Format("大于=={0}", n));
            // After the block the cycle counts from the block's end: with b=170 and S=51 the shift
            // is 120, so level 171 plays 51.
            inCycle(b.b, b.b - cycle.S + 1);
        } else if (n >= b.a) {
            Log::Debug("内");
            // With the block 151-170;101-120, level 153 plays 153 - 50 = 103.
            result = Narrow(Wide(n) - (Wide(b.a) - b.c));
        }
    } else if (n > p.g) {
        Log::Debug("非新关卡");
        inCycle(p.g, p.g - cycle.S + 1);
    }
    pd.SetLoopLevelCount(Narrow(loop));
    return result;
}

void Common::CheckNewLevelLoop(int n) {
    PlayerDataManager& pd = *PlayerDataManager::Instance();
    if (pd.RealMaxLevel() >= n) return;
    LevelBlock block = ReadBlock(pd.NewLevelDataStr());
    Cycle cycle = Cycle::Read(pd);
    // Stays true in the one case neither branch covers: n is the first level after an existing
    // block.
    bool open = true;
    if (block.exists && n != Wide(block.b) + 1) {
        open = cycle.Every20(n);
        Log::Debug(Format("开启新循环==aa=关卡{0}", n));
    } else if (!block.exists) {
        open = cycle.Starts(n) || cycle.Every20(n);
        Log::Debug(Format("开启新循环==bb=关卡{0}", n));
    }
    if (!open) return;
    // Only the request is stored here; the next ResolveNextLevel that gets past its early return
    // acts on it.
    pd.SetIsNewLoopLevel(true);
    Log::Debug(Format("isNewLoopLevel=={0}", n));
}

int Common::CurTreasureMapIndex() {
    // An index outside the table falls back to the first map, so callers can index
    // TreasureMapPieces with the result.
    return CurLevelMap >= 0 && CurLevelMap < static_cast<int>(Tuning::Get().TreasureMapPieces.size()) ? CurLevelMap : 0;
}

int Common::TreasureMapExploreSeconds(int map) {
    // The negative test has to come before the cast to size_t, which would turn -1 into a huge
    // index.
    if (map < 0 || map >= static_cast<int>(Tuning::Get().TreasureDigSeconds.size())) {
        Log::Warning(Format("Common: treasure map {0} has no explore time; the first map's is used", map));
        map = 0;
    }
    return std::max(1, Tuning::Get().TreasureDigSeconds[static_cast<size_t>(map)]);
}

void Common::PlanFragmentLevels() {
    PlayerDataManager& pd = *PlayerDataManager::Instance();
    if (LevelAttempt::Current().Mode != GameMode::Normal || pd.CurSelectLevel() < FragmentStartLevel) return;
    int collected = pd.CurCollectFragmentNums();
    const int need = Tuning::Get().TreasureMapPieces[static_cast<size_t>(CurTreasureMapIndex())];
    int c = pd.CurUnlockLevel();
    Log::Debug(Format("GameScreen:{0} SelectLevelPanel:{1}", LevelScreenView().IsGameScreenOpen(),
                      LevelMapView().IsSelectLevelPanelOpen()));

    if (collected >= need || pd.CoolingLevelNums() != 0) {
        // Rolls 3 to 5 cooling levels once the map has its pieces. A count that is still running
        // is left alone, and no levels are planned while it runs.
        if (pd.CoolingLevelNums() == 0) pd.SetCoolingLevelNums(MetaRandom::Range(3, 6));
    } else if (pd.ShowFragmentLevels().empty() && pd.GetLevelPlayTimes(pd.CurSelectLevel()) == 0) {
        const Pellora::GameConfiguration& config = GameConfiguration();
        std::vector<int> taken;
        // Takes at most three levels, fewer if the estimated fragments already reach the need or
        // the levels run out. Crystal levels are passed over.
        while (taken.size() < 3 && collected < need && c <= config.MaxLevel) {
            while (c <= config.MaxLevel && IsCrystalLevel(c, config)) ++c;
            if (c > config.MaxLevel) break;
            taken.push_back(c);
            // The roll only estimates what the level will bring; `collected` is a local copy and
            // nothing is credited to the player.
            collected += RollLevelFragmentCount(c);
            ++c;
        }
        std::string list;
        for (size_t i = 0; i < taken.size(); ++i) list += (i ? "," : "") + std::to_string(taken[i]);
        pd.SetShowFragmentLevels(list);
    }
    Log::Debug("===ShowFragmentLevels=============" + Log::Cut(pd.ShowFragmentLevels()));
    Log::Debug(Format("===CoolingLevelNums============={0}=={1}", pd.CoolingLevelNums(), pd.CurCollectFragmentNums()));
}

int Common::RollLevelFragmentCount(int /*level*/) {
    // The weights add up to 100 and the index runs from 0 to 6, so a level brings 5 to 11
    // fragments; 5 comes up in 20 of 100 rolls and 11 in 9.
    return PickWeightedIndex({20, 21, 15, 15, 10, 10, 9}, 100) + 5;
}

std::vector<int> Common::GetLevelBoxProgress(const std::string& phase, int level) {
    // The result is {filled, size, number of the box just completed, or 0}. From level 5 on a box
    // takes eight steps: "start" at level 5 gives {0, 8, 0} and at level 12 {7, 8, 0}.
    if (phase == "start" && level >= 5) return {(level - 5) % 8, 8, 0};
    if (phase == "end" && level > 5) {
        int filled = (level - 5) % 8;
        // A remainder of 0 at "end" means full, not empty: level 13 gives {8, 8, 2} and level 21
        // {8, 8, 3}. Box 1 is the four-step box that ends at level 5.
        if (filled == 0) return {8, 8, (level - 5) / 8 + 1};
        return {filled, 8, 0};
    }
    if (level == 5 && phase != "start") return phase == "end" ? std::vector<int>{4, 4, 1} : std::vector<int>{0, 4, 0};
    int filled = (level - 1) % 4;
    if (filled == 0) return phase == "end" ? std::vector<int>{4, 4, 1} : std::vector<int>{0, 4, 0};
    return {filled, 4, 0};
}

std::vector<int> Common::GetLevelBoxProgressByFive(const std::string& phase, int level) {
    // The same triple with boxes of five: at level 6 "start" gives {0, 5, 0} and "end" gives {5,
    // 5, 2}, while level 4 gives {3, 5, 0} in either phase.
    int filled = (level - 1) % 5;
    if (filled == 0) return phase == "end" ? std::vector<int>{5, 5, (level - 1) / 5 + 1} : std::vector<int>{0, 5, 0};
    return {filled, 5, 0};
}

bool Common::CanShowRegressionReward() {
    if (LevelAttempt::Current().Mode != GameMode::Normal || PlayerDataManager::Instance()->RegressionReward() <= 0) return false;
    auto guide = PreData::Instance()->Guide();
    if (guide && !guide->empty()) {
        const auto& row = guide->front();
        // Columns 1 to 3 of the first row name the levels on which the reward is held back. A
        // missing or unreadable column is logged and blocks nothing, and without the table the
        // reward may show.
        for (size_t column = 1; column <= 3; ++column) {
            int level = 0;
            if (column < row.size() && platform::TryParseInt(row[column], level)) {
                if (level == LevelAttempt::Current().RealLevel) return false;
            } else {
                Log::Warning(Format("Data/Guide row 0 column {0} is no tutorial level", static_cast<int>(column)));
            }
        }
    }
    return true;
}

int Common::LevelEventInt(const std::vector<LevelEventParam>& params, size_t i) {
    // The type is tested first because std::get throws on another alternative; a missing or
    // differently typed parameter reads as 0.
    return i < params.size() && std::holds_alternative<int>(params[i]) ? std::get<int>(params[i]) : 0;
}

std::string Common::LevelEventText(const std::vector<LevelEventParam>& params, size_t i) {
    return i < params.size() && std::holds_alternative<std::string>(params[i]) ? std::get<std::string>(params[i]) : "";
}

std::vector<Common::LevelEventParam> Common::BuildLevelEventParams() {
    PlayerDataManager& pd = *PlayerDataManager::Instance();
    // Each mode fills the same five places: name, level, plays, replays, stars. LevelEventInt and
    // LevelEventText read by position, so the order must stay equal in all branches. For a sign
    // challenge the day stands in the level's place.
    switch (LevelAttempt::Current().Mode) {
        case GameMode::InstanceZones: {
            int level = pd.GetInstanceZoneSelectedLevel(LevelAttempt::Current().Zone);
            return {std::string(EnumName(LevelAttempt::Current().Zone)), level,
                    pd.GetInstanceZoneLevelStat(LevelAttempt::Current().Zone, level, LevelStat::PlayTimes),
                    pd.GetInstanceZoneLevelStat(LevelAttempt::Current().Zone, level, LevelStat::RePlayCount),
                    pd.GetInstanceZoneLevelStat(LevelAttempt::Current().Zone, level, LevelStat::Star)};
        }
        case GameMode::SignChallenge:
            return {std::string("SignChallenge"), SignChallengeDay,
                    pd.GetSignChallengeLevelStat(SignChallengeDay, LevelStat::PlayTimes),
                    pd.GetSignChallengeLevelStat(SignChallengeDay, LevelStat::RePlayCount),
                    pd.GetSignChallengeLevelStat(SignChallengeDay, LevelStat::Star)};
        case GameMode::Normal:
        default: {
            int level = pd.CurSelectLevel();
            return {std::string("Normal"), level, pd.GetLevelPlayTimes(level),
                    pd.GetLevelStat(level, LevelStat::RePlayCount), pd.GetLevelStars(level)};
        }
    }
}

}  // namespace Pellora
