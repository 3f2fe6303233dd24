// An event zone's stored run: the record built on arrival, the lives bought, giving up, the
// reward box and the time-out, each read back from the store (a reopened store where a kill
// could fall) and from the reports sent.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/data/Common.h"
#include "game/data/CoreStartup.h"
#include "game/data/Edition.h"
#include "game/data/InstanceZoneInfo.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/events/InstanceZoneRun.h"
#include "game/framework/PanelTestSupport.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/Scene.h"
#include "platform/sdk/TestSdk.h"
#include "platform/store/Prefs.h"
#include "tests/platform/store/WalCommits.h"

namespace Pellora {
namespace {

using Z = InstanceZoneId;

// Starts each test with the game's data loaded, reports switched on, a UI scene open and no zone
// entered. Tests pick a zone through LevelAttempt, let BuildRecord make the run, and then check
// the player data, the shared Common state and the recorded SDK calls.
class ZoneRun : public test::PanelTest {
protected:
    ZoneRun() {
        CoreStartup::Run();
        // The reports run as after the logo scene.
        platform::SceneManager::Register("Logo", [](platform::Scene&) {});
        platform::SceneManager::LoadScene("Logo");
        app.Step(1.0 / 60);
        AnalyticsServerManager::Instance()->Init(true);
        platform::SceneManager::Register("ZoneRunScene", [](platform::Scene&) { test::MakeUiScene(); });
        platform::SceneManager::LoadScene("ZoneRunScene");
        app.Step(1.0 / 60);
        panels = BaseUIPanel::Instance();
        // With the zone at Null, BuildRecord would enter the zone it is given, so a test that
        // wants another must set it first.
        LevelAttempt::Current().Zone = Z::Null;
        Common::CurZoneInfo.reset();
    }
    ~ZoneRun() override {
        // The record is held in Common and not in the fixture. Left behind, it would still be
        // there for whatever runs next, and BuildRecord makes no new run for a zone whose record
        // is held.
        Common::CurZoneInfo.reset();
    }
    static PlayerDataManager& pd() { return *PlayerDataManager::Instance(); }
    // What a kill leaves: the store closed and opened again.
    void Reopen() {
        // Closes and opens the store on the same data directory, so what is checked afterwards has
        // been through the file. A failed open ends only this helper.
        platform::Prefs::Close();
        ASSERT_TRUE(platform::Prefs::Open(app.dataDir()));
    }
    // Reads the key directly and not through PlayerDataManager, so the check is on the stored gold
    // itself.
    static int StoredGold() { return platform::Prefs::GetInt("curGold"); }

    // The properties of the reports named `name`, in order.
    std::vector<std::map<std::string, std::string>> Reports(const std::string& name) {
        // Goes through all calls recorded since the fixture installed the SDK, so counts add up
        // over the cases of a looping test. Values are turned into text, which is why numbers are
        // compared as "5" and not 5.
        std::vector<std::map<std::string, std::string>> out;
        for (const platform::SdkCall& call : sdk.calls.All()) {
            if (call.sdk != "EventAnalytics" || call.name != name) continue;
            std::map<std::string, std::string> props;
            for (auto& [key, value] : call.props) props[key] = value.ToText();
            out.push_back(props);
        }
        return out;
    }
    // A zone in the middle of a run: inside it, `lives` lives, level 3 unlocked and scored.
    void Inside(Z zone, int lives) {
        // Zone and lives are set before BuildRecord: it enters the current zone, with Bee only as
        // the fallback, and keeps lives already stored, even 0. It must return true here, so a
        // test calling this in a loop clears Common::CurZoneInfo first.
        LevelAttempt::Current().Zone = zone;
        pd().SetInstanceZoneLives(zone, lives);
        ASSERT_TRUE(InstanceZoneRun::BuildRecord(Z::Bee));
        pd().SetInstanceZoneUnlockLevel(zone, 3);
        pd().SetInstanceZoneSelectedLevel(zone, 3);
        for (int level = 1; level <= 3; ++level) pd().SetInstanceZoneLevelStat(zone, level, LevelStat::Score, 100);
        pd().SetInstanceZoneTimeLimit(zone, Common::NowText());
        pd().SetInstanceZonePanelShow(zone, 1);
    }

    // Though declared last, this member is initialised before the constructor's body, so the test
    // SDK is in place before CoreStartup::Run and the analytics start.
    platform::TestSdk sdk = platform::TestSdk::Install();
};

// ---------------------------------------------------------------- the record

TEST_F(ZoneRun, TheTableRowBecomesTheRecord) {
    InstanceZoneInfo info;
    ASSERT_TRUE(InstanceZoneInfo::FromRow(Z::Weekend0, info));
    EXPECT_EQ(info.Level.size(), 15u);
    EXPECT_EQ(info.Level.front(), 100);
    EXPECT_EQ(info.LevelDataChange.size(), info.Level.size());
    EXPECT_EQ(info.LevelDataChange.back(), (std::vector<int>{0, 5}));
    EXPECT_EQ(info.Life, 5);
    EXPECT_FLOAT_EQ(info.Time, 259200);
    EXPECT_EQ(info.Name, "Weekend0");
    // Zone levels count from 1 while the list counts from 0: level 1 is the first entry, 100, and
    // level 15 the last, 114. Level 40 is held at that last entry.
    EXPECT_EQ(info.MapLevel(1), 100);
    EXPECT_EQ(info.MapLevel(15), 114);
    EXPECT_EQ(info.MapLevel(40), 114) << "past the last level the last one plays";
    EXPECT_FALSE(InstanceZoneInfo::FromRow(Z::Null, info));
}

TEST_F(ZoneRun, AFirstArrivalStartsARunWithTheTablesLives) {
    LevelAttempt::Current().Zone = Z::Weekend0;
    ASSERT_TRUE(InstanceZoneRun::BuildRecord(Z::Bee));
    Reopen();
    // Nothing was stored for this zone, so the 5 lives come from its table row and the challenge
    // count goes from 0 to 1.
    EXPECT_EQ(pd().GetInstanceZoneLives(Z::Weekend0), 5);
    EXPECT_EQ(pd().GetInstanceZoneState(Z::Weekend0), "Playing");
    EXPECT_EQ(pd().GetInstanceZoneChallengeTimes(Z::Weekend0), 1);
    ASSERT_TRUE(Common::CurZoneInfo);
    EXPECT_EQ(Common::CurZoneInfo->Life, 5);
    EXPECT_EQ(LevelAttempt::Current().Mode, GameMode::InstanceZones);
    EXPECT_EQ(Common::LastStartedMode, GameMode::InstanceZones);
    auto starts = Reports("dungeon_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["challenge_times"], "1");
    EXPECT_EQ(starts[0]["life_count"], "5");
    EXPECT_EQ(starts[0]["dungeon_name"], "Weekend0");
}

TEST_F(ZoneRun, TheStoredStateDecidesWhetherARunStarts) {
    struct Case { const char* state; bool newRun; };
    // Null and GiveUp start a run, taking the challenge count from 4 to 5 and the state to
    // Playing. Playing and Pass resume, leaving the count at 4 and the state as it was.
    for (Case c : {Case{"Null", true}, Case{"GiveUp", true}, Case{"Playing", false}, Case{"Pass", false}}) {
        SCOPED_TRACE(c.state);
        // Without this the record from the previous case would still be held, and the state stored
        // for this case would not decide anything.
        Common::CurZoneInfo.reset();
        LevelAttempt::Current().Zone = Z::TreasureMap2;
        InstanceZoneState state{};
        ASSERT_TRUE(TryParseEnum(c.state, state));
        pd().SetInstanceZoneState(Z::TreasureMap2, state);
        pd().SetInstanceZoneChallengeTimes(Z::TreasureMap2, 4);
        pd().SetInstanceZoneLives(Z::TreasureMap2, 2);
        InstanceZoneRun::BuildRecord(Z::Bee);
        EXPECT_EQ(pd().GetInstanceZoneState(Z::TreasureMap2), c.newRun ? "Playing" : c.state);
        EXPECT_EQ(pd().GetInstanceZoneChallengeTimes(Z::TreasureMap2), c.newRun ? 5 : 4);
        EXPECT_EQ(Common::CurZoneInfo->Life, 2) << "stored lives are kept";
    }
}

TEST_F(ZoneRun, ComingBackFromAZoneLevelBuildsNoSecondRecord) {
    LevelAttempt::Current().Zone = Z::Weekend1;
    InstanceZoneRun::BuildRecord(Z::Bee);
    auto held = Common::CurZoneInfo;
    pd().SetInstanceZoneLives(Z::Weekend1, 3);  // the level screen spent two lives
    // False means no new record was made. The held one stays the same object but shows the stored
    // 3 lives, and neither the challenge count nor the start report is repeated.
    EXPECT_FALSE(InstanceZoneRun::BuildRecord(Z::Bee));
    EXPECT_EQ(Common::CurZoneInfo, held);
    EXPECT_EQ(Common::CurZoneInfo->Life, 3);
    EXPECT_EQ(pd().GetInstanceZoneChallengeTimes(Z::Weekend1), 1);
    EXPECT_EQ(Reports("dungeon_start").size(), 1u);
}

TEST_F(ZoneRun, WithNoCurrentZoneTheScenesOwnIsEntered) {
    // The argument matters only when no zone is current; it then becomes the current zone, and the
    // 20 levels show that Bee's row was read.
    InstanceZoneRun::BuildRecord(Z::Bee);
    EXPECT_EQ(LevelAttempt::Current().Zone, Z::Bee);
    EXPECT_EQ(Common::CurZoneInfo->Level.size(), 20u);
}

// ---------------------------------------------------------------- lives

TEST_F(ZoneRun, GoldLivesCostMoreEachTimeAndStoreWithTheirPrice) {
    Inside(Z::Weekend0, 0);
    pd().SetCurGold(700);
    const ZoneLifePrices prices;
    // The price is the base plus one step for each gold life already bought in this run: 100, 200,
    // 300. Together they take 600 of the 700 gold, leaving 100 against a fourth price of 400.
    for (int price : {100, 200, 300}) {
        SCOPED_TRACE(price);
        EXPECT_EQ(InstanceZoneRun::NextGoldLifePrice(Z::Weekend0, prices), price);
        const int gold = pd().CurGold(), lives = pd().GetInstanceZoneLives(Z::Weekend0);
        EXPECT_EQ(InstanceZoneRun::BuyLifeWithGold(Z::Weekend0, prices, "Panels"), ZoneLifeBuy::Bought);
        // Reopening after each purchase shows that payment and life are both stored by the time
        // the call returns.
        Reopen();
        EXPECT_EQ(StoredGold(), gold - price);
        EXPECT_EQ(pd().GetInstanceZoneLives(Z::Weekend0), lives + 1);
        EXPECT_EQ(Common::CurZoneInfo->Life, lives + 1);
    }
    EXPECT_EQ(pd().GetInstanceZoneGoldLifeBuys(Z::Weekend0), 3);
    EXPECT_EQ(pd().GetInstanceZoneRebornTimes(Z::Weekend0), 3);
    EXPECT_EQ(Reports("dungeon_reborn").size(), 3u);
    // 100 left: the fourth life costs 400.
    EXPECT_EQ(InstanceZoneRun::BuyLifeWithGold(Z::Weekend0, prices, "Panels"), ZoneLifeBuy::NoGold);
    EXPECT_EQ(pd().CurGold(), 100);
    EXPECT_EQ(pd().GetInstanceZoneLives(Z::Weekend0), 3);
    // A new run starts from the base price again.
    InstanceZoneRun::ResetRun(Z::Weekend0, ZoneRunEnd::GiveUp);
    EXPECT_EQ(InstanceZoneRun::NextGoldLifePrice(Z::Weekend0, prices), 100);
}

TEST_F(ZoneRun, OneAdLifePerRun) {
    Inside(Z::Weekend2, 0);
    EXPECT_EQ(InstanceZoneRun::GrantAdLife(Z::Weekend2, "Panels"), ZoneLifeBuy::Bought);
    EXPECT_EQ(pd().GetInstanceZoneLives(Z::Weekend2), 1);
    // The run's counter of ad lives sets the limit, not the lives left; the second grant changes
    // neither, and ResetRun puts the counter back to 0.
    EXPECT_EQ(InstanceZoneRun::GrantAdLife(Z::Weekend2, "Panels"), ZoneLifeBuy::AdUsed);
    EXPECT_EQ(pd().GetInstanceZoneLives(Z::Weekend2), 1);
    EXPECT_EQ(pd().GetInstanceZoneAdLifeBuys(Z::Weekend2), 1);
    InstanceZoneRun::ResetRun(Z::Weekend2, ZoneRunEnd::GiveUp);
    EXPECT_EQ(pd().GetInstanceZoneAdLifeBuys(Z::Weekend2), 0);
}

TEST_F(ZoneRun, LifePricesComeFromTheSegmentsRow) {
    // The segment is set before loading because it chooses the row the prices come from.
    Edition::SetSegment(PlayerSegment::Pay);
    ZoneLifePrices p = InstanceZoneRun::LoadLifePrices();
    EXPECT_EQ(p.baseNums, 100);
    EXPECT_EQ(p.addNums, 100);
}

// ---------------------------------------------------------------- ends of a run

TEST_F(ZoneRun, ATimeOutResetsTheRunAndKeepsItsState) {
    Inside(Z::Weekend0, 2);
    pd().SetInstanceZoneGoldLifeBuys(Z::Weekend0, 2);
    pd().SetInstanceZoneAdLifeBuys(Z::Weekend0, 1);
    pd().SetInstanceZonePassed(Z::Weekend0, 1);
    InstanceZoneRun::TimeOut(Z::Weekend0);
    Reopen();
    EXPECT_EQ(pd().GetInstanceZoneTimeLimit(Z::Weekend0), "0");
    // A reset stores -9 and not 0. The two must not be mixed up: a run at 0 lives is still open
    // and can buy more, as the tests above do.
    EXPECT_EQ(pd().GetInstanceZoneLives(Z::Weekend0), -9);
    EXPECT_EQ(pd().GetInstanceZoneSelectedLevel(Z::Weekend0), 1);
    EXPECT_EQ(pd().GetInstanceZoneGoldLifeBuys(Z::Weekend0), 0);
    EXPECT_EQ(pd().GetInstanceZoneAdLifeBuys(Z::Weekend0), 0);
    EXPECT_EQ(pd().GetInstanceZoneUnlockLevel(Z::Weekend0), 1);
    EXPECT_EQ(pd().GetInstanceZonePassed(Z::Weekend0), 0);
    EXPECT_EQ(pd().GetInstanceZonePanelShow(Z::Weekend0), 0);
    for (int level = 1; level <= 3; ++level) EXPECT_EQ(pd().GetInstanceZoneLevelStat(Z::Weekend0, level, LevelStat::Score), 0);
    // Unlike giving up, which stores GiveUp, and the reward, which stores Null, a time-out leaves
    // the state alone.
    EXPECT_EQ(pd().GetInstanceZoneState(Z::Weekend0), "Playing");
    EXPECT_EQ(pd().GetInstanceZoneChallengeTimes(Z::Weekend0), 1);
    auto ends = Reports("dungeon_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["end_way"], "TimeOut");
    // The report names the run that ended: its lives and the map level behind zone level 3.
    EXPECT_EQ(ends[0]["life_count"], "2");
    EXPECT_EQ(ends[0]["level"], "3");
    // Zone level 3 is the third entry of a list starting at 100, so 102, which then goes through
    // ResolveNextLevel. Lives and level have to be gathered before the reset, which turns them
    // into -9 and 1.
    EXPECT_EQ(ends[0]["true_level"], std::to_string(Common::ResolveNextLevel(102, Common::GameConfiguration())));
}

TEST_F(ZoneRun, GivingUpKeepsAWeekendOpenAndClosesATreasureZone) {
    struct Case { Z zone; bool closes; };
    for (Case c : {Case{Z::Weekend1, false}, Case{Z::TreasureMap3, true}}) {
        SCOPED_TRACE(EnumName(c.zone));
        Common::CurZoneInfo.reset();
        Inside(c.zone, 0);
        // Both markers are set in both cases, so the checks can tell that only the treasure zone
        // drops one, and only its own.
        pd().SetInstanceZones_treasureMap("TreasureMap3");
        pd().SetInstanceZones_weekend("Weekend1");
        // Read before giving up, since a weekend must keep exactly this start time while a
        // treasure zone's becomes "0".
        const std::string start = pd().GetInstanceZoneTimeLimit(c.zone);
        InstanceZoneRun::GiveUp(c.zone);
        Reopen();
        EXPECT_EQ(pd().GetInstanceZoneState(c.zone), "GiveUp");
        EXPECT_EQ(pd().GetInstanceZoneLives(c.zone), -9);
        EXPECT_EQ(pd().GetInstanceZoneTimeLimit(c.zone), c.closes ? "0" : start);
        EXPECT_EQ(pd().InstanceZones_treasureMap(), c.closes ? "" : "TreasureMap3");
        EXPECT_EQ(pd().InstanceZones_weekend(), "Weekend1");
        EXPECT_FALSE(Common::CurZoneInfo);
        EXPECT_EQ(LevelAttempt::Current().Mode, GameMode::Normal);
        EXPECT_EQ(Common::VoteSource, "InstanceZones_GiveUp");
    }
    // Entering again starts a new run.
    LevelAttempt::Current().Zone = Z::Weekend1;
    // GiveUp has already dropped the held record, so no reset is needed. Inside made challenge 1
    // and this entry makes it 2.
    InstanceZoneRun::BuildRecord(Z::Bee);
    EXPECT_EQ(pd().GetInstanceZoneState(Z::Weekend1), "Playing");
    EXPECT_EQ(pd().GetInstanceZoneChallengeTimes(Z::Weekend1), 2);
}

TEST_F(ZoneRun, TheRewardIsShownInsideTheBatchThatResetsTheRun) {
    struct Case { Z zone; bool keepsCountdown; };
    for (Case c : {Case{Z::Weekend0, false}, Case{Z::TreasureMap0, false}, Case{Z::ActFootball, true}}) {
        SCOPED_TRACE(EnumName(c.zone));
        Common::CurZoneInfo.reset();
        Inside(c.zone, 1);
        // ClaimReward pays only for a zone marked as passed, and Inside doesn't set that mark.
        pd().SetInstanceZonePassed(c.zone, 1);
        pd().SetInstanceZones_weekend("Weekend0");
        pd().SetInstanceZones_treasureMap("TreasureMap0");
        const std::string start = pd().GetInstanceZoneTimeLimit(c.zone);
        const int succeeded = pd().IZonesSucceedTimes();
        bool shown = false;
        // Counting starts after all the setup writes, so the only commit counted is the one made
        // by ClaimReward.
        ASSERT_TRUE(platform::test::StartWalCount(platform::Prefs::FilePath()));
        auto rewards = InstanceZoneRun::ClaimReward(c.zone, [&](const std::vector<std::string>& items) {
            shown = true;
            EXPECT_FALSE(items.empty());
            // A kill while the reward is handed over finds neither the reward nor the reset.
            EXPECT_EQ(platform::test::WalCommits(platform::Prefs::FilePath()), 0);
        });
        // The count is 0 inside the callback and 1 after the call, so the batch is committed only
        // once the callback has returned. Splitting it in two would let a kill pay without the
        // reset, or reset without paying.
        EXPECT_EQ(platform::test::WalCommits(platform::Prefs::FilePath()), 1) << "reward and reset in one write";
        EXPECT_TRUE(shown);
        EXPECT_FALSE(rewards.empty());
        Reopen();
        EXPECT_EQ(pd().GetInstanceZonePassed(c.zone), 0);
        EXPECT_EQ(pd().GetInstanceZoneState(c.zone), "Null");
        EXPECT_EQ(pd().GetInstanceZoneLives(c.zone), -9);
        EXPECT_EQ(pd().IZonesSucceedTimes(), succeeded + 1);
        // The football zone belongs to neither the weekend nor the treasure family: it keeps its
        // start time, and both markers stay.
        EXPECT_EQ(pd().GetInstanceZoneTimeLimit(c.zone), c.keepsCountdown ? start : "0");
        EXPECT_EQ(Common::VoteSource, "InstanceZones_Reward");
        // Only the family that ended drops its marker.
        EXPECT_EQ(pd().InstanceZones_weekend(), c.zone == Z::Weekend0 ? "" : "Weekend0");
        EXPECT_EQ(pd().InstanceZones_treasureMap(), c.zone == Z::TreasureMap0 ? "" : "TreasureMap0");
    }
    auto ends = Reports("dungeon_end");
    // One report per case of the loop, in order, so the first belongs to Weekend0, claimed with 1
    // life.
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_EQ(ends[0]["end_way"], "Success");
    EXPECT_EQ(ends[0]["life_count"], "1");
}

TEST_F(ZoneRun, NoZoneOrNoPassMeansNoRewardAndNoReset) {
    bool shown = false;
    auto show = [&](const std::vector<std::string>&) { shown = true; };
    EXPECT_TRUE(InstanceZoneRun::ClaimReward(Z::Null, show).empty());
    Inside(Z::Weekend0, 2);
    // The run is open but not passed, so the claim gives an empty list, never calls `show` and
    // leaves the 2 lives in place.
    EXPECT_TRUE(InstanceZoneRun::ClaimReward(Z::Weekend0, show).empty());
    EXPECT_FALSE(shown);
    EXPECT_EQ(pd().GetInstanceZoneLives(Z::Weekend0), 2);
    InstanceZoneRun::ResetRun(Z::Null, ZoneRunEnd::Reward);  // logged, writes nothing
}

}  // namespace
}  // namespace Pellora
