// The reward panel from its entry to its close: which row and buttons a reward shows and when,
// which source row collects it, the ad bonuses, and that every item is stored exactly once and
// before anything moves, however the player taps, skips or closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/base/KestUtils.h"
#include "game/data/Common.h"
#include "game/data/Edition.h"
#include "game/data/GameplayEnums.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/framework/PanelTestSupport.h"
#include "game/ingame/GuidePanel.h"
#include "game/map/MapTestSupport.h"
#include "game/rewards/ActionsPanel.h"
#include "game/rewards/RewardPanel.h"
#include "game/services/AdServerManager.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/sdk/TestAdMediation.h"
#include "platform/sdk/TestSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace Pellora::test {
namespace {

using platform::Vector3;

class RewardPanelFlow : public PanelTest {
protected:
    RewardPanelFlow() : PanelTest(ScreenOf(540, 960)) {}

    PlayerDataManager* pd() { return PlayerDataManager::Instance(); }
    // The first Instance call creates the service, and it stays up for the rest of the test. The
    // assertion leaves only this helper, so a test whose ad failed to load goes on and fails again
    // at its ad button.
    void AdsReady() {
        AdServerManager::Instance();
        Run(7);  // the advertisements load
        ASSERT_TRUE(AdServerManager::Instance()->CheckRewardAdReady("jili_ewai")) << sdk.calls.Describe();
    }
    // Opens the panel, marks it free if asked and hands over the reward. Actions credits the goods
    // in the same call, so the stored values can be checked as soon as this returns. Null means
    // the panel or its component is missing, and callers assert on it before use.
    RewardPanel* Present(RewardBoxType kind, const std::string& source, const std::vector<std::string>& items,
                         const std::string& mode = "noBox", bool propNumsAdd = true, const std::string& payment = "Free",
                         bool free = false) {
        platform::GameObject* go = Open(PanelId::RewardPanel, false);
        EXPECT_NE(go, nullptr);
        auto* panel = go ? go->GetComponent<RewardPanel>() : nullptr;
        if (!panel) return nullptr;
        if (free) panel->IsFree_CurReward(true);
        panel->Actions(kind, source, std::nullopt, mode, items, propNumsAdd, payment, Vector3::zero());
        return panel;
    }
    platform::Transform* At(RewardPanel* p, const std::string& path) { return p->transform()->Find(path); }
    bool Shown(RewardPanel* p, const std::string& path) {
        platform::Transform* t = At(p, path);
        return t && t->gameObject()->activeInHierarchy();
    }
    // The item area travels under the box effect on show.
    platform::Transform* Area(RewardPanel* p, const std::string& path) {
        // The area's parent changes while the panel plays, so it is reached through the active row
        // and not by a fixed path. Before a row is laid out there is none, and the result is null.
        platform::Transform* area = p->RewardRow() ? p->RewardRow()->parent() : nullptr;
        return area ? area->Find(path) : nullptr;
    }
    bool AreaShown(RewardPanel* p, const std::string& path) {
        platform::Transform* t = Area(p, path);
        return t && t->gameObject()->activeInHierarchy();
    }
    std::string ActiveRow(RewardPanel* p) { return p->RewardRow() ? p->RewardRow()->gameObject()->name : "<none>"; }
    bool Press(RewardPanel* p, const std::string& path) { return PressAt(At(p, path)); }
    // Presses what a player could press: a button that is missing, hidden or not interactable
    // gives false. It records no failure itself, so a test can also expect the press to be
    // refused.
    bool PressAt(platform::Transform* t) {
        auto* b = t ? t->gameObject()->GetComponent<platform::Button>() : nullptr;
        if (!b || !t->gameObject()->activeInHierarchy() || !b->interactable()) return false;
        b->Press();
        return true;
    }
    // The panel's reward button: the group's child, or the whole panel for a plain hint.
    bool PressCollect(RewardPanel* p) {
        // The groups are tried in turn and the first press ends the search, so one call is one
        // tap. The root button comes last.
        for (const char* group : {"bg/show/btns/btn_collect", "bg/show/btns2/btn_collect", "bg/show/btns3/btn_collect"})
            if (Press(p, group)) return true;
        auto* root = p->gameObject()->GetComponent<platform::Button>();
        if (!root || !root->interactable()) return false;
        root->Press();
        return true;
    }
    // The ad service answers a few frames after the show.
    bool AdAnswered(const std::function<bool()>& paid) { return app.RunUntil(paid, 2); }
    // Asks both the panel and the manager, since a destroyed panel still listed as open would
    // count as closed otherwise.
    bool Closed() { return RewardPanel::Instance() == nullptr && !panels->IsPanelOpen(PanelId::RewardPanel); }

    platform::TestSdk sdk = platform::TestSdk::Install();
};

// ---------------------------------------------------------------- presentations

TEST_F(RewardPanelFlow, APlainListShowsItsRowAndTheWayOutAtOnce) {
    // Three entries pick the row r3, even though the booster 2;1 is shown without being credited:
    // the flag for props is off here.
    RewardPanel* p = Present(RewardBoxType::box, "sign", {"0;100", "7;5", "2;1"}, "noBox", false);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(ActiveRow(p), "r3");
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(p->RewardRow()->GetChild(i)->gameObject()->activeSelf()) << i;
    EXPECT_TRUE(Shown(p, "bg/show/Text")) << "the hint line, and a tap anywhere collects";
    EXPECT_EQ(p->RewardRow()->Find("s0/Text")->gameObject()->GetComponent<platform::Text>()->text(), "+100");
    for (const char* tag : {"giftAction", "taskBoxAction", "freeGoldBoxAction", "treasureMapAction"})
        EXPECT_FALSE(KestUtils::Instance()->CheckDoBeforeTimeIsPlaying(tag)) << tag;
}

TEST_F(RewardPanelFlow, BoxesOpenOnTheirTimersWithTheAdSlotWhenAnAdIsReady) {
    struct Case {
        RewardBoxType kind;
        const char* source;
        bool adReady;
        const char* row;
        float sound, result;
    };
    // Without an ad first: once the ad service is up it stays ready.
    for (const Case& c : {Case{RewardBoxType::gift, "gift_levelEnd", false, "r2", 1.0f, 2.0f},
                          Case{RewardBoxType::freeGoldBox, "freeGoldBox", false, "r2", 1.0f, 2.0f},
                          Case{RewardBoxType::gift, "gift_levelEnd", true, "r3", 1.0f, 2.0f},
                          Case{RewardBoxType::taskBox, "taskBox", true, "r3", 0.8f, 1.5f}}) {
        SCOPED_TRACE(testing::Message() << c.source << (c.adReady ? " with an ad" : ""));
        // Runs once: the first case that needs an ad creates the service, and the later ones find
        // it there.
        if (c.adReady && !AdServerManager::HasInstance()) AdsReady();
        RewardPanel* p = Present(c.kind, c.source, {"0;120", "7;3"}, "", false, "");
        ASSERT_NE(p, nullptr);
        // Two items take the row r2; the extra slot of the ad makes it three places, so r3.
        EXPECT_EQ(ActiveRow(p), c.row);
        EXPECT_EQ(AreaShown(p, "reward_ad"), c.adReady);
        const std::string name = c.kind == RewardBoxType::gift ? "gift" : c.kind == RewardBoxType::taskBox ? "taskBox" : "freeGoldBox";
        if (c.kind != RewardBoxType::freeGoldBox) EXPECT_TRUE(Shown(p, "bg/title")) << "the first frame keeps the title";
        // Looks 0.1 s on either side of the timer: for the gift nothing at 1.9 s and the result at
        // 2.1 s, for the task box 1.4 s and 1.6 s.
        Run(c.result - 0.1);
        EXPECT_FALSE(Shown(p, "bg/show/" + name)) << "the result waits for its timer";
        Run(0.2);
        EXPECT_TRUE(Shown(p, "bg/show/" + name));
        EXPECT_TRUE(Shown(p, "bg/show/Text"));
        ASSERT_TRUE(PressCollect(p));
        Run(2);
        EXPECT_TRUE(Closed());
    }
}

// ---------------------------------------------------------------- stored once

// Every source stores each of its items exactly once: at Actions, before anything moves; a
// second tap, the back key or the close during the fly-in changes nothing more, and the panel
// always goes.
TEST_F(RewardPanelFlow, EverySourceStoresItsItemsOnceAndCloses) {
    struct Source {
        RewardBoxType kind;
        const char* typeStr;
        const char* mode;
        bool propNumsAdd;
        const char* payment;
    };
    const std::vector<Source> sources = {
        {RewardBoxType::box, "Festival_Christmas", "chest", true, "Money"},
        {RewardBoxType::box, "FreeGold2Panel", "noBox", true, "Free"},
        {RewardBoxType::box, "freeGlod", "noBox", false, "Ad"},
        {RewardBoxType::freeGoldBox, "freeGoldBox", "", false, "Free"},
        {RewardBoxType::box, "giveGlod", "noBox", false, "Ad"},
        {RewardBoxType::box, "season_free", "noBox", true, "Free"},
        {RewardBoxType::box, "season_pay", "noBox", true, "Money"},
        {RewardBoxType::gift, "gift_levelEnd", "", false, ""},
        {RewardBoxType::box, "shop", "chest", true, "Money"},
        {RewardBoxType::box, "shop_free", "chest", true, "Diamonds"},
        {RewardBoxType::box, "SpecialHelpPanel", "chest", true, "Money"},
        {RewardBoxType::box, "StageRewardPanel_20", "noBox", true, "Money"},
        {RewardBoxType::box, "StarterBundlePanel", "chest", true, "Money"},
        {RewardBoxType::box, "Sign2Panel", "chest", true, "Free"},
        {RewardBoxType::box, "sign", "noBox", false, "Free"},
        {RewardBoxType::taskBox, "taskBox", "", false, ""},
        {RewardBoxType::treasureMap, "treasureMap", "", true, "Free"},
        {RewardBoxType::box, "turn_GameEdition_Ad", "noBox", true, "Diamonds"},
        {RewardBoxType::freeGoldBox, "vote", "", true, "Free"},
        {RewardBoxType::levelPassBox, "levelPassBox", "", true, "Free"},
        {RewardBoxType::box, "buyProp", "noBox", false, ""},
        {RewardBoxType::box, "head_Fragment", "noBox", true, "Fragment"},
        {RewardBoxType::treasureMap, "instanceZonesReward", "", true, "Free"},
    };
    enum class Leave { TapTwice, BackDuringFlyIn, TapThenBack };
    for (const Source& s : sources)
        for (Leave leave : {Leave::TapTwice, Leave::BackDuringFlyIn, Leave::TapThenBack}) {
            SCOPED_TRACE(testing::Message() << s.typeStr << " leave " << static_cast<int>(leave));
            // Set back each round, so that every source and way out is checked against the same
            // totals: 1000 and 40 give 1040, 10 and 2 give 12.
            pd()->SetCurGold(1000);
            pd()->SetLotteryNums(10);
            pd()->SetBoosterCount(PropType::Booster_Wind, 0);
            RewardPanel* p = Present(s.kind, s.typeStr, {"0;40", "7;2", "3;1"}, s.mode, s.propNumsAdd, s.payment);
            ASSERT_NE(p, nullptr);
            const int wind = s.propNumsAdd ? 1 : 0;
            auto expectStored = [&](const char* when) {
                SCOPED_TRACE(when);
                // Gold and tickets are read from the store and not from memory, as a value that is
                // only in memory would be lost in a kill.
                auto disk = StoredValues();
                EXPECT_EQ(disk["curGold"], "1040");
                EXPECT_EQ(disk["lotteryNums"], "12");
                EXPECT_EQ(pd()->GetBoosterCount(PropType::Booster_Wind), wind);
            };
            expectStored("at once");
            // Three items at one a second need 3 s, so 4.5 s covers the chest's opening as well.
            Run(4.5);  // the box and chest presentations end (a level box hands out one item a second)
            if (leave == Leave::BackDuringFlyIn) {
                // The second press comes 0.1 s into the closing, where a panel that collected
                // again would show up as a higher total.
                driver.Back();
                Run(0.1);
                driver.Back();
            } else {
                PressCollect(p);
                Run(0.1);
                // A source whose goods do not fly may have destroyed the panel by now, so p may
                // not be touched before the instance is asked for.
                if (p && RewardPanel::Instance()) {
                    if (leave == Leave::TapTwice) PressCollect(p);
                    else driver.Back();
                }
            }
            Run(0.3);
            if (ActionsPanel* overlay = ActionsPanel::Instance()) overlay->OnClose();
            Run(3);
            expectStored("after the close");
            EXPECT_TRUE(Closed());
            if (ActionsPanel* overlay = ActionsPanel::Instance()) overlay->OnClose2();
            Run(0.5);
        }
}

// A box on the stage is stored when it appears (with the saved gift used up in the same
// commit), so a kill before the tap keeps it and the tap adds nothing.
TEST_F(RewardPanelFlow, AStagedBoxIsStoredWhenItAppears) {
    pd()->SetCurlevelGift("2;Gift_TreasureBoxC");
    // Taken before the box is staged. The used-up gift alone would be one changed value, so more
    // than one proves that goods were stored too.
    auto before = StoredValues();
    auto* p = Open(PanelId::RewardPanel, false)->GetComponent<RewardPanel>();
    p->BoxOpenShow(2, "level_box", "");
    auto stored = StoredValues();
    EXPECT_EQ(stored["curlevelGift"], "0;null");
    EXPECT_GT(ChangedValues(before, stored).size(), 1u) << "the goods are on disk before the tap";
    Run(0.5);
    ASSERT_TRUE(Press(p, "show/boxOpen1/btn_open"));
    EXPECT_EQ(ChangedValues(stored, StoredValues()).count("curGold"), 0u) << "the tap stores nothing more";
    EXPECT_EQ(p->CurTypeStr(), "level_box");
    EXPECT_FALSE(Press(p, "show/boxOpen1/btn_open")) << "the stage opens once";
    Run(3);
    ASSERT_TRUE(PressCollect(p));
    Run(2);
    if (ActionsPanel* overlay = ActionsPanel::Instance()) overlay->OnClose();
    Run(2);
    EXPECT_TRUE(Closed());
}

// ---------------------------------------------------------------- collecting by source

TEST_F(RewardPanelFlow, TheSourceTextPicksTheCollectRow) {
    // The texts show how a source is matched. xlevelPassBoxy counts as a level-pass box, so a part
    // of the text is enough there; Season is not taken for season_free; shop flies its goods and
    // shop_free does not, so that row does not match by a part.
    struct Case {
        const char* source;
        bool flies;
        bool tipHidden;
    };
    // A bought pack (the shop's, a festival's) flies its goods to the counters like an offer's.
    for (const Case& c : {Case{"xlevelPassBoxy", true, true}, Case{"season_free", true, false},
                          Case{"Season", false, false}, Case{"shop", true, false}, Case{"NewYear", true, false},
                          Case{"Null", false, false}, Case{"shop_free", false, false}}) {
        SCOPED_TRACE(c.source);
        RewardPanel* p = Present(RewardBoxType::box, c.source, {"0;50"}, "noBox", true, "Free");
        ASSERT_NE(p, nullptr);
        // Shown by hand first, so that finding it hidden afterwards can be put down to the
        // collect.
        At(p, "bg/tip1")->gameObject()->SetActive(true);
        ASSERT_TRUE(PressCollect(p));
        // Checked with no time run since the tap, so the overlay has to exist within the same
        // call.
        EXPECT_EQ(ActionsPanel::Instance() != nullptr, c.flies);
        EXPECT_EQ(!At(p, "bg/tip1")->gameObject()->activeSelf(), c.tipHidden);
        Run(1);
        EXPECT_TRUE(Closed());
        if (ActionsPanel* overlay = ActionsPanel::Instance()) overlay->OnClose2();
        Run(0.5);
    }
}

TEST_F(RewardPanelFlow, TheEndCallbackHearsWhetherGoodsAreStillFlying) {
    std::vector<bool> heard;
    auto* p = Open(PanelId::RewardPanel, false)->GetComponent<RewardPanel>();
    // Registered before Actions and the tap. The list must hold exactly one true: one call, made
    // while the 500 gold are on their way to the counter.
    p->RewardEnd([&](bool flying) { heard.push_back(flying); });
    p->Actions(RewardBoxType::box, "StarterBundlePanel", std::nullopt, "noBox", {"0;500"}, true, "Money", Vector3::zero());
    ASSERT_TRUE(PressCollect(p));
    Run(0.5);
    EXPECT_EQ(heard, std::vector<bool>{true});
}

// Display names: the zone of an event-zone map is the one it belongs to, never "Null".
TEST_F(RewardPanelFlow, SummaryNamesGiveTheZoneOfAZoneMap) {
    // The entry 18;1 is named after this stored zone, not after its amount; the other entries read
    // as name and amount, such as Hammer:2.
    pd()->SetInstanceZones_treasureMap("TreasureMap2");
    RewardPanel* p = Present(RewardBoxType::box, "shop", {"0;100", "7;5", "18;1", "6;2"}, "noBox", true, "Money");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetRewardItemNames(), (std::vector<std::string>{"Gold:100", "Tickets:5", "InstanceZones_treasureMap:TreasureMap2",
                                                                 "Hammer:2"}));
    Run(0.1);
    p->CollectRewards();
    Run(1);
}

// ---------------------------------------------------------------- buttons and ads

TEST_F(RewardPanelFlow, AdButtonsFollowTheUnlockLevel) {
    // The ad button is missing at 15 and there at 22. The collect button shows at both levels, so
    // there is a way out without an ad.
    for (int level : {15, 22}) {
        SCOPED_TRACE(level);
        pd()->SetCurUnlockLevel(level);
        pd()->SetAbj_levelbox_button("");
        RewardPanel* p = Present(RewardBoxType::box, "sign", {"0;150"}, "noBox", false, "Free", true);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(pd()->Abj_levelbox_button(), "0") << "an empty test value is stored as 0";
        EXPECT_TRUE(Shown(p, "bg/show/btns/btn_collect"));
        EXPECT_EQ(Shown(p, "bg/show/btns/btn_ad"), level >= 22);
        p->CollectRewards();
        Run(1);
    }
}

TEST_F(RewardPanelFlow, DoublingGoldPaysItAgainAndCollects) {
    AdsReady();
    pd()->SetCurUnlockLevel(30);
    pd()->SetCurGold(0);
    RewardPanel* p = Present(RewardBoxType::box, "sign", {"0;150"}, "noBox", false, "Free", true);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(pd()->CurGold(), 150);
    // A skipped ad goes first, to see that it neither pays nor uses up the button, before the
    // completed one pays another 150.
    sdk.ads.SetShowOutcome(platform::AdShowOutcome::Skipped);
    ASSERT_TRUE(Press(p, "bg/show/btns/btn_ad"));
    Run(1.1);  // the ad's loading overlay waits up to a second
    EXPECT_EQ(pd()->CurGold(), 150) << "a skipped ad changes nothing";
    EXPECT_EQ(p->CurShowData2(), std::vector<std::string>{"0;150"});
    sdk.ads.SetShowOutcome(platform::AdShowOutcome::Completed);
    ASSERT_TRUE(Press(p, "bg/show/btns/btn_ad")) << "and the button works again";
    ASSERT_TRUE(AdAnswered([&] { return pd()->CurGold() == 300; }));
    EXPECT_EQ(StoredValues()["curGold"], "300");
    // The entry is rewritten to the doubled amount for show, while the store got only the second
    // 150 on top of the first.
    EXPECT_EQ(p->CurShowData2(), std::vector<std::string>{"0;300"});
    EXPECT_TRUE(p->RewardRow()->Find("s0/Text")->gameObject()->GetComponent<platform::Text>()->text().rfind("+", 0) == 0)
        << "the count keeps its plus";
    // The row label still counts up after the credit, so the final number is read 0.6 s later.
    Run(0.6);
    EXPECT_EQ(Area(p, "r1/s0/Text")->gameObject()->GetComponent<platform::Text>()->text(), "+300");
    Run(0.4);
    EXPECT_TRUE(Closed() || RewardPanel::Instance()->IsCollecting()) << "it collects about 0.8 s later";
    Run(2);
    EXPECT_EQ(pd()->CurGold(), 300);
}

// What an ad pays is stored with the ad's reward, and shown once the player has closed the ad:
// the doubled gold counts up after the close, and a reward box opened by the reward waits unseen.
TEST_F(RewardPanelFlow, WhatAnAdPaysIsStoredWithTheRewardAndShownAfterTheClose) {
    AdsReady();
    pd()->SetCurUnlockLevel(30);
    pd()->SetCurGold(0);
    RewardPanel* p = Present(RewardBoxType::box, "sign", {"0;150"}, "noBox", false, "Free", true);
    ASSERT_NE(p, nullptr);
    // Pending keeps the ad on the screen and leaves both steps to the test: EarnReward gives the
    // reward, FinishShow closes the ad.
    sdk.ads.SetShowOutcome(platform::AdShowOutcome::Pending);
    ASSERT_TRUE(Press(p, "bg/show/btns/btn_ad"));
    // The show is waited for, as the loading overlay comes first; only then is there a unit whose
    // reward can be earned.
    ASSERT_TRUE(app.RunUntil([&] { return sdk.calls.Count("Ads", "ShowAd") > 0; }, 5));
    const std::string unit = sdk.calls.Last("Ads", "ShowAd")->name;
    sdk.ads.EarnReward(unit);
    ASSERT_TRUE(AdAnswered([&] { return pd()->CurGold() == 300; }));
    EXPECT_EQ(StoredValues()["curGold"], "300");
    auto label = [&] { return Area(p, "r1/s0/Text")->gameObject()->GetComponent<platform::Text>()->text(); };
    // More than the 0.8 s after which a doubled reward collects by itself, so a panel still open
    // shows that this delay waits for the ad to close.
    Run(2);
    ASSERT_FALSE(Closed()) << "collected behind the ad";
    EXPECT_EQ(label(), "+150") << "counted up behind the ad";

    // A reward opened while the ad still covers the screen.
    platform::GameObject* go = Open(PanelId::RewardPanel, false);
    // This second panel opens over the first, which is still waiting with its doubled gold, so go
    // and p are two live panels.
    ASSERT_NE(go, nullptr);
    auto* box = go->GetComponent<RewardPanel>();
    box->Actions(RewardBoxType::box, "FreeGold2Panel", std::nullopt, "noBox", {"7;5"}, true, "Ad", Vector3::zero());
    EXPECT_EQ(pd()->LotteryNums(), 5) << "stored at once";
    // The panel exists but is drawn at zero alpha, and lays out its row only when the ad is gone.
    auto* group = go->GetComponent<platform::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(box->RewardRow(), nullptr) << "no items laid out behind the ad";

    sdk.ads.FinishShow(unit, false);
    // One close releases both panels: the first counts up to 300 and the second appears with its
    // row.
    Run(0.6);
    EXPECT_EQ(label(), "+300");
    EXPECT_EQ(group->alpha(), 1.0f);
    ASSERT_NE(box->RewardRow(), nullptr);
    EXPECT_TRUE(box->RewardRow()->gameObject()->activeInHierarchy());
    EXPECT_EQ(pd()->LotteryNums(), 5) << "and stored once";
    EXPECT_EQ(pd()->CurGold(), 300);
}

TEST_F(RewardPanelFlow, DoublingAllPaysEachItemAgainOnce) {
    AdsReady();
    pd()->SetCurUnlockLevel(30);
    pd()->SetCurSelectLevel(20);
    pd()->SetCurGold(0);
    pd()->SetBoosterCount(PropType::Booster_Thunder, 0);
    // With no rare avatar owned, the reward's avatar sets character 12 once; paying it again
    // leaves the mask as it is, while the gold goes from 50 to 100 and the booster from 1 to 2.
    pd()->SetHead_rare(std::string(50, '0'));
    RewardPanel* p = Present(RewardBoxType::box, "turn_GameEdition_Ad", {"0;50", "2;1", "9;5012"}, "noBox", true, "");
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(Shown(p, "bg/show/btns3/btn_ad"));
    sdk.ads.SetShowOutcome(platform::AdShowOutcome::Completed);
    ASSERT_TRUE(Press(p, "bg/show/btns3/btn_ad"));
    ASSERT_TRUE(AdAnswered([&] { return pd()->CurGold() == 100; }));
    EXPECT_EQ(p->CurShowData2(), (std::vector<std::string>{"0;100", "2;2", "9;5012"})) << "an avatar id is no amount";
    EXPECT_EQ(pd()->CurGold(), 100);
    EXPECT_EQ(pd()->GetBoosterCount(PropType::Booster_Thunder), 2);
    EXPECT_EQ(pd()->Head_rare(), std::string(12, '0') + "1" + std::string(37, '0'));
    EXPECT_FALSE(Press(p, "bg/show/btns3/btn_ad")) << "one ad a reward";
    // No collect tap here: after the ad the panel collects by itself.
    Run(3);
    if (ActionsPanel* overlay = ActionsPanel::Instance()) overlay->OnClose();
    Run(1);
    EXPECT_TRUE(Closed());
    EXPECT_EQ(pd()->CurGold(), 100);
}

// The extra slot of a gift: one ad, one copy of a gold or diamond entry, stored once.
TEST_F(RewardPanelFlow, TheExtraItemAdAddsOneCopiedEntry) {
    AdsReady();
    struct Case {
        uint32_t seed;
    };
    // Which entry is copied depends on the random draw, so several seeds are tried and either copy
    // is accepted.
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        pd()->SetCurGold(0);
        pd()->SetLotteryNums(0);
        const int gifts = pd()->GiftAdCount();
        RewardPanel* p = Present(RewardBoxType::gift, "gift_levelEnd", {"0;120", "7;3"}, "", false, "");
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(AreaShown(p, "reward_ad"));
        // Seeded after the panel has opened, so that draws made while opening cannot shift the one
        // behind the ad button.
        platform::Random::InitState(static_cast<int>(seed));
        sdk.ads.SetShowOutcome(platform::AdShowOutcome::Completed);
        ASSERT_TRUE(PressAt(Area(p, "reward_ad/btn_get")));
        ASSERT_TRUE(AdAnswered([&] { return p->CurShowData2().size() == 3; }));
        ASSERT_EQ(p->CurShowData2().size(), 3u);
        const std::string extra = p->CurShowData2()[2];
        EXPECT_TRUE(extra == "0;120" || extra == "7;3") << extra;
        // The copy is paid on top of the original: 120 and 120 make 240 gold, or 3 and 3 make 6
        // tickets, and the other value stays at the first payment.
        EXPECT_EQ(pd()->CurGold(), extra == "0;120" ? 240 : 120);
        EXPECT_EQ(pd()->LotteryNums(), extra == "7;3" ? 6 : 3);
        EXPECT_EQ(pd()->GiftAdCount(), gifts + 1);
        EXPECT_FALSE(AreaShown(p, "reward_ad"));
        // The copy takes the place of the ad slot as the third entry, s2, of the row r3, which was
        // picked for three from the start.
        EXPECT_TRUE(AreaShown(p, "r3/s2"));
        Run(2.5);
        ASSERT_TRUE(PressCollect(p));
        Run(2);
        if (ActionsPanel* overlay = ActionsPanel::Instance()) overlay->OnClose2();
        Run(0.5);
        EXPECT_TRUE(Closed());
    }
}

TEST_F(RewardPanelFlow, AdExtraGoodsComeFromThePlayersSegment) {
    // The segment is global and asked at each call, so the same source gives a different first row
    // as soon as the segment changes.
    Edition::SetSegment(PlayerSegment::Free);
    auto rows = RewardPanel::LoadAdExtraRewards("treasureMap");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], (std::vector<float>{0, 80, 50}));
    Edition::SetSegment(PlayerSegment::Pay);
    EXPECT_EQ(RewardPanel::LoadAdExtraRewards("treasureMap")[0], (std::vector<float>{0, 100, 40}));
    EXPECT_TRUE(RewardPanel::LoadAdExtraRewards("shop").empty()) << "no source, no rows, no crash";
}

TEST_F(RewardPanelFlow, AdGoodsOnATreasureRewardAddOneDrawnItem) {
    AdsReady();
    pd()->SetCurUnlockLevel(30);
    RewardPanel* p = Present(RewardBoxType::treasureMap, "treasureMap", {"7;5", "0;50"}, "", true, "Free");
    ASSERT_NE(p, nullptr);
    Run(3.5);  // both items out of the chest one by one
    ASSERT_TRUE(Shown(p, "bg/show/btns2/btn_ad"));
    // Read after the reward's own 50 gold and 5 tickets were credited, so a rise from here on
    // comes from the ad.
    const int gold = pd()->CurGold(), diamonds = pd()->LotteryNums();
    sdk.ads.SetShowOutcome(platform::AdShowOutcome::Completed);
    ASSERT_TRUE(Press(p, "bg/show/btns2/btn_ad"));
    ASSERT_TRUE(AdAnswered([&] { return p->CurShowData2().size() == 3; }));
    ASSERT_EQ(p->CurShowData2().size(), 3u);
    EXPECT_TRUE(Shown(p, "bg/show/extra"));
    // The drawn item is not fixed by the test. An entry of kind 0 has to show in a balance; other
    // kinds are accepted by their entry alone.
    EXPECT_TRUE(pd()->CurGold() > gold || pd()->LotteryNums() > diamonds ||
                p->CurShowData2()[2].rfind("0;", 0) != 0)
        << p->CurShowData2()[2];
    Run(2.5);
    if (ActionsPanel* overlay = ActionsPanel::Instance()) overlay->OnClose();
    Run(1);
    EXPECT_TRUE(Closed());
}

// A chest that pops out twice wires its buttons once: one tap collects once.
TEST_F(RewardPanelFlow, ShowingTheButtonsTwiceWiresThemOnce) {
    RewardPanel* p = Present(RewardBoxType::box, "shop", {"0;10"}, "noBox", true, "Money", true);
    ASSERT_NE(p, nullptr);
    // Present has already shown the buttons once, so this is the second time. With two listeners
    // one tap would collect twice or start two ads.
    p->ShowBtn();
    auto* collect = At(p, "bg/show/btns/btn_collect")->gameObject()->GetComponent<platform::Button>();
    EXPECT_EQ(collect->onClick.GetListenerCount(), 1);
    EXPECT_EQ(At(p, "bg/show/btns/btn_ad")->gameObject()->GetComponent<platform::Button>()->onClick.GetListenerCount(), 1);
}

}  // namespace
}  // namespace Pellora::test

namespace Pellora::test {
namespace {

// The first login and the second sign-in give their goods as kind-to-amount pairs: shown in the
// row for their count and stored like any list.
TEST_F(RewardPanelFlow, TheDictionaryFormIsShownAndStoredLikeAList) {
    pd()->SetCurGold(0);
    pd()->SetLotteryNums(0);
    for (const char* source : {"loginFisrt", "sign2"}) {
        SCOPED_TRACE(source);
        // The second source starts from what the first one left, so both are judged against
        // balances read here: 0 then 100 gold.
        const int gold = pd()->CurGold(), diamonds = pd()->LotteryNums();
        auto* p = Open(PanelId::RewardPanel, false)->GetComponent<RewardPanel>();
        // The list is left empty and the goods come in the map. A std::map runs in order of its
        // keys, so kind 0 stands before kind 7 in the resulting entries.
        p->Actions(RewardBoxType::box, source, std::map<int, int>{{0, 100}, {7, 2}}, "noBox", {}, false, "", Vector3::zero());
        EXPECT_EQ(ActiveRow(p), "r2");
        EXPECT_EQ(p->CurShowData2(), (std::vector<std::string>{"0;100", "7;2"}));
        EXPECT_EQ(pd()->CurGold(), gold + 100);
        EXPECT_EQ(pd()->LotteryNums(), diamonds + 2);
        ASSERT_TRUE(PressCollect(p));
        Run(3);
        if (ActionsPanel* overlay = ActionsPanel::Instance()) overlay->OnClose2();
        Run(0.5);
        EXPECT_TRUE(Closed());
    }
}

}  // namespace
}  // namespace Pellora::test

namespace Pellora::test {
namespace {

// The level-pass chest of the hammer's level and, outside the free edition, of the wheel's level
// points at them 1.2 s after it opens; other levels show no hint.
TEST_F(RewardPanelFlow, TheLevelPassChestHintsAtTheHammerAndTheWheel) {
    struct Case {
        int unlock;
        bool freeEdition;
        int hint;  // text id, 0: none
    };
    // The two rounds at level 21 differ in the edition alone: the same chest hints at the wheel in
    // one and stays silent in the other.
    for (const Case& c : {Case{13, false, 20121}, Case{21, false, 20122}, Case{21, true, 0}, Case{15, false, 0}}) {
        SCOPED_TRACE(testing::Message() << c.unlock << (c.freeEdition ? " free" : ""));
        Edition::SetFree(c.freeEdition);
        pd()->SetCurUnlockLevel(c.unlock);
        RewardPanel* p = Present(RewardBoxType::levelPassBox, "levelPassBox", {"0;60", "6;1"}, "", true, "Free");
        ASSERT_NE(p, nullptr);
        // Stops 0.1 s short of the hint's 1.2 s, then goes 0.1 s past it.
        Run(1.1);
        EXPECT_EQ(GuidePanel::Instance(), nullptr);
        Run(0.2);
        EXPECT_EQ(GuidePanel::Instance() != nullptr, c.hint != 0);
        if (GuidePanel* guide = GuidePanel::Instance()) {
            std::vector<std::string> shown;
            // The guide is known by the text it shows: all active labels are gathered, and one of
            // them must equal the text of the hint's id.
            for (platform::Text* t : guide->gameObject()->GetComponentsInChildren<platform::Text>(false)) shown.push_back(t->text());
            EXPECT_NE(std::find(shown.begin(), shown.end(), PreData::Instance()->GetText(c.hint)), shown.end());
            guide->GuideT6Down(true);
        }
        p->CollectRewards();
        Run(2);
        if (ActionsPanel* overlay = ActionsPanel::Instance()) overlay->OnClose2();
        // A guide left over would make the next round's check for no guide fail at 1.1 s.
        if (GuidePanel* guide = GuidePanel::Instance()) platform::DestroyImmediate(guide->gameObject());
        Run(0.5);
    }
}

}  // namespace
}  // namespace Pellora::test
