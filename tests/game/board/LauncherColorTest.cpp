// The launcher's colours: the preset queue, the colours still on the board, no third equal
// colour in a row, and bubbles whose colour left the board.
#include <gtest/gtest.h>

#include <set>

#include "BoardScene.h"
#include "game/base/ObjectPool.h"
#include "platform/app/TestApp.h"
#include "platform/core/Transform.h"

using namespace Pellora;
using namespace Pellora::Testing;

namespace {
// As the launcher asks at a level start: primary and secondary plainly, then the secondaries
// that follow each shot preferring visible colours.
std::vector<ColorType> LauncherDraws(BubbleFactory* f, int n) {
    std::vector<ColorType> out;
    for (int i = 0; i < n; ++i) {
        Bubble* b = f->CreateShootColorBubble(false, i >= 2, false);
        EXPECT_NE(b, nullptr);
        if (!b) break;
        EXPECT_FALSE(b->circleCollider->enabled());
        out.push_back(b->colorBubble->FirstColor());
        b->Pool()->ReturnObject(b->gameObject());
    }
    return out;
}

void RemoveColour(BoardScene& scene, ColorType colour) {
    for (int r = 0; r < scene.grid->RowCount; ++r)
        for (int c = 0; c < scene.grid->RowWidth(r); ++c) {
            Bubble* b = scene.grid->GetBubble(r, c, false);
            if (b && b->colorBubble && b->colorBubble->HasColor(colour)) {
                scene.grid->SetBubble(r, c, nullptr);
                b->Pool()->ReturnObject(b->gameObject());
            }
        }
}
}  // namespace

// Level 1 presets three reds: the launcher starts with them, in order.
TEST(LauncherColors, PresetQueueComesFirst) {
    platform::TestApp app;
    BoardScene scene;
    scene.Build("1", 20001);
    const LevelData& level = *scene.factory->CurrentLevel();
    ASSERT_EQ(level.ConstShootColors, (std::vector<ColorType>{ColorType::Red, ColorType::Red, ColorType::Red}));
    EXPECT_EQ(scene.factory->shotQueue.size(), static_cast<size_t>(level.NumBubbles));
    scene.factory->UpdateShootingColorBubble(*scene.grid, scene.maxVisibleRows);
    auto draws = LauncherDraws(scene.factory, 3);
    EXPECT_EQ(draws, (std::vector<ColorType>{ColorType::Red, ColorType::Red, ColorType::Red}));
    EXPECT_EQ(scene.factory->shotCounter, 3);
}

// Two preset reds are never followed by a third red from the random fill.
TEST(LauncherColors, NoThirdPresetColourInARow) {
    platform::TestApp app;
    BoardScene scene;
    auto level = MakeLevel({"r b g"}, {ColorType::Red, ColorType::Blue, ColorType::Green}, 3);
    level->ConstShootColors = {ColorType::Red, ColorType::Red};
    for (int seed = 10000; seed < 10200; ++seed) {
        scene.factory->PreLevelInitialize(level, seed);
        ASSERT_EQ(scene.factory->shotQueue.size(), 3u);
        EXPECT_NE(scene.factory->shotQueue[2], ColorType::Red) << seed;
    }
}

// Once a colour is gone from the board the launcher stops offering it, and a launcher bubble
// of that colour is replaced where it stands.
TEST(LauncherColors, ColoursGoneFromTheBoardAreNotOffered) {
    platform::TestApp app;
    BoardScene scene;
    scene.Build(MakeLevel({"r b r b r b", "b r b r b r", "r r b b r r"}, {ColorType::Red, ColorType::Blue}, 30), 777);
    EXPECT_EQ(scene.factory->UpdateShootingColorBubble(*scene.grid, scene.maxVisibleRows), 18);
    Bubble* loaded = scene.factory->CreateShootColorBubble(false, false, true);
    while (loaded->colorBubble->FirstColor() != ColorType::Blue) {
        loaded->Pool()->ReturnObject(loaded->gameObject());
        loaded = scene.factory->CreateShootColorBubble(false, false, true);
    }
    loaded->transform()->SetPosition({1, -8, 0});

    RemoveColour(scene, ColorType::Blue);
    EXPECT_EQ(scene.factory->UpdateShootingColorBubble(*scene.grid, scene.maxVisibleRows), 10);
    EXPECT_EQ(scene.factory->remainingColors, std::vector<ColorType>{ColorType::Red});
    for (ColorType c : LauncherDraws(scene.factory, 20))
        EXPECT_EQ(c, ColorType::Red);

    scene.logic->shotsLeft = 4;
    Bubble* replaced = scene.factory->TryResetShootBubble(loaded);
    EXPECT_NE(replaced, loaded);
    EXPECT_EQ(replaced->colorBubble->FirstColor(), ColorType::Red);
    EXPECT_FLOAT_EQ(replaced->transform()->position().x, 1);
    EXPECT_FLOAT_EQ(replaced->transform()->position().y, -8);
    EXPECT_FALSE(loaded->gameObject()->activeSelf());
    EXPECT_EQ(scene.factory->TryResetShootBubble(replaced), replaced);
}

// When the last colour bubble pops the launcher falls back to the level's colours, and the
// goal counts read complete.
TEST(LauncherColors, NoColourLeft) {
    platform::TestApp app;
    BoardScene scene;
    auto level = MakeLevel({"r@Cover_Crystal b Blocker_Coin"}, {ColorType::Red, ColorType::Blue}, 10);
    level->Goals = GoalType::Crystals;
    level->GoalParam = 1;
    scene.Build(level, 3);
    scene.factory->UpdateShootingColorBubble(*scene.grid, scene.maxVisibleRows);
    EXPECT_EQ(scene.logic->TotalCollectCrystalCount, 0);
    RemoveColour(scene, ColorType::Red);
    scene.factory->UpdateShootingColorBubble(*scene.grid, scene.maxVisibleRows);
    EXPECT_EQ(scene.logic->TotalCollectCrystalCount, 1);
    RemoveColour(scene, ColorType::Blue);
    EXPECT_EQ(scene.factory->UpdateShootingColorBubble(*scene.grid, scene.maxVisibleRows), 0);
    EXPECT_TRUE(scene.factory->NoColorBubble());
    EXPECT_EQ(scene.factory->remainingColors, scene.factory->levelColors);
    EXPECT_EQ(scene.factory->UpdateShootingColorBubble(*scene.grid, scene.maxVisibleRows), 0);
    EXPECT_EQ(scene.logic->TotalCollectCrystalCount, 1);
    EXPECT_NE(scene.factory->CreateShootColorBubble(false, true, false), nullptr);
}

// Another colour still on the board, never the one just before it; none when nothing is left.
TEST(LauncherColors, OtherRemainingColour) {
    platform::TestApp app;
    BoardScene scene;
    scene.factory->PreLevelInitialize(
        MakeLevel({}, {ColorType::Red, ColorType::Blue, ColorType::Green, ColorType::Pink}), 9);
    std::set<ColorType> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(scene.factory->GetRandomCurLastColorType(ColorType::Green));
    EXPECT_EQ(seen, (std::set<ColorType>{ColorType::Pink, ColorType::Red}));
    scene.factory->remainingColors.clear();
    EXPECT_EQ(scene.factory->GetRandomCurLastColorType(ColorType::Green), ColorType::Null);
}
