// The level map screen: what it sets up when it starts (rocket button, counters, lent boosters),
// the network gate of its feature buttons, and which start dialog a level opens.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/data/LevelAttempt.h"
#include "game/data/PreData.h"
#include "game/data/TempProps.h"
#include "game/framework/MsgPanel.h"
#include "game/ingame/GuidePanel.h"
#include "game/data/AutoPopupKind.h"
#include "game/map/LevelPlayPanel.h"
#include "game/map/LevelPlayPanel1.h"
#include "game/map/LevelPlayPanel2.h"
#include "game/map/MapComponents.h"
#include "LevelMapTestSupport.h"
#include "platform/core/Format.h"
#include "platform/core/Objects.h"
#include "platform/ui/Text.h"

namespace Pellora {
namespace {

// Holds the greeting chain back so that a test sees what the map queued on arrival.
struct HeldChain {
    HeldChain() { SelectLevelPanel::HoldAutoPopups = true; }
    ~HeldChain() { SelectLevelPanel::HoldAutoPopups = false; }
};

class MapScreen : public test::LevelMapTest {
protected:
    platform::GameObject* RocketButton() { return map()->RocketButton(); }
    std::string TextAt(const char* path) {
        return map()->transform()->Find(path)->gameObject()->GetComponent<platform::Text>()->text();
    }
    void CloseDialog() {
        if (LevelPlayPanel* d = LevelPlayPanel::Instance()) platform::Destroy(d->gameObject());
        Run(0.05);
    }
    void Offline() { platform::Net::ForceReachability(platform::NetworkReachability::NotReachable); }
};

// The rocket button by the stored rocket pass state; the feature opens at level 8.
TEST_F(MapScreen, RocketButtonByItsPassState) {
    struct Case { int pass; std::string countdown; int unlock; bool shown; bool renewed; };
    for (const auto& c : {Case{2, "-1", 8, true, true}, Case{2, "-1", 7, true, false}, Case{1, "x", 9, true, false},
                          Case{3, "-1", 9, false, false}, Case{3, "1/2/2026 1:00:00 PM", 9, true, false},
                          Case{0, "-1", 9, false, false}, Case{-1, "-1", 9, true, true},
                          Case{-1, "1/2/2026 1:00:00 PM", 9, true, false}, Case{-1, "-1", 5, false, false},
                          Case{7, "-1", 9, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.pass << " " << c.countdown << " " << c.unlock);
        pd().SetIsPass_Rocket(c.pass);
        pd().SetRocketCountDownTime(c.countdown);
        pd().SetCurUnlockLevel(c.unlock);
        OpenMap();
        // Below the start level the button keeps what the template says for states 1 and 2.
        EXPECT_EQ(RocketButton()->activeSelf(), c.shown);
        if (c.renewed) {
            EXPECT_EQ(pd().IsPass_Rocket(), 1);
            EXPECT_NE(pd().RocketCountDownTime(), "-1");
            EXPECT_EQ(map()->RocketStartTime, pd().RocketCountDownTime());
        } else {
            EXPECT_EQ(pd().IsPass_Rocket(), c.pass);
            EXPECT_EQ(pd().RocketCountDownTime(), c.countdown);
        }
    }
}

TEST_F(MapScreen, CountersAndStartButtonShowTheStoredValues) {
    pd().SetCurGold(1234);
    pd().SetLotteryNums(56);
    pd().SetCurUnlockLevel(7);
    OpenMap();
    EXPECT_EQ(TextAt("Content/top/gold/Text"), "1234");
    EXPECT_EQ(TextAt("Content/top/lottery/Text"), "56");
    EXPECT_EQ(TextAt("Content/btn_startGame/Text"), platform::Format(PreData::Instance()->GetText(10001), 7));
    // The start button plays the level read when the map started, whatever changes later.
    pd().SetCurUnlockLevel(9);
    ASSERT_TRUE(driver.Click("UICanvas/NewSelectLevelPanel/Pages/2/SelectLevel2/Content/btn_startGame"));
    ASSERT_NE(LevelPlayPanel::Instance(), nullptr);
    EXPECT_EQ(Common::SelectedLevel, 7);
    EXPECT_EQ(pd().CurSelectLevel(), 7);
}

// Boosters lent for a tutorial come back; what the player won meanwhile stays theirs.
TEST_F(MapScreen, LentBoostersComeBackWhenTheMapStarts) {
    pd().SetBoosterCount(PropType::Booster_Thunder, 4);
    pd().SetBoosterCount(PropType::Booster_Wind, 2);
    TempProps::Lend(1);
    TempProps::Lend(2);
    EXPECT_EQ(pd().TempPropsNum(), "-1;4;2;-1");
    EXPECT_EQ(pd().GetBoosterCount(PropType::Booster_Thunder), 4 + TempProps::LentAmount);
    pd().SetBoosterCount(PropType::Booster_Thunder, pd().GetBoosterCount(PropType::Booster_Thunder) - 3);  // used 3
    pd().SetBoosterCount(PropType::Booster_Wind, pd().GetBoosterCount(PropType::Booster_Wind) + 5);       // won 5
    OpenMap();
    EXPECT_EQ(pd().TempPropsNum(), "-1;-1;-1;-1");
    EXPECT_EQ(pd().GetBoosterCount(PropType::Booster_Thunder), 4) << "the tutorial's uses came out of the loan";
    EXPECT_EQ(pd().GetBoosterCount(PropType::Booster_Wind), 7) << "the boosters won meanwhile are kept";
}

TEST_F(MapScreen, LentBoostersComeBackWhenTheLevelSceneGoes) {
    platform::SceneManager::LoadScene("GameScreen");
    app.Step(1.0 / 60);
    pd().SetBoosterCount(PropType::Booster_Wind, 1);
    TempProps::Lend(2);
    platform::SceneManager::LoadScene("Logo");
    app.Step(1.0 / 60);
    EXPECT_EQ(pd().TempPropsNum(), "-1;-1;-1;-1");
    EXPECT_EQ(pd().GetBoosterCount(PropType::Booster_Wind), 1);
}

// A second App (the next test, a restart) starts with fresh scene events; setting up the level-end
// return there must not unhook a listener that happens to carry the earlier App's id.
TEST(MapScreenApps, TheLevelEndReturnLeavesOtherSceneListenersOfALaterAppAlone) {
    {
        platform::TestApp first;
        InstallLevelEndHooks();
    }
    platform::TestApp second;
    int unloads = 0;
    platform::SceneManager::sceneUnloaded().Add([&unloads](platform::Scene*) { ++unloads; });
    InstallLevelEndHooks();
    platform::SceneManager::LoadScene("Logo");
    second.Step(1.0 / 60);
    platform::SceneManager::LoadScene("Logo");
    second.Step(1.0 / 60);
    EXPECT_GE(unloads, 1);
}

TEST_F(MapScreen, ADamagedLoanListIsEmptiedWithoutTouchingCounts) {
    pd().SetBoosterCount(PropType::Booster_Light, 3);
    pd().SetTempPropsNum("abc;-1");
    TempProps::ReturnAll();
    EXPECT_EQ(pd().TempPropsNum(), "-1;-1;-1;-1");
    EXPECT_EQ(pd().GetBoosterCount(PropType::Booster_Light), 3);
    EXPECT_TRUE(app.log().Contains("TempProps"));
}

TEST_F(MapScreen, AStartRequestWhileADialogIsOpenIsIgnored) {
    pd().SetCurUnlockLevel(5);
    OpenMap();
    map()->StartGame(5);
    Run(0.1);
    LevelPlayPanel* first = LevelPlayPanel::Instance();
    ASSERT_NE(first, nullptr);
    map()->StartGame(3);
    Run(0.1);
    EXPECT_EQ(platform::FindObjectsOfType<LevelPlayPanel>(true).size(), 1u);
    EXPECT_EQ(Common::SelectedLevel, 5);
    EXPECT_EQ(pd().CurSelectLevel(), 5);
}

// LevelPlayPanel2 (the rocket streak) needs the frontier level, the feature open and reached,
// and the network; anything else opens LevelPlayPanel1.
TEST_F(MapScreen, WhichStartDialogALevelOpens) {
    struct Case { int unlock, level; bool open, online, streak; };
    for (auto c : {Case{10, 10, true, true, true}, Case{10, 9, true, true, false}, Case{7, 7, true, true, false},
                   Case{8, 8, true, true, true}, Case{10, 10, false, true, false}, Case{10, 10, true, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.unlock << " " << c.level << " " << c.open << " " << c.online);
        pd().SetCurUnlockLevel(c.unlock);
        platform::Net::ForceReachability(c.online ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                                                  : platform::NetworkReachability::NotReachable);
        OpenMap([&](SelectLevelPanel& m) { m.gameConfiguration.IsOpen = c.open; });
        map()->StartGame(c.level);
        Run(0.1);
        EXPECT_EQ(LevelPlayPanel2::Instance() != nullptr && dynamic_cast<LevelPlayPanel2*>(LevelPlayPanel::Instance()),
                  c.streak);
        EXPECT_EQ(dynamic_cast<LevelPlayPanel1*>(LevelPlayPanel::Instance()) != nullptr, !c.streak);
        EXPECT_EQ(LevelAttempt::Current().Mode, GameMode::Normal);
        EXPECT_EQ(LevelAttempt::Current().RealLevel, Common::ResolveNextLevel(c.level, map()->gameConfiguration));
        EXPECT_EQ(Common::PlayedFrontierLevel, c.level == c.unlock);
        CloseDialog();
    }
}

TEST_F(MapScreen, OfflineFeatureButtonsShowTheNetworkMessage) {
    pd().SetCurUnlockLevel(30);
    Offline();
    OpenMap();
    EXPECT_FALSE(map()->IsCanClickBtn());
    ASSERT_NE(MsgPanel::Instance(), nullptr);
    ASSERT_TRUE(driver.Click("UICanvas/NewSelectLevelPanel/Pages/2/SelectLevel2/Content/UI1/u2/left/btn_sign"));
    Run(0.1);
    EXPECT_FALSE(BaseUIPanel::Instance()->IsPanelOpen(PanelId::SignPanel));
    bool shown = false;
    for (auto* text : MsgPanel::Instance()->gameObject()->GetComponentsInChildren<platform::Text>(false))
        shown |= text->text() == PreData::Instance()->GetText(10114);
    EXPECT_TRUE(shown);
    // Online the same button opens the sign-in.
    platform::Net::ForceReachability(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    Common::IsNetworkOn = true;
    ASSERT_TRUE(driver.Click("UICanvas/NewSelectLevelPanel/Pages/2/SelectLevel2/Content/UI1/u2/left/btn_sign"));
    EXPECT_TRUE(BaseUIPanel::Instance()->IsPanelOpen(PanelId::SignPanel));
}

// The feature buttons that the feature entries show open their panels; the zone buttons first
// name the zone and count the tap, the starter bundle counts its clicks. Offline only the
// starter bundle opens.
TEST_F(MapScreen, FeatureSideButtonsOpenTheirPanels) {
    struct Case { const char* button; PanelId panel; bool gated; InstanceZoneId zone; };
    const Case cases[] = {
        {"u1/season", PanelId::SeasonPanel, true, InstanceZoneId::Null},
        {"u2/right/btn_treasureMap", PanelId::TreasureMapPanel, true, InstanceZoneId::Null},
        {"u2/right/btn_InstanceZones_treasureMap", PanelId::InstanceZonesPanel, true, InstanceZoneId::TreasureMap3},
        {"u2/right/btn_InstanceZones_weekend", PanelId::InstanceZonesPanel, true, InstanceZoneId::Weekend1},
        {"u2/right/btn_InstanceZones_activity", PanelId::InstanceZonesPanel, true, InstanceZoneId::ActFootball},
        {"u2/right/btn_StarterBundle", PanelId::StarterBundlePanel, false, InstanceZoneId::Null},
    };
    pd().SetCurUnlockLevel(31);  // the season block takes taps from 31 on
    pd().SetInstanceZones_treasureMap("TreasureMap3");
    pd().SetInstanceZones_weekend("Weekend1");
    for (bool online : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.button << (online ? " online" : " offline"));
            platform::Net::ForceReachability(online ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                                                    : platform::NetworkReachability::NotReachable);
            OpenMap();
            platform::Transform* button = map()->transform()->Find(std::string("Content/UI1/") + c.button);
            ASSERT_NE(button, nullptr);
            button->gameObject()->SetActive(true);
            Run(0.1);
            int taps = c.zone == InstanceZoneId::Null ? 0 : pd().GetInstanceZoneButtonCount(c.zone);
            int starterClicks = pd().StarterClickCount();
            ASSERT_TRUE(driver.Click(button->gameObject()));
            Run(0.1);
            bool opens = online || !c.gated;
            EXPECT_EQ(BaseUIPanel::Instance()->IsPanelOpen(c.panel), opens);
            if (c.zone != InstanceZoneId::Null) {
                EXPECT_EQ(pd().GetInstanceZoneButtonCount(c.zone), taps + (opens ? 1 : 0));
                if (opens) { EXPECT_EQ(LevelAttempt::Current().Zone, c.zone); }
            }
            if (c.panel == PanelId::StarterBundlePanel) { EXPECT_EQ(pd().StarterClickCount(), starterClicks + 1); }
            BaseUIPanel::Instance()->CloseAllPanel();
            Run(0.1);
        }
    }
}

// A player who has just got a new avatar and owns three is walked to the avatar button once; a queued
// vote takes precedence, and the tutorial, when it runs, takes the visit's popups with it.
TEST_F(MapScreen, TheAvatarTutorialRunsOnceWhenThreeAreOwned) {
    HeldChain held;
    struct Case { bool fresh; const char* owned; bool vote; bool done; bool runs; };
    const Case cases[] = {
        {true, "1110", false, false, true},
        {true, "1100", false, false, false},
        {false, "1110", false, false, false},
        {true, "1110", true, false, false},
        {true, "1110", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fresh << c.owned << c.vote << c.done);
        pd().SetCurUnlockLevel(30);
        pd().SetIsNew_GetHead(c.fresh);
        pd().SetHead_common(c.owned);
        pd().SetGuideOnceStrs_finish(c.done ? "TreasureMap1,Head_First" : "TreasureMap1");
        // The sign-in is due; a feedback question is asked when a zone's answer is still open.
        pd().SetIsFirstOpenSign(false);
        Common::VoteZone = c.vote ? InstanceZoneKey::InstanceZones_Bee : InstanceZoneKey::Null;
        OpenMap();
        Common::VoteZone = InstanceZoneKey::Null;
        // The step points at the avatar button first; the avatars open when it goes.
        EXPECT_EQ(GuidePanel::Instance() != nullptr, c.runs);
        EXPECT_FALSE(BaseUIPanel::Instance()->IsPanelOpen(PanelId::HeadPanel));
        if (GuidePanel* guide = GuidePanel::Instance()) {
            EXPECT_EQ(guide->ShownLayout(), GuideTipLayout::t1);
            EXPECT_TRUE(guide->transform()->Find("skip")->gameObject()->activeSelf());
            guide->OnClose();
            Run(0.05);
        }
        EXPECT_EQ(BaseUIPanel::Instance()->IsPanelOpen(PanelId::HeadPanel), c.runs);
        EXPECT_EQ(pd().GuideOnceStrs_finish(), c.runs || c.done ? "TreasureMap1,Head_First" : "TreasureMap1");
        EXPECT_EQ(map()->PanelShowArr.empty(), c.runs);
        BaseUIPanel::Instance()->CloseAllPanel();
        Run(0.1);
    }
}

// The days away the home shell counts queue the comeback reward on arrival; a return the next
// day does not.
TEST_F(MapScreen, DaysAwayQueueTheComebackReward) {
    HeldChain held;
    for (int away : {4, 1}) {
        SCOPED_TRACE(away);
        pd().SetRegressionReward(0);
        pd().SetPrevDayTime(Common::ToDateText(platform::DateTime::Now().AddDays(-away)));
        OpenMap();
        const std::vector<AutoPopupKind>& queued = map()->PanelShowArr;
        EXPECT_EQ(std::find(queued.begin(), queued.end(), AutoPopupKind::Regression) != queued.end(), away > 1);
    }
}

// The football week (from the zone table's start time, for its length): from level 51 on the
// entry opens and queues its first showing once; before that, or once passed, it stays greyed
// with the level it waits for.
class MapInFootballWeek : public test::LevelMapTest {
protected:
    static platform::TestApp::Settings InTheWeek() {
        platform::TestApp::Settings s = Screen();
        s.start = platform::DateTime(2026, 6, 13, 10, 0, 0);
        return s;
    }
    MapInFootballWeek() : LevelMapTest(InTheWeek()) {}
};

TEST_F(MapInFootballWeek, TheActivityEntryByLevelAndPass) {
    HeldChain held;
    struct Case { int unlock; int passed; bool open; };
    for (auto c : {Case{50, 0, false}, Case{51, 1, false}, Case{51, 0, true}}) {
        SCOPED_TRACE(testing::Message() << c.unlock << " " << c.passed);
        pd().SetCurUnlockLevel(c.unlock);
        pd().SetInstanceZonePassed(InstanceZoneId::ActFootball, c.passed);
        pd().SetInstanceZoneFirstShow(InstanceZoneId::ActFootball, 0);
        pd().SetInstanceZones_activity("");
        OpenMap();
        platform::Transform* entry = map()->transform()->Find("Content/UI1/u2/right/btn_InstanceZones_activity");
        EXPECT_TRUE(entry->gameObject()->activeSelf());
        EXPECT_EQ(driver.IsTopmostAt(entry->gameObject()), c.open);
        // Greyed it names the level it waits for; open it counts the activity's time down.
        EXPECT_TRUE(entry->Find("Text_time")->gameObject()->activeSelf());
        const std::string waits = platform::Format(PreData::Instance()->GetText(20145), 50);
        EXPECT_EQ(entry->Find("Text_time")->gameObject()->GetComponent<platform::Text>()->text() == waits, !c.open);
        bool queued = std::find(map()->PanelShowArr.begin(), map()->PanelShowArr.end(), AutoPopupKind::InstanceZones) !=
                      map()->PanelShowArr.end();
        EXPECT_EQ(queued, c.open);
        EXPECT_EQ(pd().InstanceZones_activity(), c.open ? "ActFootball" : "");
        if (c.open) {
            EXPECT_EQ(map()->ShownZoneId, InstanceZoneId::ActFootball);
            EXPECT_EQ(pd().GetInstanceZoneFirstShow(InstanceZoneId::ActFootball), 1);
            OpenMap();
            EXPECT_EQ(std::count(map()->PanelShowArr.begin(), map()->PanelShowArr.end(), AutoPopupKind::InstanceZones), 0)
                << "the first showing is queued once";
        }
    }
}

TEST_F(MapScreen, TheActivityEntryStaysHiddenOutsideItsWeek) {
    pd().SetCurUnlockLevel(60);
    OpenMap();
    EXPECT_FALSE(map()->transform()->Find("Content/UI1/u2/right/btn_InstanceZones_activity")->gameObject()->activeSelf());
    EXPECT_EQ(pd().InstanceZones_activity(), "");
}

TEST_F(MapScreen, TheWheelWaitsForLevelTwentyOne) {
    HeldChain held;
    pd().SetCurUnlockLevel(20);
    OpenMap();
    platform::Transform* tip = map()->transform()->Find("Content/UI1/u2/left/btn_turn/tip");
    EXPECT_TRUE(tip->gameObject()->activeSelf());
    EXPECT_EQ(tip->Find("Text")->gameObject()->GetComponent<platform::Text>()->text(),
              platform::Format(PreData::Instance()->GetText(20145), 20));
    pd().SetCurUnlockLevel(21);
    OpenMap();
    EXPECT_NE(std::find(map()->PanelShowArr.begin(), map()->PanelShowArr.end(), AutoPopupKind::Turn),
              map()->PanelShowArr.end());
}

}  // namespace
}  // namespace Pellora
