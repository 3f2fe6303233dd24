// The gift level played by the bot on ten boards: won each time, with each of its gifts applied.
// (Every level on ten boards: PELLORA_LEVEL_SEEDS=10 build/release/bench/bench_LevelBench.)
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "LevelRun.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"

namespace Pellora::test {
namespace {

using Testing::LevelRunResult;
using Testing::PlayAuthoredLevel;

constexpr int kGiftLevel = 94;

// Its boosters are stored, its treasure box sets the level box, its pet is rescued.
TEST(LevelSeeds, TheGiftLevelIsWonWithEveryGiftApplied) {
    std::set<int> boards;
    for (int seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        int light = -1, thunder = -1;
        std::string box;
        bool pet = false;
        LevelRunResult r = PlayAuthoredLevel(kGiftLevel, "", 600, seed, [&] {
            PlayerDataManager* data = PlayerDataManager::Instance();
            light = data->GetBoosterCount(PropType::Booster_Light);
            thunder = data->GetBoosterCount(PropType::Booster_Thunder);
            box = data->CurlevelGift();
            pet = Common::PetRescued;
            if (GameScreen* screen = GameScreen::Instance()) boards.insert(screen->lastSeed);
        });
        ASSERT_TRUE(r.opened);
        EXPECT_TRUE(r.play.won);
        EXPECT_TRUE(r.ended);
        EXPECT_GE(light, 1);
        EXPECT_GE(thunder, 1);
        EXPECT_NE(box.find("Gift_TreasureBoxB"), std::string::npos) << box;
        EXPECT_TRUE(pet);
    }
    EXPECT_EQ(boards.size(), 10u);
}


}  // namespace
}  // namespace Pellora::test
