// Rewards and random picks: the weighted picks, every reward source's roll and the box-budget
// roll under a seeded meta generator, and the avatar helpers.
#include <gtest/gtest.h>

#include <map>

#include "game/base/MetaRandom.h"
#include "game/data/Common.h"
#include "game/data/CoreStartup.h"
#include "game/data/Edition.h"
#include "game/data/GameplayEnums.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Tuning.h"
#include "platform/app/TestApp.h"
#include "platform/core/Format.h"

namespace Pellora {
namespace {

// Splits a "kind;count" entry at the first semicolon; a half that is no number becomes -99, so a
// broken entry fails the range checks. Without a semicolon, npos + 1 wraps to 0 and both halves
// are the whole text: "5" parses as (5, 5).
std::pair<int, int> Parse(const std::string& entry) {
    auto at = entry.find(';');
    return {platform::ParseIntOr(entry.substr(0, at), -99), platform::ParseIntOr(entry.substr(at + 1), -99)};
}

// The constructor body runs after the members are built, so the app already exists when the data
// layer starts on it.
class RewardRules : public ::testing::Test {
protected:
    RewardRules() {
        CoreStartup::Run();
    }
    PlayerDataManager& pd() { return *PlayerDataManager::Instance(); }
    // The total value of a reward list against a box budget.
    static int ValueOf(const std::vector<std::string>& list) {
        int v = 0;
        for (const auto& e : list) {
            auto [kind, count] = Parse(e);
            // A kind without a unit value adds 0, so the sum can fall short for lists that hold
            // one.
            int unit = Tuning::Get().RewardUnitValues.count(kind) ? Tuning::Get().RewardUnitValues.at(kind)[0] : 0;
            // For kind 9 the second field is an avatar id, as in "9;12", not an amount, so the
            // unit value counts once.
            v += kind == 9 ? unit : count * unit;
        }
        return v;
    }
    platform::TestApp app;
};

TEST_F(RewardRules, EveryIndexReceivesExactlyItsWeightOfDraws) {
    const std::vector<int> weights{20, 60, 20};
    std::map<int, int> share;
    // Draws run from 1 to the sum of the weights, both included. The running sums are 20, 80 and
    // 100, so draws 1 to 20 give index 0, 21 to 80 index 1 and 81 to 100 index 2.
    for (int draw = 1; draw <= 100; ++draw) ++share[Common::WeightedIndexOfDraw(weights, draw)];
    EXPECT_EQ(share, (std::map<int, int>{{0, 20}, {1, 60}, {2, 20}}));
    EXPECT_EQ(Common::WeightedIndexOfDraw(weights, 100), 2) << "the last draw belongs to the last index";
    EXPECT_EQ(Common::WeightedIndexOfDraw(weights, 20), 0);
    EXPECT_EQ(Common::WeightedIndexOfDraw(weights, 21), 1);
    EXPECT_EQ(Common::WeightedIndexOfDraw({0, 5, 0, 5}, 6), 3) << "zero weights take no draws";
}

TEST_F(RewardRules, WeightedPicksFollowTheWeightsAndAnswerZeroForNone) {
    // An empty list answers 0, which is also a valid first index, so the result alone can't tell
    // the two apart.
    EXPECT_EQ(Common::PickWeightedIndex({}, 100), 0);
    EXPECT_EQ(Common::PickWeightedRowIndex({}, 100), 0);
    std::map<int, int> seen, rows;
    for (int i = 0; i < 400; ++i) {
        ++seen[Common::PickWeightedIndex({0, 30, 0, 70}, 100)];
        // A row's weight is its third field, here 0, 25 and 75, so about 100 of the 400 picks
        // should fall on row 1 and 300 on row 2.
        ++rows[Common::PickWeightedRowIndex({{1, 1, 0}, {4, 1, 25}, {2, 1, 75}}, 100)];
        app.Step(0.013);
    }
    EXPECT_EQ(seen.count(0) + seen.count(2), 0u);
    EXPECT_GT(seen[3], seen[1]);
    EXPECT_EQ(rows.count(0), 0u);
    EXPECT_GT(rows[2], rows[1]);

    app.log().Clear();
    // The weights sum to 90 against a stated total of 100. The pick must still be a valid index,
    // and the mismatch is logged.
    int pick = Common::PickWeightedIndex({50, 40}, 100);
    EXPECT_TRUE(pick == 0 || pick == 1);
    EXPECT_TRUE(app.log().Contains("add up to 90"));
}

TEST_F(RewardRules, FixedBoxTiersAndTheRandomBox) {
    EXPECT_EQ(Common::RollRewards(RewardRollKind::Box, 0), (std::vector<std::string>{"0;75", "6;1"}));
    EXPECT_EQ(Common::RollRewards(RewardRollKind::Box, 1), (std::vector<std::string>{"7;2"}));
    MetaRandom::Seed(5);
    auto box = Common::RollRewards(RewardRollKind::Box, 3);
    // Seeding again restarts the sequence; without it the next roll would go on from where the
    // first one stopped.
    MetaRandom::Seed(5);
    EXPECT_EQ(Common::RollRewards(RewardRollKind::Box, 3), box) << "the same seed rolls alike";
    ASSERT_GE(box.size(), 2u);
    auto [goldKind, gold] = Parse(box.front());
    EXPECT_EQ(goldKind, 0);
    EXPECT_GE(gold, 25);
    EXPECT_LT(gold, 36);
    auto [ticketKind, tickets] = Parse(box.back());
    EXPECT_EQ(ticketKind, 8);
    EXPECT_GE(tickets, 1);
    EXPECT_LT(tickets, 6);

    Edition::SetFree(true);
    // The free edition lowers the gold from 25-35 to 12-17. The generator is not seeded again
    // here, so only the range can be checked.
    auto [kind, freeGold] = Parse(Common::RollRewards(RewardRollKind::Box, 3).front());
    Edition::SetFree(false);
    EXPECT_GE(freeGold, 12);
    EXPECT_LT(freeGold, 18);
}

TEST_F(RewardRules, EventZoneBoxAnnouncesTheAvatarOnce) {
    // The two rolls are linked through the player data: the first gives avatar 12 and marks
    // character 12 of the show string, and the second ends with "7;1" instead.
    auto first = Common::RollRewards(RewardRollKind::InstanceZonesBox, 0);
    EXPECT_EQ(first.back(), "9;12");
    EXPECT_EQ(pd().Head_common_show()[12], '2');
    EXPECT_TRUE(pd().IsNew_GetHead());
    EXPECT_EQ(Common::PendingChestPicture, ChestPictureKind::InstanceZones1);
    auto second = Common::RollRewards(RewardRollKind::InstanceZonesBox, 0);
    EXPECT_EQ(second.back(), "7;1");
}

TEST_F(RewardRules, LevelPassBoxBySegmentAndMode) {
    Edition::SetSegment(PlayerSegment::Pay);
    EXPECT_EQ(Common::RollRewards(RewardRollKind::LevelPassBox, 0), Common::LoadLevelPassRewards()[0]);
    EXPECT_EQ(Common::RollRewards(RewardRollKind::LevelPassBox, 0), (std::vector<std::string>{"0;120", "1;1"}));
    auto one = Common::RollRewards(RewardRollKind::LevelPassBox, 7);
    // This must stop the test on failure, because the next line indexes the list.
    ASSERT_EQ(one.size(), 1u);
    int kind = Parse(one[0]).first;
    EXPECT_TRUE(kind == 1 || kind == 4 || kind == 2 || kind == 3);

    Edition::SetSegment(PlayerSegment::Ad);
    EXPECT_FALSE(Common::RollRewards(RewardRollKind::LevelPassBox, 7).empty());
    EXPECT_EQ(Common::PendingChestPicture, ChestPictureKind::LevelPass);

    // The roll depends on the shared mode: tier 0 paid out above and gives nothing in this one.
    LevelAttempt::Current().Mode = GameMode::SignChallenge;
    EXPECT_TRUE(Common::RollRewards(RewardRollKind::LevelPassBox, 0).empty());
}

TEST_F(RewardRules, TreasureMapKeepsItsSkinAndNamesTheBox) {
    auto list = Common::RollRewards(RewardRollKind::TreasureMap, 1);
    EXPECT_EQ(pd().TreasureMapBox(), 1);
    EXPECT_EQ(Common::LastRewardBoxName, "b_2");
    EXPECT_EQ(Common::PendingChestPicture, ChestPictureKind::TreasureMap1);
    EXPECT_FALSE(list.empty());
    Common::RollRewards(RewardRollKind::TreasureMap, 2);
    EXPECT_EQ(pd().TreasureMapBox(), 1) << "a stored skin wins over the tier";

    // Setting -1 clears the stored skin. With tier -1 as well, the roll has to settle on a skin
    // from 0 to 2 itself.
    pd().SetTreasureMapBox(-1);
    Common::RollRewards(RewardRollKind::TreasureMap, -1);
    EXPECT_GE(pd().TreasureMapBox(), 0);
    EXPECT_LE(pd().TreasureMapBox(), 2);
}

TEST_F(RewardRules, TreasureZoneItemComesAtTheLatestOnTheThirdDraw) {
    pd().SetInterstitial_InstanceZonesNums(1);
    int found = 0;
    for (int i = 0; i < 3; ++i) {
        // The skin is set before each roll, but the draw count is left alone, since it has to
        // carry over between rolls.
        pd().SetTreasureMapBox(0);
        auto list = Common::RollRewards(RewardRollKind::TreasureMap, 0);
        found += std::count(list.begin(), list.end(), std::string("18;1"));
        app.Step(0.011);
    }
    EXPECT_GE(found, 1);
    EXPECT_LT(pd().InstanceZones_treasureMapDrawCount(), 3);
}

TEST_F(RewardRules, MonthSignVoteAndTurn) {
    EXPECT_FALSE(Common::RollRewards(RewardRollKind::MonthSign, 0).empty());
    EXPECT_EQ(Common::PendingChestPicture, ChestPictureKind::Sign1);
    EXPECT_TRUE(Common::RollRewards(RewardRollKind::MonthSign, 3).empty());
    Edition::SetSegment(PlayerSegment::Free);
    auto vote = Common::RollRewards(RewardRollKind::Vote, 0);
    auto lists = Common::LoadVoteRewards();
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_TRUE(vote == lists[0] || vote == lists[1]);
    EXPECT_TRUE(Common::RollRewards(RewardRollKind::Turn, 0).empty());
}

TEST_F(RewardRules, BoxRollStaysWithinItsBudgetInDisplayOrder) {
    for (int row : {0, 10, 20, 30, 40, 50}) {
        SCOPED_TRACE(row);
        MetaRandom::Seed(row);
        auto list = Common::RollBoxRewards(row);
        ASSERT_FALSE(list.empty());
        auto sorted = list;
        // Sorting a copy and finding it unchanged shows that the roll already came back in display
        // order.
        Common::SortRewardsForDisplay(sorted);
        EXPECT_EQ(sorted, list);
        MetaRandom::Seed(row);
        EXPECT_EQ(Common::RollBoxRewards(row), list);
    }
    auto small = Common::RollBoxRewards(0);
    EXPECT_LE(ValueOf(small), 250) << "box 0 has a budget of 150 to 250";
    EXPECT_TRUE(Common::RollBoxRewards(1000).empty());
    EXPECT_TRUE(app.log().Contains("no box at row 1000"));
}

TEST_F(RewardRules, DisplayOrderPutsUnlistedKindsFirst) {
    std::vector<std::string> list{"0;5", "11;1", "99;1", "7;2", "1;1"};
    // Kind 99 has no place in the display order and moves to the front. The others follow as 11,
    // 0, 1, 7, so the order is not numeric.
    Common::SortRewardsForDisplay(list);
    EXPECT_EQ(list, (std::vector<std::string>{"99;1", "11;1", "0;5", "1;1", "7;2"}));
}

TEST_F(RewardRules, AvatarIds) {
    // An id is the group times 5000 plus the index: Rare is group 1, so index 3 gives 5003, and
    // 10004 splits into group 2, index 4.
    EXPECT_EQ(Common::MakeHeadId(HeadGroup::Rare, 3), 5003);
    EXPECT_EQ(Common::SplitHeadId(5003), (std::array<int, 2>{1, 3}));
    EXPECT_EQ(Common::SplitHeadId(10004), (std::array<int, 2>{2, 4}));
    EXPECT_EQ(Common::SplitHeadId(12), (std::array<int, 2>{0, 12}));
    EXPECT_EQ(Common::CountOwnedHeads(), 2);

    // This argument counts from 1, unlike the group from SplitHeadId: 1 picks common ids and 2
    // picks rare ones.
    int rare = Common::PickRandomUnownedHead(2);
    EXPECT_GE(rare, 5002);
    EXPECT_LE(rare, 5005);
    int common = Common::PickRandomUnownedHead(1);
    EXPECT_NE(common, 11);
    EXPECT_NE(common, 15);
    EXPECT_GE(common, 2);
    EXPECT_EQ(Common::PickRandomUnownedHead(3), 0);

    // Fifty '1' marks make every common avatar owned. The pick then answers -1, distinct from the
    // 0 given for argument 3.
    pd().SetHead_common(std::string(50, '1'));
    EXPECT_EQ(Common::PickRandomUnownedHead(1), -1);
    EXPECT_EQ(Common::CountOwnedHeads(), 50);
}

}  // namespace
}  // namespace Pellora
