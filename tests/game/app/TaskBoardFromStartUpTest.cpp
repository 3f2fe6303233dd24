// The task board reached from start-up: a player one win short of a task plays the next level
// with the bot; back on the map the board opens by itself, the bar fills, the chest flies into
// the reward panel, which gets the chest's contents, and the emptied slot is stored. Reloading the
// map afterwards counts the win no more. Frames go to $PELLORA_TASK_SHOT_DIR (else the test's
// temp folder) for looking at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../ingame/LevelBot.h"
#include "game/base/TextLists.h"
#include "game/daily/TaskPanel.h"
#include "game/framework/BaseUIPanel.h"
#include "game/data/PlayerDataManager.h"
#include "game/engine/GameLogic.h"
#include "game/framework/ScreenFit.h"
#include "game/engine/InputDetector.h"
#include "game/engine/PlayerBubbles.h"
#include "game/ingame/GameScreen.h"
#include "game/ingame/ResultPanel.h"
#include "game/map/LevelPlayPanel.h"
#include "game/map/SelectLevelPanel.h"
#include "game/rewards/RewardPanel.h"
#include "game/settings/SurePanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSystem.h"
#include "platform/store/Prefs.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TestDriver.h"
#include "tests/game/app/StartUpGame.h"

namespace Pellora {
namespace {

class TaskBoardFromStartUp : public test::StartUpGame {
protected:
    std::string Scene() { return platform::SceneManager::GetActiveScene()->name(); }
    bool RunUntil(const std::function<bool()>& done, double seconds) { return app.RunUntil(done, seconds, Frame); }
    std::string Slot(int k) { return SplitText(platform::Prefs::GetString("taskArr"), ';')[static_cast<size_t>(k)]; }
    void Shoot(const std::string& name) {
        const char* env = std::getenv("PELLORA_TASK_SHOT_DIR");
        std::filesystem::path dir = env && *env ? env : testing::TempDir();
        std::filesystem::create_directories(dir);
        app.System<platform::RenderSystem>().Screenshot((dir / (name + ".png")).string());
    }
    // From the map: the start dialog of `level`, its Play, and the bot's win, to the map again.
    void WinOnTheMap(int level) {
        ASSERT_TRUE(RunUntil([&] { return Scene() == "LevelScreen" && SelectLevelPanel::Instance(); }, 20));
        app.RunFor(2, Frame);
        SelectLevelPanel::Instance()->StartGame(level);
        ASSERT_TRUE(RunUntil([] { return LevelPlayPanel::Instance() != nullptr; }, 5));
        app.RunFor(0.5, Frame);
        ASSERT_TRUE(driver.Click("UICanvas/" + LevelPlayPanel::Instance()->gameObject()->name + "/bg/plays/btn_play"));
        ASSERT_TRUE(RunUntil([&] { return Scene() == "GameScreen" && GameLogic::Instance() && GameLogic::Instance()->GameStarted; }, 15));
        const Testing::LevelBot::Result played = Testing::PlayLevelOnScreen(app, 300);
        ASSERT_TRUE(played.won) << played.blockedBy;
        ASSERT_TRUE(RunUntil([] { return ResultPanel::Instance() && ResultPanel::Instance()->StarsDone(); }, 10));
        app.RunFor(1, Frame);
        ASSERT_TRUE(driver.Click("UICanvas/ResultPanel/bg/Win/btn_close"));
        ASSERT_TRUE(RunUntil([&] { return Scene() == "LevelScreen"; }, 10));
    }
    platform::TestDriver driver{app};
};

TEST_F(TaskBoardFromStartUp, AWinFinishesATaskAndItsChestFliesIntoTheRewardPanel) {
    platform::Prefs::SetInt("unlock_level", 9);
    platform::Prefs::SetInt("last_selected_level", 9);
    platform::Prefs::SetString("taskArr", "0:4_0_3,2,0;-1:-1,0,0;-1:-1,0,0");
    platform::SceneManager::LoadScene("Logo");
    ASSERT_NO_FATAL_FAILURE(WinOnTheMap(9));

    ASSERT_TRUE(RunUntil([] { return TaskPanel::Instance() != nullptr; }, 10)) << "the board opens on arrival";
    app.RunFor(2 * Frame, Frame);
    EXPECT_EQ(Slot(0), "0:4_0_3,3,0") << "the win is stored in the task as the board opens";
    app.RunFor(1.2, Frame);
    Shoot("task_board_from_startup_filling");
    ASSERT_TRUE(RunUntil([] { return RewardPanel::Instance() != nullptr; }, 5)) << "the chest";
    EXPECT_EQ(Slot(0), "-1:-1,0,0");
    EXPECT_NE(SplitText(platform::Prefs::GetString("taskDownCountArr"), ';')[0], "-1");
    EXPECT_EQ(RewardPanel::Instance()->CurTypeStr(), "taskBox");
    EXPECT_FALSE(RewardPanel::Instance()->CurShowData2().empty());
    app.RunFor(1.5, Frame);
    Shoot("task_board_from_startup_chest_flying");
    auto* group = RewardPanel::Instance()->gameObject()->GetComponent<platform::CanvasGroup>();
    ASSERT_TRUE(RunUntil([&] { return group->alpha() > 0.99f; }, 5)) << "the reward panel shows once the chest lands";
    app.RunFor(0.5, Frame);
    Shoot("task_board_from_startup_reward");
    driver.Back();  // the back key collects
    ASSERT_TRUE(RunUntil([] { return TaskPanel::Instance() && !TaskPanel::Instance()->IsBusy; }, 5));
    app.RunFor(0.5, Frame);
    Shoot("task_board_from_startup_done");

    // Two reloads of the map: the board has nothing new, the stored tasks stay.
    const std::string tasks = platform::Prefs::GetString("taskArr");
    for (int i = 0; i < 2; ++i) {
        platform::SceneManager::LoadScene("LevelScreen");
        ASSERT_TRUE(RunUntil([&] { return Scene() == "LevelScreen" && SelectLevelPanel::Instance(); }, 10));
        app.RunFor(3, Frame);
        EXPECT_EQ(TaskPanel::Instance(), nullptr) << "reload " << i;
        EXPECT_EQ(platform::Prefs::GetString("taskArr"), tasks);
    }
}

TEST_F(TaskBoardFromStartUp, ReloadingTheMapTwiceAfterOneWinGainsOnce) {
    platform::Prefs::SetInt("unlock_level", 9);
    platform::Prefs::SetInt("last_selected_level", 9);
    platform::Prefs::SetString("taskArr", "0:4_0_5,1,0;-1:-1,0,0;-1:-1,0,0");
    platform::SceneManager::LoadScene("Logo");
    ASSERT_NO_FATAL_FAILURE(WinOnTheMap(9));
    ASSERT_TRUE(RunUntil([] { return TaskPanel::Instance() != nullptr; }, 10));
    app.RunFor(2 * Frame, Frame);
    EXPECT_EQ(Slot(0), "0:4_0_5,2,0");
    app.RunFor(2.5, Frame);
    Shoot("task_board_from_startup_one_task");
    for (int i = 0; i < 2; ++i) {
        platform::SceneManager::LoadScene("LevelScreen");
        ASSERT_TRUE(RunUntil([&] { return Scene() == "LevelScreen" && SelectLevelPanel::Instance(); }, 10));
        app.RunFor(3, Frame);
        EXPECT_EQ(Slot(0), "0:4_0_5,2,0") << "reload " << i;
    }
}

// The map's task button opens the board at any time; below the unlock level it says where it opens.
TEST_F(TaskBoardFromStartUp, TheMapsTaskButtonOpensTheBoard) {
    platform::Prefs::SetInt("unlock_level", 5);
    platform::Prefs::SetInt("last_selected_level", 5);
    platform::SceneManager::LoadScene("Logo");
    ASSERT_TRUE(RunUntil([&] { return Scene() == "LevelScreen" && SelectLevelPanel::Instance(); }, 20));
    app.RunFor(2, Frame);
    platform::Transform* entry = SelectLevelPanel::Instance()->transform()->Find("Content/UI1/u2/left/btn_task");
    ASSERT_TRUE(test::Visible(entry));
    ASSERT_TRUE(driver.Click(test::PathOf(entry)));
    ASSERT_TRUE(RunUntil([] { return TaskPanel::Instance() != nullptr; }, 2));
    app.RunFor(1, Frame);
    EXPECT_TRUE(test::Visible(TaskPanel::Instance()->transform()->Find("bg/board/lock")));
    EXPECT_EQ(platform::Prefs::GetString("taskArr"), "0:4_0_3,0,0;-1:-1,0,0;-1:-1,0,0") << "the first task is set";
    Shoot("task_board_from_startup_locked");
}

// The first refresh of a task asks the confirm dialog first; its yes goes on to the video, and the
// watched video gives the slot a new task.
TEST_F(TaskBoardFromStartUp, TheFirstRefreshAsksTheConfirmDialogAndItsYesRefreshes) {
    platform::Prefs::SetInt("unlock_level", 20);
    platform::Prefs::SetInt("last_selected_level", 20);
    platform::Prefs::SetString("taskArr", "0:1_2_30,12,0;-1:-1,0,0;-1:-1,0,0");
    platform::SceneManager::LoadScene("Logo");
    ASSERT_TRUE(RunUntil([&] { return Scene() == "LevelScreen" && SelectLevelPanel::Instance(); }, 20));
    app.RunFor(7, Frame);  // the advertisements load
    ASSERT_FALSE(PlayerDataManager::Instance()->IsRefreshTaskTip());
    platform::SceneManager::LoadScene("LevelScreen");  // back to a map without its greetings
    app.RunFor(0.5, Frame);
    ASSERT_TRUE(RunUntil([&] { return Scene() == "LevelScreen" && SelectLevelPanel::Instance(); }, 5));
    BaseUIPanel::Instance()->OpenPanel(PanelId::TaskPanel, {}, true);
    ASSERT_TRUE(RunUntil([] { return TaskPanel::Instance() != nullptr; }, 2));
    app.RunFor(2, Frame);
    ASSERT_NE(TaskPanel::Instance(), nullptr);
    ASSERT_FALSE(TaskPanel::Instance()->IsBusy);
    sdk.ads.SetShowOutcome(platform::AdShowOutcome::Completed);

    ASSERT_TRUE(driver.Click("UICanvas/TaskPanel/bg/board/t1/easy/TreasureChest/btn_update"));
    ASSERT_TRUE(RunUntil([] { return SurePanel::Instance() != nullptr; }, 2));
    EXPECT_EQ(Slot(0), "0:1_2_30,12,0") << "nothing changes before the answer";
    app.RunFor(0.5, Frame);
    ASSERT_TRUE(driver.Click("UICanvas/" + SurePanel::Instance()->gameObject()->name + "/bg/refreshTask/btn_yes"));
    ASSERT_TRUE(RunUntil([&] { return Slot(0) != "0:1_2_30,12,0"; }, 5)) << Slot(0);
    EXPECT_TRUE(PlayerDataManager::Instance()->IsRefreshTaskTip());
    EXPECT_EQ(PlayerDataManager::Instance()->TaskUpdateCount(), 1);
}

}  // namespace
}  // namespace Pellora
