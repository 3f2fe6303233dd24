// The level map and its start dialog drawn headless at a few stages of a player's progress.
#include <gtest/gtest.h>

#include "game/map/LevelPlayPanel.h"
#include "LevelMapTestSupport.h"
#include "platform/render/RenderSystem.h"

namespace Pellora {
namespace {

// Both tests write the player's progress with Progress(), open the map on it and shoot a picture.
// The cases of a test share one fixture, so what one case stores is still there for the next.
class MapScreenshot : public test::LevelMapTest {
protected:
    void Progress(int unlock) {
        pd().SetCurUnlockLevel(unlock);
        pd().SetCurSelectLevel(unlock);
        // Cycles through 2, 3, 1 stars for levels 1, 2, 3 and so on; the unlocked level itself
        // gets none, and unlock 1 writes nothing.
        for (int l = 1; l < unlock; ++l) pd().SetLevelStars(l, 1 + l % 3);
        pd().SetCurGold(1250);
        pd().SetLotteryNums(36);
        Common::SelectedLevel = 0;  // arriving on the map, not back from a level
    }
};

TEST_F(MapScreenshot, MapAtSeveralStages) {
    struct Case { int unlock; const char* file; };
    // Keep the unlock levels ascending: Progress() never clears stars, so a lower case after 40
    // would find stars beyond its current level.
    for (auto c : {Case{1, "map_level1.png"}, Case{5, "map_level5.png"}, Case{12, "map_level12.png"},
                   Case{40, "map_level40.png"}}) {
        SCOPED_TRACE(c.unlock);
        Progress(c.unlock);
        OpenMap();
        ASSERT_NE(map(), nullptr);
        Shoot(c.file);
        platform::GameObject* current = Slot(c.unlock);
        ASSERT_NE(current, nullptr);
        EXPECT_TRUE(driver.IsTopmostAt(current->transform()->Find("lv")->gameObject()))
            << "the current level is on screen and can be tapped";
    }
}

TEST_F(MapScreenshot, StartDialogOpen) {
    struct Case { int unlock; const char* file; };
    for (auto c : {Case{5, "dialog_level5.png"}, Case{40, "dialog_level40.png"}}) {
        SCOPED_TRACE(c.unlock);
        Progress(c.unlock);
        pd().SetBoosterCount(PropType::Booster_Rocket, 2);
        pd().SetContinuityPass(3);
        OpenMap();
        // Called directly, without a tap on the level's slot.
        map()->StartGame(c.unlock);
        Run(0.5);
        ASSERT_NE(LevelPlayPanel::Instance(), nullptr);
        Shoot(c.file);
        // The dialog goes before the next case, whose Instance() check could otherwise be met by
        // this one.
        LevelPlayPanel::Instance()->gameObject()->SetActive(false);
        platform::Destroy(LevelPlayPanel::Instance()->gameObject());
        Run(0.1);
    }
}

}  // namespace
}  // namespace Pellora
