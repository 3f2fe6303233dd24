// The map's entries that count down while it is shown, on an injected clock: free gold and its
// cooldown, the treasure map's exploring and digging, and the event zones' entries and time-outs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "LevelMapTestSupport.h"
#include "game/base/EnumNames.h"
#include "game/data/Edition.h"
#include "game/data/PreData.h"
#include "game/data/Tuning.h"
#include "game/framework/BaseUIPanel.h"
#include "game/data/AutoPopupKind.h"
#include "game/services/AnalyticsServerManager.h"
#include "game/services/IpResolutionServerManager.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Objects.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/net/Net.h"
#include "platform/ui/Image.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiParticle.h"

namespace Pellora {
namespace {

using K = AutoPopupKind;

class MapEntries : public test::LevelMapTest {
protected:
    static platform::TestApp::Settings On(int month, int day) {
        platform::TestApp::Settings s = Screen();
        s.start = platform::DateTime(2026, month, day, 10, 0, 0);
        return s;
    }
    // Wednesday 30 December by default; the analytics run, as after the logo scene.
    explicit MapEntries(platform::TestApp::Settings s = On(12, 30)) : LevelMapTest(s) {
        IpResolutionServerManager::SetSettingsForTests(IpResolutionServerManager::LookupSettings{});
        platform::SceneManager::LoadScene("Logo");
        app.Step(1.0 / 60);
        AnalyticsServerManager::Instance()->Init(true);
        pd().SetCurUnlockLevel(120);
    }
    ~MapEntries() override {
        IpResolutionServerManager::SetSettingsForTests(std::nullopt);
    }
    platform::Transform* Entry(const std::string& path) { return map()->transform()->Find("Content/UI1/u2/" + path); }
    bool Shown(const std::string& path) {
        platform::Transform* t = Entry(path);
        return t && t->gameObject()->activeSelf();
    }
    std::string TextOf(const std::string& path) {
        return Entry(path)->gameObject()->GetComponent<platform::Text>()->text();
    }
    static std::string Ago(double seconds) { return Common::ToDateText(platform::DateTime::Now().AddSeconds(-seconds)); }
    int Queued(K kind) { return static_cast<int>(std::count(map()->PanelShowArr.begin(), map()->PanelShowArr.end(), kind)); }
    // The zone time-out reports sent so far.
    int TimeOutReports(const std::string& zone) {
        int n = 0;
        for (const platform::SdkCall& call : sdk.calls.All()) {
            if (call.sdk != "EventAnalytics" || call.name != "dungeon_end") continue;
            std::string shape;
            for (auto& [key, value] : call.props) shape += key + "=" + value.ToText() + " ";
            if (shape.find("end_way=TimeOut") != std::string::npos &&
                shape.find("dungeon_name=" + zone + " ") != std::string::npos)
                ++n;
        }
        return n;
    }
};

// Free gold outside the free edition from level 15: segment Ad offers the second free gold; the
// others show the cooldown while it runs and the tip once it is over, up to five a day.
TEST_F(MapEntries, FreeGoldBySegmentLevelAndCooldown) {
    struct Case {
        PlayerSegment segment;
        bool freeEdition;
        int level, taken;
        bool cooling, shown, label;
    };
    const std::vector<Case> cases{
        {PlayerSegment::Pay, false, 14, 0, false, false, false}, {PlayerSegment::Pay, false, 15, 0, false, true, false},
        {PlayerSegment::Pay, false, 15, 0, true, true, true},    {PlayerSegment::Pay, false, 15, 5, false, false, false},
        {PlayerSegment::Free, true, 60, 0, false, false, false}, {PlayerSegment::Ad, false, 15, 0, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << EnumName(c.segment) << " level " << c.level << " taken " << c.taken);
        Edition::SetSegment(c.segment);
        Edition::SetFree(c.freeEdition);
        pd().SetCurUnlockLevel(c.level);
        pd().SetFreeGoldCount(c.taken);
        pd().SetFreeGoldStartCountTime(c.cooling ? Ago(5) : "-1");
        OpenMap();
        EXPECT_EQ(Shown("left/btn_adGetGold"), c.shown);
        if (c.shown && c.segment != PlayerSegment::Ad) {
            EXPECT_EQ(Shown("left/btn_adGetGold/Text_time"), c.label);
            EXPECT_EQ(Shown("left/btn_adGetGold/tip"), !c.label);
        }
    }
}

TEST_F(MapEntries, TheFreeGoldCooldownEndsOnTheMap) {
    Edition::SetSegment(PlayerSegment::Pay);
    pd().SetFreeGoldStartCountTime(Ago(Tuning::Get().FreeGoldCooldownSeconds - 3));
    OpenMap();
    EXPECT_EQ(TextOf("left/btn_adGetGold/Text_time").substr(0, 7), "00:00:0");
    EXPECT_FALSE(Shown("left/btn_adGetGold/tip"));
    Run(2.5);
    EXPECT_EQ(pd().FreeGoldStartCountTime(), "-1");
    EXPECT_TRUE(Shown("left/btn_adGetGold/tip"));
    EXPECT_FALSE(Shown("left/btn_adGetGold/Text_time"));
}

// Exploring ends in digging, digging in the reward; offline neither ends on the map.
TEST_F(MapEntries, TheTreasureMapExploresThenDigs) {
    const int map = Common::CurLevelMap;
    const int explore = Tuning::Get().TreasureDigSeconds[static_cast<size_t>(map)];
    for (bool online : {false, true}) {
        SCOPED_TRACE(online);
        platform::Net::ForceReachability(online ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                                                : platform::NetworkReachability::NotReachable);
        pd().SetTreasureMapStep(map, "Exploring");
        pd().SetTreasureMapFragmentCount(map, 36);
        pd().SetTreasureMapExploreTime(map, Ago(explore - 2));
        pd().SetTreasureMapExcavateTime(map, "-1");
        pd().SetTreasureMapTime(map, "-1");
        OpenMap();
        EXPECT_TRUE(Shown("right/btn_treasureMap/Text"));
        Run(2);
        EXPECT_EQ(pd().GetTreasureMapStep(map), online ? "Excavate" : "Exploring");
        if (!online) continue;
        EXPECT_EQ(pd().GetTreasureMapExploreTime(map), "-1");
        EXPECT_NE(pd().GetTreasureMapExcavateTime(map), "-1");
        EXPECT_EQ(pd().GetTreasureMapTime(map), pd().GetTreasureMapExcavateTime(map));
        Run(Tuning::Get().TreasureTimings[0] + 1);
        EXPECT_EQ(pd().GetTreasureMapStep(map), "Receive");
        EXPECT_EQ(pd().GetTreasureMapExcavateTime(map), "-1");
        EXPECT_TRUE(Shown("right/btn_treasureMap/tip"));
    }
}

// Back long after the explore began: the dig ran on meanwhile and ends in its own time, or it
// is over already and the reward waits at once.
TEST_F(MapEntries, ALateExploreEndSettlesTheDigThatRanMeanwhile) {
    const int map = Common::CurLevelMap;
    const int explore = Tuning::Get().TreasureDigSeconds[static_cast<size_t>(map)], dig = Tuning::Get().TreasureTimings[0];
    struct Case { double overBy; bool digging; };
    for (const Case& c : {Case{dig - 2.0, true}, Case{dig + 10.0, false}}) {
        SCOPED_TRACE(c.overBy);
        pd().SetTreasureMapStep(map, "Exploring");
        pd().SetTreasureMapFragmentCount(map, 36);
        pd().SetTreasureMapExploreTime(map, Ago(explore + c.overBy));
        pd().SetTreasureMapExcavateTime(map, "-1");
        pd().SetTreasureMapTime(map, Ago(explore + c.overBy));
        OpenMap();
        EXPECT_EQ(pd().GetTreasureMapExploreTime(map), "-1");
        EXPECT_EQ(pd().GetTreasureMapStep(map), c.digging ? "Exploring" : "Receive");
        EXPECT_EQ(pd().GetTreasureMapExcavateTime(map) != "-1", c.digging);
        Run(2);
        EXPECT_EQ(pd().GetTreasureMapStep(map), "Receive");
    }
}

// Each zone that runs out on the map is reset, forgotten and reported once.
TEST_F(MapEntries, ZonesThatRunOutAreResetAndReported) {
    struct Case {
        InstanceZoneId zone;
        bool weekend;
    };
    for (const Case& c : {Case{InstanceZoneId::TreasureMap3, false}, Case{InstanceZoneId::Weekend2, true}}) {
        const std::string name(EnumName(c.zone));
        SCOPED_TRACE(name);
        const int seconds = platform::ParseIntOr((*PreData::Instance()->InstanceZones())[static_cast<size_t>(c.zone)].at("Time"), 0);
        ASSERT_GT(seconds, 0);
        pd().SetInstanceZones_weekendNum(Common::GetWeekIndex());
        if (c.weekend) pd().SetInstanceZones_weekend(name);
        else pd().SetInstanceZones_treasureMap(name);
        pd().SetInstanceZoneTimeLimit(c.zone, Ago(seconds - 3));
        pd().SetInstanceZoneUnlockLevel(c.zone, 5);
        pd().SetInstanceZonePanelShow(c.zone, 1);
        OpenMap();
        const std::string button = c.weekend ? "right/btn_InstanceZones_weekend" : "right/btn_InstanceZones_treasureMap";
        EXPECT_TRUE(Shown(button));
        EXPECT_EQ(TextOf(button + "/Text_time").substr(0, 7), "00:00:0");
        Run(3);
        EXPECT_FALSE(Shown(button));
        EXPECT_EQ(pd().GetInstanceZoneTimeLimit(c.zone), "0");
        EXPECT_EQ(pd().GetInstanceZoneUnlockLevel(c.zone), 1);
        EXPECT_EQ(pd().GetInstanceZonePanelShow(c.zone), 0);
        EXPECT_EQ(c.weekend ? pd().InstanceZones_weekend() : pd().InstanceZones_treasureMap(), "");
        Run(1);
        EXPECT_EQ(TimeOutReports(name), 1);
    }
}

// A running weekend zone's portal sparkles on the map: its two particle effects are drawn on
// the map's canvas around the button.
TEST_F(MapEntries, TheWeekendPortalSparkles) {
    const InstanceZoneId zone = InstanceZoneId::Weekend2;
    pd().SetInstanceZones_weekendNum(Common::GetWeekIndex());
    pd().SetInstanceZones_weekend(std::string(EnumName(zone)));
    pd().SetInstanceZoneTimeLimit(zone, Ago(60));
    pd().SetInstanceZoneUnlockLevel(zone, 5);
    pd().SetInstanceZonePanelShow(zone, 1);
    OpenMap();
    ASSERT_TRUE(Shown("right/btn_InstanceZones_weekend"));
    platform::Transform* portal = Entry("right/btn_InstanceZones_weekend/UIParticle");
    ASSERT_NE(portal, nullptr);
    ASSERT_NE(portal->gameObject()->GetComponent<platform::UiParticle>(), nullptr);
    Run(1.5);
    int live = 0;
    for (auto* ps : portal->gameObject()->GetComponentsInChildren<platform::ParticleSystem>()) live += ps->particleCount();
    EXPECT_GT(live, 4);
    // Kept for looking at (with the greeting popups out of the way): PELLORA_SCREENSHOT_DIR names
    // a folder, else the test's temp dir.
    BaseUIPanel::Instance()->CloseAllPanel();
    Run(0.5);
    const char* dir = std::getenv("PELLORA_SCREENSHOT_DIR");
    platform::TestDriver driver(app);
    EXPECT_TRUE(driver.Screenshot((std::filesystem::path(dir && *dir ? dir : testing::TempDir()) / "weekend_portal.png").string()));
}

// A device clock set back before the weekend zone's start ends the zone at once.
TEST_F(MapEntries, AWeekendZoneStartingLaterEndsAtOnce) {
    pd().SetInstanceZones_weekendNum(Common::GetWeekIndex());
    pd().SetInstanceZones_weekend("Weekend1");
    pd().SetInstanceZoneTimeLimit(InstanceZoneId::Weekend1, Common::ToDateText(platform::DateTime::Now().AddDays(2)));
    OpenMap();
    EXPECT_EQ(pd().InstanceZones_weekend(), "");
    EXPECT_EQ(pd().GetInstanceZoneTimeLimit(InstanceZoneId::Weekend1), "0");
    EXPECT_EQ(TimeOutReports("Weekend1"), 1);
}

// The bee zone starts once above level 70 and announces itself; when its week is over it is
// reset and does not start again.
TEST_F(MapEntries, TheBeeZoneStartsOnceAboveLevelSeventy) {
    constexpr InstanceZoneId bee = InstanceZoneId::Bee;
    pd().SetCurUnlockLevel(70);
    OpenMap();
    EXPECT_FALSE(Shown("right/btn_InstanceZones")) << "no bee zone at level 70";
    for (int level : {70, 71}) {
        SCOPED_TRACE(level);
        pd().SetCurUnlockLevel(level);
        map()->PanelShowArr.clear();
        map()->UpdateInstanceZonesBee();
        EXPECT_EQ(Shown("right/btn_InstanceZones"), level > 70);
        EXPECT_EQ(Queued(K::InstanceZones), level > 70 ? 1 : 0);
    }
    EXPECT_EQ(map()->ShownZoneId, bee);
    EXPECT_EQ(pd().GetInstanceZoneFirstShow(bee), 1);
    // Its week runs out on the map.
    pd().SetInstanceZoneTimeLimit(bee, Ago(map()->ZoneTimes.at(0) - 1));
    Run(2);
    EXPECT_EQ(pd().GetInstanceZoneTimeLimit(bee), "0");
    EXPECT_FALSE(Shown("right/btn_InstanceZones"));
}

// A passed activity zone is reset and announces its reward on one visit only.
TEST_F(MapEntries, APassedActivityZoneAnnouncesItsRewardOnce) {
    constexpr InstanceZoneId football = InstanceZoneId::ActFootball;
    OpenMap();
    pd().SetInstanceZones_activity("ActFootball");
    pd().SetInstanceZoneTimeLimit(football, Ago(60));
    pd().SetInstanceZonePassed(football, 1);
    map()->PanelShowArr.clear();
    map()->UpdateInstanceZones_activity();
    map()->UpdateInstanceZones_activity();
    EXPECT_EQ(Queued(K::InstanceZonesReward_Bee), 1);
    EXPECT_FALSE(Shown("right/btn_InstanceZones_activity"));
    EXPECT_EQ(pd().GetInstanceZoneTimeLimit(football), "0");
}

// The weekend zone of difficulty 1 glows purple, unless a new week began without a zone.
class WeekendOnSunday : public MapEntries {
protected:
    WeekendOnSunday() : MapEntries(On(12, 27)) {}
    platform::Color BgColour() {
        return Entry("right/btn_InstanceZones_weekend/Bg")->gameObject()->GetComponent<platform::Image>()->color();
    }
};

TEST_F(WeekendOnSunday, TheHardWeekendZoneGlowsPurple) {
    struct Case { const char* zone; bool newWeek; bool purple; };
    for (const Case& c : {Case{"Weekend1", false, false}, Case{"Weekend0", true, false}, Case{"Weekend0", false, true}}) {
        SCOPED_TRACE(testing::Message() << c.zone << " new week " << c.newWeek);
        InstanceZoneId zone{};
        ASSERT_TRUE(TryParseEnum(c.zone, zone));
        pd().SetInstanceZones_weekendNum(Common::GetWeekIndex() - (c.newWeek ? 1 : 0));
        pd().SetInstanceZones_weekend(c.zone);
        pd().SetInstanceZoneTimeLimit(zone, Ago(3600));
        OpenMap();
        ASSERT_TRUE(Shown("right/btn_InstanceZones_weekend"));
        EXPECT_EQ(BgColour() == platform::Color(0.6862745f, 0, 1, 1), c.purple);
        auto sparks = Entry("right/btn_InstanceZones_weekend/UIParticle/Portal01")
                          ->gameObject()
                          ->GetComponentsInChildren<platform::ParticleSystem>(true);
        ASSERT_EQ(sparks.size(), 2u);
        EXPECT_EQ(sparks[0]->main().startColor == platform::Color(0.78431374f, 0.13725491f, 1, 1), c.purple);
    }
    // The greetings closed, the purple portal on the right bar.
    for (int i = 0; i < 20 && (map()->ChainPanel() || !map()->CatchesInput()); ++i) {
        BaseUIPanel::Instance()->CloseAllPanel();
        if (platform::GameObject* open = map()->ChainPanel()) platform::Destroy(open);
        Run(0.5);
    }
    Shoot("map_weekend_hard_zone.png");
}


// The map with its countdowns: the free gold cooling down, the treasure map exploring, the bee
// and treasure-map zones running.
TEST_F(MapEntries, ScreenshotWithCountdowns) {
    Edition::SetSegment(PlayerSegment::Pay);
    pd().SetFreeGoldStartCountTime(Ago(60));
    const int m = Common::CurLevelMap;
    pd().SetTreasureMapStep(m, "Exploring");
    pd().SetTreasureMapFragmentCount(m, 36);
    pd().SetTreasureMapExploreTime(m, Ago(600));
    pd().SetInstanceZoneFirstShow(InstanceZoneId::Bee, 1);
    pd().SetInstanceZoneTimeLimit(InstanceZoneId::Bee, Ago(7200));
    pd().SetInstanceZones_treasureMap("TreasureMap1");
    pd().SetInstanceZoneTimeLimit(InstanceZoneId::TreasureMap1, Ago(3600));
    pd().SetInstanceZonePanelShow(InstanceZoneId::TreasureMap1, 1);
    OpenMap();
    map()->UpdateInstanceZonesBee();
    for (int i = 0; i < 20 && (map()->ChainPanel() || !map()->CatchesInput()); ++i) {
        BaseUIPanel::Instance()->CloseAllPanel();
        if (platform::GameObject* open = map()->ChainPanel()) platform::Destroy(open);
        Run(0.5);
    }
    Run(1);
    EXPECT_TRUE(Shown("right/btn_InstanceZones"));
    EXPECT_TRUE(Shown("right/btn_treasureMap/Text"));
    EXPECT_TRUE(Shown("left/btn_adGetGold/Text_time"));
    Shoot("map_entry_countdowns.png");
}


// The football week ends while the map is shown: the activity is over for good.
class FootballWeekEnding : public MapEntries {
protected:
    static platform::TestApp::Settings LastSeconds() {
        platform::TestApp::Settings s = Screen();
        s.start = platform::DateTime(2026, 6, 17, 23, 59, 57);  // the table's week ends at midnight
        return s;
    }
    FootballWeekEnding() : MapEntries(LastSeconds()) {}
};

TEST_F(FootballWeekEnding, TheActivityEndsAndIsReported) {
    pd().SetCurUnlockLevel(60);
    OpenMap();
    EXPECT_EQ(pd().InstanceZones_activity(), "ActFootball");
    EXPECT_TRUE(Shown("right/btn_InstanceZones_activity"));
    EXPECT_EQ(TextOf("right/btn_InstanceZones_activity/Text_time").substr(0, 7), "00:00:0");
    Run(3);
    EXPECT_EQ(pd().InstanceZones_activity(), "");
    EXPECT_EQ(pd().IsEnd_FootBall(), "1");
    EXPECT_FALSE(Shown("right/btn_InstanceZones_activity"));
    EXPECT_EQ(pd().GetInstanceZoneTimeLimit(InstanceZoneId::ActFootball), "0");
    EXPECT_EQ(TimeOutReports("ActFootball"), 1);
}

}  // namespace
}  // namespace Pellora
