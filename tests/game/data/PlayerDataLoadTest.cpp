/*
 * Checks what the player data manager does when it loads: defaults on a fresh start, values kept
 * over restarts, and the one-time upgrades of older data. The first Instance call in a run does
 * the loading, so stored values must be in place before it, or the manager dropped with Destory
 * and asked for again. Restarts are modelled by running one app after another on the same data
 * folder. The tests that cover the fixed keys expand the key list with their own macros, so a new
 * entry of a covered kind is tested without further code.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <memory>
#include <string>

#include "game/data/DataTestSupport.h"
#include "game/data/PlayerDataManager.h"
#include "platform/app/TestApp.h"
#include "platform/core/Application.h"
#include "platform/store/Prefs.h"

namespace Pellora {
namespace {

using platform::Prefs;

// One installation, started as often as a test likes.
class Installation {
public:
    void Start() {
        // The assignment below builds the new app before it releases the old one, so without this
        // reset two apps would run on the same folder at once.
        app_.reset();  // the previous run ends first
        platform::TestApp::Settings s;
        s.dataDir = dir_.path();
        app_ = std::make_unique<platform::TestApp>(s);
    }
    // Valid between Start and Stop; outside them the pointer is null.
    platform::TestApp& app() { return *app_; }
    void Stop() { app_.reset(); }
    std::string dir() const { return dir_.path(); }

private:
    // Declared before the app, so it is destroyed after it: the folder is removed once the app has
    // ended.
    test::ScopedDataDir dir_;
    std::unique_ptr<platform::TestApp> app_;
};

int CountKeys() {
    int n = 0;
// Each kind of entry expands to one increment, so including the key list counts its entries. The
// later tests define the macros anew without undefining them, which relies on the list to clear
// them at its end.
#define PD_INT(p, k, d, r) ++n;
#define PD_FLOAT(p, k, d, r) ++n;
#define PD_TEXT(p, k, d, r) ++n;
#define PD_SWITCH(p, k, d, r, off) ++n;
#define PD_HIDDEN_INT(p, k, d, r) ++n;
#define PD_UNLOADED_INT(p, k, d, r) ++n;
#define PD_OWN_TEXT(p, k, d) ++n;
#define PD_REWARD_LIST(p, k, d) ++n;
#include "game/data/PlayerDataKeys.def"
    return n;
}

// The cached keys, the six booster counts and the thirteen instance-zone lists.
TEST(PlayerDataKeys, TwoHundredSeventyTwoFixedKeys) { EXPECT_EQ(CountKeys() + 6 + 13, 272); }

TEST(PlayerDataLoad, FreshInstallationReadsEveryDefault) {
    Installation install;
    install.Start();
    PlayerDataManager* pdm = PlayerDataManager::Instance();
    const std::string now = install.app().Now().ToString();
    auto NowText = [&] { return now; };
    const std::string& kGuideStrsDefault = PlayerDataManager::DefaultGuideStrs();
    // Written by the first start itself.
    auto changedByLoad = [](std::string_view key) {
        return key == "game_start_times" || key == "goldChangeRecord" || key == "prevVersion";
    };
#define PD_INT(p, k, d, r) \
    if (!changedByLoad(k)) {  \
        EXPECT_EQ(pdm->p(), (d)) << k; \
    }
#define PD_UNLOADED_INT(p, k, d, r) PD_INT(p, k, d, r)
#define PD_FLOAT(p, k, d, r) EXPECT_FLOAT_EQ(pdm->p(), (d)) << k;
#define PD_TEXT(p, k, d, r) \
    if (!changedByLoad(k)) {   \
        EXPECT_EQ(pdm->p(), std::string(d)) << k; \
    }
// The default of a switch is a number in the list, where 1 means on, while the getter gives a
// bool.
#define PD_SWITCH(p, k, d, r, off) EXPECT_EQ(pdm->p(), (d) == 1) << k;
#define PD_OWN_TEXT(p, k, d) EXPECT_EQ(pdm->p(), std::string(d)) << k;
#include "game/data/PlayerDataKeys.def"
    (void)NowText;

    EXPECT_EQ(pdm->GameStartTimes(), 1);
    EXPECT_EQ(pdm->GoldChangeRecord(), 1);
    EXPECT_EQ(pdm->CurGold(), 0);
    EXPECT_EQ(pdm->PrevVersion(), platform::Application::version());  // "0.0.0", then upgraded
    EXPECT_EQ(pdm->CurVersion(), platform::Application::version());
    EXPECT_EQ(pdm->BannerAdOpenLevel(), 2147483647);
    EXPECT_EQ(pdm->Head_common().substr(0, 3), "110");
    EXPECT_FALSE(pdm->IsRate());
    EXPECT_FALSE(pdm->IsSelect_Rocket());
    EXPECT_TRUE(pdm->IsMusic());
    EXPECT_TRUE(pdm->IsNextTurn());
    EXPECT_TRUE(pdm->RewardCheckDatas().empty());
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(pdm->GetBoosterCount(static_cast<PropType>(i)), 0);
    EXPECT_EQ(Prefs::GetString("guideStrs"), kGuideStrsDefault);

    // Each instance-zone list holds its five defaults and 25 pad entries.
    std::string life = Prefs::GetString("IZones_Life");
    // 5 + 25 makes 30 entries, joined by 29 separators.
    EXPECT_EQ(std::count(life.begin(), life.end(), ';'), 29);
    EXPECT_EQ(Prefs::GetString("IZones_Process").substr(0, 10), "Null;Null;");
    EXPECT_EQ(pdm->GetInstanceZoneLives(InstanceZoneId::ActFootball), -9);
    EXPECT_EQ(pdm->GetInstanceZoneState(InstanceZoneId::TreasureMap6), "Null");
}

TEST(PlayerDataLoad, SwitchEncodings) {
    platform::TestApp app;
    PlayerDataManager* pdm = PlayerDataManager::Instance();
    // Switches do not share one encoding for off: this one stores 2 and isAdsOpen stores 0. On is
    // 1.
    pdm->SetIsMusic(false);
    EXPECT_EQ(Prefs::GetInt("IsMusic"), 2);
    pdm->SetIsAdsOpen(false);
    EXPECT_EQ(Prefs::GetInt("isAdsOpen"), 0);
    pdm->SetIsRate(true);
    EXPECT_EQ(Prefs::GetInt("isRate"), 1);
    Prefs::SetInt("IsSound", 7);  // anything but 1 reads false
    // The 7 was written past the manager, whose cached value is replaced by loading again.
    PlayerDataManager::Instance()->Destory();
    EXPECT_FALSE(PlayerDataManager::Instance()->IsSound());
}

// Every setter writes its key at once, and the next start reads it back.
TEST(PlayerDataLoad, EverySetterSurvivesARestart) {
    Installation install;
    install.Start();
    PlayerDataManager* pdm = PlayerDataManager::Instance();
#define PD_INT(p, k, d, r) pdm->Set##p(1234);
#define PD_UNLOADED_INT(p, k, d, r) PD_INT(p, k, d, r)
#define PD_FLOAT(p, k, d, r) pdm->Set##p(12.5f);
// The key is joined on as a literal, so each property gets its own text and two properties that
// shared a key would show up.
#define PD_TEXT(p, k, d, r) pdm->Set##p("t-" k);
// Each switch is set to the opposite of its default, so a setter that stored nothing would fail
// after the restart.
#define PD_SWITCH(p, k, d, r, off) pdm->Set##p((d) != 1);
#define PD_OWN_TEXT(p, k, d) pdm->Set##p("own-" k);
#include "game/data/PlayerDataKeys.def"
    pdm->SetRewardCheckDatas({RewardCheckData{RewardSourceType::Sign, PropType::Coin, 100, "day7"}});

    install.Start();
    pdm = PlayerDataManager::Instance();
    auto special = [](std::string_view key) {
        // Rewritten by every start, or (openAdCount) never read back.
        return key == "game_start_times" || key == "openAdCount" || key == "prevVersion";
    };
#define PD_INT(p, k, d, r) \
    if (!special(k)) {        \
        EXPECT_EQ(pdm->p(), 1234) << k; \
    }
#define PD_UNLOADED_INT(p, k, d, r) PD_INT(p, k, d, r)
#define PD_FLOAT(p, k, d, r) EXPECT_FLOAT_EQ(pdm->p(), 12.5f) << k;
#define PD_TEXT(p, k, d, r) \
    if (!special(k)) {         \
        EXPECT_EQ(pdm->p(), "t-" k) << k; \
    }
#define PD_SWITCH(p, k, d, r, off) EXPECT_EQ(pdm->p(), (d) != 1) << k;
#define PD_OWN_TEXT(p, k, d) EXPECT_EQ(pdm->p(), "own-" k) << k;
#include "game/data/PlayerDataKeys.def"
    // The stored 1234 is read and this start adds one.
    EXPECT_EQ(pdm->GameStartTimes(), 1235);
    // The setter stored 1234, but this key is not loaded, so the new run begins at 0.
    EXPECT_EQ(pdm->OpenAdCount(), 0);
    ASSERT_EQ(pdm->RewardCheckDatas().size(), 1u);
    EXPECT_EQ(pdm->RewardCheckDatas()[0].StrParam, "day7");
    EXPECT_EQ(pdm->RewardCheckDatas()[0].RewardType, PropType::Coin);
}

TEST(PlayerDataLoad, SecondStartDoesNotRepeatFirstStartWork) {
    Installation install;
    install.Start();
    PlayerDataManager::Instance()->SetCurGold(50);
    PlayerDataManager::Instance()->SetInstanceZoneLives(InstanceZoneId::Bee, 3);

    install.Start();
    PlayerDataManager* pdm = PlayerDataManager::Instance();
    EXPECT_EQ(pdm->GameStartTimes(), 2);
    EXPECT_EQ(pdm->CurGold(), 50);  // no tenfold: this installation began with rescaled gold
    // The zone setup must run once. A repeat could put back the default -9, or pad the list by
    // another 25 entries to 54 separators.
    EXPECT_EQ(pdm->GetInstanceZoneLives(InstanceZoneId::Bee), 3);
    std::string life = Prefs::GetString("IZones_Life");
    EXPECT_EQ(std::count(life.begin(), life.end(), ';'), 29);
}

TEST(PlayerDataLoad, OlderInstallationRescalesGoldOnce) {
    Installation install;
    install.Start();
    PlayerDataManager::Instance();  // the first start of an installation from before the rescale
    // A record of 0 marks an installation whose gold was not rescaled yet. The next load
    // multiplies gold and piggy bank by ten, 50 to 500 and 12.5 to 125, and notes that it did.
    Prefs::SetInt("goldChangeRecord", 0);
    Prefs::SetInt("curGold", 50);
    Prefs::SetFloat("piggyBank", 12.5f);
    PlayerDataManager::Instance()->Destory();
    PlayerDataManager* pdm = PlayerDataManager::Instance();
    EXPECT_EQ(pdm->CurGold(), 500);
    EXPECT_FLOAT_EQ(pdm->PiggyBank(), 125.0f);
    EXPECT_EQ(Prefs::GetInt("curGold"), 500);

    // Had the record not been stored, this start would multiply again and give 5000.
    install.Start();
    EXPECT_EQ(PlayerDataManager::Instance()->CurGold(), 500);
}

// A zone life list that already has 30 entries leaves all thirteen lists alone, even ones that
// differ in length.
TEST(PlayerDataLoad, LongZoneListsAreLeftAlone) {
    platform::TestApp app;
    std::string thirty = "1";
    for (int i = 1; i < 30; ++i) thirty += ";1";
    // Both lists are stored before the first Instance call, since that call is what pads them.
    Prefs::SetString("IZones_Life", thirty);
    Prefs::SetString("IZones_Pass", "0;0");
    PlayerDataManager::Instance();
    EXPECT_EQ(Prefs::GetString("IZones_Pass"), "0;0");
}

// The stored tutorial list is the player's progress: later starts keep it.
TEST(PlayerDataLoad, TutorialProgressSurvivesRestarts) {
    Installation install;
    install.Start();
    PlayerDataManager::Instance()->SetGuideStrs("Honey,Bee");
    for (int start = 0; start < 2; ++start) {
        install.Start();
        EXPECT_EQ(PlayerDataManager::Instance()->GuideStrs(), "Honey,Bee");
        EXPECT_EQ(Prefs::GetString("guideStrs"), "Honey,Bee");
    }
}

TEST(PlayerDataLoad, PayingPlayersOfOldVersionsBecomeAdFree) {
    struct Case { const char* prev; bool paying; bool adFree; };
    // The limit is 2.5.0, and a missing part ranks below a zero: "2.5" counts as older and becomes
    // ad-free, "2.5.0" does not. Paying is needed as well, as the fourth case shows.
    for (auto c : {Case{"2.4.9", true, true}, Case{"2.5", true, true}, Case{"2.5.0", true, false},
                   Case{"2.4.9", false, false}, Case{"3.0.0", true, false}}) {
        SCOPED_TRACE(c.prev);
        platform::TestApp app;
        // The current version is set before the manager loads, because the load compares it with
        // the stored one and then overwrites that.
        platform::Application::SetIdentity("3.0.0", "", "");
        Prefs::SetString("prevVersion", c.prev);
        Prefs::SetInt("IsPayingPlayer", c.paying ? 1 : 0);
        EXPECT_EQ(PlayerDataManager::Instance()->IsRemoveAdsPlayer(), c.adFree);
        EXPECT_EQ(Prefs::GetString("prevVersion"), "3.0.0");
    }
}

TEST(PlayerDataLoad, VersionChangeIsAnnouncedThreeSecondsLater) {
    platform::TestApp app;
    platform::Application::SetIdentity("3.0.0", "", "");
    Prefs::SetString("prevVersion", "2.0.0");
    std::string seen;
    // Subscribed before the load that schedules the announcement.
    auto id = PlayerDataManager::VersionUpgraded().Add([&](std::string prev, std::string cur) { seen = prev + ">" + cur; });
    PlayerDataManager::Instance();
    // 2.9 seconds and then 3.1 in total bracket the delay of three.
    app.RunFor(2.9);
    EXPECT_EQ(seen, "");
    app.RunFor(0.2);
    EXPECT_EQ(seen, "2.0.0>3.0.0");
    // The handler refers to a local string, so it must not stay subscribed after the test returns.
    PlayerDataManager::VersionUpgraded().Remove(id);
}

TEST(PlayerDataLoad, DeletingAllDataStartsFromTheDefaults) {
    platform::TestApp app;
    PlayerDataManager::Instance()->SetCurGold(77);
    Prefs::DeleteAll();
    // Deleting clears the store, but the manager still caches the 77. Once it is dropped, the next
    // load finds nothing and counts as a first start.
    PlayerDataManager::Instance()->Destory();
    EXPECT_EQ(PlayerDataManager::Instance()->CurGold(), 0);
    EXPECT_EQ(PlayerDataManager::Instance()->GameStartTimes(), 1);
}

// A store rebuilt from a damaged file that lost the unlock level, the star total and the selected
// level (the last keys of the file, the first a cut loses) gets them back from the level rows:
// the player resumes at the level after the last one they won. Rows that survived stay as read.
TEST(PlayerDataLoad, ARebuiltStoreTakesTheUnlockLevelAndStarsFromTheLevelRows) {
    Installation install;
    install.Start();
    PlayerDataManager* pd = PlayerDataManager::Instance();
    int stars = 0;
    for (int level = 1; level <= 36; ++level) {
        // The stars repeat as 2, 3, 1, so 36 levels make 72, and level 36 has 1.
        pd->SetLevelStars(level, 1 + level % 3);
        stars += 1 + level % 3;
    }
    pd->SetCurUnlockLevel(37);
    pd->SetCurSelectLevel(37);
    pd->SetTotalStarNums(stars);
    pd->SetCurGold(900);
    // The run ends first, so that the app is not using the file while the test edits it.
    install.Stop();
    const std::string db = install.dir() + "/prefs.db";
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
        // The rows are deleted while the file is still sound, because SQLite would refuse it once
        // the header is changed.
        const char* lose = "DELETE FROM prefs WHERE key IN ('unlock_level', 'totalStarNums', 'last_selected_level')";
        ASSERT_EQ(sqlite3_exec(raw, lose, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
    }
    {
        // Opened for both reading and writing, the file is not truncated. Six bytes change and the
        // rest stays, so there are rows left to recover.
        std::fstream file(db, std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(0);
        file.write("XQLite", 6);  // the header's magic
    }

    install.Start();
    EXPECT_TRUE(Prefs::FoundDamage());
    pd = PlayerDataManager::Instance();
    // Level 36 is the last one with stars, so the unlocked level becomes 36 + 1.
    EXPECT_EQ(pd->CurUnlockLevel(), 37);
    EXPECT_EQ(pd->CurSelectLevel(), 37);
    EXPECT_EQ(pd->TotalStarNums(), stars);
    EXPECT_EQ(pd->GetLevelStars(36), 1);
    // The gold row survived and is taken as read, not worked out again.
    EXPECT_EQ(pd->CurGold(), 900);
    EXPECT_TRUE(install.app().log().Contains("unlock level 37 from the level stars"));
    install.Stop();

    install.Start();  // put back for good: a sound start changes nothing
    EXPECT_FALSE(Prefs::FoundDamage());
    EXPECT_EQ(PlayerDataManager::Instance()->CurUnlockLevel(), 37);
}

}  // namespace
}  // namespace Pellora
