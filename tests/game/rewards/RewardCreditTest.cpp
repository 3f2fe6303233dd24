// Crediting reward items: which stored value each kind grows, what it reports, what it leaves
// alone, and that a list commits together with the caller's own changes or not at all.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/data/GameplayEnums.h"
#include "game/data/PlayerDataManager.h"
#include "game/ingame/LevelSceneFixture.h"
#include "game/map/MapTestSupport.h"
#include "game/rewards/RewardCredit.h"
#include "platform/store/Prefs.h"

namespace Pellora::test {
namespace {

// Gives the text of the first property with this name. A missing call or property comes back as a
// marker text, so the comparison fails with a readable value instead of reading through a null
// pointer.
std::string Param(const platform::SdkCall* c, const char* name) {
    if (!c) return "<no call>";
    for (auto& [k, v] : c->props)
        if (k == name) return v.ToText();
    return "<none>";
}

class RewardCreditInLevel : public LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        Open(3);
    }
    PlayerDataManager* pd() { return PlayerDataManager::Instance(); }
    // Counts the reports since the last Clear of the call list, which is why the tests that use it
    // clear the list right before they credit.
    int Events(const char* name) { return sdk.calls.Count("AppAnalytics", "LogEvent", name); }
};

TEST_F(RewardCreditInLevel, EachKindGrowsItsOwnValueOnce) {
    using Read = std::function<int(PlayerDataManager*)>;
    struct Case {
        const char* item;
        bool isPropNumsAdd;
        Read read;
        int delta;
        const char* event;  // nullptr: nothing reported
    };
    const Read gold = [](PlayerDataManager* d) { return d->CurGold(); };
    const Read diamonds = [](PlayerDataManager* d) { return d->LotteryNums(); };
    const Read thunder = [](PlayerDataManager* d) { return d->GetBoosterCount(PropType::Booster_Thunder); };
    const Read hammer = [](PlayerDataManager* d) { return d->GetBoosterCount(PropType::Hammer); };
    const Read light = [](PlayerDataManager* d) { return d->GetFragmentCount(PropType::Fragment_light); };
    const Read head = [](PlayerDataManager* d) { return d->GetFragmentCount(PropType::Fragment_head); };
    const Read zoneMap = [](PlayerDataManager* d) { return d->GetFragmentCount(PropType::InstanceZones_treasureMap); };
    // The map index is looked up at every read, so the pieces of whichever map is current are
    // counted.
    const Read mapPieces = [](PlayerDataManager* d) { return d->GetTreasureMapFragmentCount(Common::CurTreasureMapIndex()); };
    // The flag decides for the props: 2;1 adds one booster with it and neither adds nor reports
    // without it, while gold, kind 7 and kind 8 grow with it off. 18;7 adds 1, not 7, as its
    // second number is no amount. A negative, unreadable or missing amount changes nothing and
    // reports nothing.
    for (const Case& c : {
             Case{"0;200", false, gold, 200, "get_coins"},
             Case{"7;5", false, diamonds, 5, "get_ticket"},
             Case{"2;1", true, thunder, 1, "get_booster"},
             Case{"2;1", false, thunder, 0, nullptr},
             Case{"6;2", true, hammer, 2, "get_booster"},
             Case{"11;3", true, light, 3, "get_booster"},
             Case{"11;3", false, light, 0, nullptr},
             Case{"16;4", true, head, 4, "get_booster"},
             Case{"8;2", false, mapPieces, 2, "get_booster"},
             Case{"18;7", true, zoneMap, 1, "get_booster"},
             Case{"18;7", false, zoneMap, 0, nullptr},
             Case{"17;1", true, gold, 0, nullptr},
             Case{"10;1", true, gold, 0, nullptr},
             Case{"19;1", true, gold, 0, nullptr},
             Case{"0;-50", true, gold, 0, nullptr},
             Case{"0;abc", true, gold, 0, nullptr},
             Case{"0", true, gold, 0, nullptr},
         }) {
        SCOPED_TRACE(testing::Message() << c.item << (c.isPropNumsAdd ? " adding props" : ""));
        sdk.calls.Clear();
        // The cases share one player, so each is judged by its difference and not by a total.
        const int before = c.read(pd());
        RewardCredit::CreditRewardItems("shop", "Money", {c.item}, c.isPropNumsAdd);
        EXPECT_EQ(c.read(pd()) - before, c.delta);
        // Looks at all three events, so a credit reported under a second name, or twice under its
        // own, fails too.
        for (const char* e : {"get_coins", "get_ticket", "get_booster"})
            EXPECT_EQ(Events(e), c.event && std::string(c.event) == e ? 1 : 0) << e;
    }
}

TEST_F(RewardCreditInLevel, GoldReportsItsOldAndNewTotal) {
    // Sets a known total, so that the report can be checked as 130 before, 200 added and 330
    // after.
    pd()->SetCurGold(130);
    RewardCredit::CreditRewardItem("gift_levelEnd", "", 0, 200, false);
    EXPECT_EQ(pd()->CurGold(), 330);
    const platform::SdkCall* c = sdk.calls.Last("AppAnalytics", "LogEvent", "get_coins");
    EXPECT_EQ(Param(c, "change_reason"), "GameScreen_gift_levelEnd");  // the scene names the place
    EXPECT_EQ(Param(c, "change_num"), "200");
    EXPECT_EQ(Param(c, "change_before"), "130");
    EXPECT_EQ(Param(c, "change_after"), "330");
}

TEST_F(RewardCreditInLevel, AvatarsSetTheirMaskCharacterOnce) {
    // Two common avatars are owned at the start. Id 5012 is character 12 of the second mask, so 12
    // zeros, a 1 and 37 zeros make up the 50 characters, and the count goes from 2 to 3. The
    // second round expects the same mask and the same report.
    pd()->SetHead_common(std::string("11") + std::string(48, '0'));
    pd()->SetHead_rare(std::string(50, '0'));
    pd()->SetHead_limit(std::string(50, '0'));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "new avatar" : "already owned");
        sdk.calls.Clear();
        RewardCredit::CreditRewardItem("vote", "Free", 9, 5012, true);
        EXPECT_EQ(pd()->Head_rare(), std::string(12, '0') + "1" + std::string(37, '0'));
        const platform::SdkCall* avatar = sdk.calls.Last("AppAnalytics", "LogEvent", "get_new_avatar");
        EXPECT_EQ(Param(avatar, "avatar_level"), "5012");
        EXPECT_EQ(Param(avatar, "avatar_count"), "3");
        const platform::SdkCall* booster = sdk.calls.Last("AppAnalytics", "LogEvent", "get_booster");
        EXPECT_EQ(Param(booster, "change_num"), "1");
        EXPECT_EQ(Param(booster, "change_before"), "2");
        EXPECT_EQ(Param(booster, "change_after"), "3");
    }
    // Indexes past the 50-character mask, negative ids and groups beyond the third are no avatar.
    for (int id : {50, 5050, 15001, -1}) {
        // 50 and 5050 both point at character 50, while a mask ends at 49; 15001 would need a
        // fourth mask.
        SCOPED_TRACE(id);
        sdk.calls.Clear();
        // Comparing the whole store also catches a change outside the avatar masks.
        auto before = StoredValues();
        RewardCredit::CreditRewardItem("vote", "Free", 9, id, true);
        EXPECT_TRUE(ChangedValues(before, StoredValues()).empty());
        EXPECT_EQ(Events("get_new_avatar"), 0);
    }
}

// A kill at any point leaves either the price and the goods stored, or neither.
TEST_F(RewardCreditInLevel, AListCommitsWithTheCallersBatch) {
    pd()->SetCurGold(500);
    pd()->SetLotteryNums(0);
    pd()->SetBoosterCount(PropType::Booster_Wind, 1);
    {
        // The credit runs inside this batch, so its writes wait for the outer scope to end at the
        // closing brace. Without that, the price could be on disk while the goods are not.
        platform::Prefs::Batch purchase;
        pd()->SetCurGold(pd()->CurGold() - 300);
        RewardCredit::CreditRewardItems("shop", "Diamonds", {"7;20", "0;50", "3;2"}, true);
        auto onDisk = StoredValues();
        EXPECT_EQ(onDisk["curGold"], "500") << "nothing is on disk before the caller's batch ends";
        EXPECT_EQ(onDisk["lotteryNums"], "0");
    }
    auto onDisk = StoredValues();
    // 500 less the price of 300 plus the 50 credited gives 250; the booster goes from 1 to 3.
    EXPECT_EQ(onDisk["curGold"], "250");
    EXPECT_EQ(onDisk["lotteryNums"], "20");
    EXPECT_EQ(pd()->GetBoosterCount(PropType::Booster_Wind), 3);
}

// Analytics names items by kind: the boosters by their type, the kinds with a name of their own
// by it, and the zone's map pieces (18) by their own name, not as the wind fragment.
TEST(RewardItemName, EachKindHasTheNameAnalyticsReports) {
    struct Case {
        int kind;
        const char* name;
    };
    for (Case c : {Case{0, "Gold"}, Case{1, "Booster_Light"}, Case{6, "Hammer"}, Case{7, "Tickets"},
                   Case{13, "Fragment_wind"}, Case{17, "HP"}, Case{18, "InstanceZones_treasureMap"}}) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(RewardCredit::ItemName(c.kind), c.name);
    }
}

}  // namespace
}  // namespace Pellora::test
