// The map's greeting chain: one popup per call by priority, the chain's end giving the input
// back, and the feature rules that queue popups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/base/EnumNames.h"
#include "game/base/TextLists.h"
#include "game/data/Edition.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataEnums.h"
#include "game/data/PreData.h"
#include "game/data/Tuning.h"
#include "game/framework/AudioController.h"
#include "game/framework/BaseUI.h"
#include "game/services/AnalyticsServerManager.h"
#include "game/services/IpResolutionServerManager.h"
#include "platform/ui/Button.h"
#include "game/data/AutoPopupKind.h"
#include "game/ingame/GuidePanel.h"
#include "game/map/NewSelectLevelPanel.h"
#include "platform/core/Objects.h"
#include "LevelMapTestSupport.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/net/Net.h"
#include "platform/ui/Text.h"
#include <algorithm>

namespace Pellora {
namespace {

using K = AutoPopupKind;

class PopupChain : public test::LevelMapTest {
protected:
    PopupChain() {
        pd().SetCurUnlockLevel(30);
        pd().SetFreeGold2GetCount("1;0;0;0;0;0;0;0");
        OpenMap();
    }
    ~PopupChain() override {
        SelectLevelPanel::EntryRandom() = {};
    }
    BaseUIPanel& panels() { return *BaseUIPanel::Instance(); }
    // Closes whatever the chain opened until the map takes taps again; answers the rounds used.
    int CloseUntilTheChainEnds() {
        for (int round = 1; round <= 40; ++round) {
            Run(0.5);
            if (map()->CatchesInput() && map()->PanelShowArr.empty() && panels().BackStackCount() == 0) return round;
            // The player closes whatever is open, popups off the back stack too.
            panels().CloseAllPanel();
            for (BaseUIBase* panel : platform::FindObjectsOfType<BaseUIBase>()) panel->OnClose2();
            // Panels of later screens are bare templates here: they go as their close would.
            if (platform::GameObject* open = map()->ChainPanel()) platform::Destroy(open);
            Run(0.5);
        }
        ADD_FAILURE() << "input " << map()->CatchesInput() << " queued " << map()->PanelShowArr.size() << " stack "
                      << panels().BackStackCount();
        return -1;
    }
};

TEST_F(PopupChain, TheArrivalEndsWithTheInputBack) {
    EXPECT_TRUE(map()->CatchesInput());
    EXPECT_TRUE(map()->PanelShowArr.empty());
}

// The kind of highest priority opens first, whatever the order of the queue; the rest waits.
TEST_F(PopupChain, OpensTheQueuedKindOfHighestPriority) {
    struct Case {
        std::vector<K> queue;
        PanelId opens;
        std::vector<K> left;
    };
    const std::vector<Case> cases{
        {{K::Rocket, K::Regression}, PanelId::Panels, {K::Rocket}},
        {{K::Festival, K::Sign, K::FreeGold2}, PanelId::FreeGold2Panel, {K::Festival, K::Sign}},
        {{K::Sign, K::Vote, K::Turn}, PanelId::VotePanel, {K::Sign, K::Turn}},
        {{K::Turn, K::Sign}, PanelId::SignPanel, {K::Turn}},
        {{K::PiggyBank, K::Turn}, PanelId::TurntablePanel, {K::PiggyBank}},
        {{K::NewUpdate, K::RemoveAds, K::PiggyBank}, PanelId::PiggyBankPanel, {K::NewUpdate, K::RemoveAds}},
        {{K::Rocket, K::NewUpdate}, PanelId::NewUpdatePanel, {K::Rocket}},
        {{K::Festival, K::Rocket}, PanelId::RocketInfoPanel, {K::Festival}},
        {{K::Rate, K::Rate}, PanelId::RatePanel, {K::Rate}},
        {{K::Rate, K::TaskBox, K::InstanceZones}, PanelId::TaskPanel, {K::Rate, K::InstanceZones}},
        {{K::Gift, K::Sign}, PanelId::RewardPanel, {K::Sign}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.queue.front()));
        map()->PanelShowArr = c.queue;
        map()->PanelsShow();
        Run(0.2);
        EXPECT_TRUE(panels().IsPanelOpen(c.opens));
        EXPECT_EQ(map()->PanelShowArr, c.left);
        map()->PanelShowArr.clear();
        panels().CloseAllPanel();
        // Panels of later screens are bare templates here: they go as their close would.
        if (platform::GameObject* open = map()->ChainPanel()) platform::Destroy(open);
        Run(0.5);
    }
}

// Closing one popup opens the next, and the end of the queue gives the map its taps back.
TEST_F(PopupChain, EachCloseOpensTheNextUntilTheInputComesBack) {
    map()->SetCatchInput(false);
    // The first popup is one this program can close (the event folder's popups are not linked here).
    map()->PanelShowArr = {K::Rocket, K::Rate};
    map()->PanelsShow();
    Run(0.2);
    EXPECT_TRUE(panels().IsPanelOpen(PanelId::RatePanel));
    EXPECT_FALSE(map()->CatchesInput());
    panels().CloseAllPanel();
    Run(0.5);
    EXPECT_TRUE(panels().IsPanelOpen(PanelId::RocketInfoPanel));
    EXPECT_TRUE(pd().RocketFirst());
    panels().CloseAllPanel();
    Run(0.5);
    EXPECT_TRUE(map()->CatchesInput());
    EXPECT_EQ(panels().BackStackCount(), 0);
}

// One greeting at a time: a call to go on made while a greeting is up (the calendar's reward
// collect, a close that reports its start and its end) opens nothing, and a reward box the
// greeting raised holds the next one back until it has gone too.
TEST_F(PopupChain, TheNextGreetingWaitsForTheOpenOneAndWhatItRaised) {
    map()->PanelShowArr = {K::Rocket, K::Rate};
    map()->PanelsShow();
    Run(0.2);
    ASSERT_TRUE(panels().IsPanelOpen(PanelId::RatePanel));
    map()->PanelsShow();
    Run(0.2);
    EXPECT_FALSE(panels().IsPanelOpen(PanelId::RocketInfoPanel)) << "opened over the rating request";
    EXPECT_EQ(map()->PanelShowArr, std::vector<K>{K::Rocket});

    platform::Transform* box = panels().LoadPref(PanelId::RewardPanel, true);  // raised by the greeting
    ASSERT_NE(box, nullptr);
    for (auto& [id, root] : panels().OpenPanels())
        if (id == PanelId::RatePanel) platform::Destroy(root);
    Run(0.5);
    EXPECT_FALSE(panels().IsPanelOpen(PanelId::RocketInfoPanel)) << "opened over the greeting's reward box";
    platform::Destroy(box->gameObject());
    Run(0.5);
    EXPECT_TRUE(panels().IsPanelOpen(PanelId::RocketInfoPanel));
    panels().CloseAllPanel();
    Run(0.5);
    EXPECT_TRUE(map()->CatchesInput());
}

// The streak panel opened from the map's rocket button goes on with the queue when it closes, as
// it does in the chain: a popup queued meanwhile opens; with none the map keeps its taps.
TEST_F(PopupChain, TheStreakPanelFromItsButtonGoesOnWithTheQueue) {
    platform::Transform* rocket = map()->transform()->Find("Content/UI1/u2/right/btn_shandian");
    ASSERT_NE(rocket, nullptr);
    auto openAndClose = [&](const char* how) {
        SCOPED_TRACE(how);
        rocket->gameObject()->GetComponent<platform::Button>()->Press();
        Run(0.5);
        ASSERT_TRUE(panels().IsPanelOpen(PanelId::RocketInfoPanel));
        platform::Transform* panel = panels().OpenPanels().empty() ? nullptr : panels().OpenPanels().back().second->transform();
        ASSERT_NE(panel, nullptr);
        if (std::string(how) == "back key") {
            panels().OnBackKey();
        } else {
            platform::Transform* button = panel->Find(std::string("bg/") + how);
            ASSERT_NE(button, nullptr);
            button->gameObject()->GetComponent<platform::Button>()->Press();
        }
        Run(0.5);
        EXPECT_FALSE(panels().IsPanelOpen(PanelId::RocketInfoPanel));
    };
    for (const char* how : {"btn_ok", "btn_close", "back key"}) {
        map()->PanelShowArr = {K::Rate};  // queued after the greetings were done
        openAndClose(how);
        EXPECT_TRUE(panels().IsPanelOpen(PanelId::RatePanel)) << how;
        EXPECT_TRUE(map()->PanelShowArr.empty());
        panels().CloseAllPanel();
        Run(0.5);
    }
    openAndClose("btn_ok");
    EXPECT_EQ(panels().BackStackCount(), 0) << "nothing queued, nothing opens";
    EXPECT_TRUE(map()->CatchesInput());
}

// Whatever a queue holds alone, the chain ends and the map takes taps again.
TEST_F(PopupChain, NoKindAloneLeavesTheMapWithoutInput) {
    for (const auto& member : EnumTable<AutoPopupKind>::members) {
        SCOPED_TRACE(member.name);
        map()->SetCatchInput(false);
        map()->PanelShowArr = {member.value};
        map()->PanelsShow();
        EXPECT_GT(CloseUntilTheChainEnds(), 0);
    }
}

TEST_F(PopupChain, AfterASignChallengeLevelNothingOpens) {
    Common::LastStartedMode = GameMode::SignChallenge;
    map()->SetCatchInput(false);
    map()->PanelShowArr = {K::Sign, K::Regression, K::Rate};
    map()->PanelsShow();
    Run(1.5);
    EXPECT_TRUE(map()->PanelShowArr.empty());
    EXPECT_EQ(panels().BackStackCount(), 0);
    for (int i = 0; i < PanelIdCount; ++i) EXPECT_FALSE(panels().IsPanelOpen(static_cast<PanelId>(i))) << i;
    EXPECT_TRUE(map()->CatchesInput());
}

TEST_F(PopupChain, RateAndRemoveAdsCountTheirShowingsByLevel) {
    struct Case { int unlock; K kind; int rate; int removeAds; };
    for (const Case& c : {Case{100, K::Rate, 1, 0}, Case{250, K::Rate, 2, 0}, Case{120, K::RemoveAds, 1, 2}}) {
        SCOPED_TRACE(c.unlock);
        pd().SetRateShowCount(1);
        pd().SetRemoveAdsShowCount(0);
        pd().SetCurUnlockLevel(c.unlock);
        map()->PanelShowArr = {c.kind};
        map()->PanelsShow();
        Run(0.3);
        EXPECT_EQ(pd().RemoveAdsShowCount(), c.removeAds);
        if (c.kind == K::Rate) { EXPECT_GE(pd().RateShowCount(), c.rate); }
        panels().CloseAllPanel();
        Run(0.5);
    }
}

// The entry popup: with three candidates a draw of 41 or more drops them all; 40 or less opens
// the one drawn. Once per launch.
TEST_F(PopupChain, TheEntryPopupOpensOneCandidateInFortyOneDraws) {
    struct Case { int roll; int pick; bool opens; };
    for (const Case& c : {Case{41, 0, false}, Case{99, 2, false}, Case{40, 0, true}, Case{0, 0, true}}) {
        SCOPED_TRACE(c.roll);
        std::vector<int> draws{c.roll, c.pick};
        size_t next = 0;
        SelectLevelPanel::EntryRandom() = [&](int) { return next < draws.size() ? draws[next++] : 0; };
        SelectLevelPanel::CanShowEntryPopup = true;
        map()->PopupFestivalType = 3;
        map()->ShowRandomEntryPopup();
        EXPECT_FALSE(SelectLevelPanel::CanShowEntryPopup);
        if (c.opens) {
            // The festival is first: nothing opens yet and the chain's next step offers it.
            EXPECT_EQ(map()->PanelShowArr.front(), K::Festival);
        } else {
            EXPECT_TRUE(map()->PanelShowArr.empty());
        }
        map()->PanelShowArr.clear();
        panels().CloseAllPanel();
        Run(0.5);
    }
    // Used for this launch: nothing more is queued.
    map()->ShowRandomEntryPopup();
    EXPECT_TRUE(map()->PanelShowArr.empty());
}

// On a new day the entry popup is only the season pass, and only with a reward to claim; the
// launch's entry popup is kept for a later visit.
TEST_F(PopupChain, ANewDayOpensOnlyTheSeasonPass) {
    pd().SetCurUnlockLevel(31);  // the block of a locked season opens nothing
    OpenMap();
    NewSelectLevelPanel* home = NewSelectLevelPanel::Instance();
    ASSERT_NE(home, nullptr);
    for (bool claimable : {true, false}) {
        SCOPED_TRACE(claimable);
        SelectLevelPanel::EntryRandom() = [](int) { return 0; };  // a draw that would open a candidate
        SelectLevelPanel::CanShowEntryPopup = true;
        map()->PopupFestivalType = 3;
        pd().SetIsCanGet_season(claimable);
        home->IsNewDay = true;
        map()->ShowRandomEntryPopup();
        Run(0.2);
        EXPECT_EQ(panels().IsPanelOpen(PanelId::SeasonPanel), claimable);
        EXPECT_EQ(panels().BackStackCount(), claimable ? 1 : 0);
        EXPECT_TRUE(map()->PanelShowArr.empty());
        EXPECT_FALSE(home->IsNewDay);
        EXPECT_TRUE(SelectLevelPanel::CanShowEntryPopup);
        panels().CloseAllPanel();
        Run(0.5);
    }
    SelectLevelPanel::CanShowEntryPopup = false;
}

// The rating request follows the stars of the level just played, not of the level the map has
// moved on to after the win.
TEST_F(PopupChain, TheRatingRequestFollowsTheLevelJustPlayed) {
    struct Case { int played; int stars; bool rated; int shown; bool queued; };
    const std::vector<Case> cases{
        {150, 3, false, 1, true},   // three stars past 100 levels a showing
        {150, 2, false, 1, false},  // fewer stars
        {150, 3, true, 1, false},   // already rated
        {150, 3, false, 2, false},  // not yet 200 levels
        {150, 3, false, 0, false},  // never asked by the level end
        {0, 3, false, 1, false},    // nothing played this launch
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.played << " " << c.stars << " " << c.rated << " " << c.shown);
        Common::SelectedLevel = c.played;
        pd().SetLevelStars(150, c.stars);
        pd().SetLevelStars(151, 0);
        pd().SetCurSelectLevel(151);  // the win moved the selection on
        pd().SetIsRate(c.rated);
        pd().SetRateShowCount(c.shown);
        map()->PanelShowArr.clear();
        map()->QueueArrivalPopups();
        EXPECT_EQ(std::count(map()->PanelShowArr.begin(), map()->PanelShowArr.end(), K::Rate), c.queued ? 1 : 0);
    }
    map()->PanelShowArr.clear();
}

// The feedback asked after a zone indexes the stored answers; an index outside them (a broken
// save, a zone id the answers do not reach) asks nothing and changes nothing.
TEST_F(PopupChain, TheFeedbackIndexStaysInsideTheAnswers) {
    struct Case { int index; std::string answers; std::string source; bool asks; std::string after; };
    const std::vector<Case> cases{
        {2, "000", "", true, "000"},
        {2, "001", "", false, "001"},
        {1, "000", "InstanceZones_GiveUp", true, "010"},
        {0, "000", "InstanceZones_Reward", true, "100"},
        {3, "000", "InstanceZones_GiveUp", false, "000"},
        {-5, "000", "InstanceZones_GiveUp", false, "000"},
        {7, "00", "InstanceZones_Reward", false, "00"},
        {-1, "000", "InstanceZones_GiveUp", false, "000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.index << " '" << c.answers << "' " << c.source);
        Common::VoteZone = static_cast<InstanceZoneKey>(c.index);
        Common::VoteSource = c.source;
        pd().SetFeedBackType(c.answers);
        map()->PanelShowArr.clear();
        map()->QueueArrivalPopups();
        EXPECT_EQ(std::count(map()->PanelShowArr.begin(), map()->PanelShowArr.end(), K::Vote), c.asks ? 1 : 0);
        EXPECT_EQ(pd().FeedBackType(), c.after);
    }
    map()->PanelShowArr.clear();
    Common::VoteZone = InstanceZoneKey::Null;
    Common::VoteSource.clear();
}

// The treasure-map guide points at the map's button with its text and a skip; when it goes the
// treasure map opens.
TEST_F(PopupChain, TheTreasureMapGuidePointsAtTheButtonThenTheMapOpens) {
    pd().SetTreasureMapFragmentCount(Common::CurLevelMap, Tuning::Get().TreasureMapPieces[0]);
    map()->UpdateTreasureMap();
    map()->PanelShowArr = {K::TreasureMap_Guide};
    map()->PanelsShow();
    Run(0.2);
    GuidePanel* guide = GuidePanel::Instance();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->ShownLayout(), GuideTipLayout::t1);
    Shoot("map_treasure_guide.png");
    const std::string text = PreData::Instance()->GetText(20105);
    bool said = false;
    for (platform::Text* label : guide->gameObject()->GetComponentsInChildren<platform::Text>(false))
        said = said || label->text() == text;
    EXPECT_TRUE(said);
    platform::Transform* skip = guide->transform()->Find("skip");
    ASSERT_NE(skip, nullptr);
    EXPECT_TRUE(skip->gameObject()->activeSelf());
    platform::Destroy(guide->gameObject());
    Run(0.3);
    EXPECT_TRUE(panels().IsPanelOpen(PanelId::TreasureMapPanel));
    panels().CloseAllPanel();
    Run(0.5);
}

TEST(PiggyBankTip, EachFillStageQueuesOnce) {
    struct Case { std::string before; float saved; bool queues; std::string after; };
    const std::vector<Case> cases{
        {"1000000000", 10, false, "2000000000"},
        {"2000000000", 60, true, "2200000000"},
        {"2200000000", 70, false, "2200000000"},
        {"2200000000", 100, true, "2220000000"},
        {"2220000000", 120, false, "2220000000"},
        {"2000000000", 100, true, "2020000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before + " " + std::to_string(c.saved));
        std::string tip = c.before;
        EXPECT_EQ(SelectLevelPanel::AdvancePiggyBankTip(tip, c.saved, 100), c.queues);
        EXPECT_EQ(tip, c.after);
    }
}

// A remote count outside 1..4 plays all four weekend zones instead of naming a zone that is none.
TEST(WeekendZones, TheCountOfZonesInTurnIsValidated) {
    struct Case { int stored; int week; int k; };
    for (const Case& c : {Case{0, 7, 4}, Case{3, 7, 3}, Case{3, 9, 4}, Case{5, 7, 4}, Case{-2, 7, 4}, Case{1, 7, 4},
                          Case{2, 7, 2}}) {
        SCOPED_TRACE(c.stored);
        int k = SelectLevelPanel::WeekendZoneCount(c.stored, c.week);
        EXPECT_EQ(k, c.k);
        EXPECT_LT(c.week % k, 4);
    }
}

TEST(SeasonItems, AddedAtOnceClimbTheSeasonLevels) {
    const std::vector<int> need{0, 5, 5, 10};
    struct Case { int level; int inLevel; int items; int levelAfter; int inAfter; bool completed; };
    const std::vector<Case> cases{
        {1, 0, 3, 1, 3, false},
        {1, 3, 2, 2, 0, true},
        {1, 3, 9, 3, 2, true},
        {2, 4, 20, 3, 10, true},   // capped at the last level's need
        {3, 9, 5, 3, 10, false},   // the last level stops full
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + "+" + std::to_string(c.items));
        int level = c.level, inLevel = c.inLevel;
        EXPECT_EQ(SelectLevelPanel::AddSeasonItems(need, level, inLevel, c.items), c.completed);
        EXPECT_EQ(level, c.levelAfter);
        EXPECT_EQ(inLevel, c.inAfter);
    }
}


class SeasonBlock : public test::LevelMapTest {
protected:
    platform::Transform* Block() { return map()->transform()->Find("Content/UI1/u1/season"); }
    std::string Label(const char* path) {
        return Block()->Find(path)->gameObject()->GetComponent<platform::Text>()->text();
    }
    void StartedDaysAgo(int days) {
        pd().SetSeasonTime(Common::ToDateText(platform::DateTime::Now().AddDays(-days)));
    }
};

TEST_F(SeasonBlock, LockedBelowLevelThirtyOne) {
    pd().SetCurUnlockLevel(30);
    OpenMap();
    EXPECT_TRUE(Block()->gameObject()->activeSelf());
    EXPECT_FALSE(Block()->Find("progress")->gameObject()->activeSelf());
    EXPECT_TRUE(Block()->Find("progress_lock")->gameObject()->activeSelf());
    EXPECT_EQ(Label("progress_lock/Text"), platform::Format("{0}/{1}", 0, (*PreData::Instance()->SeasonArrNeed2())[1]));
    EXPECT_TRUE(map()->CatchesInput());
}

// A locked block takes no taps: at level 4 the pass neither opens nor pays; at 31 it opens.
TEST_F(SeasonBlock, ALockedBlockOpensAndPaysNothing) {
    for (int unlock : {4, 31}) {
        SCOPED_TRACE(unlock);
        pd().SetCurUnlockLevel(unlock);
        OpenMap();
        const int gold = pd().CurGold(), diamonds = pd().LotteryNums();
        Block()->gameObject()->GetComponent<platform::Button>()->Press();
        Run(0.5);
        EXPECT_EQ(BaseUIPanel::Instance()->IsPanelOpen(PanelId::SeasonPanel), unlock > 30);
        EXPECT_EQ(pd().CurGold(), gold);
        EXPECT_EQ(pd().LotteryNums(), diamonds);
        EXPECT_EQ(pd().SeasonCurGetLevel(), "0;0");
        BaseUIPanel::Instance()->CloseAllPanel();
        Run(0.5);
    }
}

// Days 1 to 15 run the season, 16 to 18 hide it, day 19 starts the next one from its first level.
TEST_F(SeasonBlock, TheCalendarOfASeason) {
    struct Case { int day; bool shown; int level; };
    for (const Case& c : {Case{1, true, 3}, Case{15, true, 3}, Case{16, false, 3}, Case{18, false, 3}, Case{19, true, 1}}) {
        SCOPED_TRACE(c.day);
        pd().SetCurUnlockLevel(40);
        pd().SetCurUnlockLevel_Season(3);
        pd().SetIsPaySeason(true);
        pd().SetSeasonCollectTarget(0);
        StartedDaysAgo(c.day - 1);
        OpenMap();
        EXPECT_EQ(Block()->gameObject()->activeSelf(), c.shown);
        EXPECT_EQ(pd().CurUnlockLevel_Season(), c.level);
        if (c.day == 19) {
            EXPECT_FALSE(pd().IsPaySeason());
            EXPECT_EQ(Common::GetSeasonDay(), 1);
        }
        if (c.shown) { EXPECT_EQ(Label("progress/level/Text"), std::to_string(c.level)); }
        // A hidden season waits for the chain's end to give the input back.
        Run(0.5);
        EXPECT_TRUE(map()->CatchesInput());
    }
}

// Items brought back without a win to animate (or offline) go into the bar at once, none lost.
TEST_F(SeasonBlock, ItemsWithoutAnimationGoInAtOnce) {
    const std::vector<int> need = *PreData::Instance()->SeasonArrNeed2();
    for (bool online : {true, false}) {
        SCOPED_TRACE(online);
        platform::Net::ForceReachability(online ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                                                : platform::NetworkReachability::NotReachable);
        LevelAttempt::Current().IsBackFromWin = !online;  // offline even a win adds them now
        pd().SetCurUnlockLevel(40);
        pd().SetCurUnlockLevel_Season(1);
        pd().SetSeasonCurLevelGetStarNums(0);
        pd().SetSeasonCollectNums(need[1] + 1);
        StartedDaysAgo(2);
        OpenMap();
        EXPECT_EQ(pd().CurUnlockLevel_Season(), 2);
        EXPECT_EQ(pd().SeasonCurLevelGetStarNums(), 1);
        EXPECT_EQ(pd().SeasonCollectNums(), 0);
        EXPECT_TRUE(pd().IsCanGet_season());
        EXPECT_TRUE(Block()->Find("progress/level2")->gameObject()->activeSelf());
        EXPECT_EQ(Label("progress/Text"), platform::Format("{0}/{1}", 1, need[2]));
        EXPECT_EQ(std::count(map()->PanelShowArr.begin(), map()->PanelShowArr.end(), K::Season), 0);
    }
}

// After a won level online the season popup takes the items in and then shows the pass.
TEST_F(SeasonBlock, AWonLevelQueuesTheSeasonPopupThatAddsTheItems) {
    const std::vector<int> need = *PreData::Instance()->SeasonArrNeed2();
    LevelAttempt::Current().IsBackFromWin = true;
    pd().SetCurUnlockLevel(40);
    pd().SetCurUnlockLevel_Season(1);
    pd().SetSeasonCurLevelGetStarNums(need[1] - 1);
    pd().SetSeasonCollectNums(3);
    StartedDaysAgo(2);
    OpenMap();
    // The items fly in one by one (the steps are followed in SeasonCollectTest).
    Run(2.0);
    EXPECT_EQ(pd().CurUnlockLevel_Season(), 2);
    EXPECT_EQ(pd().SeasonCurLevelGetStarNums(), 2);
    EXPECT_EQ(pd().SeasonCollectNums(), 0);
    EXPECT_TRUE(BaseUIPanel::Instance()->IsPanelOpen(PanelId::SeasonPanel));
    EXPECT_TRUE(map()->CatchesInput());
    LevelAttempt::Current().IsBackFromWin = false;
}

// Each treasure map is complete at its own number of pieces (36, then 64), by mask or by count.
TEST(TreasureMapEntry, CompleteAtTheMapsOwnNeed) {
    TuningOverride tuning([](Tuning& t) { t.TreasureMapPieces = {36, 64}; });
    struct Case {
        int map, fragments, maskOnes;
        bool complete;
    };
    const std::vector<Case> cases{
        {0, 35, 0, false}, {0, 36, 0, true}, {0, 0, 36, true},
        {1, 36, 0, false}, {1, 0, 36, false}, {1, 63, 0, false}, {1, 64, 0, true},
    };
    for (const Case& c : cases) {
        std::string mask(36, '0');
        std::fill_n(mask.begin(), c.maskOnes, '1');
        EXPECT_EQ(SelectLevelPanel::TreasureMapComplete(c.map, c.fragments, mask), c.complete)
            << "map " << c.map << " fragments " << c.fragments << " pieces " << c.maskOnes;
    }
}

class TreasureZoneEntry : public test::LevelMapTest {
protected:
    platform::GameObject* Button() {
        return map()->transform()->Find("Content/UI1/u2/right/btn_InstanceZones_treasureMap")->gameObject();
    }
    int Queued(K kind) {
        return static_cast<int>(std::count(map()->PanelShowArr.begin(), map()->PanelShowArr.end(), kind));
    }
};

TEST_F(TreasureZoneEntry, ShownWhileTheZoneRuns) {
    pd().SetCurUnlockLevel(60);
    pd().SetInstanceZones_treasureMap("TreasureMap2");
    pd().SetInstanceZoneTimeLimit(InstanceZoneId::TreasureMap2, Common::NowText());
    OpenMap();
    EXPECT_TRUE(Button()->activeSelf());
    EXPECT_EQ(pd().GetInstanceZonePanelShow(InstanceZoneId::TreasureMap2), 1);
}

// A passed zone is reset and announces its reward on the next visit, and on no later one.
TEST_F(TreasureZoneEntry, APassedZoneQueuesItsRewardOnce) {
    constexpr InstanceZoneId zone = InstanceZoneId::TreasureMap2;
    pd().SetCurUnlockLevel(60);
    pd().SetInstanceZones_treasureMap("TreasureMap2");
    pd().SetInstanceZoneTimeLimit(zone, Common::NowText());
    pd().SetInstanceZoneUnlockLevel(zone, 4);
    pd().SetInstanceZoneLevelStat(zone, 3, LevelStat::Star, 2);
    pd().SetInstanceZonePassed(zone, 1);
    OpenMap();
    map()->PanelShowArr.clear();
    map()->UpdateInstanceZones_treasureMap();
    EXPECT_EQ(Queued(K::InstanceZonesReward_Bee), 0);  // the arrival already announced it
    EXPECT_FALSE(Button()->activeSelf());
    EXPECT_EQ(pd().GetInstanceZoneTimeLimit(zone), "0");
    EXPECT_EQ(pd().GetInstanceZoneUnlockLevel(zone), 1);
    EXPECT_EQ(pd().GetInstanceZoneLevelStat(zone, 3, LevelStat::Star), 0);
    EXPECT_NE(pd().GetInstanceZonePassed(zone), 0);
}

TEST_F(TreasureZoneEntry, ThePassOnArrivalQueuesTheReward) {
    constexpr InstanceZoneId zone = InstanceZoneId::TreasureMap2;
    pd().SetCurUnlockLevel(60);
    pd().SetInstanceZones_treasureMap("TreasureMap2");
    pd().SetInstanceZonePassed(zone, 1);
    OpenMap();
    map()->PanelShowArr.clear();
    pd().SetInstanceZonePassed(zone, 1);
    map()->UpdateInstanceZones_treasureMap();
    EXPECT_EQ(Queued(K::InstanceZonesReward_Bee), 1);
    map()->UpdateInstanceZones_treasureMap();
    EXPECT_EQ(Queued(K::InstanceZonesReward_Bee), 1);
}

class StageRewardOffers : public test::LevelMapTest {
protected:
    StageRewardOffers() {
        pd().SetCurUnlockLevel(60);
        platform::DateTime now = platform::DateTime::Now();
        // Stage 20 has a minute left, stage 40 almost all of its three hours.
        pd().SetStageReward("20;40");
        pd().SetStageRewardTime(Common::ToDateText(now.AddSeconds(-(10800 - 60))) + ";" +
                                Common::ToDateText(now.AddSeconds(-5)));
        OpenMap();
    }
    std::string Label(size_t i, const char* child) {
        return map()->StageRewardBtns[i]->transform()->Find(child)->gameObject()->GetComponent<platform::Text>()->text();
    }
};

TEST_F(StageRewardOffers, OneButtonPerStageCountingDownThreeHours) {
    ASSERT_EQ(map()->StageRewardBtns.size(), 2u);
    EXPECT_EQ(Label(0, "Text_title"), "Lv20");
    EXPECT_EQ(Label(1, "Text_title"), "Lv40");
    EXPECT_TRUE(map()->StageRewardBtns[1]->activeSelf());
    Run(1);
    EXPECT_EQ(Label(1, "Text_time").substr(0, 6), "02:59:");
    Run(70);
    ASSERT_EQ(map()->StageRewardBtns.size(), 1u);  // stage 20 ran out
    EXPECT_EQ(Label(0, "Text_title"), "Lv40");
    EXPECT_EQ(pd().StageReward(), "40");
    EXPECT_EQ(SplitText(pd().StageRewardTime(), ';').size(), 1u);
}

TEST_F(StageRewardOffers, ABoughtOfferGoesFromTheStore) {
    map()->UpdateStageRewardBuy(1);
    map()->UpdateStageRewardBuy(7);  // no such offer
    EXPECT_EQ(pd().StageReward(), "20");
    map()->UpdateStageRewardBuy(0);
    EXPECT_EQ(pd().StageReward(), "");
    EXPECT_EQ(pd().StageRewardTime(), "");
    EXPECT_FALSE(map()->transform()->Find("Content/UI1/u2/right/btn_StageReward")->gameObject()->activeSelf());
}

// The table's Christmas runs 20 to 30 December, the New Year from 30 December for five days.
class FestivalOffers : public test::LevelMapTest {
protected:
    static platform::TestApp::Settings At(int day, int hour, int minute) {
        platform::TestApp::Settings s = Screen();
        s.start = platform::DateTime(2026, 12, day, hour, minute, 0);
        return s;
    }
    explicit FestivalOffers(platform::TestApp::Settings s = At(27, 10, 0)) : LevelMapTest(s) {
        pd().SetCurUnlockLevel(60);
        Edition::SetSegment(PlayerSegment::Pay);
    }
    std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (const auto& b : map()->FestivalBtns)
            if (b && b->activeSelf()) names.push_back(b->name);
        return names;
    }
};

TEST_F(FestivalOffers, TheRunningFestivalShowsAndIsOfferedOnce) {
    OpenMap();
    EXPECT_EQ(Shown(), std::vector<std::string>{"Btn_festival0"});
    EXPECT_TRUE(map()->FestivalBtns[0]->transform()->Find("show/Christmas")->gameObject()->activeSelf());
    EXPECT_FALSE(map()->FestivalBtns[0]->transform()->Find("show/NewYear")->gameObject()->activeSelf());
    EXPECT_EQ(map()->PopupFestivalType, 0);
    EXPECT_NE(pd().FestivalType()[0], '0');  // the chain offered it
}

TEST_F(FestivalOffers, ABoughtFestivalIsOver) {
    OpenMap();
    map()->UpdateFestivalBtn(1);  // not shown: nothing
    EXPECT_EQ(pd().FestivalType()[1], '0');
    map()->UpdateFestivalBtn(0);
    EXPECT_EQ(pd().FestivalType()[0], '4');
    EXPECT_TRUE(Shown().empty());
}

class FestivalOffersAtItsEnd : public FestivalOffers {
protected:
    FestivalOffersAtItsEnd() : FestivalOffers(At(29, 23, 59)) {}
};

TEST_F(FestivalOffersAtItsEnd, AnEndedFestivalGoesAndIsOver) {
    OpenMap();
    ASSERT_EQ(Shown(), std::vector<std::string>{"Btn_festival0"});
    Run(1);
    EXPECT_EQ(map()->FestivalBtns[0]->transform()->Find("Text")->gameObject()->GetComponent<platform::Text>()->text().substr(0, 6),
              "00:00:");
    Run(90);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(pd().FestivalType()[0], '4');
}

class WeekendZone : public test::LevelMapTest {
protected:
    static platform::TestApp::Settings On(int day) {
        platform::TestApp::Settings s = Screen();
        s.start = platform::DateTime(2026, 12, day, 10, 0, 0);  // 30 Wed, 25 Fri, 27 Sun
        return s;
    }
    explicit WeekendZone(int day) : LevelMapTest(On(day)) {}
    void Arrive(int level) {
        pd().SetCurUnlockLevel(level);
        pd().SetInstanceZones_weekend("");
        pd().SetInstanceZones_weekendNum(-1);
        OpenMap();
    }
    platform::GameObject* Button() {
        return map()->transform()->Find("Content/UI1/u2/right/btn_InstanceZones_weekend")->gameObject();
    }
    void StartedDaysAgoForShot() { pd().SetSeasonTime(Common::ToDateText(platform::DateTime::Now().AddDays(-3))); }
    void CloseGreetings() {
        for (int i = 0; i < 20 && (map()->ChainPanel() || !map()->CatchesInput()); ++i) {
            BaseUIPanel::Instance()->CloseAllPanel();
            if (platform::GameObject* open = map()->ChainPanel()) platform::Destroy(open);
            Run(0.5);
        }
        EXPECT_TRUE(map()->CatchesInput());
    }
};

class WeekendZoneOnWednesday : public WeekendZone {
protected:
    WeekendZoneOnWednesday() : WeekendZone(30) {}
};
class WeekendZoneOnSunday : public WeekendZone {
protected:
    WeekendZoneOnSunday() : WeekendZone(27) {}
};

TEST_F(WeekendZoneOnWednesday, NoZoneStartsOnAWeekday) {
    Arrive(150);
    EXPECT_EQ(pd().InstanceZones_weekend(), "");
    EXPECT_FALSE(Button()->activeSelf());
    EXPECT_TRUE(map()->WeekendFlag);
}

TEST_F(WeekendZoneOnSunday, AZoneStartsFromLevelOneHundredOncePerWeek) {
    Arrive(99);
    EXPECT_EQ(pd().InstanceZones_weekend(), "");
    pd().SetInterstitial_InstanceZonesNums(9);  // out of range: all four take turns
    Arrive(100);
    const int week = Common::GetWeekIndex();
    const std::string name = pd().InstanceZones_weekend();
    EXPECT_EQ(name, "Weekend" + std::to_string(week % 4));
    EXPECT_EQ(pd().InstanceZones_weekendNum(), week);
    InstanceZoneId zone{};
    ASSERT_TRUE(TryParseEnum(name, zone));
    // It started on this weekend's Friday.
    EXPECT_EQ(pd().GetInstanceZoneTimeLimit(zone), Common::ToDateText(platform::DateTime(2026, 12, 25, 0, 0, 0)));
    EXPECT_TRUE(Button()->activeSelf());
    EXPECT_EQ(pd().GetInstanceZoneAppearCount(zone), 1);
    // The same week once more: no second start.
    pd().SetInstanceZones_weekend("");
    OpenMap();
    EXPECT_EQ(pd().InstanceZones_weekend(), "");
    EXPECT_EQ(pd().GetInstanceZoneAppearCount(zone), 1);
}

// The map with its entries, a season running and the piggy bank half full, on a weekday and on a
// weekend (the weekend zone's entry then shows); the greeting popups closed.
TEST_F(WeekendZoneOnWednesday, ScreenshotOnAWeekday) {
    pd().SetPiggyBank(Tuning::Get().PiggyBankCapacity * 0.6f);
    pd().SetSeasonCurLevelGetStarNums(4);
    StartedDaysAgoForShot();
    Arrive(120);
    EXPECT_FALSE(Button()->activeSelf());
    CloseGreetings();
    Shoot("map_entries_weekday.png");
}

TEST_F(WeekendZoneOnSunday, ScreenshotOnAWeekend) {
    pd().SetPiggyBank(Tuning::Get().PiggyBankCapacity * 0.6f);
    pd().SetSeasonCurLevelGetStarNums(4);
    StartedDaysAgoForShot();
    Arrive(120);
    EXPECT_TRUE(Button()->activeSelf());
    CloseGreetings();
    Shoot("map_entries_weekend.png");
}

}  // namespace
}  // namespace Pellora


namespace Pellora {
namespace {

// A tap on an offer button: the click sound, its panel, one more click counted and reported. The
// festival offer opens offline too; the stage reward names its stage.
class OfferTaps : public test::LevelMapTest {
protected:
    static platform::TestApp::Settings At27December() {
        platform::TestApp::Settings s = Screen();
        s.start = platform::DateTime(2026, 12, 27, 10, 0, 0);  // the table's Christmas runs
        return s;
    }
    OfferTaps() : LevelMapTest(At27December()) {
        pd().SetCurUnlockLevel(60);
        Edition::SetSegment(PlayerSegment::Pay);
        pd().SetStageReward("40");
        pd().SetStageRewardTime(Common::ToDateText(platform::DateTime::Now().AddSeconds(-5)));
        // The analytics run, as after the logo scene.
        IpResolutionServerManager::SetSettingsForTests(IpResolutionServerManager::LookupSettings{});
        platform::SceneManager::LoadScene("Logo");
        app.Step(1.0 / 60);
        AnalyticsServerManager::Instance()->Init(true);
        OpenMap();
        BaseUIPanel::Instance()->CloseAllPanel();
        Run(1);
    }
    ~OfferTaps() override {
        IpResolutionServerManager::SetSettingsForTests(std::nullopt);
    }
    std::string Reported(const char* event, const char* key) {
        const platform::SdkCall* c = sdk.calls.Last("AppAnalytics", "LogEvent", event);
        if (!c) return "<none>";
        for (auto& [k, v] : c->props)
            if (k == key) return v.ToText();
        return "<no " + std::string(key) + ">";
    }
};

TEST_F(OfferTaps, EachTapSoundsOpensItsPanelAndIsCountedAndReported) {
    struct Case {
        const char* what;
        bool offline;
        PanelId panel;
        const char* event;
        const char* idKey;
        const char* id;
    };
    const Case cases[] = {
        {"stage", false, PanelId::StageRewardPanel, "stage_click_icon", "stage_id", "lv40"},
        {"festival", true, PanelId::FestivalPanel, "sale_click_icon", "sale_id", "Christmas"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool stage = std::string(c.what) == "stage";
        ASSERT_FALSE(stage ? map()->StageRewardBtns.empty() : map()->FestivalBtns.empty());
        platform::GameObject* button = (stage ? map()->StageRewardBtns : map()->FestivalBtns)[0].get();
        Common::IsNetworkOn = !c.offline;
        platform::Net::ForceReachability(c.offline ? platform::NetworkReachability::NotReachable
                                                   : platform::NetworkReachability::ReachableViaLocalAreaNetwork);
        for (int tap = 1; tap <= 2; ++tap) {
            BaseUIPanel::Instance()->CloseAllPanel();
            Run(0.5);
            button->GetComponent<platform::Button>()->onClick.Invoke();
            EXPECT_TRUE(AudioController::Instance()->isSoundPlaying("sound_levelclick"));
            app.Step(1.0 / 60);
            EXPECT_TRUE(BaseUIPanel::Instance()->IsPanelOpen(c.panel));
            EXPECT_EQ(stage ? pd().StageClickCount() : pd().SaleClickCount(), tap);
            EXPECT_EQ(Reported(c.event, "click_count"), std::to_string(tap));
            EXPECT_EQ(Reported(c.event, c.idKey), c.id);
        }
        if (stage) EXPECT_EQ(Reported("tap_activity", "activity_id"), "StageReward");
    }
}

}  // namespace
}  // namespace Pellora
