// What the home shell does when it is created: the new-day reset (exactly its table, and
// nothing on the same day), the days away, the unlock repair and advertisements coming back.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>

#include "MapTestSupport.h"
#include "game/data/Common.h"
#include "game/data/CoreStartup.h"
#include "game/data/Edition.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/map/NewSelectLevelPanel.h"
#include "platform/core/DateTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/store/Prefs.h"
#include "platform/store/WalCommits.h"
#include "platform/core/NodeLookup.h"

namespace Pellora {
namespace {

class HomeCreation : public test::MapTest {
protected:
    platform::OptionalLookup bareShell;  // the home shell stands without its template
    HomeCreation() {
        CoreStartup::Run();
        Edition::SetSegment(PlayerSegment::Pay);
    }
    PlayerDataManager* pd() { return PlayerDataManager::Instance(); }
    // The clock stands at 2026-01-15 10:00; the last check was `daysAgo` calendar days before.
    void LastCheck(int daysAgo, int hour = 23) {
        pd()->SetPrevDayTime(Common::ToDateText(platform::DateTime(2026, 1, 15 - daysAgo, hour, 30, 0)));
    }
    NewSelectLevelPanel* Open() {
        if (home) platform::DestroyImmediate(home->gameObject());
        home = platform::GameObject::Create("Home")->AddComponent<NewSelectLevelPanel>();
        return home;
    }
    // Every value of the reset table set away from its reset value.
    void DirtyTheDailyValues() {
        pd()->SetLifeTime(4);
        pd()->SetSignTime("01/14/2026 08:00:00");
        pd()->SetSignDouble(1);
        pd()->SetSignDays(3);
        pd()->SetSignAds(4);
        pd()->SetIsFirstOpenSign(true);
        pd()->SetFreeGoldCount(2);
        pd()->SetFreeGoldStartCountTime("01/14/2026 09:00:00");
        pd()->SetShopFree_freeBox("2,01/14/2026 09:00:00;1,-1;0,-1;0,-1;0,-1;0,-1");
        pd()->SetTurnAdsCount(3);
        pd()->SetTurnTime("01/14/2026 09:00:00");
        pd()->SetTurnStartCountTime("01/14/2026 09:10:00");
        pd()->SetGiveGoldCount(2);
        pd()->SetGiveGoldStartCountTime("01/14/2026 09:20:00");
        pd()->SetFreeGold2GetCount("3;2;1;1;1;1;1;1");
        pd()->SetFreeGold2IsUnLock("1;1;1;1;1;1;1;0");
        pd()->SetFreeGold2Time("T0;T1;T2;T3;T4;T5;T6;T7");
    }

    NewSelectLevelPanel* home = nullptr;
};

TEST_F(HomeCreation, ANewDayResetsExactlyTheDailyValues) {
    DirtyTheDailyValues();
    LastCheck(1);
    auto before = test::StoredValues();
    NewSelectLevelPanel* panel = Open();
    EXPECT_TRUE(panel->IsNewDay);
    EXPECT_EQ(panel->IntervalDays, 0) << "one day away sets no days-away count";

    std::map<std::string, std::string> expected{
        {"prevDayTime", Common::NowText()},
        {"lifeTime", "5"},
        {"signTime", "-1"},
        {"signDouble", "0"},
        {"isFirstOpenSign", "0"},
        {"signAds", "0"},
        {"freeGoldCount", "0"},
        {"freeGoldStartCountTime", "-1"},
        {"shopFree_freeBox", "0,-1;0,-1;0,-1;0,-1;0,-1;0,-1"},
        {"turnAdsCount", "0"},
        {"turnTime", Common::NowText()},
        {"turnStartCountTime", "-1"},
        {"giveGoldCount", "0"},
        {"giveGoldStartCountTime", "-1"},
        {"freeGold2GetCount", "0;0;0;0;0;0;0;0"},
        {"freeGold2IsUnLock", "1;1;0;0;0;0;0;0"},
        {"freeGold2Time", "T0;-1;-1;-1;-1;-1;-1;-1"},
    };
    EXPECT_EQ(test::ChangedValues(before, test::StoredValues()), expected);

    // Opened again the same day: nothing changes.
    before = test::StoredValues();
    DirtyTheDailyValues();
    auto dirtied = test::StoredValues();
    EXPECT_FALSE(Open()->IsNewDay);
    EXPECT_EQ(test::ChangedValues(dirtied, test::StoredValues()), (std::map<std::string, std::string>{}));
}

// A finished seven-day run still lets the next day greet with the calendar and offer the extras.
TEST_F(HomeCreation, ANewDayAfterACompleteSignRunGreetsAgain) {
    for (int days : {6, 7}) {
        SCOPED_TRACE(days);
        DirtyTheDailyValues();
        pd()->SetSignDays(days);
        LastCheck(1);
        ASSERT_TRUE(Open()->IsNewDay);
        EXPECT_FALSE(pd()->IsFirstOpenSign());
        EXPECT_EQ(pd()->SignAds(), 0);
        EXPECT_EQ(pd()->SignDays(), days) << "the run's count is the seven-day sign's own";
    }
}

// The day's values reach the store as one commit: a crash leaves the old day or the new one.
TEST_F(HomeCreation, ANewDayIsOneCommit) {
    LastCheck(1);
    Open();  // the first opening may store more than the day; the second sees only a new day
    DirtyTheDailyValues();
    LastCheck(1);
    ASSERT_TRUE(platform::test::StartWalCount(platform::Prefs::FilePath()));
    ASSERT_TRUE(Open()->IsNewDay);
    EXPECT_EQ(platform::test::WalCommits(platform::Prefs::FilePath()), 1);
}

// For the ad segment the wheel's ad counter and its times are kept.
TEST_F(HomeCreation, AdSegmentKeepsTheWheel) {
    DirtyTheDailyValues();
    pd()->SetSignDays(7);
    Edition::SetSegment(PlayerSegment::Ad);
    LastCheck(1);
    auto before = test::StoredValues();
    Open();
    auto changed = test::ChangedValues(before, test::StoredValues());
    for (const char* kept : {"turnAdsCount", "turnTime", "turnStartCountTime"})
        EXPECT_EQ(changed.count(kept), 0u) << kept;
    EXPECT_EQ(changed["signTime"], "-1");
}

// The slot lists are rebuilt to the unlock list's length, so a list cut short stays in step.
TEST_F(HomeCreation, FreeGoldSlotListsOfDifferentLengthsComeBackInStep) {
    pd()->SetFreeGold2GetCount("1;1");
    pd()->SetFreeGold2IsUnLock("1;1;1;1");
    pd()->SetFreeGold2Time("T0;T1;T2");
    LastCheck(1);
    Open();
    EXPECT_EQ(pd()->FreeGold2GetCount(), "0;0;0;0");
    EXPECT_EQ(pd()->FreeGold2IsUnLock(), "1;1;0;0");
    EXPECT_EQ(pd()->FreeGold2Time(), "T0;-1;-1;-1");
    EXPECT_GT(app.log().Count(platform::LogLevel::Warning), 0);
}

// Days away: the calendar days since the last check, capped at 9, set only from 2 days on; a
// check time that is no date counts no days and no new day.
TEST_F(HomeCreation, DaysAway) {
    struct Case { int daysAgo; int interval; };
    for (Case c : {Case{0, 0}, Case{1, 0}, Case{2, 2}, Case{9, 9}, Case{14, 9}}) {
        SCOPED_TRACE(c.daysAgo);
        LastCheck(c.daysAgo, 9);
        EXPECT_EQ(Open()->IntervalDays, c.interval);
    }
    pd()->SetPrevDayTime("yesterday");
    NewSelectLevelPanel* panel = Open();
    EXPECT_EQ(panel->IntervalDays, 0);
    EXPECT_FALSE(panel->IsNewDay);
    EXPECT_EQ(pd()->PrevDayTime(), "yesterday");
}

// A scored highest level is unlocked past (in the normal mode, below the last level); from the
// interstitial level on, advertisements come back on.
TEST_F(HomeCreation, UnlockRepairAndAdvertisementsBackOn) {
    LastCheck(0, 9);
    pd()->SetCurUnlockLevel(7);
    pd()->SetLevelScore(7, 1200);
    pd()->SetIsAdsOpen(false);
    Open();
    EXPECT_EQ(pd()->CurUnlockLevel(), 8);
    EXPECT_TRUE(pd()->IsAdsOpen());

    LevelAttempt::Current().Mode = GameMode::InstanceZones;
    pd()->SetLevelScore(8, 500);
    Open();
    EXPECT_EQ(pd()->CurUnlockLevel(), 8) << "no repair outside the normal mode";

    LevelAttempt::Current().Mode = GameMode::Normal;
    int last = Common::GameConfiguration().MaxLevel;
    pd()->SetCurUnlockLevel(last);
    pd()->SetLevelScore(last, 900);
    Open();
    EXPECT_EQ(pd()->CurUnlockLevel(), last);
}

// A day counter already at the top of int stays there over a new day.
TEST_F(HomeCreation, ANewDayKeepsADayCounterAtTheTopOfInt) {
    pd()->SetLifeTime(INT_MAX);
    LastCheck(1);
    EXPECT_TRUE(Open()->IsNewDay);
    EXPECT_EQ(pd()->LifeTime(), INT_MAX);
}

// A first check stores now and nothing resets until the next calendar day.
TEST_F(HomeCreation, TheFirstCheckOnlyStoresNow) {
    DirtyTheDailyValues();
    pd()->SetPrevDayTime("-1");
    auto before = test::StoredValues();
    EXPECT_FALSE(Open()->IsNewDay);
    EXPECT_EQ(test::ChangedValues(before, test::StoredValues()),
              (std::map<std::string, std::string>{{"prevDayTime", Common::NowText()}}));
}

}  // namespace
}  // namespace Pellora
