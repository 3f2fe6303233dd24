// Level progression: which asset a map level plays (skip groups, cycles, blocks of new levels),
// the level-box progress and the analytics parameters of a level.
#include <gtest/gtest.h>

#include <set>

#include "game/base/MetaRandom.h"
#include "game/data/Common.h"
#include "game/data/DataTestSupport.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "platform/app/TestApp.h"

namespace Pellora {
namespace {

// realMax is the number of levels that have their own asset; maxLevel is the highest map level
// that is resolved at all.
GameConfiguration Shipped(int realMax, int maxLevel = 100000) {
    GameConfiguration c;
    c.RealMaxLevel = realMax;
    c.MaxLevel = maxLevel;
    return c;
}

class LevelRules : public ::testing::Test {
protected:
    // The level attempt is global and some tests switch its mode, so each test starts from Normal
    // again.
    LevelRules() { LevelAttempt::Current().Mode = GameMode::Normal; }
    PlayerDataManager& pd() { return *PlayerDataManager::Instance(); }
    platform::TestApp app;
};

TEST_F(LevelRules, BeyondTheShippedLevelsTheSecondHalfCycles) {
    GameConfiguration config = Shipped(1000);
    struct Case {
        int map, asset, loop;
    };
    // With 1000 assets the cycle covers 501 to 1000. Level 1500 is step 499 counted from 1001, so
    // it plays 501 + 499 = 1000; level 1501 starts the second round at 501. The loop count is -1
    // while the level still has its own asset.
    for (auto c : {Case{1, 1, -1}, Case{1000, 1000, -1}, Case{1001, 501, 1}, Case{1500, 1000, 1}, Case{1501, 501, 2},
                   Case{2000, 1000, 2}}) {
        SCOPED_TRACE(c.map);
        EXPECT_EQ(Common::ResolveNextLevel(c.map, config), c.asset);
        EXPECT_EQ(pd().LoopLevelCount(), c.loop);
    }
    EXPECT_EQ(pd().RealMaxLevel(), 1000);
    EXPECT_EQ(pd().LoopStartLevel(), 501);
    EXPECT_EQ(pd().LoopIntervalLevel(), 500);
    EXPECT_EQ(pd().LoopRealIntervalCount(), 500);
}

TEST_F(LevelRules, AboveTheMaxLevelNothingIsResolvedOrWritten) {
    EXPECT_EQ(Common::ResolveNextLevel(150, Shipped(30, 100)), 150);
    // 0 and -1 are the untouched defaults, so the early return came before the cycle values were
    // set up.
    EXPECT_EQ(pd().RealMaxLevel(), 0);
    EXPECT_EQ(pd().LoopStartLevel(), -1);
}

TEST_F(LevelRules, SkipGroupMapsLevelsThroughItsList) {
    pd().SetLevel_CurGroup("5,6,8");
    GameConfiguration config = Shipped(1000);
    // The list is read by position: level 1 plays 5, level 2 plays 6, level 3 plays 8. Levels past
    // its end go on counting from the last entry.
    EXPECT_EQ(Common::ResolveNextLevel(2, config), 6);
    EXPECT_EQ(Common::ResolveNextLevel(5, config), 10) << "8 + 5 - 3";
    LevelAttempt::Current().Mode = GameMode::InstanceZones;
    EXPECT_EQ(Common::ResolveNextLevel(2, config), 2) << "only normal levels use the group";
}

TEST_F(LevelRules, MalformedSkipGroupLeavesLevelsUnmapped) {
    pd().SetLevel_CurGroup("5,x,8");
    // One unreadable part drops the whole list; otherwise level 2 would not come back as itself.
    EXPECT_EQ(Common::ResolveNextLevel(2, Shipped(1000)), 2);
    EXPECT_TRUE(app.log().Contains("level_CurGroup"));
}

TEST_F(LevelRules, AnUpdateWithMoreLevelsOpensABlockAtTheNextCycleStart) {
    // Saved state of a build with 30 levels: the cycle runs 16..30, aligned at 15.
    pd().SetRealMaxLevel(30);
    // The cycle fields are written by hand instead of through ResolveNextLevel, so the saved state
    // is that of the smaller build when the larger configuration arrives.
    pd().SetLoopStartLevel(16);
    pd().SetLoopIntervalLevel(15);
    pd().SetLoopRealIntervalCount(15);
    pd().SetCurUnlockLevel(46);  // (46 - 15) mod 15 = 1: a cycle starts here
    Common::CheckNewLevelLoop(46);
    ASSERT_TRUE(pd().IsNewLoopLevel());

    GameConfiguration config = Shipped(40);
    // Ten levels are new, 31 to 40, and they take the map levels 46 to 55. Resolving the level
    // opens the block, stores it as text and uses up the flag set by CheckNewLevelLoop.
    EXPECT_EQ(Common::ResolveNextLevel(46, config), 31);
    EXPECT_EQ(pd().NewLevelDataStr(), "46-55;31-40");
    EXPECT_TRUE(pd().IsUseNewLevel());
    EXPECT_FALSE(pd().IsNewLoopLevel());
    EXPECT_EQ(pd().RealMaxLevel(), 40);
    EXPECT_EQ(Common::ResolveNextLevel(55, config), 40);
    EXPECT_EQ(pd().LoopLevelCount(), -1);
    // The cycle starts afresh after the block. Under the old alignment (56 - 15) mod 15 = 11 would
    // have given the eleventh asset, 26.
    EXPECT_EQ(Common::ResolveNextLevel(56, config), 16) << "past the block the cycle goes on";
}

TEST_F(LevelRules, NewLoopIsFlaggedOnlyPastTheKnownLevels) {
    Common::ResolveNextLevel(1, Shipped(1000));  // sets the cycle up
    Common::CheckNewLevelLoop(900);
    EXPECT_FALSE(pd().IsNewLoopLevel());
    Common::CheckNewLevelLoop(1002);
    EXPECT_FALSE(pd().IsNewLoopLevel()) << "neither a cycle start nor an every-20 level";
    // (1001 - 500) mod 500 = 1, so a cycle starts here. It is tested last because the flag would
    // stay set and spoil the checks that expect false.
    Common::CheckNewLevelLoop(1001);
    EXPECT_TRUE(pd().IsNewLoopLevel());
}

TEST_F(LevelRules, LevelBoxProgress) {
    struct Case {
        const char* phase;
        int level;
        std::vector<int> want;
    };
    // The values are progress, box size and a third number that is non-zero only when the box is
    // full. Level 5 ends the first box of 4, and the next box of 8 fills at 13 - 5 = 8. "start"
    // counts the levels before the current one, so the start of level 5 already shows 0 of 8. An
    // unknown phase gives 0 of 4.
    for (const auto& c : {Case{"start", 1, {0, 4, 0}}, Case{"end", 1, {4, 4, 1}}, Case{"start", 3, {2, 4, 0}},
                          Case{"end", 4, {3, 4, 0}}, Case{"end", 5, {4, 4, 1}}, Case{"other", 5, {0, 4, 0}},
                          Case{"start", 5, {0, 8, 0}}, Case{"start", 12, {7, 8, 0}}, Case{"end", 13, {8, 8, 2}},
                          Case{"end", 14, {1, 8, 0}}, Case{"other", 9, {0, 4, 0}}}) {
        SCOPED_TRACE(std::string(c.phase) + " " + std::to_string(c.level));
        EXPECT_EQ(Common::GetLevelBoxProgress(c.phase, c.level), c.want);
    }
    // In this variant a box holds 5 levels at this point: the end of level 10 shows 4, level 11
    // fills it, and the start of level 11 already shows the next box empty.
    EXPECT_EQ(Common::GetLevelBoxProgressByFive("end", 10), (std::vector<int>{4, 5, 0}));
    EXPECT_EQ(Common::GetLevelBoxProgressByFive("end", 11), (std::vector<int>{5, 5, 3}));
    EXPECT_EQ(Common::GetLevelBoxProgressByFive("start", 11), (std::vector<int>{0, 5, 0}));
}

TEST_F(LevelRules, FragmentCountsStayInRangeAndFollowTheSeed) {
    MetaRandom::Seed(41);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) {
        int n = Common::RollLevelFragmentCount(40);
        EXPECT_GE(n, 5);
        EXPECT_LE(n, 11);
        first.push_back(n);
    }
    // Seeding anew from the clock on every roll would repeat one value within a tick; more than
    // three different counts in 50 rolls rule that out.
    EXPECT_GT(std::set<int>(first.begin(), first.end()).size(), 3u) << "rolls in one clock tick still differ";
    MetaRandom::Seed(41);
    for (int n : first) EXPECT_EQ(Common::RollLevelFragmentCount(40), n) << "the same seed rolls alike";
}

TEST_F(LevelRules, EventParamsOfANormalLevel) {
    pd().SetCurSelectLevel(7);
    pd().SetLevelPlayTimes(7, 3);
    pd().SetLevelStat(7, LevelStat::RePlayCount, 2);
    auto params = Common::BuildLevelEventParams();
    // Stops before an index past the end. std::get throws when a parameter holds another type, so
    // the lines below check types as well as values.
    ASSERT_EQ(params.size(), 5u);
    EXPECT_EQ(std::get<std::string>(params[0]), "Normal");
    EXPECT_EQ(std::get<int>(params[1]), 7);
    EXPECT_EQ(std::get<int>(params[2]), 3);
    EXPECT_EQ(std::get<int>(params[3]), 2);
    EXPECT_EQ(std::get<int>(params[4]), -1) << "never finished";
}

TEST_F(LevelRules, EventParamsOfAnEventZoneLevel) {
    LevelAttempt::Current().Mode = GameMode::InstanceZones;
    LevelAttempt::Current().Zone = InstanceZoneId::Bee;
    // In an event zone the level and the stars come from the zone's own records, and the zone's
    // name takes the place of the mode.
    pd().SetInstanceZoneSelectedLevel(InstanceZoneId::Bee, 4);
    pd().SetInstanceZoneLevelStat(InstanceZoneId::Bee, 4, LevelStat::Star, 2);
    auto params = Common::BuildLevelEventParams();
    EXPECT_EQ(std::get<std::string>(params[0]), "Bee");
    EXPECT_EQ(std::get<int>(params[1]), 4);
    EXPECT_EQ(std::get<int>(params[4]), 2);
}

TEST_F(LevelRules, RegressionRewardNeedsACountAndANormalLevel) {
    LevelAttempt::Current().RealLevel = 40;
    EXPECT_FALSE(Common::CanShowRegressionReward());
    pd().SetRegressionReward(1);
    EXPECT_TRUE(Common::CanShowRegressionReward());
    // The reward count is still 1 here, so the mode alone turns the answer back to false.
    LevelAttempt::Current().Mode = GameMode::SignChallenge;
    EXPECT_FALSE(Common::CanShowRegressionReward());
}

}  // namespace
}  // namespace Pellora
