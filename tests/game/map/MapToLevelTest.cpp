// A player's round trip through the real templates: tap a level on the map, play it from the
// start dialog, win it with the test bot, close the result screen, and come back to the map with
// the next level unlocked and its start dialog opening by itself.
#include <gtest/gtest.h>

#include "game/data/LevelAttempt.h"
#include "game/engine/GameLogic.h"
#include "game/engine/InputDetector.h"
#include "game/engine/PlayerBubbles.h"
#include "game/ingame/GameScreen.h"
#include "game/ingame/ResultPanel.h"
#include "game/ingame/LevelBot.h"
#include "game/map/LevelPlayPanel.h"
#include "LevelMapTestSupport.h"
#include "platform/core/Objects.h"

namespace Pellora {
namespace {

class MapToLevel : public test::LevelMapTest {
protected:
    bool InScene(const char* name) { return platform::SceneManager::GetActiveScene()->name() == name; }
    std::string SlotPath(int level) {
        platform::Transform* t = Slot(level)->transform();
        std::string path;
        for (; t; t = t->parent()) path = t->gameObject()->name + (path.empty() ? "" : "/" + path);
        return path + "/lv";
    }
};

TEST_F(MapToLevel, TapLevelThreePlayWinAndComeBackToLevelFour) {
    pd().SetCurUnlockLevel(3);
    pd().SetLevelStars(1, 3);
    pd().SetLevelStars(2, 2);
    OpenMap();
    ASSERT_NE(Slot(3), nullptr);
    ASSERT_TRUE(driver.Click(SlotPath(3)));
    Run(0.3);
    ASSERT_NE(LevelPlayPanel::Instance(), nullptr);
    EXPECT_EQ(pd().CurSelectLevel(), 3);
    ASSERT_TRUE(driver.Click("UICanvas/" + LevelPlayPanel::Instance()->gameObject()->name + "/bg/plays/btn_play"));
    ASSERT_TRUE(app.RunUntil([&] { return InScene("GameScreen"); }, 3));
    EXPECT_EQ(Common::SelectedLevel, 3);
    EXPECT_EQ(LevelAttempt::Current().RealLevel, 3);
    EXPECT_EQ(LevelAttempt::Current().Mode, GameMode::Normal);
    // The level the map started is played to its win through the game's own aim.
    ASSERT_TRUE(app.RunUntil([] { return GameScreen::Instance() && GameScreen::Instance()->Level(); }, 3));
    Testing::LevelBot::Result played = Testing::PlayLevelOnScreen(app, 300);
    ASSERT_TRUE(played.won) << "shots " << played.shots;
    ASSERT_TRUE(app.RunUntil([] { return ResultPanel::Instance() != nullptr; }, 6));
    // The result screen stores the win; once its stars (and the piggy bank's coins) are in, its
    // close button leads back to the map.
    ASSERT_TRUE(app.RunUntil([] { return ResultPanel::Instance() && ResultPanel::Instance()->StarsDone(); }, 10));
    Run(1);
    ASSERT_NE(ResultPanel::Instance(), nullptr);
    EXPECT_EQ(pd().CurUnlockLevel(), 4);
    const std::string close = "UICanvas/" + ResultPanel::Instance()->gameObject()->name + "/bg/Win/btn_close";
    ASSERT_TRUE(driver.Click(close));
    ASSERT_TRUE(app.RunUntil([&] { return InScene("LevelScreen") && scroller() && Slot(4); }, 10));
    Run(0.5);
    ASSERT_NE(Slot(4), nullptr);
    EXPECT_TRUE(Slot(4)->transform()->Find("currentTip")->gameObject()->activeSelf()) << "level 4 is the current one";
    EXPECT_EQ(scroller()->CurLevel(), Slot(4));
    int stars = 0;
    platform::Transform* holders = Slot(3)->transform()->Find("starts");
    for (int k = 0; k < holders->childCount(); ++k) stars += holders->GetChild(k)->GetChild(0)->gameObject()->activeSelf();
    EXPECT_EQ(stars, pd().GetLevelStars(3));
    EXPECT_GE(stars, 1) << "the stars the level was won with";
    // After a win the map opens the next level's start dialog by itself.
    ASSERT_NE(LevelPlayPanel::Instance(), nullptr);
    EXPECT_EQ(pd().CurSelectLevel(), 4);
    EXPECT_FALSE(LevelAttempt::Current().IsBackFromWin);
    ASSERT_TRUE(driver.Click("UICanvas/" + LevelPlayPanel::Instance()->gameObject()->name + "/bg/plays/btn_play"));
    ASSERT_TRUE(app.RunUntil([&] { return InScene("GameScreen"); }, 3));
    EXPECT_EQ(Common::SelectedLevel, 4);
}

TEST_F(MapToLevel, ALockedLevelCannotBeStarted) {
    pd().SetCurUnlockLevel(3);
    OpenMap();
    driver.Click(SlotPath(5));
    Run(0.3);
    EXPECT_EQ(LevelPlayPanel::Instance(), nullptr);
}

}  // namespace
}  // namespace Pellora
