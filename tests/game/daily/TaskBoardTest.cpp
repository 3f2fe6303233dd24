// The task model: seeding the slots from the table, drawing new tasks without repeating a kind,
// the progress a won level brings, and the chests. Randomness comes from the engine's seeded
// generator.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "game/base/TextLists.h"
#include "game/daily/TaskBoard.h"
#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataEnums.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "platform/app/TestApp.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/store/Prefs.h"

namespace Pellora {
namespace {

// TaskColourPops is static and would carry its counts into the next test, so the destructor zeroes
// it.
class TaskModel : public ::testing::Test {
protected:
    ~TaskModel() override {
        Common::TaskColourPops.fill(0);
    }
    PlayerDataManager* pd() { return PlayerDataManager::Instance(); }
    // The pools belong to the board, the slots to the player's data, so a second TableBoard()
    // within a test has full pools but finds the slots the first one stored.
    TaskBoard TableBoard() {
        TaskBoard b;
        b.BuildPools(*PreData::Instance()->Task());
        return b;
    }
    static int Target(const std::string& slot) {
        TaskSlot s;
        EXPECT_TRUE(TaskSlot::Parse(slot, s)) << slot;
        return s.count;
    }
    platform::TestApp app;
};

TEST_F(TaskModel, ANewPlayerGetsTheFirstEasyTaskAndTheOtherSlotsOpenAtTheirLevels) {
    {
        // A slot reads difficulty:type_sub_target,progress and one more field: 0:4_0_3,0,0 is an
        // Easy task of type 4 with target 3 and no progress. -1:-1,0,0 is an empty slot.
        TaskBoard b = TableBoard();
        b.StartSlots(1);
        EXPECT_EQ(pd()->TaskArr(), "0:4_0_3,0,0;-1:-1,0,0;-1:-1,0,0");
    }
    {
        TaskBoard b = TableBoard();
        b.StartSlots(31);
        EXPECT_EQ(pd()->TaskArr(), "0:4_0_3,0,0;-1:-1,0,0;-1:-1,0,0") << "nothing new below 32";
    }
    {
        TaskBoard b = TableBoard();
        b.StartSlots(32);
        std::vector<std::string> slots = SplitText(pd()->TaskArr(), ';');
        ASSERT_EQ(slots.size(), 3u);
        // The target is drawn at random, so the fixed start and end of the text are compared and
        // the number between them is held to 60 to 80.
        EXPECT_EQ(slots[1].rfind("1:1_0_", 0), 0u) << slots[1];
        EXPECT_EQ(slots[1].substr(slots[1].size() - 4), ",0,0");
        EXPECT_GE(Target(slots[1]), 60);
        EXPECT_LT(Target(slots[1]), 81);
        EXPECT_EQ(slots[2], TaskBoard::EmptySlotText);
    }
    // A jump past both levels fills both at one start; the seeds leave the pools.
    pd()->SetTaskArr("0:4_0_3,0,0;-1:-1,0,0;-1:-1,0,0");
    TaskBoard b = TableBoard();
    const size_t hardBefore = b.TaskPools[1].size();
    b.StartSlots(40);
    std::vector<std::string> slots = SplitText(pd()->TaskArr(), ';');
    EXPECT_EQ(slots[1].rfind("1:1_0_", 0), 0u);
    EXPECT_EQ(slots[2].rfind("2:0_0_", 0), 0u);
    EXPECT_EQ(b.TaskPools[1].size(), hardBefore - 1);
    // The seed leaves the backup as well, so the two sets stay equal.
    EXPECT_EQ(b.TaskPoolsBackup, b.TaskPools);
}

TEST_F(TaskModel, AFinishedSlotIsNeverSeededAgainAndAnOldListIsConverted) {
    pd()->SetTaskArr("-1:-1,0,0;-1:-1,0,0;-1:-1,0,0");
    // Slots 0 and 1 hold the same empty text; only the finish time at index 0 tells a finished
    // slot from one that has not been filled.
    pd()->SetTaskDownCountArr("01/14/2026 10:00:00;-1;-1;-1;-1");
    TaskBoard b = TableBoard();
    b.StartSlots(40);
    std::vector<std::string> slots = SplitText(pd()->TaskArr(), ';');
    EXPECT_EQ(slots[0], TaskBoard::EmptySlotText);
    EXPECT_NE(slots[1], TaskBoard::EmptySlotText);

    // An old list holds a single task without a difficulty. It becomes slot 0 with difficulty 0,
    // its progress of 1 kept, and the two other slots are appended empty, as level 5 is below 32.
    pd()->SetTaskArr("4_0_3,1,0");
    TaskBoard old = TableBoard();
    old.StartSlots(5);
    EXPECT_EQ(pd()->TaskArr(), "0:4_0_3,1,0;-1:-1,0,0;-1:-1,0,0");
}

TEST_F(TaskModel, TheDifficultyRollSplitsTenThirtySixty) {
    struct Case { int roll, d; };
    // Both edges of each band: 0 to 9 give 2, 10 to 39 give 1 and 40 to 99 give 0, which is 10, 30
    // and 60 of the 100 rolls.
    for (auto c : {Case{0, 2}, Case{9, 2}, Case{10, 1}, Case{39, 1}, Case{40, 0}, Case{99, 0}}) {
        SCOPED_TRACE(c.roll);
        EXPECT_EQ(TaskBoard::DifficultyForRoll(c.roll), c.d);
    }
}

// One template per pool, so every draw shows how its target comes out.
TEST_F(TaskModel, ATargetRangeExcludesItsTopAndEqualBoundsGiveThatNumber) {
    TaskBoard b;
    std::set<int> ranged;
    for (int seed = 1; seed <= 200; ++seed) {
        platform::Random::InitState(seed);
        // 4_0_3:6 gives a target of 3, 4 or 5, 5:5 gives 5 and a plain 7 stays 7. The pools are
        // set anew for each seed because a draw can take templates out of them.
        b.TaskPools = {{{"4_0_3:6;1"}, {"1_2_5:5;2"}, {"0_0_7;3"}}};
        b.TaskPoolsBackup = b.TaskPools;
        b.MyTaskArr.assign(3, TaskBoard::EmptySlotText);
        std::string task = b.GenerateTask();
        TaskSlot s;
        ASSERT_TRUE(TaskSlot::Parse(task, s)) << task;
        EXPECT_EQ(s.progress, 0);
        if (s.d == 0) ranged.insert(s.count);
        if (s.d == 1) {
            EXPECT_EQ(task, "1:1_2_5,0,0");
        }
        if (s.d == 2) {
            EXPECT_EQ(task, "2:0_0_7,0,0");
        }
    }
    EXPECT_EQ(ranged, (std::set<int>{3, 4, 5}));
}

TEST_F(TaskModel, NoKindRepeatsWithinADifficultyAndADryPoolFallsBackWithADiagnostic) {
    const TaskBoard::Pools pools{{{"1_0_30;1", "1_1_30;1", "4_0_3;1"},
                                  {"1_0_60;2", "1_1_60;2", "4_0_5;2"},
                                  {"0_0_25;3", "1_4_120;3", "5_3_3;3"}}};
    // A kind is type and sub together, compared within one difficulty. Easy has 1_0 taken, leaving
    // 1_1 and 4_0; Hard has 1_0 and 1_1 taken, leaving 4_0; SuperHard has nothing taken.
    const std::vector<std::string> held{"0:1_0_30,4,0", "1:1_0_60,0,0", "1:1_1_60,2,0"};
    for (int seed = 1; seed <= 300; ++seed) {
        platform::Random::InitState(seed);
        TaskBoard b;
        b.TaskPools = pools;
        b.TaskPoolsBackup = pools;
        b.MyTaskArr = held;
        std::string task = b.GenerateTask();
        SCOPED_TRACE(task);
        TaskSlot s;
        ASSERT_TRUE(TaskSlot::Parse(task, s));
        if (s.d == 0) {
            EXPECT_FALSE(s.type == 1 && s.sub == 0);
        }
        if (s.d == 1) {
            EXPECT_EQ(s.type, 4) << "Hard holds both colour kinds";
        }
    }

    // Every Hard kind held: the Hard pool is drawn dry, and the draw still returns a task.
    TaskBoard dry;
    dry.TaskPools = {{{}, {"1_0_60;2"}, {}}};
    dry.TaskPoolsBackup = {{{"1_0_30;1"}, {"1_0_60;2"}, {}}};
    // The only Hard template is of the kind slot 0 holds, so a Hard roll finds nothing to hand out
    // and has to take a task from another difficulty.
    dry.MyTaskArr = {"1:1_0_60,0,0", TaskBoard::EmptySlotText, TaskBoard::EmptySlotText};
    // One seed may roll Easy or SuperHard and never meet the dry pool; a hundred seeds make a Hard
    // roll all but certain, which the log check below needs.
    for (int seed = 1; seed <= 100; ++seed) {
        platform::Random::InitState(seed);
        dry.TaskPools = {{{"1_0_30;1"}, {"1_0_60;2"}, {"0_0_25;3"}}};
        dry.TaskPools[1] = {"1_0_60;2"};
        std::string task = dry.GenerateTask();
        EXPECT_NE(task, "1:1_0_60,0,0") << seed;
        TaskSlot s;
        EXPECT_TRUE(TaskSlot::Parse(task, s)) << task;
    }
    TaskBoard empty;
    empty.MyTaskArr.assign(3, TaskBoard::EmptySlotText);
    EXPECT_EQ(empty.GenerateTask(), TaskBoard::EmptySlotText);
    EXPECT_TRUE(app.log().Contains("ran dry"));
    EXPECT_TRUE(app.log().Contains("no template left"));
}

TEST_F(TaskModel, AWonLevelAddsItsStarsColoursOrOneLevel) {
    TaskLevelGains g;
    g.level = 20;
    g.stars = 2;
    // Indexed by sub: a 1_2 task takes colours[2], so 4 + 9 = 13; sub 9 lies past the eight counts
    // listed and adds nothing. Boosters work alike: 5_1 takes boosters[1], 0 + 3 = 3.
    g.colours = {5, 0, 9, 0, 0, 0, 0, 0};
    g.boosters = {0, 3, 0, 0};
    struct Case { const char* slot; int index; bool gain; int unlock; int expected; };
    // Type 4 gains one only when the unlock level is the won level plus one: 21 against 20 turns 1
    // into 2, while 30 leaves 1. In the last two cases the unlock level has just reached the
    // slot's own, and the stored 4 becomes 0 instead of growing.
    for (auto c : {Case{"0:0_0_10,1,0", 0, true, 21, 3},     // stars
                   Case{"0:1_2_30,4,0", 0, true, 21, 13},    // blue bubbles
                   Case{"0:1_9_30,4,0", 0, true, 21, 4},     // a colour outside the table
                   Case{"0:4_0_3,1,0", 0, true, 21, 2},      // the frontier level won
                   Case{"0:4_0_3,1,0", 0, true, 30, 1},      // an older level
                   Case{"1:5_1_3,0,0", 1, true, 33, 3},      // boosters of kind 1
                   Case{"0:2_0_3,1,0", 0, true, 21, 1},      // an inert type
                   Case{"0:0_0_10,1,0", 0, false, 21, 1},    // not counted
                   Case{"1:0_0_10,4,0", 1, true, 32, 0},     // slot 1 opens at 32
                   Case{"2:0_0_10,4,0", 2, true, 38, 0}}) {  // slot 2 opens at 38
        SCOPED_TRACE(c.slot);
        TaskSlot s;
        ASSERT_TRUE(TaskSlot::Parse(c.slot, s));
        EXPECT_EQ(TaskBoard::NewProgress(s, c.index, g, c.gain, c.unlock), c.expected);
    }
}

// A win is named by its level and that level's stored win count; only a normal level started at
// the frontier counts, and a counted win never again.
TEST_F(TaskModel, AWinCountsOnceAndOnlyFromTheFrontier) {
    Common::SelectedLevel = 20;
    Common::PlayedFrontierLevel = true;
    EXPECT_FALSE(TaskLevelGains::FromLastLevel().won) << "not won yet";
    pd()->SetLevelStat(20, LevelStat::WinTimes, 1);
    TaskLevelGains g = TaskLevelGains::FromLastLevel();
    EXPECT_TRUE(g.Fresh("-1"));
    EXPECT_EQ(g.token, "20:1");
    // A further win of level 20 would make 20:2, a different token, so the token alone cannot keep
    // replays out; PlayedFrontierLevel does that.
    EXPECT_FALSE(g.Fresh("20:1"));
    Common::PlayedFrontierLevel = false;
    EXPECT_FALSE(TaskLevelGains::FromLastLevel().Fresh("-1")) << "a replay of an old level";
    // Set back so that the mode alone can refuse the win.
    Common::PlayedFrontierLevel = true;
    LevelAttempt::Current().Mode = GameMode::SignChallenge;
    EXPECT_FALSE(TaskLevelGains::FromLastLevel().Fresh("-1")) << "a sign-challenge level";
}

TEST_F(TaskModel, ChestsHoldWhatTheirDifficultyPromises) {
    for (int seed = 1; seed <= 300; ++seed) {
        platform::Random::InitState(seed);
        SCOPED_TRACE(seed);
        // An item is id;count. The map gives the count for an id and the vector the order of the
        // list; text that is no number becomes -1 and falls outside the ranges below.
        auto counts = [](const std::vector<std::string>& list) {
            std::map<int, int> m;
            std::vector<int> order;
            for (const std::string& item : list) {
                std::vector<std::string> f = SplitText(item, ';');
                m[platform::ParseIntOr(f[0], -1)] = platform::ParseIntOr(f[1], -1);
                order.push_back(platform::ParseIntOr(f[0], -1));
            }
            return std::make_pair(m, order);
        };
        auto [sh, shOrder] = counts(TaskBoard::RollTaskChestRewards(TaskDifficulty::SuperHard));
        // An id the chest lacks reads as 0 through operator[], which is below each lower bound, so
        // these lines also demand that the item is there.
        EXPECT_TRUE(sh[0] >= 45 && sh[0] <= 54);
        EXPECT_TRUE(sh[1] >= 1 && sh[1] <= 2);
        EXPECT_TRUE(sh[4] >= 2 && sh[4] <= 3);
        EXPECT_TRUE(sh[5] >= 1 && sh[5] <= 2);
        EXPECT_TRUE(sh[7] >= 6 && sh[7] <= 8);
        EXPECT_EQ(shOrder.front(), 0);
        EXPECT_EQ(shOrder.back(), 7);
        auto [easy, easyOrder] = counts(TaskBoard::RollTaskChestRewards(TaskDifficulty::Easy));
        EXPECT_TRUE(easy[0] >= 14 && easy[0] <= 18);
        EXPECT_TRUE(easy[7] >= 1 && easy[7] <= 2);
        EXPECT_FALSE(easy.count(3) || easy.count(2) || easy.count(6));
        auto [hard, hardOrder] = counts(TaskBoard::RollTaskChestRewards(TaskDifficulty::Hard));
        EXPECT_TRUE(hard[0] >= 27 && hard[0] <= 34);
        EXPECT_EQ(hard[5], 1);
        EXPECT_TRUE(hard[7] >= 4 && hard[7] <= 5);
    }
    EXPECT_TRUE(TaskBoard::RollTaskChestRewards(TaskDifficulty::Null).empty());
}

// Over many seeded chests each entry comes as often as the table's roll gives it: a roll is 1 to
// 99, so "when roll <= 20" is 20 in 99, and a count in [4, 6) is 4 or 5 alike. Over 4000 chests
// a frequency lies within 0.03 of its odds (more than 3.7 standard deviations even at 1/2), so
// odds swapped (20% for 80%) or a roll off by ten points fail.
TEST_F(TaskModel, ChestEntriesComeAsOftenAsTheTableSays) {
    constexpr int Chests = 4000;
    constexpr double Bound = 0.03;
    // item is the whole id;count text, so the odds are for that exact count: 0;14 is one of the
    // five amounts 14 to 18.
    struct Entry { const char* item; double odds; };
    struct Case { TaskDifficulty difficulty; std::vector<Entry> entries; };
    const Case cases[] = {
        {TaskDifficulty::Easy,
         {{"0;14", 1 / 5.0}, {"1;1", 50 / 99.0}, {"4;1", 5 / 99.0}, {"5;1", 45 / 99.0}, {"7;1", 1 / 2.0}}},
        {TaskDifficulty::Hard,
         {{"0;27", 1 / 8.0}, {"1;1", 35 / 99.0}, {"4;2", 20 / 99.0}, {"4;1", 79 / 99.0}, {"3;1", 12 / 99.0},
          {"2;1", 15 / 99.0}, {"5;1", 1.0}, {"7;4", 1 / 2.0}}},
        {TaskDifficulty::SuperHard,
         {{"0;45", 1 / 10.0}, {"1;2", 33 / 99.0}, {"4;3", 40 / 99.0}, {"3;1", 42 / 99.0}, {"2;1", 15 / 99.0},
          {"5;2", 75 / 99.0}, {"6;1", 10 / 99.0}, {"7;6", 1 / 3.0}}},
    };
    for (const Case& c : cases) {
        // A fixed seed makes the frequencies the same on each run, so a passing case does not fail
        // by chance later.
        platform::Random::InitState(67);
        std::map<std::string, int> seen;
        for (int i = 0; i < Chests; ++i)
            for (const std::string& item : TaskBoard::RollTaskChestRewards(c.difficulty)) ++seen[item];
        for (const Entry& e : c.entries) {
            SCOPED_TRACE(testing::Message() << "difficulty " << static_cast<int>(c.difficulty) << ", " << e.item);
            // 20 in 99 means about 808 of 4000 chests, and the bound allows 120 either way. An
            // entry that was never rolled reads as 0 here and fails.
            EXPECT_NEAR(static_cast<double>(seen[e.item]) / Chests, e.odds, Bound);
        }
    }
}

TEST_F(TaskModel, AnEmptiedSlotKeepsItsFinishTimeAndARefreshItsDate) {
    TaskBoard b = TableBoard();
    b.StartSlots(40);
    // The time goes to the emptied slot's index in a list of five, while the slots are three.
    // Prefs is read directly, to see what is stored and not just what the manager answers.
    b.EmptySlot(1, "01/15/2026 10:00:00");
    EXPECT_EQ(SplitText(platform::Prefs::GetString("taskArr"), ';')[1], TaskBoard::EmptySlotText);
    EXPECT_EQ(platform::Prefs::GetString("taskDownCountArr"), "-1;01/15/2026 10:00:00;-1;-1;-1");
    // A refresh keeps its date in taskUpdateArr, apart from the finish times, and alone raises the
    // count: EmptySlot above has added nothing to it.
    b.RefreshSlot(2, "0:4_0_3,0,0", "01/15/2026 11:00:00");
    EXPECT_EQ(SplitText(platform::Prefs::GetString("taskArr"), ';')[2], "0:4_0_3,0,0");
    EXPECT_EQ(platform::Prefs::GetString("taskUpdateArr"), "-1;-1;01/15/2026 11:00:00;-1;-1");
    EXPECT_EQ(pd()->TaskUpdateCount(), 1);
}

}  // namespace
}  // namespace Pellora
