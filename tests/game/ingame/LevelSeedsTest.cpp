// The gift level played by the bot on ten boards: won each time, with each of its gifts applied.
// (Every level on ten boards: PELLORA_LEVEL_SEEDS=10 build/release/bench/bench_LevelBench.)
// The human-like bot: the same seed plays the same game, and it takes more shots than the
// perfect bot over a few boards. A seed's game does not depend on what earlier plays in the
// process left behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "LevelRun.h"
#include "game/base/MetaRandom.h"
#include "game/data/Common.h"
#include "game/data/Edition.h"
#include "game/data/PlayerDataManager.h"

namespace Pellora::test {
namespace {

using Testing::LevelRunResult;
using Testing::PlayAuthoredLevel;

constexpr int kGiftLevel = 94;

// Its boosters are stored, its treasure box sets the level box, its pet is rescued. On shots
// enough to finish: what is asked of the gifts is the point, not the level's budget.
TEST(LevelSeeds, TheGiftLevelIsWonWithEveryGiftApplied) {
    Testing::BotSetup roomy;
    roomy.budget = 150;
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
        }, roomy);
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

TEST(LevelSeeds, TheHumanLikeBotRepeatsItsGameOnASeedAndPlaysWorseThanThePerfectOne) {
    constexpr int kLevel = 50;
    Testing::BotSetup perfect;
    perfect.budget = 150;  // room to finish: the shots taken are what is compared
    int perfectShots = 0, humanShots = 0;
    std::set<int> humanGames;
    for (int seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        LevelRunResult p = PlayAuthoredLevel(kLevel, "", 600, seed, {}, perfect);
        Testing::BotSetup human = perfect;
        human.human = Testing::LevelBot::Human{};
        human.human->seed = static_cast<std::uint64_t>(seed);
        LevelRunResult h = PlayAuthoredLevel(kLevel, "", 600, seed, {}, human);
        LevelRunResult again = PlayAuthoredLevel(kLevel, "", 600, seed, {}, human);
        ASSERT_TRUE(p.play.won);
        ASSERT_TRUE(h.play.won);
        EXPECT_EQ(p.budget, 150);
        EXPECT_EQ(again.play.shots, h.play.shots);
        EXPECT_EQ(again.score, h.score);
        perfectShots += p.play.shots;
        humanShots += h.play.shots;
        humanGames.insert(h.play.shots * 100000 + h.score);
    }
    EXPECT_GT(humanShots, perfectShots);
    EXPECT_GT(humanGames.size(), 1u);  // seeds give different games
}

// The level measurements play many boards in one process: what one play leaves in the shared
// state (a result screen seen, so the next start banner offers shots for an ad) and in the meta
// game's generator (which counts the map pieces of a level's fresh start) must not reach the next
// board.
TEST(LevelSeeds, AFreshStartPlaysTheSameGameWhateverEarlierPlaysLeft) {
    constexpr int kLevel = 35;  // past 13, where the banner may offer shots, and with map pieces
    Edition::SetSegment(PlayerSegment::Pay);
    Common::ResultMark = 0;
    MetaRandom::Seed(0);
    LevelRunResult first = PlayAuthoredLevel(kLevel);
    Edition::SetSegment(PlayerSegment::Ad);
    Common::ResultMark = -1;
    MetaRandom::Seed(12345);
    LevelRunResult after = PlayAuthoredLevel(kLevel);
    ASSERT_TRUE(first.opened);
    ASSERT_TRUE(after.opened);
    EXPECT_EQ(after.play.frames, first.play.frames);
    EXPECT_EQ(after.play.shots, first.play.shots);
    EXPECT_EQ(after.score, first.score);
}

}  // namespace
}  // namespace Pellora::test
