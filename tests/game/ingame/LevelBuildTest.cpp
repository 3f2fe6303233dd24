// The level scene opens the selected level: geometry, board under the camera, seed, reports.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "LevelSceneFixture.h"
#include "game/board/LevelUtils.h"
#include "game/data/LevelAttempt.h"
#include "platform/store/Prefs.h"

namespace Pellora::test {
namespace {

class LevelBuild : public LevelScene {};

TEST_F(LevelBuild, LevelOneOpensUnderTheCamera) {
    PlayerDataManager* pd = PlayerDataManager::Instance();
    const int playsBefore = pd->GetLevelPlayTimes(1);
    Open(1);

    // d is the red bubble's body width: one unit.
    EXPECT_NEAR(screen->tileRadius, 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(screen->tileWidth, screen->tileRadius * 1.024f);
    EXPECT_FLOAT_EQ(screen->tileHeight, screen->tileRadius * 0.89f);
    EXPECT_FLOAT_EQ(screen->totalWidth, screen->tileWidth * 11.5f);
    EXPECT_GE(screen->lastSeed, 10000);
    EXPECT_LT(screen->lastSeed, 100000);
    EXPECT_EQ(sdk.calls.Count("EventAnalytics", "Track", "begin_level"), 1);
    EXPECT_EQ(pd->GetLevelPlayTimes(1), playsBefore + 1);

    // Every cell of level 1 holds its bubble at its cell centre, inside the camera's view.
    auto level = LevelDataLoader::LoadLevelData("1");
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(app.RunUntil([&] { return logic->GameStarted && !screen->IsInputLocked; }, 5));
    platform::Camera* cam = platform::Camera::main();
    ASSERT_NE(cam, nullptr);
    int cells = 0;
    for (int r = 0; r < level->Rows; ++r)
        for (int c = 0; c < level->Columns; ++c) {
            Bubble* b = At(r, c);
            ASSERT_NE(b, nullptr) << r << "," << c;
            platform::Vector3 p = b->transform()->position();
            EXPECT_NEAR(p.x, screen->tilePositions[r][c].x, 1e-4f);
            EXPECT_NEAR(p.y, -screen->tileHeight * r, 1e-4f);
            platform::Vector3 v = cam->WorldToViewportPoint(p);
            EXPECT_TRUE(v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1) << r << "," << c;
            ++cells;
        }
    EXPECT_EQ(cells, 66);
    // Odd rows sit half a tile to the right; the field with that shift is centred on x = 0.
    EXPECT_NEAR(screen->tilePositions[1][0].x - screen->tilePositions[0][0].x, screen->tileWidth * 0.5f, 1e-4f);
    EXPECT_NEAR(screen->tilePositions[0][0].x + screen->tilePositions[1][10].x, 0, 1e-4f);
    ASSERT_TRUE(screen->topLine);
    EXPECT_NEAR(screen->topLine->transform()->position().y, screen->tileRadius * 0.89f * 0.69f, 1e-4f);
}

// A level whose file exists under no name plays level 1 instead of failing.
TEST_F(LevelBuild, MissingLevelFallsBackToLevelOne) {
    Open(9999);
    ASSERT_NE(screen->levelData, nullptr);
    EXPECT_EQ(screen->levelData->Number, 1);
    EXPECT_NE(At(0, 0), nullptr);
    EXPECT_TRUE(app.log().Contains("level 9999 has no level file"));
}

// The remote level-test tag becomes part of a resource path only when it is a plain name.
TEST_F(LevelBuild, LevelTestTagMustBeAPlainName) {
    Open(1);
    PlayerDataManager* pd = PlayerDataManager::Instance();
    struct Case {
        const char* sw;
        int level;
        const char* name;
    };
    for (auto c : {Case{"", 3, "3"}, Case{"hard;3,4", 3, "3_hard"}, Case{"hard_2-b;1,3", 3, "3_hard_2-b"},
                   Case{"hard;4,5", 3, "3"}, Case{"default;3", 3, "3"}, Case{"../../Config/services;3", 3, "3"},
                   Case{"a b;3", 3, "3"}, Case{"x;three", 3, "3"}, Case{"nosemicolon", 3, "3"}}) {
        SCOPED_TRACE(c.sw);
        pd->SetLevelTestSwitch(c.sw);
        EXPECT_EQ(screen->LevelFileName(c.level), c.name);
    }
    pd->SetLevelTestSwitch("");
}

// Levels the cycle jumps over are reported as begun and skipped, never as won.
TEST_F(LevelBuild, SkippedLevelsAreNotReportedAsWon) {
    Open(1);
    PlayerDataManager* pd = PlayerDataManager::Instance();
    pd->SetPreUnlockLevel(4);
    pd->SetPreRealLevel(3);
    pd->SetCurUnlockLevel(5);
    pd->SetCurSelectLevel(5);
    LevelAttempt::Current().RealLevel = 6;
    const int begins = sdk.calls.Count("EventAnalytics", "Track", "begin_level");
    screen->ReportSkippedLevels();
    EXPECT_EQ(sdk.calls.Count("EventAnalytics", "Track", "begin_level"), begins + 2);
    EXPECT_EQ(sdk.calls.Count("EventAnalytics", "Track", "end_level"), 2);
    for (const auto& call : sdk.calls.All()) {
        if (call.name != "end_level") continue;
        for (const auto& [key, value] : call.props)
            if (key == "result" || key == "level_result") {
                EXPECT_EQ(value.ToText(), "skip");
            }
    }
    EXPECT_EQ(pd->PreRealLevel(), 6);
    EXPECT_EQ(pd->PreUnlockLevel(), 5);
}

// Stored play counts and previous levels at the ends of int: the level still opens, its play
// count stays at the top, and a previous level far below reports only real levels as skipped.
TEST_F(LevelBuild, StoredExtremesNeitherOverflowNorFloodTheReports) {
    PlayerDataManager* pd = PlayerDataManager::Instance();
    pd->SetLevelPlayTimes(1, INT_MAX);
    Open(1);
    EXPECT_EQ(pd->GetLevelPlayTimes(1), INT_MAX);

    struct Case {
        int preUnlock, preReal, unlock, real;
        int skipped;
    };
    const Case cases[] = {
        {INT_MIN, INT_MIN, INT_MAX, 6, 0},  // the unlock step is not one: nothing skipped
        {4, INT_MIN, 5, 6, 5},              // levels 1 to 5, not two billion
        {INT_MAX - 1, INT_MAX, INT_MAX, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.preUnlock << " " << c.preReal);
        pd->SetPreUnlockLevel(c.preUnlock);
        pd->SetPreRealLevel(c.preReal);
        pd->SetCurUnlockLevel(c.unlock);
        LevelAttempt::Current().RealLevel = c.real;
        const int begins = sdk.calls.Count("EventAnalytics", "Track", "begin_level");
        screen->ReportSkippedLevels();
        EXPECT_EQ(sdk.calls.Count("EventAnalytics", "Track", "begin_level"), begins + c.skipped);
    }
}

// Input stays locked through the opening scroll; it opens once play has started.
TEST_F(LevelBuild, InputUnlocksAfterTheOpeningScroll) {
    Open(1);
    EXPECT_TRUE(screen->IsInputLocked);
    EXPECT_FALSE(screen->CanPlayerShoot());
    screen->UnlockInput(false);  // before the game started: stays locked
    EXPECT_TRUE(screen->IsInputLocked);
    // Level 1 fits on the first screen: no scroll, yet 1 s delay + 0.56 s + 0.3 s before play.
    app.RunFor(1.8);
    EXPECT_FALSE(logic->GameStarted);
    ASSERT_TRUE(app.RunUntil([&] { return logic->GameStarted; }, 0.2));
    app.Step(Frame);
    EXPECT_FALSE(screen->IsInputLocked);
    EXPECT_TRUE(screen->CanPlayerShoot());
}

}  // namespace
}  // namespace Pellora::test
