// The free gold, gift gold and daily ad gold panels: ads for gold on a cooldown, a daily limit
// that holds, the bonus booster, and the daily slots' unlock chain.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopTestSupport.h"
#include "game/ScriptedPorts.h"
#include "game/data/Common.h"
#include "game/data/Tuning.h"
#include "game/rewards/ActionsPanel.h"
#include "game/shop/FreeGold2Panel.h"
#include "game/shop/GoldAdPanels.h"
#include "platform/core/Clock.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"

namespace Pellora::test {
namespace {

// Runs the three gold panels with ads that complete at once and checks that each reward is paid,
// stored and limited as it should be. A typical round presses the ad button, compares the gold and
// the counter, closes the reward panel and moves the clock past the cooldown so that the next ad
// is allowed. The tuning override fixes the cooldowns that these clock steps rely on. Two plain
// tests check the draw functions alone, with no panel open.
class GoldAdPanels : public ShopTest {
protected:
    // Each ad asked for is counted before it is answered, so an unchanged adsShown proves that a
    // press on a cooling button asked for none.
    GoldAdPanels() {
        ads.answer = [this](const std::string&, RewardedAdPort::RewardCallback cb, const std::string&) {
            ++adsShown;
            cb(RewardResultType::Completed);
        };
        pd()->SetCurGold(0);
    }
    // The tests step the clock by 1801 or 601 s, one second past the cooldowns set here, so the
    // two must change together. FreeGoldCountdowns is indexed by slot: slot 2 waits 600 s and slot
    // 3 waits 1800 s.
    TuningOverride tuning_{[](Tuning& t) {
        t.FreeGoldCooldownSeconds = 1800;
        t.GiveGoldCooldownSeconds = 600;
        t.FreeGoldCountdowns = {28800, 10, 600, 1800};
    }};
    // A failed ASSERT here leaves this helper only. The calling test is marked as failed but goes
    // on with its next line.
    void Press(platform::Transform* root, const std::string& path) {
        platform::Transform* t = root->Find(path);
        ASSERT_NE(t, nullptr) << path;
        t->gameObject()->GetComponent<platform::Button>()->Press();
    }
    // Does nothing when no reward panel is open, so it can be called after any press.
    static void CloseReward() {
        if (RewardPanel* reward = RewardPanel::Instance()) reward->OnClose2();
    }
    ScriptedRewardedAds ads;
    PortOverride<RewardedAdPort> adsOverride{RewardedAdPortSlot(), ads};
    int adsShown = 0;
};

TEST(GiftGold, DrawsLandOnTheRowWhoseRunningWeightExceedsThem) {
    // The second column is the amount, the third its weight. The running weights are 70 and 100.
    const std::vector<std::vector<int>> rows{{1, 100, 70}, {2, 300, 30}};
    struct Case {
        int draw, gold;
    };
    // The comparison is strict: 69 is below 70 and gives 100, while 70 is not and moves on to 300.
    // A draw of 100 exceeds both sums and falls back to the first row's 100.
    for (Case c : {Case{1, 100}, Case{69, 100}, Case{70, 300}, Case{99, 300}, Case{100, 100}}) {
        SCOPED_TRACE(c.draw);
        EXPECT_EQ(GiveGoldPanel::GiftAmountOfDraw(rows, c.draw), c.gold);
    }
    // With no rows there is nothing to fall back on, and the amount is 0.
    EXPECT_EQ(GiveGoldPanel::GiftAmountOfDraw({}, 5), 0);
}

TEST(FreeGoldBox, LightBelowEightyElseFire) {
    // 80 itself already belongs to the second kind, so the first covers 0 to 79.
    for (int r : {0, 79}) EXPECT_EQ(FreeGoldPanel::BoxRewardKind(r), 1) << r;
    for (int r : {80, 100}) EXPECT_EQ(FreeGoldPanel::BoxRewardKind(r), 4) << r;
}

// Five ads a day with the cooldown between; after the fifth no button, and an ad that still
// answers pays nothing.
TEST_F(GoldAdPanels, FreeGoldHoldsItsDailyLimit) {
    Open(PanelId::FreeGoldPanel, true);
    Run(0.1);
    FreeGoldPanel* panel = FreeGoldPanel::Instance();
    ASSERT_NE(panel, nullptr);
    platform::Transform* root = panel->transform();
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(Shown(root, "bg/btn_ad"));
        const int gold = pd()->CurGold();
        Press(root, "bg/btn_ad");
        Run(0.1);
        EXPECT_EQ(pd()->FreeGoldCount(), n);
        EXPECT_EQ(platform::Prefs::GetInt("curGold", 0), gold + 100) << "stored as the reward shows";
        EXPECT_EQ(TextAt(root, "bg/Text_progress"), std::to_string(n) + "/5");
        // The fifth ad starts no cooldown, since no further ad is due that day. The start time
        // therefore still reads "-1" after the loop.
        if (n < 5) {
            EXPECT_NE(pd()->FreeGoldStartCountTime(), "-1");
            EXPECT_FALSE(Shown(root, "bg/btn_ad"));
            EXPECT_TRUE(Shown(root, "bg/Text_time"));
            Press(root, "bg/btn_ad");  // cooling: no ad
            EXPECT_EQ(pd()->FreeGoldCount(), n);
            app.AdvanceClock(1801);
            Run(0.1);
            EXPECT_EQ(pd()->FreeGoldStartCountTime(), "-1");
        }
        // The reward panel is closed in each round, so the next round starts with the gold panel
        // alone.
        CloseReward();
        Run(0.5);
    }
    EXPECT_EQ(pd()->FreeGoldStartCountTime(), "-1");
    ASSERT_NE(FreeGoldPanel::Instance(), nullptr) << "the fifth ad's gold still flies";
    EXPECT_FALSE(Shown(root, "bg/btn_ad")) << "the limit holds";
    EXPECT_FALSE(Shown(root, "bg/Text_time"));
    const int gold = pd()->CurGold();
    // Stands for an ad that answers after the limit is reached. The handler must check the count
    // itself, as the hidden button cannot stop it.
    panel->OnAdReward();
    EXPECT_EQ(pd()->FreeGoldCount(), 5);
    EXPECT_EQ(pd()->CurGold(), gold);
    EXPECT_EQ(adsShown, 5);
    // The fifth ad's fly-in ends: the panel goes and the bonus booster is stored and shown.
    const int boosters = pd()->GetBoosterCount(PropType::Booster_Light) + pd()->GetBoosterCount(PropType::Booster_Fire);
    // Cleared so that the single request expected below can only be the bonus box, not one of the
    // five gold rewards.
    RewardRequests().clear();
    // Invoking the delegate by hand plays the end of the gold's fly-in, which is what triggers the
    // box.
    ActionsPanel::MyCallDelegate().Invoke(true);
    Run(0.5);
    EXPECT_EQ(FreeGoldPanel::Instance(), nullptr);
    EXPECT_EQ(pd()->GetBoosterCount(PropType::Booster_Light) + pd()->GetBoosterCount(PropType::Booster_Fire), boosters + 1);
    ASSERT_EQ(RewardRequests().size(), 1u);
    EXPECT_EQ(RewardRequests()[0].source, "freeGoldBox");
    ActionsPanel::MyCallDelegate().Invoke(true);  // a later fly-in gives no second box
    Run(0.5);
    EXPECT_EQ(pd()->GetBoosterCount(PropType::Booster_Light) + pd()->GetBoosterCount(PropType::Booster_Fire), boosters + 1);
}

TEST_F(GoldAdPanels, FreeGoldBoxAfterTheFifthAdGivesOneBooster) {
    // Starts with the day's ads already used, so the box can be opened directly, with no ads or
    // fly-in before it.
    pd()->SetFreeGoldCount(5);
    Open(PanelId::FreeGoldPanel, true);
    Run(0.1);
    const int light = pd()->GetBoosterCount(PropType::Booster_Light), fire = pd()->GetBoosterCount(PropType::Booster_Fire);
    FreeGoldPanel::Instance()->BoxOpen();
    Run(0.5);
    // Which booster comes is drawn, so the test compares the sum of both kinds, which must rise by
    // exactly one.
    EXPECT_EQ(pd()->GetBoosterCount(PropType::Booster_Light) + pd()->GetBoosterCount(PropType::Booster_Fire), light + fire + 1);
    ASSERT_FALSE(RewardRequests().empty());
    EXPECT_EQ(RewardRequests().back().source, "freeGoldBox");
    EXPECT_EQ(FreeGoldPanel::Instance(), nullptr);
}

TEST_F(GoldAdPanels, GiftGoldPaysADrawnAmountUpToItsLimit) {
    Open(PanelId::GiveGoldPanel, true);
    Run(0.1);
    GiveGoldPanel* panel = GiveGoldPanel::Instance();
    ASSERT_NE(panel, nullptr);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const int gold = pd()->CurGold();
        Press(panel->transform(), "bg/btn_ad");
        Run(0.1);
        EXPECT_EQ(pd()->GiveGoldCount(), n);
        // The amount is random, so it is measured from the balance and then compared with the
        // request. The reward shown and the gold paid must be the same number.
        const int got = pd()->CurGold() - gold;
        EXPECT_TRUE(got == 100 || got == 300) << got;
        ASSERT_FALSE(RewardRequests().empty());
        EXPECT_EQ(RewardRequests().back().source, "giveGlod");
        EXPECT_EQ(RewardRequests().back().rewards, std::vector<std::string>{"0;" + std::to_string(got)});
        CloseReward();
        // The clock also moves after the third ad, so the button missing below is due to the daily
        // limit and not to a running cooldown.
        app.AdvanceClock(601);
        Run(0.5);
    }
    EXPECT_FALSE(Shown(panel->transform(), "bg/btn_ad"));
    const int gold = pd()->CurGold();
    // A late ad answer must leave the gold unchanged once all three gifts are taken.
    panel->OnAdReward();
    EXPECT_EQ(pd()->CurGold(), gold);
}

// Slot 0 is taken by itself on opening; the first view of slot 1 unlocks slot 2 on its 600 s
// cooldown, whose first view unlocks slot 3 on 1800 s.
TEST_F(GoldAdPanels, DailyAdGoldSlotsUnlockEachOther) {
    Open(PanelId::FreeGold2Panel, true);
    Run(0.5);
    FreeGold2Panel* panel = FreeGold2Panel::Instance();
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(RewardRequests().empty()) << "the free gift opens by itself";
    EXPECT_EQ(RewardRequests().back().payment, "Free");
    EXPECT_TRUE(RewardRequests().back().isPropNumsAdd);
    // One entry per slot, slot 0 first. The gift raised slot 0's count with no button pressed.
    EXPECT_EQ(pd()->FreeGold2GetCount(), "1;0;0;0;0;0;0;0");
    EXPECT_NE(panel->timeList[0], "-1");
    CloseReward();
    Run(0.5);
    platform::Transform* items = panel->transform()->Find("bg/items");
    EXPECT_EQ(TextAt(items->GetChild(1), "btn_ad/Text"), "Free (5/5)");
    // A slot still locked shows its padlock, not a "free" it cannot give.
    EXPECT_TRUE(Shown(items->GetChild(2), "btn_ad/lock"));
    EXPECT_FALSE(Shown(items->GetChild(2), "btn_ad/Text"));
    Press(items->GetChild(1), "btn_ad");
    Run(0.1);
    // The first view of slot 1 sets the third entry, slot 2's, while slot 3 stays locked until
    // slot 2 has been viewed.
    EXPECT_EQ(pd()->FreeGold2IsUnLock(), "1;1;1;0;0;0;0;0");
    EXPECT_EQ(pd()->FreeGold2GetCount(), "1;1;0;0;0;0;0;0");
    // This is a copy, so the checks on it describe the moment just after the view, whatever the
    // panel writes to its list later.
    const std::vector<std::string> times = panel->timeList;
    EXPECT_NE(times[1], "-1");
    EXPECT_NE(times[2], "-1") << "slot 2 starts on its cooldown";
    EXPECT_TRUE(Shown(items->GetChild(2), "btn_ad/times"));
    Press(items->GetChild(2), "btn_ad");  // cooling: no ad
    // The one ad so far is slot 1's. Neither the opening gift nor the press on the cooling slot 2
    // asked for another.
    EXPECT_EQ(adsShown, 1);
    CloseReward();
    // One second past slot 2's 600 s, after which its time goes back to "-1" and its button gives
    // an ad again.
    app.AdvanceClock(601);
    Run(0.2);
    EXPECT_EQ(panel->timeList[2], "-1");
    Press(items->GetChild(2), "btn_ad");
    Run(0.1);
    EXPECT_EQ(adsShown, 2);
    EXPECT_EQ(pd()->FreeGold2IsUnLock(), "1;1;1;1;0;0;0;0");
    EXPECT_TRUE(Shown(items->GetChild(2), "complete")) << "slot 2 gives once a day";
    // Slot 3 is unlocked but begins on its own cooldown, just as slot 2 did.
    EXPECT_TRUE(Shown(items->GetChild(3), "btn_ad/times"));
    EXPECT_EQ(TextAt(items->GetChild(3), "icons/icon2/Text"), "5");
}

}  // namespace
}  // namespace Pellora::test
