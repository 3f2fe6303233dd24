// The level text tables with the boss tier of every level, the level music by tier, and the
// task counts of a level.
#include <gtest/gtest.h>

#include <optional>

#include "HudFixture.h"
#include "game/data/LevelAttempt.h"
#include "game/data/Tuning.h"
#include "game/engine/GameLogic.h"
#include "game/data/DataTestSupport.h"
#include "game/framework/AudioController.h"
#include "game/ingame/GameScreen.h"
#include "platform/core/Objects.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"

namespace Pellora {
namespace {

// MusicPlaying lets the cases compare music by clip name. A look-up through ui writes shared state
// such as Common::CurLevelBoss, so cases that care about that state set it first.
class HudLevelTables : public test::HudTest {
protected:
    // Gives an empty string both when there is no source and when the source has no clip, so
    // silence compares equal to "".
    std::string MusicPlaying() {
        platform::AudioSource* bgm = AudioController::Instance()->bgmSourceForTests();
        return bgm && bgm->clip() ? bgm->clip()->name() : "";
    }
};

TEST_F(HudLevelTables, EveryLevelOnTheMapHasARowWithItsTier) {
    const auto& rows = ui->CurLevelsData(1);
    ASSERT_EQ(rows.size(), static_cast<size_t>(Common::GameConfiguration().MaxLevel));
    for (int level = 1; level <= Common::GameConfiguration().MaxLevel; ++level) {
        SCOPED_TRACE(level);
        int tier = ui->GetCurLevelBoss(level);
        // A missing row or an unreadable cell also answers 0, so this range check alone would let
        // one through; the row count above is what catches a missing row.
        EXPECT_TRUE(tier == -1 || tier == 0 || tier == 1);
    }
    // Level 200 closes the first part and 201 opens the second at row 0, so this pins the last
    // index before the switch.
    EXPECT_EQ(ui->GetCurLevelBoss(200), 0) << "level 200 reads row 199 of the first part";
    test::ExpectNoWarnings(app);
}

TEST_F(HudLevelTables, MusicFollowsTheBossTier) {
    struct Case { int level; int tier; const char* music; };
    // Both boss tiers share one track, so the marks below are what tell tier 0 from tier 1.
    for (auto c : {Case{1, -1, "music_gameBg"}, Case{10, 0, "music_gameBg2"}, Case{15, 1, "music_gameBg2"}}) {
        SCOPED_TRACE(c.level);
        LevelAttempt::Current().RealLevel = c.level;
        ui->Initialize(Level(c.level));
        Frames(1);
        EXPECT_EQ(Common::CurLevelBoss, c.tier);
        EXPECT_EQ(MusicPlaying(), c.music);
        // The tier is the index of the mark it lights: 0 lights the first, 1 the second, and -1
        // leaves both dark.
        EXPECT_EQ(ui->HardMarks[0]->activeSelf(), c.tier == 0);
        EXPECT_EQ(ui->HardMarks[1]->activeSelf(), c.tier == 1);
        // Both marks go dark before the next case: level 10 lights the first one, and level 15
        // expects it to be off.
        ui->HardMarks[0]->SetActive(false);
        ui->HardMarks[1]->SetActive(false);
    }
}

TEST_F(HudLevelTables, NoMusicWithMusicOff) {
    // The setting is changed before Initialize, because building the level is what picks the
    // music.
    pd()->SetIsMusic(false);
    ui->Initialize(Level(1));
    Frames(1);
    EXPECT_EQ(MusicPlaying(), "");
}

// Tables of a second part, written to a fresh resource folder of their own (a shared fixed
// folder let parallel test processes truncate each other's tables mid-read).
class HudLevelTableParts : public HudLevelTables {
protected:
    // The number in a file name is the last level of its part, so LevelData400 begins at 201. The
    // four rows cover a boss, an empty cell, a negative cell and a cell that is no number.
    void SetUp() override {
        resources.emplace();
        resources->Write("Data/LevelData400.csv", "level,boss\n201,1\n202,\n203,-1\n204,zz\n");
        resources->Write("Data/LevelData600.csv", "level,boss\n401,0\n");
        resources->Write("Data/LevelData800.csv", "level,boss\n601,0\n");
        // Table look-ups outside a level: the level screen's cap at the last level does not apply.
        if (GameScreen* screen = GameScreen::Instance()) platform::DestroyImmediate(screen->gameObject());
    }
    void TearDown() override { resources.reset(); }
    std::optional<test::ScopedResources> resources;
};

TEST_F(HudLevelTableParts, Level201ReadsRowZeroOfLevelData400) {
    const auto& rows = ui->CurLevelsData(201);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0][0], "201");
    EXPECT_EQ(ui->levelPartIndex, 2);
    // 7 is no real tier, so finding 1 afterwards proves that the look-up stored its answer as well
    // as returning it.
    Common::CurLevelBoss = 7;
    EXPECT_EQ(ui->GetCurLevelBoss(201), 1);
    EXPECT_EQ(Common::CurLevelBoss, 1);
}

TEST_F(HudLevelTableParts, EmptyAndNegativeCellsMeanNoBossABadCellKeepsTheTier) {
    EXPECT_EQ(ui->GetCurLevelBoss(202), -1);
    EXPECT_EQ(ui->GetCurLevelBoss(203), -1);
    // The stored tier starts at 1 because the failed look-ups return 0: if either of them stored
    // its fallback, the checks on Common::CurLevelBoss would see 0.
    Common::CurLevelBoss = 1;
    EXPECT_EQ(ui->GetCurLevelBoss(204), 0) << "a cell that is no number";
    EXPECT_EQ(Common::CurLevelBoss, 1);
    EXPECT_EQ(ui->GetCurLevelBoss(205), 0) << "a missing row";
    EXPECT_EQ(Common::CurLevelBoss, 1);
}

// The three calls walk through parts 2, 3 and 4. On reaching 4 the cache keeps 3 beside it and
// lets 2 go.
TEST_F(HudLevelTableParts, SteadyPlayKeepsThePartInUseAndOneNeighbour) {
    ui->CurLevelsData(201);
    ui->CurLevelsData(401);
    ui->CurLevelsData(601);
    EXPECT_EQ(ui->levelPartArrs.count(2), 0u) << "two parts back is dropped";
    EXPECT_EQ(ui->levelPartArrs.count(3), 1u);
    EXPECT_EQ(ui->levelPartArrs.count(4), 1u);
    EXPECT_EQ(ui->levelPartIndex, 4);
}

TEST_F(HudLevelTables, BeyondTheLastLevelInALevelTheTierIsZeroAndKept) {
    // The cap at the last level needs a live GameScreen, which is why this case creates one while
    // the part tables above remove theirs.
    platform::GameObject::Create("GameScreen")->AddComponent<GameScreen>();
    Common::CurLevelBoss = -1;
    EXPECT_EQ(ui->GetCurLevelBoss(Common::GameConfiguration().MaxLevel + 1), 0);
    EXPECT_EQ(Common::CurLevelBoss, -1);
}

// A first play of a level past the map-piece start places 5 to 11 pieces; the roll leaves the
// level's random sequence where board building had it.
TEST_F(HudLevelTables, MapPiecesForAFreshLevelKeepTheLevelsRandomSequence) {
    // One level past the start is the lowest level that lies beyond it.
    LevelAttempt::Current().RealLevel = Common::FragmentStartLevel + 1;
    pd()->SetCurSelectLevel(40);
    pd()->SetCoolingLevelNums(0);
    LevelData level = Level(1);
    level.Goals = GoalType::Bubbles;
    platform::Random::InitState(777);
    platform::Random::State before = platform::Random::GetState();
    LevelItemData items = ui->CurLevelItemData(level);
    EXPECT_EQ(platform::Random::GetState(), before);
    EXPECT_GE(items.MapPieceA_Free, 5);
    EXPECT_LE(items.MapPieceA_Free, 11);
    // The rolled count is also published in Common, and the two must agree.
    EXPECT_EQ(Common::MapPiecesToPlace, items.MapPieceA_Free);
    EXPECT_TRUE(items.Able_LevelGift);

    // Only the goal of the level data changes between the two calls.
    level.Goals = GoalType::Crystals;
    EXPECT_EQ(ui->CurLevelItemData(level).MapPieceA_Free, 0) << "no pieces on a crystal level";
}

TEST_F(HudLevelTables, RocketsNeverExceedSeven) {
    pd()->SetCurUnlockLevel(30);
    pd()->SetCurSelectLevel(30);
    pd()->SetContinuityPass(50);
    // Five rockets are already held, so ending at 7 shows both that more were added and that the
    // total stopped at the cap.
    LevelAttempt::Current().RocketItemCount = 5;
    ui->CurLevelItemData(Level(1));
    EXPECT_EQ(LevelAttempt::Current().RocketItemCount, 7);
    // The attempt is shared state, so the capped count is not left in it.
    LevelAttempt::Current().RocketItemCount = 0;
}

// Task slots: a state, ':', then the definition "kind_parameter" and two counters.
TEST_F(HudLevelTables, TaskLinesForActiveSlotsOnceEachAndOnlyForIndexesThatExist) {
    TuningOverride tuning([](Tuning& t) { t.TaskBoardUnlockLevel = 1; });
    // Indexed by booster: booster 0 was used twice and booster 3 three times, while 1 and 2 were
    // not used.
    Common::TaskBoosterUses = {2, 0, 0, 3};
    // A turn engine with the level's pops (the fixture's went before it started).
    GameLogic* logic = platform::GameObject::Create("GameLogic")->AddComponent<GameLogic>();
    ASSERT_EQ(GameLogic::Instance(), logic);
    logic->DestroyColorBubbleCount[ColorType::Blue] = 9;
    // Only two slots give a line. 1_2 is colour 2 with 9 pops, and its repeat is merged; 5_3 is
    // booster 3 with 3 uses. 1_9 lies past the eight colour icons, 5_-1 is negative, 1_x is no
    // number, the slot with state -1 is not active, and 5_1 has a count of 0.
    pd()->SetTaskArr("0:1_2,0,30;0:1_2,0,50;0:1_9,0,5;0:5_3,0,2;0:5_-1,0,2;0:1_x,0,1;-1:1_2,0,0;0:5_1,0,3");
    std::vector<TaskNeedItem> lines;
    ui->TaskNeed("", &lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].amount, 9) << "blue bubbles destroyed, listed once";
    EXPECT_EQ(lines[0].icon, ui->ColorBubblePngs[2]);
    EXPECT_EQ(lines[1].amount, 3) << "laser uses";
    EXPECT_EQ(lines[1].icon, ui->TaskPropPngs[3]);
    EXPECT_EQ(Common::TaskColourPops[2], 9) << "taken over from the engine";
    // The engine goes first, so the clear is checked on the counts kept in Common alone.
    platform::DestroyImmediate(logic->gameObject());
    ui->TaskCollectDataClear();
    EXPECT_EQ(Common::TaskBoosterUses[0], 0);
    EXPECT_EQ(Common::TaskColourPops[2], 0);
}

}  // namespace
}  // namespace Pellora
