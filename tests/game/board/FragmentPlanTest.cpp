// The fragment plan: which coming levels show a treasure-map fragment. It skips crystal levels,
// which the board's level files tell.
#include <gtest/gtest.h>

#include "game/board/BoardComponents.h"
#include "game/data/Common.h"
#include "game/data/DataTestSupport.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Tuning.h"
#include "platform/app/TestApp.h"

namespace Pellora {
namespace {

// The fragment plan reads level assets, so it runs over a resource folder of its own.
class FragmentPlan : public ::testing::Test {
protected:
    FragmentPlan() {
        res.Write("Data/Configuration/GameConfiguration.json", R"({"MaxLevel": 60, "RealMaxLevel": 100})");
        for (int level : {40, 42}) res.Write("Data/Levels/" + std::to_string(level) + ".json", R"({"Goals":"Crystals"})");
        res.Write("Data/Levels/41.json", R"({"Goals":"Bubbles"})");
        RegisterBoardComponents();  // the level files answer the shared rules through its hook
        pd().SetCurSelectLevel(40);
        pd().SetCurUnlockLevel(40);
    }
    PlayerDataManager& pd() { return *PlayerDataManager::Instance(); }
    test::ScopedResources res;
    TuningOverride tuning{[](Tuning& t) { t.TreasureMapPieces = {36, 64}; }};
    platform::TestApp app;
};

TEST_F(FragmentPlan, TakesAtMostThreeLevelsAndNeverACrystalLevel) {
    Common::PlanFragmentLevels();
    EXPECT_EQ(pd().ShowFragmentLevels(), "41,43,44");
}

TEST_F(FragmentPlan, StopsAtTheMaxLevel) {
    pd().SetCurUnlockLevel(59);
    Common::PlanFragmentLevels();
    EXPECT_EQ(pd().ShowFragmentLevels(), "59,60");
}

TEST_F(FragmentPlan, CoolsDownWhenTheMapIsFullAndNeverBeforeLevel35) {
    pd().SetCurSelectLevel(20);
    Common::PlanFragmentLevels();
    EXPECT_EQ(pd().ShowFragmentLevels(), "");
    EXPECT_EQ(pd().CoolingLevelNums(), 0);

    pd().SetCurSelectLevel(40);
    pd().SetCurCollectFragmentNums(36);
    Common::PlanFragmentLevels();
    EXPECT_EQ(pd().ShowFragmentLevels(), "");
    EXPECT_GE(pd().CoolingLevelNums(), 3);
    EXPECT_LE(pd().CoolingLevelNums(), 5);
}

}  // namespace
}  // namespace Pellora
