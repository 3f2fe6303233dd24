// What a level counts toward the player's tasks: each booster used, by kind, from nothing at the
// start of every level.
#include <gtest/gtest.h>

#include "game/data/Common.h"
#include "game/data/GameplayEnums.h"
#include "game/data/PlayerDataManager.h"
#include "game/engine/PlayerBubbles.h"
#include "game/ingame/InGameBoosterButton.h"
#include "game/ingame/LevelSceneFixture.h"
#include "platform/core/Objects.h"

namespace Pellora::test {
namespace {

class TaskCounts : public LevelScene {};

TEST_F(TaskCounts, EveryBoosterUsedCountsByKindFromTheLevelsStart) {
    Common::TaskBoosterUses.fill(5);  // left over from an earlier level
    PlayerDataManager::Instance()->SetCurUnlockLevel(20);
    Open(14);
    ASSERT_TRUE(WaitForInput());
    EXPECT_EQ(Common::TaskBoosterUses[3], 0);
    auto* launcher = platform::FindObjectOfType<PlayerBubbles>();
    ASSERT_NE(launcher, nullptr);
    ASSERT_TRUE(app.RunUntil([&] { return launcher->CanSwapBubbles(); }, 3, Frame));
    PlayerDataManager::Instance()->SetBoosterCount(PropType::Booster_Fire, 2);
    InGameBoosterButton* fire = InGameBoosterButton::Find(PropType::Booster_Fire);
    ASSERT_NE(fire, nullptr);
    fire->Button_Pressed(false);
    app.Step(Frame);
    EXPECT_EQ(Common::TaskBoosterUses[3], 1);
    EXPECT_EQ(Common::TaskBoosterUses[0], 0);
}

}  // namespace
}  // namespace Pellora::test
