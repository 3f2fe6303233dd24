// The weekend zone reached as a player reaches it: a profile at level 100 starts the game on a
// Friday, the map's weekend button opens the entry popup, "enter" changes to the zone's map,
// the play button with no life left offers one for gold, the passed zone's reward box pays and
// resets the run, and "close" goes back to the map. Each screen is drawn for a look on a plain
// phone in English and a notched one in Russian ($PELLORA_SCREENSHOT_DIR, else a temp folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "../ingame/LevelBot.h"
#include "app/GameRegistration.h"
#include "game/data/Common.h"
#include "game/data/InstanceZoneInfo.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/events/InstanceZonesManager.h"
#include "game/events/InstanceZonesPanel.h"
#include "game/events/Panels.h"
#include "game/engine/GameLogic.h"
#include "game/engine/InputDetector.h"
#include "game/engine/PlayerBubbles.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/GameScreen.h"
#include "game/ingame/LosePanel1.h"
#include "game/ingame/LosePanel2.h"
#include "game/ingame/ResultPanel.h"
#include "game/map/LevelPlayPanel.h"
#include "platform/core/Objects.h"
#include "game/map/SelectLevelPanel.h"
#include "game/rewards/RewardPanel.h"
#include "game/services/IpResolutionServerManager.h"
#include "platform/app/TestApp.h"
#include "platform/core/DateTime.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/net/Net.h"
#include "platform/sdk/TestSdk.h"
#include "platform/store/Prefs.h"
#include "platform/ui/TestDriver.h"
#include "tests/game/app/PhoneStartUp.h"
#include "tests/game/framework/ScreenFit.h"

namespace Pellora {
namespace {

using Z = InstanceZoneId;

// Each test starts with ArriveOnTheMap, enters the zone by taps and then compares the saved run,
// read through pd(), with what is on screen. A run lives in two places: the save, and
// Common::CurZoneInfo while the zone is being played.
class ZoneFromStartUp : public test::PhoneStartUp {
protected:
    // The clock and the profile are set in the constructor, before a test body starts the game, so
    // the arrival on the map already sees a Friday and level 100. That is what makes a weekend
    // zone open.
    ZoneFromStartUp() : PhoneStartUp({.clock = platform::DateTime(2026, 12, 25, 10, 0, 0)}) {  // a Friday
        PlayerDataManager* data = pd();
        data->SetCurUnlockLevel(100);
        data->SetCurSelectLevel(100);
        data->SetGuideOnceStrs_finish("TreasureMap1,InstanceZones_First");
    }

    // A null root or a wrong path is reported as a failure together with the path, and the call
    // returns false. Call it only for a panel that is expected to be there.
    bool Tap(platform::Transform* root, const char* path) {
        platform::Transform* t = root ? root->Find(path) : nullptr;
        EXPECT_NE(t, nullptr) << path;
        return t && driver.Click(t->gameObject());
    }
    // The picture is taken before the texts are measured, so there is one to look at even when a
    // text does not fit. Every bad text is reported, not just the first. A null panel skips the
    // measuring.
    void Look(const char* step, platform::Transform* panel) {
        const char* dir = std::getenv("PELLORA_SCREENSHOT_DIR");
        auto file = std::filesystem::path(dir && *dir ? dir : testing::TempDir()) /
                    (std::string("zone_") + step + "_" + GetParam().name + ".png");
        EXPECT_TRUE(driver.Screenshot(file.string()));
        if (panel)
            for (const std::string& bad : test::TextsThatDoNotFit(panel)) ADD_FAILURE() << step << ": " << bad;
    }

    std::string Scene() { return platform::SceneManager::GetActiveScene()->name(); }
    // Each condition guards the next, so this can be polled while the scene is still changing and
    // its objects do not exist yet. The level counts as ready only when the game logic has
    // started.
    bool LevelReady() {
        GameScreen* screen = GameScreen::Instance();
        return Scene() == "GameScreen" && screen && screen->Level() && GameLogic::Instance() &&
               GameLogic::Instance()->GameStarted;
    }
    // Enters the map's weekend zone through its popup; the zone's id.
    Z EnterTheWeekendZone() {
        // The id is read from the save before the popup opens. Z::Null comes back when the map has
        // no weekend button, or when the saved id cannot be read, so callers can compare the
        // result with the zone they expect.
        Z zone = Z::Null;
        EXPECT_TRUE(TryParseEnum(pd()->InstanceZones_weekend(), zone));
        platform::Transform* button =
            SelectLevelPanel::Instance()->transform()->Find("Content/UI1/u2/right/btn_InstanceZones_weekend");
        if (!button) return Z::Null;
        // The click's result is not looked at; a click that fails shows up as the popup not
        // opening within two seconds.
        driver.Click(button->gameObject());
        EXPECT_TRUE(RunUntil([] { return InstanceZonesPanel::Instance() != nullptr; }, 2));
        app.RunFor(0.8, Frame);
        EXPECT_TRUE(Tap(InstanceZonesPanel::Instance()->transform(), "bg/btn_enter"));
        EXPECT_TRUE(RunUntil([] { return InstanceZonesManager::Instance() != nullptr; }, 6));
        app.RunFor(1, Frame);
        return zone;
    }
    // From the start dialog into the level, then the bot plays it (`lose`: with one shot left).
    bool PlayTheLevel(bool lose) {
        // Returns false at the first step that does not come about. It expects the start dialog to
        // be on its way already, either after a tap on the play button or because the zone map
        // opens it by itself.
        if (!RunUntil([] { return LevelPlayPanel::Instance() != nullptr; }, 6)) return false;
        app.RunFor(0.6, Frame);
        if (!Tap(LevelPlayPanel::Instance()->transform(), "bg/plays/btn_play")) return false;
        if (!RunUntil([&] { return LevelReady(); }, 10)) return false;
        // The launcher and the input belong to the level, so they are looked up only after
        // LevelReady has held.
        auto* launcher = platform::FindObjectOfType<PlayerBubbles>();
        auto* input = platform::FindObjectOfType<InputDetector>();
        if (!launcher || !input) return false;
        Testing::LevelBot bot(app, *GameLogic::Instance(), *launcher, *input);
        if (!RunUntil([&] { return bot.Ready(); }, 10)) return false;
        // The shots are cut down after the bot reports ready and before it plays, so the level's
        // own setup is not expected to overwrite the 1.
        if (lose) launcher->NumBubblesLeft = 1;
        Testing::LevelBot::Result played = bot.Play(300);
        // The outcome has to be the one asked for: a level won with its single shot counts as a
        // failure when a loss was wanted.
        return lose ? played.lost : played.won;
    }
};

TEST_P(ZoneFromStartUp, EnterBuyALifeClaimTheBoxAndLeave) {
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());
    const std::string weekend = pd()->InstanceZones_weekend();
    Z zone = Z::Null;
    ASSERT_TRUE(TryParseEnum(weekend, zone)) << "a weekend zone is open on a Friday at level 100";

    // ---- the map's weekend button opens the entry popup for that zone
    platform::Transform* button = SelectLevelPanel::Instance()->transform()->Find("Content/UI1/u2/right/btn_InstanceZones_weekend");
    ASSERT_TRUE(button && button->gameObject()->activeInHierarchy());
    driver.Click(button->gameObject());
    ASSERT_TRUE(RunUntil([] { return InstanceZonesPanel::Instance() != nullptr; }, 2));
    app.RunFor(0.8, Frame);
    InstanceZonesPanel* entry = InstanceZonesPanel::Instance();
    EXPECT_EQ(entry->zone, zone);
    Look("1_entry", entry->transform());
    // The counters are read just before the tap and compared by difference, so the test does not
    // depend on where the profile's counts began.
    const int enters = pd()->IZonesPanelEnterTimes();

    // ---- enter: the zone's map, the run started with the table's lives
    ASSERT_TRUE(Tap(entry->transform(), "bg/btn_enter"));
    ASSERT_TRUE(RunUntil([] { return InstanceZonesManager::Instance() != nullptr; }, 6)) << "the zone map never opened";
    app.RunFor(1.5, Frame);
    InstanceZoneInfo table;
    // The expected lives come from the zone's own table row, so a change in the table does not
    // break this test.
    ASSERT_TRUE(InstanceZoneInfo::FromRow(zone, table));
    EXPECT_EQ(pd()->IZonesPanelEnterTimes(), enters + 1);
    EXPECT_EQ(pd()->GetInstanceZoneLives(zone), table.Life);
    EXPECT_EQ(pd()->GetInstanceZoneState(zone), "Playing");
    EXPECT_EQ(pd()->GetInstanceZoneChallengeTimes(zone), 1);
    EXPECT_EQ(LevelAttempt::Current().Mode, GameMode::InstanceZones);
    InstanceZonesManager* screen = InstanceZonesManager::Instance();
    Look("2_zone_map", screen->transform());
    // Under a notch the bar grows down with its counters: they stay on it.
    platform::Transform* bar = screen->transform()->Find("TopUI/bar");
    platform::Transform* counters = screen->transform()->Find("TopUI/top");
    ASSERT_TRUE(bar && counters);
    // The two are compared by their boxes on screen, so the check holds for every phone size and
    // notch.
    EXPECT_TRUE(test::Inside(test::WorldBox(counters), test::WorldBox(bar)));

    // ---- no life left: play offers a life; gold buys it at 100
    pd()->SetInstanceZoneLives(zone, 0);
    Common::CurZoneInfo->Life = 0;
    pd()->SetCurGold(1000);
    ASSERT_TRUE(Tap(screen->transform(), "btn_play"));
    ASSERT_TRUE(RunUntil([] { return Panels::Instance() != nullptr; }, 2)) << "no life offer";
    app.RunFor(0.8, Frame);
    Look("3_life_run_out", Panels::Instance()->transform());
    ASSERT_TRUE(Tap(Panels::Instance()->transform(), "bg/lifeRunOut/btns/btn_GetLife_Gold"));
    // Read from the store itself and not through the manager: 1000 - 100 = 900 has to be saved by
    // the time the tap returns.
    EXPECT_EQ(platform::Prefs::GetInt("curGold"), 900);
    EXPECT_EQ(pd()->GetInstanceZoneLives(zone), 1);
    EXPECT_EQ(pd()->GetInstanceZoneGoldLifeBuys(zone), 1);
    // The reward box below is recognised by the same Panels instance. If the life offer were still
    // open, that wait would end at once with the wrong popup.
    ASSERT_TRUE(RunUntil([] { return Panels::Instance() == nullptr; }, 2));

    // ---- the zone passed: the reward box opens on the zone map and pays at the tap
    pd()->SetInstanceZonePassed(zone, 1);
    screen->UpdateUI(0);
    ASSERT_TRUE(RunUntil([] { return Panels::Instance() != nullptr; }, 2)) << "no reward box";
    app.RunFor(0.8, Frame);
    Look("4_reward_box", Panels::Instance()->transform());
    const int goldBeforeBox = pd()->CurGold();
    ASSERT_TRUE(Tap(Panels::Instance()->transform(), "bg/instanceZonesReward/btn_ok"));
    // No frame is run between the tap and this check, so the rewards have to be presented within
    // the tap itself.
    ASSERT_NE(RewardPanel::Instance(), nullptr) << "the box's rewards are presented";
    ASSERT_TRUE(RewardPanel::Instance()->LastRequest().has_value());
    EXPECT_FALSE(RewardPanel::Instance()->LastRequest()->rewards.empty());
    int boxGold = 0;
    // Gold entries start with "0;" and the amount follows: "0;50" adds 50. The prefix is matched
    // at the very beginning, so an entry such as "10;3" is not taken for gold. A box without gold
    // leaves the sum at 0 and the total unchanged.
    for (const std::string& entry : RewardPanel::Instance()->CurShowData2())
        if (entry.rfind("0;", 0) == 0) boxGold += std::stoi(entry.substr(2));
    EXPECT_EQ(pd()->CurGold(), goldBeforeBox + boxGold) << "the box's gold is stored as it opens";
    EXPECT_EQ(pd()->GetInstanceZonePassed(zone), 0);
    EXPECT_EQ(pd()->GetInstanceZoneState(zone), "Null");
    // An ended run is marked by -9 lives, which keeps it apart from a run that has merely used
    // them up and stands at 0.
    EXPECT_EQ(pd()->GetInstanceZoneLives(zone), -9);
    EXPECT_EQ(pd()->GetInstanceZoneGoldLifeBuys(zone), 0);
    EXPECT_EQ(pd()->GetInstanceZoneTimeLimit(zone), "0");
    EXPECT_EQ(pd()->InstanceZones_weekend(), "");
    EXPECT_EQ(Common::VoteSource, "InstanceZones_Reward");
    // The running zone is dropped as soon as the box pays, although its map is still on screen.
    EXPECT_FALSE(Common::CurZoneInfo);
}

TEST_P(ZoneFromStartUp, CloseGoesBackToTheMapKeepingTheRun) {
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());
    Z zone = Z::Null;
    ASSERT_TRUE(TryParseEnum(pd()->InstanceZones_weekend(), zone));
    platform::Transform* button = SelectLevelPanel::Instance()->transform()->Find("Content/UI1/u2/right/btn_InstanceZones_weekend");
    ASSERT_NE(button, nullptr);
    driver.Click(button->gameObject());
    ASSERT_TRUE(RunUntil([] { return InstanceZonesPanel::Instance() != nullptr; }, 2));
    app.RunFor(0.8, Frame);
    ASSERT_TRUE(Tap(InstanceZonesPanel::Instance()->transform(), "bg/btn_enter"));
    ASSERT_TRUE(RunUntil([] { return InstanceZonesManager::Instance() != nullptr; }, 6));
    app.RunFor(1, Frame);

    // ---- close: back on the map, the run kept
    const int exits = pd()->IZonesExitTimes();
    ASSERT_TRUE(Tap(InstanceZonesManager::Instance()->transform(), "TopUI/top/btn_close"));
    // Both halves are needed: the map's panel has to exist and the zone's manager has to be gone
    // before the change of screens counts as done.
    ASSERT_TRUE(RunUntil([] { return SelectLevelPanel::Instance() != nullptr && InstanceZonesManager::Instance() == nullptr; }, 6));
    EXPECT_EQ(pd()->IZonesExitTimes(), exits + 1);
    EXPECT_EQ(LevelAttempt::Current().Mode, GameMode::Normal);
    EXPECT_FALSE(Common::CurZoneInfo);
    // Leaving clears the zone in memory but not in the save. The state is still "Playing", where a
    // claimed box would have set it to "Null".
    EXPECT_EQ(pd()->GetInstanceZoneState(zone), "Playing");
    EXPECT_EQ(Common::VoteZone, InstanceZoneKey::Null);
}

// The zone's levels played by the bot: a won level unlocks the next, which starts by itself; a
// level lost on purpose costs one life.
TEST_P(ZoneFromStartUp, TheBotWinsAZoneLevelAndALostOneCostsALife) {
    if (GetParam().notch) GTEST_SKIP() << "one phone plays; the screens are looked at on both above";
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());
    const Z zone = EnterTheWeekendZone();
    ASSERT_NE(InstanceZonesManager::Instance(), nullptr);
    const int lives = pd()->GetInstanceZoneLives(zone);

    ASSERT_TRUE(Tap(InstanceZonesManager::Instance()->transform(), "btn_play"));
    ASSERT_TRUE(PlayTheLevel(false)) << "zone level 1 is won";
    ASSERT_TRUE(RunUntil([] { return ResultPanel::Instance() != nullptr; }, 5));
    EXPECT_EQ(pd()->GetInstanceZoneUnlockLevel(zone), 2);
    EXPECT_GT(pd()->GetInstanceZoneLevelStat(zone, 1, LevelStat::Score), 0);
    // Zones are 15 map levels apart, counted from 100: zone 1 begins at 100, zone 2 at 115, zone 3
    // at 130. The number then goes through ResolveNextLevel, so the level actually played is
    // compared, not the raw one.
    EXPECT_EQ(LevelAttempt::Current().RealLevel, Common::ResolveNextLevel(100 + 15 * (static_cast<int>(zone) - 1), Common::GameConfiguration()))
        << "zone level 1 plays the zone's first map level";
    // The panel is closed only after its stars have finished, as a player would do it.
    ASSERT_TRUE(RunUntil([] { return ResultPanel::Instance()->StarsDone(); }, 6));
    app.RunFor(1, Frame);
    ASSERT_TRUE(Tap(ResultPanel::Instance()->transform(), "bg/Win/btn_close"));
    ASSERT_TRUE(RunUntil([&] { return Scene() == "InstanceZonesScreen" && InstanceZonesManager::Instance(); }, 10))
        << "back on the zone's map";
    EXPECT_EQ(pd()->GetInstanceZoneLives(zone), lives) << "a won level costs no life";
    EXPECT_EQ(pd()->GetInstanceZoneChallengeTimes(zone), 1) << "the same run";
    EXPECT_EQ(pd()->GetInstanceZoneSelectedLevel(zone), 2);

    // Level 2's start dialog opens by itself; that one is lost.
    ASSERT_TRUE(PlayTheLevel(true)) << "zone level 2 is lost";
    // A lost level can be followed by up to two offers before the result. Each one that is up gets
    // closed, for at most three rounds of two seconds, and the loop ends early once the result is
    // there. The panels are checked first because Tap reports a failure for a missing one.
    for (int i = 0; i < 3 && !ResultPanel::Instance(); ++i) {
        app.RunFor(1, Frame);
        if (LosePanel1::Instance()) Tap(LosePanel1::Instance()->transform(), "bg/btn_close");
        app.RunFor(1, Frame);
        if (LosePanel2::Instance()) Tap(LosePanel2::Instance()->transform(), "bg/btn_close");
    }
    ASSERT_TRUE(RunUntil([] { return ResultPanel::Instance() != nullptr; }, 5));
    app.RunFor(1, Frame);
    ASSERT_TRUE(Tap(ResultPanel::Instance()->transform(), "bg/Lose/btn_close"));
    ASSERT_TRUE(RunUntil([&] { return Scene() == "InstanceZonesScreen" && InstanceZonesManager::Instance(); }, 10));
    app.RunFor(0.5, Frame);
    EXPECT_EQ(pd()->GetInstanceZoneLives(zone), lives - 1) << "the lost level cost one life";
    // The assertion protects the next line, which reads through the pointer. The life has to be
    // gone from the running zone as well as from the save.
    ASSERT_TRUE(Common::CurZoneInfo);
    EXPECT_EQ(Common::CurZoneInfo->Life, lives - 1);
    // A loss unlocks nothing: level 2, opened by the win before it, is still the furthest.
    EXPECT_EQ(pd()->GetInstanceZoneUnlockLevel(zone), 2);

    // Close: back on the map after a won zone level, and no map level starts by itself.
    app.RunFor(1.5, Frame);  // the arrival's fade is over
    ASSERT_TRUE(Tap(InstanceZonesManager::Instance()->transform(), "TopUI/top/btn_close"));
    ASSERT_TRUE(RunUntil([&] { return Scene() == "LevelScreen" && SelectLevelPanel::Instance(); }, 10));
    // Two seconds give a map level the chance to open its start dialog; only after that does its
    // absence mean something.
    app.RunFor(2, Frame);
    EXPECT_EQ(LevelPlayPanel::Instance(), nullptr);
    EXPECT_EQ(pd()->GetInstanceZoneLives(zone), lives - 1) << "the run stays";
    EXPECT_EQ(pd()->GetInstanceZoneState(zone), "Playing");
}

// The zone's last level won by the bot passes the zone: back on the zone's map the reward box
// opens, pays at the tap and ends the run; close goes back to the map.
TEST_P(ZoneFromStartUp, TheLastLevelWonPassesTheZoneAndTheBoxEndsTheRun) {
    if (GetParam().notch) GTEST_SKIP() << "one phone plays; the screens are looked at on both above";
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());
    Z zone = Z::Null;
    ASSERT_TRUE(TryParseEnum(pd()->InstanceZones_weekend(), zone));
    InstanceZoneInfo table;
    ASSERT_TRUE(InstanceZoneInfo::FromRow(zone, table));
    // Zone levels are counted from 1, so the size of the list is also the number of its last
    // level, and back() below is the map level behind it.
    const int last = static_cast<int>(table.Level.size());
    // The progress is written before the zone is entered, so the run is already at its last level
    // when the zone's map is built.
    pd()->SetInstanceZoneUnlockLevel(zone, last);  // the run has come to its last level
    pd()->SetInstanceZoneSelectedLevel(zone, last);
    ASSERT_EQ(EnterTheWeekendZone(), zone);
    ASSERT_TRUE(Tap(InstanceZonesManager::Instance()->transform(), "btn_play"));
    ASSERT_TRUE(PlayTheLevel(false)) << "the last zone level is won";
    EXPECT_EQ(LevelAttempt::Current().RealLevel, Common::ResolveNextLevel(table.Level.back(), Common::GameConfiguration()));
    ASSERT_TRUE(RunUntil([] { return ResultPanel::Instance() != nullptr; }, 5));
    // The pass is saved by the time the result shows, before the player is back on the zone's map,
    // where the box opens without a tap.
    EXPECT_EQ(pd()->GetInstanceZonePassed(zone), 1);
    ASSERT_TRUE(RunUntil([] { return ResultPanel::Instance()->StarsDone(); }, 6));
    app.RunFor(1, Frame);
    ASSERT_TRUE(Tap(ResultPanel::Instance()->transform(), "bg/Win/btn_close"));
    ASSERT_TRUE(RunUntil([] { return Panels::Instance() != nullptr; }, 10)) << "the reward box on the zone's map";
    app.RunFor(1.5, Frame);
    const int succeeded = pd()->IZonesSucceedTimes();
    // Here the box itself is tapped, where the other test taps the button under it; both pay out
    // and end the run.
    ASSERT_TRUE(Tap(Panels::Instance()->transform(), "bg/instanceZonesReward/box"));
    EXPECT_EQ(pd()->IZonesSucceedTimes(), succeeded + 1);
    EXPECT_EQ(pd()->GetInstanceZonePassed(zone), 0);
    EXPECT_EQ(pd()->GetInstanceZoneState(zone), "Null");
    EXPECT_EQ(pd()->GetInstanceZoneLives(zone), -9);
    // The zone starts over: the unlocked and the selected level both go from the last one back to
    // 1.
    EXPECT_EQ(pd()->GetInstanceZoneUnlockLevel(zone), 1);
    EXPECT_EQ(pd()->GetInstanceZoneSelectedLevel(zone), 1);
    EXPECT_EQ(pd()->GetInstanceZoneTimeLimit(zone), "0");
    EXPECT_EQ(pd()->GetInstanceZonePanelShow(zone), 0);
    EXPECT_EQ(pd()->InstanceZones_weekend(), "");
    ASSERT_NE(RewardPanel::Instance(), nullptr);
    ASSERT_TRUE(RewardPanel::Instance()->LastRequest().has_value());
    EXPECT_EQ(RewardPanel::Instance()->LastRequest()->source, "instanceZonesReward");
    // The reward panel is closed by a direct call, so that it is out of the way before the zone
    // map's close button is tapped.
    RewardPanel::Instance()->OnClose();
    app.RunFor(1, Frame);
    ASSERT_TRUE(Tap(InstanceZonesManager::Instance()->transform(), "TopUI/top/btn_close"));
    ASSERT_TRUE(RunUntil([&] { return Scene() == "LevelScreen" && SelectLevelPanel::Instance(); }, 10));
    // The source set by the box is still there after the return to the map.
    EXPECT_EQ(Common::VoteSource, "InstanceZones_Reward");
}

// The phone names are used unchanged as test names, so they have to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Phones, ZoneFromStartUp, ::testing::Values(test::kPlainPhone, test::kNotchedPhone, test::kTablet),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Pellora
