// The real start (logo, services, home screen, a level) on a store whose every counter sits at one end of
// int: the game reaches the home screen (or, below the first level, the first level) and nothing
// overflows (the sanitizer build stops at any).
#include <gtest/gtest.h>

#include <climits>

#include "MapTestSupport.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/StoredCounterKeys.h"
#include "game/ingame/GameScreen.h"
#include "game/map/LevelPlayPanel.h"
#include "game/framework/BaseUIPanel.h"
#include "game/map/NewSelectLevelPanel.h"
#include "game/map/SelectLevelPanel.h"
#include "platform/core/Objects.h"
#include "platform/core/Scene.h"
#include "platform/store/Prefs.h"
#include "platform/ui/TestDriver.h"

namespace Pellora {
namespace {

class ExtremeStoreStartup : public testing::TestWithParam<int> {};

TEST_P(ExtremeStoreStartup, TheGameComesUp) {
    const int extreme = GetParam();
    test::MapWorld world;
    {
        platform::Prefs::Batch batch;
        for (const std::string& key : test::StoredIntKeys()) platform::Prefs::SetInt(key, extreme);
        // Yesterday's check, so the new-day step runs over the counters too.
        platform::Prefs::SetString("prevDayTime", "01/01/2020 10:00:00");
    }
    platform::SceneManager::LoadScene("Logo");
    ASSERT_TRUE(world.app.RunUntil(
        [] { return NewSelectLevelPanel::Instance() != nullptr || GameScreen::Instance() != nullptr; }, 12, 1.0 / 60.0));
    world.Advance(3);
    // From the home screen the play tab and its start dialog open the level, on the same counters.
    if (NewSelectLevelPanel::Instance()) {
        platform::TestDriver driver(world.app);
        // The player closes the greeting popups first.
        for (int i = 0; i < 20 && SelectLevelPanel::Instance() &&
                        (!SelectLevelPanel::Instance()->CatchesInput() || SelectLevelPanel::Instance()->ChainPanel() ||
                         BaseUIPanel::Instance()->BackStackCount() > 0);
             ++i) {
            BaseUIPanel::Instance()->CloseAllPanel();
            if (platform::GameObject* open = SelectLevelPanel::Instance()->ChainPanel()) platform::Destroy(open);
            world.Advance(0.5);
        }
        ASSERT_TRUE(driver.Click("UICanvas/NewSelectLevelPanel/UI/tab2"));
        ASSERT_TRUE(world.app.RunUntil([] { return LevelPlayPanel::Instance() != nullptr; }, 2, 1.0 / 60.0));
        world.Advance(0.5);
        ASSERT_TRUE(driver.Click("UICanvas/" + LevelPlayPanel::Instance()->gameObject()->name + "/bg/plays/btn_play"));
        ASSERT_TRUE(world.app.RunUntil([] { return GameScreen::Instance() != nullptr; }, 5, 1.0 / 60.0));
    }
    world.Advance(5);
    EXPECT_EQ(PlayerDataManager::Instance()->GameStartTimes(), extreme == INT_MAX ? INT_MAX : extreme + 1);
}

INSTANTIATE_TEST_SUITE_P(BothEnds, ExtremeStoreStartup, testing::Values(INT_MAX, INT_MIN),
                         [](const auto& info) { return info.param == INT_MAX ? "IntMax" : "IntMin"; });

}  // namespace
}  // namespace Pellora
