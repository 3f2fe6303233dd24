// From start-up to the reward panel and back: a player at level 12 wins it, the result screen's
// full level box opens the reward panel, whose goods are stored as it opens and fly to the
// counters; back on the map the level box saved from a gift waits on its stage, is stored as it
// appears and opened by a tap, and after the collect the map takes taps again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../ingame/LevelBot.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/engine/GameLogic.h"
#include "game/engine/InputDetector.h"
#include "game/engine/PlayerBubbles.h"
#include "game/ingame/GameScreen.h"
#include "game/ingame/ResultPanel.h"
#include "game/framework/BaseUIPanel.h"
#include "game/map/LevelPlayPanel.h"
#include "game/map/NewSelectLevelPanel.h"
#include "game/map/SelectLevelPanel.h"
#include "game/rewards/ActionsPanel.h"
#include "game/rewards/RewardCredit.h"
#include "game/daily/TaskPanel.h"
#include "game/rewards/RewardPanel.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/TestDriver.h"
#include "tests/game/app/StartUpSteps.h"
#include "tests/game/app/StartUpGame.h"

namespace Pellora {
namespace {

class RewardPanelFromStartUp : public test::StartUpGame {
protected:
    std::string Scene() { return platform::SceneManager::GetActiveScene()->name(); }
    bool RunUntil(const std::function<bool()>& done, double seconds) { return app.RunUntil(done, seconds, Frame); }
    PlayerDataManager* pd() { return PlayerDataManager::Instance(); }
    bool Click(platform::Transform* t) { return test::ClickShown(driver, t); }
    bool Collect(RewardPanel* panel) { return test::CollectReward(driver, panel); }
    int Gold(const std::vector<std::string>& items) {
        int sum = 0;
        for (const std::string& item : items) {
            int kind = 0, amount = 0;
            if (RewardCredit::ParseRewardItem(item, kind, amount) && kind == 0) sum += amount;
        }
        return sum;
    }
    void Shoot(const char* name) {
        const char* dirEnv = std::getenv("PELLORA_SCREENSHOT_DIR");
        std::filesystem::path dir = dirEnv && *dirEnv ? dirEnv : testing::TempDir();
        EXPECT_TRUE(driver.Screenshot((dir / name).string()));
    }

    platform::TestDriver driver{app};
};

TEST_F(RewardPanelFromStartUp, ALevelBoxAndASavedGiftArePaidOnceAndTheMapComesBack) {
    pd()->SetCurUnlockLevel(12);
    pd()->SetCurSelectLevel(12);
    platform::SceneManager::LoadScene("Logo");
    ASSERT_TRUE(RunUntil([&] { return Scene() == "LevelScreen" && SelectLevelPanel::Instance(); }, 20));
    app.RunFor(1, Frame);
    ASSERT_TRUE(test::StartLevelFromMap(app, driver, 12));

    // ---- the win fills the level box
    {
        const Testing::LevelBot::Result played = Testing::PlayLevelOnScreen(app, 300);
        ASSERT_TRUE(played.won) << played.blockedBy;
    }
    ASSERT_TRUE(RunUntil([] { return ResultPanel::Instance() != nullptr; }, 5));
    const int goldAtResult = pd()->CurGold();
    ASSERT_TRUE(RunUntil([] { return RewardPanel::Instance() != nullptr; }, 10))
        << "the full level box opens the reward panel; box state " << ResultPanel::Instance()->LevelBoxState() << " unlock "
        << pd()->CurUnlockLevel();
    RewardPanel* box = RewardPanel::Instance();
    EXPECT_EQ(box->CurTypeStr(), "levelPassBox");
    const std::vector<std::string> boxItems = box->CurShowData2();
    ASSERT_FALSE(boxItems.empty());
    EXPECT_EQ(pd()->CurGold(), goldAtResult + Gold(boxItems)) << "stored as it opens";
    app.RunFor(2.5, Frame);
    Shoot("reward_level_box_from_startup.png");
    ASSERT_TRUE(Collect(box));
    app.RunFor(0.1, Frame);
    Collect(box);  // a second tap changes nothing
    ASSERT_TRUE(RunUntil([] { return RewardPanel::Instance() == nullptr && ActionsPanel::Instance() == nullptr; }, 10));
    EXPECT_EQ(pd()->CurGold(), goldAtResult + Gold(boxItems)) << "the fly-in only shows it";

    // ---- a treasure box picked up in the level waits on the map
    pd()->SetCurlevelGift("2;Gift_TreasureBoxB");
    app.RunFor(1, Frame);
    ResultPanel* result = ResultPanel::Instance();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(Click(result->transform()->Find("bg/Win/btn_close")));
    // The task board, moved by the win, opens first on the map; closing it lets the box follow.
    ASSERT_TRUE(RunUntil([&] {
        if (TaskPanel* board = TaskPanel::Instance(); board && !board->IsBusy) board->OnClose2();
        return Scene() == "LevelScreen" && RewardPanel::Instance();
    }, 20)) << "the level box popup";
    RewardPanel* gift = RewardPanel::Instance();
    EXPECT_EQ(pd()->CurlevelGift(), "0;null") << "the box is used up as it appears";
    const int goldOnStage = pd()->CurGold();
    app.RunFor(0.5, Frame);
    Shoot("reward_map_level_box_stage.png");
    ASSERT_TRUE(Click(gift->transform()->Find("show/boxOpen1/btn_open")));
    EXPECT_EQ(gift->CurTypeStr(), "level_box");
    EXPECT_EQ(pd()->CurGold(), goldOnStage) << "the tap stores nothing more";
    // The chest hands the goods out one by one, then the row and the collect tap follow.
    app.RunFor(1, Frame);
    EXPECT_TRUE(gift->ChestAutoOpen());
    Shoot("reward_map_chest_mid_reveal.png");
    ASSERT_TRUE(RunUntil([&] { return !gift->ChestAutoOpen(); }, 10));
    EXPECT_EQ(gift->ChestItemIndex(), static_cast<int>(gift->CurShowData2().size()));
    app.RunFor(0.5, Frame);
    Shoot("reward_map_level_box.png");
    ASSERT_TRUE(Collect(gift));
    ASSERT_TRUE(RunUntil([] { return RewardPanel::Instance() == nullptr && ActionsPanel::Instance() == nullptr; }, 10));
    EXPECT_EQ(pd()->CurGold(), goldOnStage);
    ASSERT_TRUE(RunUntil([] { return SelectLevelPanel::Instance() && SelectLevelPanel::Instance()->CatchesInput(); }, 5))
        << "the map takes taps again";
}

// The first login's coins fly to the home counter, which counts up the gold that was granted,
// whatever the amount.
TEST_F(RewardPanelFromStartUp, TheWelcomeCoinsCountUpTheGoldGranted) {
    pd()->SetCurUnlockLevel(12);
    platform::SceneManager::LoadScene("Logo");
    ASSERT_TRUE(RunUntil([&] { return Scene() == "LevelScreen" && SelectLevelPanel::Instance(); }, 20));
    app.RunFor(2, Frame);
    SelectLevelPanel::Instance()->PanelShowArr.clear();
    BaseUIPanel::Instance()->CloseAllPanel();
    app.RunFor(1, Frame);
    const int before = pd()->CurGold();
    platform::Transform* root = BaseUIPanel::Instance()->LoadPref(PanelId::RewardPanel, true);
    ASSERT_NE(root, nullptr);
    auto* panel = root->gameObject()->GetComponent<RewardPanel>();
    panel->Actions(RewardBoxType::box, "loginFisrt", std::map<int, int>{{0, 250}}, "noBox", {}, false, "",
                   platform::Vector3::zero());
    EXPECT_EQ(pd()->CurGold(), before + 250);
    app.RunFor(1.5, Frame);
    auto* label = NewSelectLevelPanel::Instance()->transform()->Find("TopUI/top/gold/Text")->gameObject()
                      ->GetComponent<platform::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), std::to_string(before)) << "the counter waits for the coins";
    ASSERT_TRUE(Collect(panel));
    int lowest = before + 250;
    ASSERT_TRUE(RunUntil([&] {
        lowest = std::min(lowest, platform::ParseIntOr(label->text(), lowest));
        return RewardPanel::Instance() == nullptr && lowest < before + 250 && label->text() == std::to_string(before + 250);
    }, 6));
    // A frame or two into the count-up: near the gold before the welcome, far below a count of 100.
    EXPECT_LE(lowest, before + 50) << "it counts up all 250";
    EXPECT_EQ(label->text(), std::to_string(before + 250));
}

// A level started from the map's start dialog closes a fly-in still over the map.
TEST_F(RewardPanelFromStartUp, PlayFromTheStartDialogClosesTheFlyIn) {
    pd()->SetCurUnlockLevel(12);
    pd()->SetCurSelectLevel(12);
    platform::SceneManager::LoadScene("Logo");
    ASSERT_TRUE(RunUntil([&] { return Scene() == "LevelScreen" && SelectLevelPanel::Instance(); }, 20));
    app.RunFor(2, Frame);
    SelectLevelPanel::Instance()->PanelShowArr.clear();
    BaseUIPanel::Instance()->CloseAllPanel();
    app.RunFor(1, Frame);
    SelectLevelPanel::Instance()->StartGame(12);
    ASSERT_TRUE(RunUntil([] { return LevelPlayPanel::Instance() != nullptr; }, 5));
    app.RunFor(0.5, Frame);
    BaseUIPanel::Instance()->LoadPref(PanelId::ActionsPanel, false);
    ASSERT_NE(ActionsPanel::Instance(), nullptr);
    LevelPlayPanel::Instance()->transform()->Find("bg/plays/btn_play")->gameObject()->GetComponent<platform::Button>()->onClick.Invoke();
    app.RunFor(0.5, Frame);
    EXPECT_EQ(ActionsPanel::Instance(), nullptr);
}

}  // namespace
}  // namespace Pellora
