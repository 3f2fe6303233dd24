// What a won level stores and reports: the pass time, the statistics, the skill check over a
// block of levels, the level-group pick, the win count of each mode and the "end_level" report.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineScene.h"
#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/engine/LevelEndStats.h"
#include "game/services/AnalyticsServerManager.h"
#include "game/services/RemoteConfigRecords.h"
#include "game/services/DebugPanelPort.h"
#include "platform/core/Clock.h"
#include "platform/core/Scene.h"
#include "platform/sdk/TestSdk.h"

namespace Pellora::test {
namespace {

using platform::DateTime;

TEST(LevelEndRules, PassTimeIsCappedAtADay) {
    const DateTime shot(2026, 3, 1, 8, 0, 0);
    struct Case {
        double seconds;
        float stored;
    } cases[] = {{0, 0}, {42.5, 42.5f}, {86400, 86400}, {86401, 86400}, {3 * 86400.0, 86400}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(LevelEndStats::PassTime(shot, shot.AddSeconds(c.seconds)), c.stored) << c.seconds;
}

// A level that counted no launcher colours must not divide by zero.
TEST(LevelEndRules, CleanRatio) {
    struct Case {
        int left, atStart;
        float ratio;
    } cases[] = {{0, 0, 100}, {3, 0, 0}, {0, 10, 100}, {5, 10, 50}, {10, 10, 0}, {25, 10, 0}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(LevelEndStats::CleanRatio(c.left, c.atStart), c.ratio) << c.left << "/" << c.atStart;
}

TEST(LevelEndRules, PickLevelGroup) {
    struct Case {
        const char* table;
        int hash;
        std::vector<std::string> groups;
        const char* key;  // unchanged ("?") when nothing was picked
    } cases[] = {
        {R"({"parts":4,"value":{"2":[3,5],"other":[9]}})", 10, {"3,5"}, "2"},
        {R"({"parts":4,"value":{"1":[3,5],"other":[9]}})", 10, {"9"}, "2"},
        {R"({"value":{"0":[1]}})", 10, {""}, "-1"},
        // No part count to divide by: the whole hash is the key, as everywhere players are grouped.
        {R"({"parts":0,"value":{"10":[4],"other":[9]}})", 10, {"4"}, "10"},
        {R"({"parts":0,"value":{"other":[9]}})", 10, {"9"}, "10"},
        {R"({"parts":-1,"value":{"0":[7,8,9]}})", 10, {"7,8,9"}, "0"},
        {R"({"parts":3,"value":{"0":[1]}})", 10, {}, "?"},
        {R"({"parts":"two","value":{"other":[1]}})", 10, {}, "?"},
        {R"({"parts":2,"value":{"other":["x"]}})", 10, {}, "?"},
        {"{parts:", 10, {}, "?"},
        {"", 10, {}, "?"},
    };
    for (const Case& c : cases) {
        std::string key = "?";
        EXPECT_EQ(LevelEndStats::PickLevelGroup(c.table, c.hash, key), c.groups) << c.table;
        EXPECT_EQ(key, c.key) << c.table;
    }
}

// The skill check against stored statistics.
struct ExamStore {
    platform::TestApp app;
    PlayerDataManager& data = *PlayerDataManager::Instance();
    ExamStore() { LevelAttempt::Current().RealLevel = 1; }

    void Played(int level, float seconds, float misses) {
        data.SetLevelStatFloat(level, LevelPlayStat::PassTime, seconds);
        data.SetLevelStatFloat(level, LevelPlayStat::Miss, misses);
    }
    static Check1 Block(int start, int length, const std::string& checks = "3-1.2,6-1.5") {
        Check1 c;
        c.version = "7";
        c.startLevel = start;
        c.levelLength = length;
        std::string times, caps, misses;
        for (int i = 0; i < length; ++i) {
            times += (i ? "," : "") + std::string("100");
            caps += (i ? "," : "") + std::string("2");
            misses += (i ? "," : "") + std::string("10");
        }
        c.level = {times, misses, caps, checks};
        return c;
    }
    LevelEndStats::Exam Run(const Check1& c, int selected) {
        std::string key;
        return LevelEndStats::ExamCheck(c, selected, data, key);
    }
};

// The block is the levels after the start level: it is checked once all of them have been won
// and the player stands at its end, whatever the start level, and once per version.
TEST(SkillCheck, RunsOnceTheWholeBlockIsWon) {
    struct Case {
        int start, length;
        std::vector<int> won;
        int selected;
        bool runs;
    } cases[] = {
        {0, 3, {1, 2, 3}, 3, true},
        {0, 3, {1, 2}, 3, false},
        {0, 3, {1, 2, 3}, 2, false},
        {5, 3, {6, 7, 8}, 8, true},
        {5, 3, {6, 7, 8}, 12, true},
        {5, 3, {1, 2, 3, 4, 5, 6, 7}, 8, false},
        {40, 1, {41}, 41, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << "+" << c.length << " at " << c.selected);
        ExamStore store;
        for (int level : c.won) store.Played(level, 100, 0);
        Check1 block = ExamStore::Block(c.start, c.length);
        EXPECT_EQ(store.Run(block, c.selected).ran, c.runs);
        EXPECT_EQ(store.data.ExamTimes(), c.runs ? 1 : 0);
        EXPECT_EQ(store.data.ExamVersion(), c.runs ? "7" : "");
        // The same version is not checked again.
        EXPECT_FALSE(store.Run(block, c.selected).ran);
        EXPECT_EQ(store.data.ExamTimes(), c.runs ? 1 : 0);
    }
}

// Each level's time is capped at its standard time x multiplier, its misses at its cap; the first
// limit the totals meet passes the check, and the group is taken on a pass only.
TEST(SkillCheck, TotalsAgainstTheLimits) {
    struct Case {
        std::vector<std::pair<float, float>> played;  // seconds, misses of levels 1..3
        float misses, ratio;
        const char* result;
        const char* group;
    } cases[] = {
        {{{130, 1}, {130, 1}, {130, 2}}, 4, 1.3f, "1", "5,6"},     // second limit 6-1.5
        {{{100, 1}, {100, 1}, {100, 1}}, 3, 1.0f, "1", "5,6"},     // first limit 3-1.2
        {{{130, 3}, {130, 2}, {130, 2}}, 7, 1.3f, "0", "-1"},      // too many misses
        {{{900, 0}, {200, 0}, {150, 0}}, 0, 550 / 300.0f, "0", "-1"},  // the 900 s level counts 200
        {{{100, 40}, {100, 0}, {100, 0}}, 10, 1.0f, "0", "-1"},   // misses capped at 10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        ExamStore store;
        store.data.SetLevel_group(R"({"parts":1,"value":{"0":[5,6]}})");
        for (int i = 0; i < 3; ++i) store.Played(i + 1, c.played[i].first, c.played[i].second);
        LevelEndStats::Exam exam = store.Run(ExamStore::Block(0, 3), 3);
        ASSERT_TRUE(exam.ran);
        EXPECT_FLOAT_EQ(exam.totalMisses, c.misses);
        EXPECT_FLOAT_EQ(exam.ratio, c.ratio);
        EXPECT_EQ(exam.result, c.result);
        EXPECT_EQ(store.data.Level_CurGroup(), c.group);
        EXPECT_EQ(store.data.UserNewOldLevel(), c.result);
    }
}

// The player's first result and a group once taken stay.
TEST(SkillCheck, FirstResultAndGroupStay) {
    ExamStore store;
    store.data.SetLevel_group(R"({"parts":1,"value":{"0":[5,6]}})");
    store.data.SetLevel_CurGroup("2,3");
    for (int level = 1; level <= 3; ++level) store.Played(level, 100, 0);
    store.data.SetUserNewOldLevel("0");
    EXPECT_EQ(store.Run(ExamStore::Block(0, 3), 3).result, "1");
    EXPECT_EQ(store.data.UserNewOldLevel(), "0");
    EXPECT_EQ(store.data.Level_CurGroup(), "2,3");
}

// A malformed record checks nothing and changes nothing.
TEST(SkillCheck, MalformedRecordsCheckNothing) {
    struct Case {
        const char* name;
        Check1 check;
    } cases[] = {
        {"limit", ExamStore::Block(0, 3, "three-1.2")},
        {"no limit", ExamStore::Block(0, 3, "")},
        {"short list", [] {
             Check1 c = ExamStore::Block(0, 3);
             c.level.time = "100,100";
             return c;
         }()},
        {"no standard time", [] {
             Check1 c = ExamStore::Block(0, 3);
             c.level.time = "0,0,0";
             return c;
         }()},
        {"no levels", ExamStore::Block(0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExamStore store;
        for (int level = 1; level <= 3; ++level) store.Played(level, 100, 0);
        EXPECT_FALSE(store.Run(c.check, 3).ran);
        EXPECT_EQ(store.data.ExamTimes(), 0);
        EXPECT_EQ(store.data.ExamVersion(), "");
        EXPECT_EQ(store.data.UserNewOldLevel(), "-1");
    }
}

// A level won in the turn engine, with the analytics hub reporting.
struct WonLevel {
    platform::TestApp app;
    platform::TestSdk sdk = platform::TestSdk::Install();
    platform::ManualClock clock{DateTime(2026, 3, 1, 8, 0, 0)};
    platform::ClockGuard guard{clock};
    std::unique_ptr<EngineScene> scene;
    PlayerDataManager* data = nullptr;

    WonLevel() {
        data = PlayerDataManager::Instance();
        // Reporting starts only in the logo scene, as at a real start-up.
        platform::SceneManager::LoadScene("Logo");
        app.Step(1.0 / 60.0);
        AnalyticsServerManager::Instance();
        platform::SceneManager::LoadScene("GameScreen");
        app.Step(1.0 / 60.0);
        LevelAttempt::Current().Mode = GameMode::Normal;
        Common::GiftGuideState = -1;
        Common::LevelResultRecord = {0, 0, 0};
        Common::MarkScoreConfig.reset();
        LevelAttempt::Current().RealLevel = 12;
        data->SetCurSelectLevel(12);
        scene = std::make_unique<EngineScene>();
        scene->Build({"r r y y b b r r y y b"});
        Common::FirstShootTime = clock.Now();
    }

    void Win() { scene->logic->CheckGoals(true); }
    const platform::SdkCall* EndLevel() const { return sdk.calls.Last("AppAnalytics", "LogEvent", "end_level"); }
    std::string Value(const std::string& name) const {
        if (const platform::SdkCall* c = EndLevel())
            for (const auto& [n, v] : c->props)
                if (n == name) return v.ToText();
        return "<none>";
    }
};

TEST(LevelEnd, AWinAfterMoreThanADayStoresADay) {
    WonLevel w;
    w.clock.AdvanceSeconds(2 * 86400.0 + 17);
    w.scene->logic->TotalMissCount = 4;
    w.scene->logic->MaxComboCount = 6;
    w.scene->logic->TotalFallBubbleCount = 9;
    w.scene->logic->TotalReboundCount = 2;
    w.scene->launcher->ShootCount = 7;
    w.Win();
    EXPECT_FLOAT_EQ(w.scene->logic->passTime, 86400);
    struct Case {
        LevelPlayStat stat;
        float value;
    } cases[] = {{LevelPlayStat::PassTime, 86400}, {LevelPlayStat::Miss, 4}, {LevelPlayStat::ComboMax, 6},
                 {LevelPlayStat::Fall, 9},         {LevelPlayStat::Rebound, 2}, {LevelPlayStat::Shoot, 7}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(w.data->GetLevelStatFloat(12, c.stat), c.value) << static_cast<int>(c.stat);
    EXPECT_EQ(w.Value("end_level_time"), "86400");
}

// The report carries its 35 values in their order.
TEST(LevelEnd, TheReportCarriesItsValuesInOrder) {
    WonLevel w;
    w.clock.AdvanceSeconds(75);
    w.scene->logic->TotalBubbleCount = 0;  // no launcher colours counted: no division by zero
    w.scene->logic->LastBubbleCount = 0;
    w.Win();
    const platform::SdkCall* call = w.EndLevel();
    ASSERT_NE(call, nullptr);
    const std::vector<std::string> names = {
        "level_type", "level", "true_level", "result", "quit_source", "repeat", "star_num", "coin_use",
        "booster_bomb_use", "booster_levelblast_use", "booster_nuclearbomb_use", "booster_lazer_use",
        "booster_rocket_use", "booster_bomb_free_use", "booster_lazer_free_use", "shooter_buy_num", "exchanges_count",
        "clean_ratio", "shooter_cost", "score", "shooter_left", "bubble_left", "duration", "continuou_win",
        "continuou_lose", "seed", "bounce_count", "max_combo", "fall_bubbles", "cur_cloud_version", "end_level_time",
        "miss_num", "is_skip", "win_times", "level_result"};
    ASSERT_GE(call->props.size(), names.size());
    std::vector<std::string> last;
    for (size_t i = call->props.size() - names.size(); i < call->props.size(); ++i) last.push_back(call->props[i].first);
    EXPECT_EQ(last, names);
    EXPECT_EQ(w.Value("level_type"), "Normal");
    EXPECT_EQ(w.Value("level"), "12");
    EXPECT_EQ(w.Value("result"), "win");
    EXPECT_EQ(w.Value("level_result"), "win");
    EXPECT_EQ(w.Value("quit_source"), "ResultPanel");
    EXPECT_EQ(w.Value("clean_ratio"), "100");
    EXPECT_EQ(w.Value("end_level_time"), "75");
    EXPECT_EQ(w.Value("win_times"), "1");
    EXPECT_EQ(w.Value("is_skip"), "null");
    EXPECT_EQ(w.sdk.calls.Count("AppAnalytics", "LogEvent", "end_level"), 1);
}

// Each mode counts its wins in its own win entry and leaves the play count to the level start.
TEST(LevelEnd, EachModeCountsItsOwnWins) {
    struct Case {
        GameMode mode;
        const char* type;
    } cases[] = {{GameMode::Normal, "Normal"}, {GameMode::InstanceZones, "ActFootball"},
                 {GameMode::SignChallenge, "SignChallenge"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        WonLevel w;
        LevelAttempt::Current().Mode = c.mode;
        LevelAttempt::Current().Zone = InstanceZoneId::ActFootball;
        Common::SignChallengeDay = 4;
        auto read = [&](LevelStat stat) {
            switch (c.mode) {
                case GameMode::InstanceZones:
                    return w.data->GetInstanceZoneLevelStat(LevelAttempt::Current().Zone,
                                                           w.data->GetInstanceZoneSelectedLevel(LevelAttempt::Current().Zone), stat);
                case GameMode::SignChallenge: return w.data->GetSignChallengeLevelStat(4, stat);
                default: return w.data->GetLevelStat(12, stat);
            }
        };
        auto write = [&](LevelStat stat, int v) {
            switch (c.mode) {
                case GameMode::InstanceZones:
                    w.data->SetInstanceZoneLevelStat(LevelAttempt::Current().Zone,
                                                     w.data->GetInstanceZoneSelectedLevel(LevelAttempt::Current().Zone), stat, v);
                    break;
                case GameMode::SignChallenge: w.data->SetSignChallengeLevelStat(4, stat, v); break;
                default: w.data->SetLevelStat(12, stat, v); break;
            }
        };
        write(LevelStat::PlayTimes, 5);
        write(LevelStat::WinTimes, 2);
        w.Win();
        w.scene->logic->EndGame2();  // a second end of the sequence counts nothing more
        EXPECT_EQ(read(LevelStat::WinTimes), 3);
        EXPECT_EQ(read(LevelStat::PlayTimes), 5);
        EXPECT_EQ(w.Value("level_type"), c.type);
        EXPECT_EQ(w.Value("win_times"), "3");
    }
}

// The skill check runs from a won level when a record is configured, and reports "exam".
TEST(LevelEnd, AWonLevelRunsTheSkillCheck) {
    WonLevel w;
    auto record = std::make_shared<MarkScore>();
    record->check1 = ExamStore::Block(10, 2);
    Common::MarkScoreConfig = record;
    w.data->SetLevelStatFloat(11, LevelPlayStat::PassTime, 120);
    w.clock.AdvanceSeconds(100);
    w.Win();
    Common::MarkScoreConfig.reset();
    EXPECT_EQ(w.data->ExamVersion(), "7");
    EXPECT_EQ(w.data->UserNewOldLevel(), "1");
    EXPECT_EQ(w.sdk.calls.Count("AppAnalytics", "LogEvent", "exam"), 1);
}

// The debug panel adds a level to its totals when the level had no best score yet.
TEST(LevelEnd, TheDebugPanelTotalsNewLevels) {
    for (int bestScore : {0, 500}) {
        SCOPED_TRACE(bestScore);
        WonLevel w;
        w.data->SetLevelScore(12, bestScore);
        // An open debug panel that keeps the totals it is given.
        struct Totals final : DebugPanelPort {
            std::vector<int> shown;
            void DebugText(const std::string&) override {}
            bool IsDebugPanelOpen() override { return true; }
            void DebugScoreShow(int shots, float passTime, int combo, int misses, int falls) override {
                shown = {shots, static_cast<int>(passTime), combo, misses, falls};
            }
        } panel;
        PortOverride<DebugPanelPort> scoped(DebugPanelPortSlot(), panel);
        const std::vector<int>& shown = panel.shown;
        w.scene->launcher->ShootCount = 8;
        w.scene->logic->MaxComboCount = 3;
        w.scene->logic->TotalMissCount = 2;
        w.scene->logic->TotalFallBubbleCount = 11;
        w.clock.AdvanceSeconds(30);
        w.Win();
        if (bestScore == 0) EXPECT_EQ(shown, (std::vector<int>{8, 30, 3, 2, 11}));
        else EXPECT_TRUE(shown.empty());
    }
}

}  // namespace
}  // namespace Pellora::test
