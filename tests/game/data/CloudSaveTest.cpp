// The save record's cloud form, the merge of another device's record, the cloud-save service
// and the once-per-version upgrade.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "game/data/CloudSaveManager.h"
#include "game/data/Common.h"
#include "game/data/DataTestSupport.h"
#include "game/data/GameplayEnums.h"
#include "game/data/PlayerDataManager.h"
#include "platform/app/TestApp.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/sdk/GameService.h"
#include "platform/sdk/Sdk.h"
#include "platform/sdk/TestSdk.h"
#include "platform/store/Prefs.h"
#include "platform/store/WalCommits.h"

namespace Pellora {
namespace {

// A game service that answers what the test says, when the test says.
class ScriptedGames : public platform::GameService {
public:
    std::optional<std::string> cloud;  // the stored record
    bool readOk = true;
    bool writeOk = true;
    // When set, a write is still recorded in written at once, but its answer waits in
    // pendingWrites until the test runs it.
    bool deferWrites = false;
    std::vector<std::function<void()>> pendingWrites;
    std::vector<std::string> written;

    void Login(Done done) override { done(true); }
    void Logout() override {}
    bool IsLoggedIn() const override { return true; }
    std::string UserName() const override { return "Ann"; }
    std::string UserId() const override { return "g-1"; }
    // Keeps two outcomes apart: a successful read with no value means the cloud holds no record,
    // while a failed read reports false and never hands out the stored text.
    void ReadSavedGame(std::string_view, ReadDone done) override { done(readOk, readOk ? cloud : std::nullopt); }
    void WriteSavedGame(std::string_view, std::string data, Done done) override {
        written.push_back(data);
        // writeOk is read when the answer runs, not when the write is made, so a test can decide
        // the outcome of a queued write afterwards. A failed write leaves cloud as it was.
        auto answer = [this, data, done] {
            if (writeOk) cloud = data;
            done(writeOk);
        };
        if (deferWrites)
            pendingWrites.push_back(answer);
        else
            answer();
    }
    void LoadPlayerRank(std::string_view, RankDone done) override { done(true, 7); }
    void ReportScore(int64_t, std::string_view) override {}
};

// Each test gets its own app and a ScriptedGames service. The app is a member, so it is already
// running when the constructor body installs the service.
class CloudSave : public ::testing::Test {
protected:
    CloudSave() {
        auto service = std::make_unique<ScriptedGames>();
        // Sdk takes ownership in the next line, so the raw pointer is fetched before the move. It
        // serves to script and inspect the service and must not be deleted.
        games = service.get();
        platform::Sdk::SetGames(std::move(service));
    }
    PlayerDataManager& pd() { return *PlayerDataManager::Instance(); }
    // Another device's record: the local one with changes.
    PlayerSaveData Other(const std::function<void(PlayerSaveData&)>& change) {
        // Starting from the local record means that fields a test leaves alone are equal on both
        // sides, so the merge outcome comes from the changed fields only. Tests set SaveID to mark
        // the record as another installation's.
        PlayerSaveData r = pd().SaveData();
        change(r);
        return r;
    }
    // Merges and answers what the callback reported (nullopt: not called).
    std::optional<bool> Merge(const PlayerSaveData& cloud) {
        std::optional<bool> reported;
        pd().MergeCloudSave(cloud, [&](bool ok) { reported = ok; });
        return reported;
    }

    platform::TestApp app;
    ScriptedGames* games = nullptr;
};

TEST_F(CloudSave, RecordRoundTripsThroughItsBytes) {
    pd().SetCurGold(321);
    pd().SetLevelStars(3, 2);
    // SerializeSaveData gives the text that goes to the cloud, and DeserializeSaveData answers
    // with an empty optional when the text can't be read.
    auto back = PlayerDataManager::DeserializeSaveData(pd().SerializeSaveData());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->CurGold, 321);
    // Stars are stored from index 0, so level 3 sits at index 2. The size check comes first as an
    // ASSERT to stop before an index past the end.
    ASSERT_GE(back->LevelStars.size(), 3u);
    EXPECT_EQ(back->LevelStars[2], 2);
    EXPECT_FALSE(PlayerDataManager::DeserializeSaveData(""));
    EXPECT_FALSE(PlayerDataManager::DeserializeSaveData("not json"));
}

TEST_F(CloudSave, AnInstallationWithoutASaveIdGetsOneOnItsFirstUpload) {
    ASSERT_EQ(pd().SaveID(), -1);
    // Serializing is not a pure read: while the save id is unset it draws one from 1 to 9999 and
    // stores it in the prefs.
    pd().SerializeSaveData();
    int id = pd().SaveID();
    EXPECT_GE(id, 1);
    EXPECT_LE(id, 9999);
    EXPECT_EQ(platform::Prefs::GetInt("saveID", -1), id);
    pd().SerializeSaveData();
    EXPECT_EQ(pd().SaveID(), id) << "kept once drawn";
    // 0 counts as unset just like -1, so the next serialization draws a new id.
    pd().SetSaveID(0);
    pd().SerializeSaveData();
    EXPECT_GE(pd().SaveID(), 1);
}

TEST_F(CloudSave, ProgressTakesTheMaximumAndLevelsMergeBelowTheUnlockLevel) {
    pd().SetCurUnlockLevel(5);
    pd().SetCurGold(100);
    pd().SetLotteryNums(9);
    for (int level = 1; level <= 4; ++level) pd().SetLevelStars(level, level == 2 ? 3 : 1);
    pd().SetBoosterCount(PropType::Booster_Fire, 4);
    // Gold and lottery numbers lead on opposite sides, 100 against 60 and 9 against 20, so taking
    // either record whole would fail. The level lists run to level 8, one past what may be merged.
    PlayerSaveData cloud = Other([](PlayerSaveData& r) {
        r.SaveID = 77;
        r.CurUnlockLevel = 8;
        r.CurGold = 60;
        r.LotteryNums = 20;
        r.LevelStars = {2, 1, 1, 1, 1, 2, 3, 3};
        r.LevelScores = {0, 0, 0, 0, 0, 0, 900, 5000};
        r.BoosterCounts = {7, 0, 0, 1};
    });
    EXPECT_EQ(Merge(cloud), std::optional<bool>(true));
    EXPECT_EQ(pd().CurUnlockLevel(), 8);
    EXPECT_EQ(pd().CurGold(), 100);
    EXPECT_EQ(pd().LotteryNums(), 20);
    // Level 1 has 1 star here and 2 in the cloud, level 2 has 3 against 1; each level takes its
    // own maximum.
    EXPECT_EQ(pd().GetLevelStars(1), 2);
    EXPECT_EQ(pd().GetLevelStars(2), 3);
    EXPECT_EQ(pd().GetLevelStars(7), 3);
    EXPECT_EQ(pd().GetLevelStars(8), -1) << "the unlock level itself is not merged";
    EXPECT_EQ(pd().GetLevelScore(7), 900);
    EXPECT_EQ(pd().GetLevelScore(8), 0);
    // BoosterCounts follows the booster order from Booster_Light at index 0 to Booster_Fire at
    // index 3: the cloud's 7 wins for the first, the local 4 beats its 1 for the last.
    EXPECT_EQ(pd().GetBoosterCount(PropType::Booster_Light), 7);
    EXPECT_EQ(pd().GetBoosterCount(PropType::Booster_Fire), 4);
    EXPECT_EQ(platform::Prefs::GetInt("num_boosters_0", 0), 7);
    // A merge ends in a single upload, and that upload has to carry the merged state rather than
    // either input.
    ASSERT_EQ(games->written.size(), 1u);
    auto uploaded = PlayerDataManager::DeserializeSaveData(games->written[0]);
    ASSERT_TRUE(uploaded);
    EXPECT_EQ(uploaded->CurUnlockLevel, 8);
}

TEST_F(CloudSave, SwitchesAndTheSignInPair) {
    // Day, time and ad bonus belong together. With 3 days on both sides the cloud's time "-1"
    // replaces the running local one, and neither side's ad bonus, 1 or 2, may then survive.
    pd().SetSignDays(3);
    pd().SetSignTime("1/14/2026 9:00:00 AM");
    pd().SetSignAds(1);
    PlayerSaveData cloud = Other([](PlayerSaveData& r) {
        r.SaveID = 5;
        r.SignDays = 3;
        r.SignTime = "-1";
        r.SignAds = 2;
        r.IsRate = 1;
        r.RocketFirst = 1;
        r.IsPayingPlayer = 1;
    });
    Merge(cloud);
    EXPECT_EQ(pd().SignTime(), "-1") << "equal days: the cloud's time";
    EXPECT_EQ(pd().SignAds(), 0) << "a time that is not running takes no ad bonus";
    // The one-way switches are off locally and on in the cloud; being on at either side is enough.
    EXPECT_TRUE(pd().IsRate());
    EXPECT_TRUE(pd().RocketFirst());
    EXPECT_TRUE(pd().IsPayingPlayer());
}

TEST_F(CloudSave, AdFreeOnEitherSideMakesThePlayerAdFreeForGood) {
    int removed = 0;
    // The event is static and outlives the fixture, while the handler holds a reference to a local
    // variable, so it has to be removed before the test returns.
    int handler = PlayerDataManager::AdsRemovedForGood().Add([&] { ++removed; });
    // Ads are switched on first so that the later false can only come from the merge.
    pd().SetIsAdsOpen(true);
    Merge(Other([](PlayerSaveData& r) {
        r.SaveID = 5;
        r.IsRemoveAdsPlayer = 1;
    }));
    PlayerDataManager::AdsRemovedForGood().Remove(handler);
    EXPECT_TRUE(pd().IsRemoveAdsPlayer());
    EXPECT_FALSE(pd().IsAdsOpen());
    EXPECT_EQ(removed, 1);
}

TEST_F(CloudSave, TheInstallationsOwnOldCopyCannotRestoreSpentCurrency) {
    pd().SetCurGold(1000);
    bool first = false;
    // Serializing has given the installation its save id, so the uploaded copy carries the same id
    // as the local record. That is what sets this case apart from the foreign records above.
    CloudSaveManager::Instance()->WriteSavedGame(pd().SerializeSaveData(), [&](bool ok) { first = ok; });
    ASSERT_TRUE(first);
    // Taking the maximum as for another device would give max(200, 1000) = 1000 and hand the spent
    // gold back.
    pd().SetCurGold(200);  // spent after the upload
    std::optional<bool> reported;
    CloudSaveManager::Instance()->ReadSavedGame([&](bool ok) { reported = ok; });
    EXPECT_EQ(reported, std::optional<bool>(true));
    EXPECT_EQ(pd().CurGold(), 200);
    auto cloud = PlayerDataManager::DeserializeSaveData(*games->cloud);
    EXPECT_EQ(cloud->CurGold, 200) << "the cloud now holds the spent state";
}

TEST_F(CloudSave, MergeReportsOnlyOnceTheUploadAnswered) {
    games->deferWrites = true;
    auto reported = Merge(Other([](PlayerSaveData& r) {
        r.SaveID = 9;
        r.CurGold = 5000;
    }));
    // This tests whether the optional holds a value, not the value itself: a reported false would
    // fail here too.
    EXPECT_FALSE(reported) << "nothing reported before the upload answered";
    EXPECT_EQ(pd().CurGold(), 5000) << "merged locally at once";
    std::optional<bool> late;
    pd().MergeCloudSave(Other([](PlayerSaveData& r) { r.SaveID = 9; }), [&](bool ok) { late = ok; });
    // Switched only after the writes were queued; the answers read the flag when they run.
    games->writeOk = false;
    for (auto& answer : games->pendingWrites) answer();
    EXPECT_EQ(late, std::optional<bool>(false)) << "a failed upload is reported as failed";
    EXPECT_EQ(pd().CurGold(), 5000) << "and the merged state stays";
}

TEST_F(CloudSave, ReadWithoutARecordUploadsTheLocalOne) {
    std::optional<bool> reported;
    // Nothing has been stored yet, so the read succeeds without a record. That counts as success
    // and leads to the first upload.
    CloudSaveManager::Instance()->ReadSavedGame([&](bool ok) { reported = ok; });
    EXPECT_EQ(reported, std::optional<bool>(true));
    EXPECT_EQ(games->written.size(), 1u);

    games->readOk = false;
    // Clearing the earlier answer makes sure that the next check sees a new report and not a
    // leftover one.
    reported.reset();
    CloudSaveManager::Instance()->ReadSavedGame([&](bool ok) { reported = ok; });
    EXPECT_EQ(reported, std::optional<bool>(false));

    games->readOk = true;
    // The read itself succeeds here and only the parsing fails. Treating this like a missing
    // record would replace the player's cloud copy with the local one.
    games->cloud = "{broken";
    reported.reset();
    CloudSaveManager::Instance()->ReadSavedGame([&](bool ok) { reported = ok; });
    EXPECT_EQ(reported, std::optional<bool>(false));
    EXPECT_EQ(*games->cloud, "{broken") << "an unreadable cloud copy is not overwritten";
}

// The app never runs between the requests and the comparison, so the full list in call order
// proves that each callback ran inside its own call.
TEST(CloudSaveOffline, EveryRequestFailsAtOnceInsideTheCall) {
    platform::TestApp app;
    platform::TestSdk::Install();
    CloudSaveManager* cloud = CloudSaveManager::Instance();
    std::vector<std::string> answers;
    cloud->Login([&](bool ok) { answers.push_back(ok ? "login ok" : "login failed"); });
    cloud->ReadSavedGame([&](bool ok) { answers.push_back(ok ? "read ok" : "read failed"); });
    cloud->WriteSavedGame("x", [&](bool ok) { answers.push_back(ok ? "write ok" : "write failed"); });
    cloud->LoadPlayerRank(CloudSaveManager::ScoreLeaderboard,
                          [&](bool ok, int rank) { answers.push_back((ok ? "rank " : "no rank ") + std::to_string(rank)); });
    // A failed rank request still passes a number, 0, so callers have to look at the flag first.
    EXPECT_EQ(answers, (std::vector<std::string>{"login failed", "read failed", "write failed", "no rank 0"}));
    EXPECT_FALSE(cloud->IsLogin());
    EXPECT_TRUE(app.log().Contains("Reading saved game data failed with error"));

    cloud->Logout();
    // The fallbacks -5 and "?" differ from the expected values, so a key that logout did not write
    // would fail.
    EXPECT_EQ(platform::Prefs::GetInt("isLogin", -5), 0);
    EXPECT_EQ(platform::Prefs::GetString("userName", "?"), "");
    EXPECT_EQ(platform::Prefs::GetString("userId", "?"), "");
}

TEST(CloudSaveLogin, ASuccessfulLoginRecordsThePlayer) {
    platform::TestApp app;
    platform::Sdk::SetGames(std::make_unique<ScriptedGames>());
    bool ok = false;
    CloudSaveManager::Instance()->Login([&](bool success) { ok = success; });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(CloudSaveManager::Instance()->IsLogin());
    EXPECT_EQ(CloudSaveManager::Instance()->UserName(), "Ann");
    // Login copies the service's state into the player data, which has to show the same login and
    // the service's user id.
    EXPECT_TRUE(PlayerDataManager::Instance()->IsLogin());
    EXPECT_EQ(PlayerDataManager::Instance()->UserId(), "g-1");
}

// The same installation started twice with the same build, then with a newer one.
TEST(VersionUpgrade, RunsOnceAndMakesEarlyPayersAdFree) {
    // The directory outlives the three apps below, so each start finds what the previous one
    // saved. Each app sits in its own block and is gone before the next one opens the same data.
    test::ScopedDataDir data;
    auto settings = [&] {
        platform::TestApp::Settings s;
        s.dataDir = data.path();
        return s;
    };
    std::vector<std::pair<std::string, std::string>> reports;
    // Registered once outside the app blocks: the event is static, so one handler collects the
    // reports of all three starts.
    int handler = PlayerDataManager::VersionUpgraded().Add(
        [&](std::string prev, std::string cur) { reports.emplace_back(prev, cur); });
    {
        platform::TestApp app(settings());
        // The identity has to be set before the first Instance() call, because loading the player
        // data compares the running version with the stored one.
        platform::Application::SetIdentity("2.4.9", "Pellora", "com.pellora.bubble");
        PlayerDataManager::Instance()->SetIsPayingPlayer(true);
        app.RunFor(3.5);
        EXPECT_EQ(PlayerDataManager::Instance()->PrevVersion(), "2.4.9");
        EXPECT_FALSE(PlayerDataManager::Instance()->IsRemoveAdsPlayer()) << "not paying when the first load ran";
    }
    ASSERT_EQ(reports.size(), 1u);
    // A new installation has no stored version and reports "0.0.0" as the previous one.
    EXPECT_EQ(reports[0].first, "0.0.0");
    {
        platform::TestApp app(settings());
        platform::Application::SetIdentity("2.4.9", "Pellora", "com.pellora.bubble");
        // Called only to trigger the load and its version check; the result is not needed.
        PlayerDataManager::Instance();
        app.RunFor(3.5);
    }
    EXPECT_EQ(reports.size(), 1u) << "the same version does not upgrade again";
    {
        platform::TestApp app(settings());
        platform::Application::SetIdentity("2.6.0", "Pellora", "com.pellora.bubble");
        // Checked before RunFor, so the ad-free state must already be settled by the load. It
        // follows from the paying flag saved in the first block and the stored version 2.4.9.
        EXPECT_TRUE(PlayerDataManager::Instance()->IsRemoveAdsPlayer()) << "paid before 2.5.0";
        EXPECT_EQ(PlayerDataManager::Instance()->PrevVersion(), "2.6.0");
        app.RunFor(3.5);
    }
    PlayerDataManager::VersionUpgraded().Remove(handler);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1], (std::pair<std::string, std::string>{"2.4.9", "2.6.0"}));
}

// A cloud record is outside input: an unlock level past the game's last level is taken as that
// level (saying both values), and counters no play can reach are bounded.
TEST_F(CloudSave, CloudValuesAreBoundedToWhatTheGameCanReach) {
    const int highest = Common::GameConfiguration().MaxLevel;
    pd().SetCurUnlockLevel(3);
    pd().SetCurGold(50);
    platform::LogCapture log;
    auto cloud = Other([](PlayerSaveData& r) {
        r.SaveID = 4242;
        // The values lie far outside any real play: too high, negative, or not a number. Every
        // ordered comparison with NaN is false, so a plain maximum could let it through depending
        // on the order of its arguments.
        r.CurUnlockLevel = 2000000000;
        r.CurSelectLevel = 2000000000;
        r.CurGold = -5;
        r.LotteryNums = INT_MAX;
        r.PiggyBank = std::numeric_limits<float>::quiet_NaN();
        r.RocketFirst = INT_MAX;
        r.LevelStars.assign(4, 99);
        r.LevelScores.assign(4, -7);
    });
    Merge(cloud);
    EXPECT_EQ(pd().CurUnlockLevel(), highest);
    EXPECT_EQ(pd().CurSelectLevel(), highest);
    EXPECT_TRUE(log.Contains("cloud unlock level 2000000000 is above the highest level " + std::to_string(highest)));
    // The negative cloud gold loses to the local 50. Below, 99 stars become 3 and a score of -7
    // becomes 0.
    EXPECT_EQ(pd().CurGold(), 50);
    // Staying under half of INT_MAX leaves room for later additions to the counter without
    // overflow.
    EXPECT_LT(pd().LotteryNums(), INT_MAX / 2);
    EXPECT_FALSE(std::isnan(pd().PiggyBank()));
    EXPECT_TRUE(pd().RocketFirst());
    EXPECT_EQ(pd().GetLevelStars(1), 3);
    EXPECT_EQ(pd().GetLevelScore(1), 0);
    // The record lists only four levels, and those between its end and the new unlock level read 0
    // stars. The highest level is the unlock level itself, so no key may be written for it.
    EXPECT_EQ(pd().GetLevelStars(highest - 1), 0);
    EXPECT_FALSE(platform::Prefs::HasKey("Level" + std::to_string(highest) + "_Star"));
}

// Another device's honest record lists its unplayed levels with -1 stars: nothing out of range.
TEST_F(CloudSave, UnplayedLevelsOfAnHonestRecordMergeWithoutWarnings) {
    pd().SetCurUnlockLevel(2);
    auto cloud = Other([](PlayerSaveData& r) {
        r.SaveID = 4242;
        r.CurUnlockLevel = 6;
        r.LevelStars = {3, -1, 2, -1, 1, -1};
        r.LevelScores = {700, 0, 400, 0, 100, 0};
    });
    // Opened after the record is built, so only warnings from the merge itself are counted.
    platform::LogCapture log;
    Merge(cloud);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0) << (log.Entries().empty() ? "" : log.Entries()[0].message);
    EXPECT_EQ(pd().GetLevelStars(1), 3);
    EXPECT_EQ(pd().GetLevelStars(3), 2);
    // Level 5 is the last played level in the cloud list, behind two entries of -1, so an unplayed
    // level must not end the merge early.
    EXPECT_EQ(pd().GetLevelScore(5), 100);
}

// A merge's writes reach the store as one commit, and are there after a reopen.
TEST_F(CloudSave, MergedLevelsAreStored) {
    pd().SetSaveID(12);  // the upload draws none
    auto cloud = Other([](PlayerSaveData& r) {
        r.SaveID = 77;
        r.CurUnlockLevel = 40;
        r.LevelStars.assign(39, 2);
        r.LevelScores.assign(39, 500);
    });
    // Counting starts after the setup writes, which would otherwise be added to the merge's own
    // commit.
    ASSERT_TRUE(platform::test::StartWalCount(platform::Prefs::FilePath()));
    Merge(cloud);
    // The merge stores stars and scores for 39 levels, yet one commit is allowed: an interruption
    // then leaves either the old state or the whole merge.
    EXPECT_EQ(platform::test::WalCommits(platform::Prefs::FilePath()), 1);
    // Closing and reopening makes the values below come from the file and not from memory. Level
    // 39 is the last one merged under unlock level 40.
    platform::Prefs::Close();
    ASSERT_TRUE(platform::Prefs::Open(app.dataDir()));
    EXPECT_EQ(platform::Prefs::GetInt("unlock_level"), 40);
    EXPECT_EQ(platform::Prefs::GetInt("Level39_Star"), 2);
    EXPECT_EQ(platform::Prefs::GetInt("Level39_Score"), 500);
}

}  // namespace
}  // namespace Pellora
