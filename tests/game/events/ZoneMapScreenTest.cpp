// The zone map screen on an injected clock and a fixed step: the countdown's end resets the run
// and leaves, a stopped countdown never ends, a start without lives offers one and nothing else,
// and the feedback button survives the feedback key being dropped.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/data/Common.h"
#include "game/data/CoreStartup.h"
#include "game/data/InstanceZoneInfo.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/events/InstanceZonesManager.h"
#include "game/events/Panels.h"
#include "game/ingame/GuidePanel.h"
#include "game/map/TestScrollView2.h"
#include "game/framework/PanelTestSupport.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/DateTime.h"
#include "platform/core/Scene.h"
#include "platform/fx/ParticleSystem.h"
#include "game/base/EnumNames.h"
#include "platform/sdk/TestSdk.h"
#include "platform/core/Transform.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace Pellora {
namespace {

using Z = InstanceZoneId;

class ZoneMapScreen : public test::PanelTest {
protected:
    ZoneMapScreen() {
        CoreStartup::Run();
        platform::SceneManager::Register("Logo", [](platform::Scene&) {});
        platform::SceneManager::LoadScene("Logo");
        app.Step(1.0 / 60);
        AnalyticsServerManager::Instance()->Init(true);
        platform::SceneManager::Register("InstanceZonesScreen");
        Common::CurZoneInfo.reset();
        LevelAttempt::Current().IsBackFromWin = false;
        LevelAttempt::Current().Zone = Z::Weekend0;
        pd().SetGuideOnceStrs_finish("InstanceZones_First");
    }
    ~ZoneMapScreen() override {
        Common::CurZoneInfo.reset();
    }
    static PlayerDataManager& pd() { return *PlayerDataManager::Instance(); }
    InstanceZonesManager* Open() {
        platform::SceneManager::LoadScene("InstanceZonesScreen");
        app.Step(1.0 / 60);
        app.Step(1.0 / 60);
        return InstanceZonesManager::Instance();
    }
    int Reports(const std::string& name, const std::string& way = "") {
        int n = 0;
        for (const platform::SdkCall& call : sdk.calls.All()) {
            if (call.sdk != "EventAnalytics" || call.name != name) continue;
            std::map<std::string, std::string> props;
            for (auto& [key, value] : call.props) props[key] = value.ToText();
            if (way.empty() || props["end_way"] == way) ++n;
        }
        return n;
    }

    platform::TestSdk sdk = platform::TestSdk::Install();
};

// Behind the path each zone shows its background effect: the scene's own rising bubbles, or a
// template of its own chosen by its Bg cell (leaves, gold sparks, the football's confetti),
// scaled to the screen and already under way on the first frame; the particles move on.
TEST_F(ZoneMapScreen, EachZoneShowsItsBackgroundEffectUnderWay) {
    struct Case {
        Z zone;
        const char* effect;  // the node drawn: the scene's "effect", a template, or its first child
        bool created;
    };
    for (Case c : {Case{Z::Bee, "effect", false}, Case{Z::Weekend1, "ZoneBgLeaves", true},
                   Case{Z::TreasureMap5, "ZoneBgGold", true}, Case{Z::ActFootball, "0", true}}) {
        SCOPED_TRACE(EnumName(c.zone));
        LevelAttempt::Current().Zone = c.zone;
        Common::CurZoneInfo.reset();
        pd().SetInstanceZoneTimeLimit(c.zone, Common::ToDateText(platform::DateTime::Now()));
        InstanceZonesManager* screen = Open();
        ASSERT_NE(screen, nullptr);
        platform::Transform* effect = screen->BackgroundEffect();
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->gameObject()->name, c.effect);
        platform::Transform* holder = screen->transform()->Find("bg2");
        EXPECT_EQ(holder->childCount(), 1) << "a zone's own effect takes the scene's place";
        EXPECT_FLOAT_EQ(holder->GetChild(0)->localScale().x, 270);
        auto systems = effect->gameObject()->GetComponentsInChildren<platform::ParticleSystem>();
        ASSERT_FALSE(systems.empty());
        int shown = 0;
        for (auto* s : systems) {
            shown += s->particleCount();
            if (c.created) {
                EXPECT_EQ(s->renderer().sortingLayerName, "Game");
            }
        }
        EXPECT_GT(shown, 0) << "under way from the first frame";
        const platform::Vector3 first = systems[0]->particles().front().position;
        Run(0.5);
        EXPECT_TRUE(systems[0]->isPlaying());
        EXPECT_GT((systems[0]->particles().front().position - first).magnitude(), 0.01f) << "and moving";
    }
}

// A Bg cell that names no effect keeps the scene's own, with a diagnostic.
TEST_F(ZoneMapScreen, ABgCellWithoutAnEffectNumberKeepsTheScenesEffect) {
    LevelAttempt::Current().Zone = Z::Weekend3;
    pd().SetInstanceZoneTimeLimit(Z::Weekend3, Common::ToDateText(platform::DateTime::Now()));
    auto older = platform::SceneManager::sceneLoaded() += [](platform::Scene*) {
        if (Common::CurZoneInfo) Common::CurZoneInfo->Bg = {"bg_weekend3"};  // as an older table had it
    };
    InstanceZonesManager* screen = Open();
    platform::SceneManager::sceneLoaded() -= older;
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->BackgroundEffect(), nullptr);
    EXPECT_EQ(screen->BackgroundEffect()->gameObject()->name, "effect");
    EXPECT_TRUE(app.log().Contains("no background effect"));
}

TEST_F(ZoneMapScreen, TheCountdownsEndResetsTheRunAndLeaves) {
    pd().SetInstanceZoneTimeLimit(Z::Weekend0, Common::ToDateText(platform::DateTime::Now()));
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(pd().GetInstanceZoneState(Z::Weekend0), "Playing");
    pd().SetInstanceZoneUnlockLevel(Z::Weekend0, 4);
    pd().SetInstanceZoneSelectedLevel(Z::Weekend0, 4);
    Run(1);
    EXPECT_NE(Common::CurZoneInfo, nullptr) << "three days to go";
    app.AdvanceClock(259200);
    Run(0.2);
    EXPECT_EQ(pd().GetInstanceZoneTimeLimit(Z::Weekend0), "0");
    EXPECT_EQ(pd().GetInstanceZoneLives(Z::Weekend0), -9);
    EXPECT_EQ(pd().GetInstanceZoneSelectedLevel(Z::Weekend0), 1);
    EXPECT_EQ(pd().GetInstanceZoneUnlockLevel(Z::Weekend0), 1);
    EXPECT_EQ(pd().GetInstanceZonePanelShow(Z::Weekend0), 0);
    EXPECT_EQ(pd().GetInstanceZoneState(Z::Weekend0), "Playing") << "the state stays";
    EXPECT_EQ(pd().GetInstanceZoneChallengeTimes(Z::Weekend0), 1);
    EXPECT_EQ(Reports("dungeon_end", "TimeOut"), 1);
    EXPECT_EQ(Common::CurZoneInfo, nullptr) << "the player is sent out of the zone";
    EXPECT_EQ(LevelAttempt::Current().Mode, GameMode::Normal);
}

TEST_F(ZoneMapScreen, AStoppedCountdownNeverEndsAndABrokenOneEndsAtOnce) {
    struct Case { const char* start; bool ends; };
    for (Case c : {Case{"0", false}, Case{"-1", true}, Case{"", true}}) {
        SCOPED_TRACE(c.start);
        Common::CurZoneInfo.reset();
        LevelAttempt::Current().Zone = Z::Weekend0;
        pd().SetInstanceZoneTimeLimit(Z::Weekend0, c.start);
        pd().SetInstanceZoneLives(Z::Weekend0, 4);
        ASSERT_NE(Open(), nullptr);
        Run(0.5);
        EXPECT_EQ(pd().GetInstanceZoneLives(Z::Weekend0), c.ends ? -9 : 4);
        EXPECT_EQ(Common::CurZoneInfo == nullptr, c.ends);
    }
}

// The play button's time counts down from the zone's stored start from the first frame on; a
// zone without a countdown shows no time at all rather than a made-up one.
TEST_F(ZoneMapScreen, ThePlayButtonsTimeIsWhatIsLeftOfTheStoredCountdown) {
    struct Case { int startedAgo; const char* shows; };  // -1: no countdown
    for (Case c : {Case{3590, "02D:23H"}, Case{259200 - 3725, "01:02:04"}, Case{-1, ""}}) {
        SCOPED_TRACE(c.startedAgo);
        Common::CurZoneInfo.reset();
        LevelAttempt::Current().Zone = Z::Weekend0;
        pd().SetInstanceZoneTimeLimit(Z::Weekend0, c.startedAgo < 0 ? "0"
                                                   : Common::ToDateText(platform::DateTime::Now().AddSeconds(-c.startedAgo)));
        InstanceZonesManager* screen = Open();
        ASSERT_NE(screen, nullptr);
        platform::Transform* time = screen->transform()->Find("btn_play/time");
        ASSERT_NE(time, nullptr);
        EXPECT_EQ(time->gameObject()->activeInHierarchy(), c.startedAgo >= 0);
        if (c.startedAgo >= 0) {
            auto* label = time->Find("Text")->gameObject()->GetComponent<platform::Text>();
            EXPECT_EQ(label->text(), c.shows);
            Run(2);
            if (c.startedAgo > 86400) { EXPECT_EQ(label->text(), "01:02:02") << "it counts down"; }
        }
    }
}

TEST_F(ZoneMapScreen, NoLifeLeftOffersOneAndStartsNothing) {
    pd().SetInstanceZoneLives(Z::Weekend0, 0);
    pd().SetInstanceZoneTimeLimit(Z::Weekend0, "0");
    InstanceZonesManager* screen = Open();
    ASSERT_NE(screen, nullptr);
    pd().SetInstanceZoneSelectedLevel(Z::Weekend0, 2);
    screen->StartGame(3);
    Run(0.2);
    EXPECT_TRUE(panels->IsPanelOpen(PanelId::Panels));
    EXPECT_FALSE(panels->IsPanelOpen(PanelId::LevelPlayPanel1));
    EXPECT_FALSE(panels->IsPanelOpen(PanelId::LevelPlayPanel2));
    EXPECT_EQ(pd().GetInstanceZoneSelectedLevel(Z::Weekend0), 2) << "nothing else changes";
    ASSERT_NE(Panels::Instance(), nullptr);
    EXPECT_EQ(Panels::Instance()->zone, Z::Weekend0);
}

TEST_F(ZoneMapScreen, ALevelStartHandsTheMapLevelToTheStartDialog) {
    pd().SetInstanceZoneTimeLimit(Z::Weekend0, "0");
    InstanceZonesManager* screen = Open();
    ASSERT_NE(screen, nullptr);
    screen->StartGame(3);
    EXPECT_EQ(pd().GetInstanceZoneSelectedLevel(Z::Weekend0), 3);
    EXPECT_EQ(Common::SelectedLevel, 102);
    EXPECT_EQ(LevelAttempt::Current().Mode, GameMode::InstanceZones);
}

// The first visit points at the lives once; the guide's end marks it done.
TEST_F(ZoneMapScreen, TheFirstVisitPointsAtTheLivesOnce) {
    pd().SetGuideOnceStrs_finish("");
    pd().SetGuideOnceStrs("");
    pd().SetInstanceZoneTimeLimit(Z::Weekend0, "0");
    ASSERT_NE(Open(), nullptr);
    Run(0.5);
    ASSERT_NE(GuidePanel::Instance(), nullptr);
    EXPECT_EQ(pd().GuideOnceStrs(), "InstanceZones_First");
    GuidePanel::MyCallDelegate_Guide().Invoke(true);
    EXPECT_EQ(pd().GuideOnceStrs_finish(), "InstanceZones_First");
    EXPECT_EQ(pd().GuideOnceStrs(), "");
}

// A tap on the path's current level starts it on the zone's map, as the play button does.
TEST_F(ZoneMapScreen, ATapOnThePathsLevelStartsIt) {
    pd().SetInstanceZoneTimeLimit(Z::Weekend0, "0");
    ASSERT_NE(Open(), nullptr);
    Run(2);  // the arrival's fade is over
    TestScrollView2* path = TestScrollView2::Instance();
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->totalLevel, 15);
    platform::Transform* slot = path->PageObject(0)->GetChild(0)->Find("lvs")->GetChild(1);
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(driver.Click(slot->Find("lv")->gameObject()));
    Run(0.2);
    EXPECT_TRUE(panels->IsPanelOpen(PanelId::LevelPlayPanel1) || panels->IsPanelOpen(PanelId::LevelPlayPanel2));
    EXPECT_EQ(Common::SelectedLevel, 100);
}

// Feedback given here drops the feedback key to -1: the button's refresh reads no mark then.
TEST_F(ZoneMapScreen, TheFeedbackButtonHidesWithTheKeyDropped) {
    pd().SetInstanceZoneTimeLimit(Z::Weekend0, "0");
    pd().SetInstanceZoneUnlockLevel(Z::Weekend0, 3);
    InstanceZonesManager* screen = Open();
    ASSERT_NE(screen, nullptr);
    platform::Transform* vote = screen->transform()->Find("btn_vote");
    ASSERT_NE(vote, nullptr);
    EXPECT_TRUE(vote->gameObject()->activeSelf()) << "no feedback for weekend zones yet";
    Common::VoteZone = InstanceZoneKey::Null;
    Run(10.5);
    EXPECT_FALSE(vote->gameObject()->activeSelf());
    screen->UpdateUI(0);
    EXPECT_FALSE(vote->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Pellora
