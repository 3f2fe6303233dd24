// From start-up through a level with a treasure box in a gift bubble: the bot wins it, the box
// picked up flies from its tip into the result screen's reward panel after the stars, is stored
// as it lands and opens there with the chest; the map then has no level box left to open. The
// stored keys are read back from a reopened store at the points a kill could come.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "../ingame/LevelBot.h"
#include "game/daily/TaskPanel.h"
#include "game/data/PlayerDataManager.h"
#include "game/engine/GameLogic.h"
#include "game/engine/InputDetector.h"
#include "game/engine/PlayerBubbles.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/ResultPanel.h"
#include "game/map/LevelPlayPanel.h"
#include "game/map/SelectLevelPanel.h"
#include "game/rewards/ActionsPanel.h"
#include "game/rewards/GoodsTipsPanel.h"
#include "game/rewards/RewardCredit.h"
#include "game/rewards/RewardPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/resources/Resources.h"
#include "platform/store/Prefs.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TestDriver.h"
#include "tests/game/app/PhoneStartUp.h"
#include "tests/game/app/StartUpSteps.h"

namespace Pellora {
namespace {

// The first level whose gift bubbles hold a treasure box (gift kinds 8 and 9; a tile parameter
// is kind * 10 + size); 0 when none does.
int FirstTreasureBoxLevel() {
    const std::regex gift(R"(Blocker_GiftBubble#(\d+))");
    for (int level = 1; level <= 500; ++level) {
        std::optional<std::string> text = platform::Resources::LoadText("Data/Levels/" + std::to_string(level));
        if (!text) continue;
        for (std::sregex_iterator m(text->begin(), text->end(), gift), end; m != end; ++m) {
            const int kind = std::atoi((*m)[1].str().c_str()) / 10;
            if (kind == 8 || kind == 9) return level;
        }
    }
    return 0;
}

class LevelGiftBoxFromStartUp : public test::PhoneStartUp {
protected:
    std::string Scene() { return platform::SceneManager::GetActiveScene()->name(); }
    bool Click(platform::Transform* t) { return test::ClickShown(driver, t); }
    bool Collect(RewardPanel* panel) { return test::CollectReward(driver, panel); }
    static int Gold(const std::vector<std::string>& items) {
        int sum = 0;
        for (const std::string& item : items) {
            int kind = 0, amount = 0;
            if (RewardCredit::ParseRewardItem(item, kind, amount) && kind == 0) sum += amount;
        }
        return sum;
    }
    // What a restarted game would read: the store closed and opened again.
    static void Reopen() {
        const std::string dir = std::filesystem::path(platform::Prefs::FilePath()).parent_path().string();
        platform::Prefs::Close();
        ASSERT_TRUE(platform::Prefs::Open(dir));
    }
    void Shoot(const std::string& name) {
        const char* dirEnv = std::getenv("PELLORA_SCREENSHOT_DIR");
        std::filesystem::path dir = dirEnv && *dirEnv ? dirEnv : testing::TempDir();
        EXPECT_TRUE(driver.Screenshot((dir / (name + "_" + GetParam().name + ".png")).string()));
    }
};

TEST_P(LevelGiftBoxFromStartUp, TheBoxPickedUpFliesIntoTheResultAndOpensThereOnce) {
    const int level = FirstTreasureBoxLevel();
    ASSERT_GT(level, 0) << "no level holds a treasure box";
    pd()->SetCurUnlockLevel(level);
    pd()->SetCurSelectLevel(level);
    platform::SceneManager::LoadScene("Logo");
    ASSERT_TRUE(RunUntil([&] { return Scene() == "LevelScreen" && SelectLevelPanel::Instance(); }, 30));
    app.RunFor(1, Frame);
    ASSERT_TRUE(test::StartLevelFromMap(app, driver, level));
    {
        const Testing::LevelBot::Result played = Testing::PlayLevelOnScreen(app, 300);
        ASSERT_TRUE(played.won) << played.blockedBy;
    }
    ASSERT_NE(GoodsTipsPanel::Instance(), nullptr) << "the level's treasure box was picked up";
    ASSERT_TRUE(RunUntil([] { return ResultPanel::Instance() != nullptr; }, 10));
    ResultPanel* result = ResultPanel::Instance();
    const std::string saved = pd()->CurlevelGift();
    ASSERT_NE(saved, "0;null") << "the win saves the box";

    // ---- after the stars (and any other reward of the result) the box flies
    ASSERT_TRUE(RunUntil([&] {
        if (RewardPanel* other = RewardPanel::Instance(); other && result->LevelGiftState() == 0 && other->CurTypeStr() != "")
            Collect(other);
        return result->LevelGiftState() == 1;
    }, 40)) << "stars done " << result->StarsDone() << ", level box " << result->LevelBoxState();
    RewardPanel* panel = RewardPanel::Instance();
    ASSERT_NE(panel, nullptr);
    const int goldBefore = pd()->CurGold();
    app.RunFor(0.75, Frame);  // slid in, halfway along the curve
    Shoot("gift_box_mid_flight");
    Reopen();
    EXPECT_EQ(platform::Prefs::GetString("curlevelGift", ""), saved) << "a kill mid-flight keeps the box for the map";
    EXPECT_EQ(platform::Prefs::GetInt("curGold", 0), goldBefore);

    // ---- it lands: stored there, in one write with the used-up mark
    ASSERT_TRUE(RunUntil([&] { return pd()->CurlevelGift() == "0;null"; }, 3)) << "the box lands";
    Reopen();
    EXPECT_EQ(platform::Prefs::GetString("curlevelGift", ""), "0;null");
    const int goldLanded = platform::Prefs::GetInt("curGold", 0);
    app.RunFor(0.6, Frame);
    Shoot("gift_box_landed");
    EXPECT_EQ(test::TextsThatDoNotFit(panel->transform()), std::vector<std::string>{});
    ASSERT_TRUE(Click(panel->transform()->Find("show/boxOpen1/btn_open")));
    EXPECT_EQ(panel->CurTypeStr(), "level_box");
    EXPECT_EQ(goldLanded, goldBefore + Gold(panel->CurShowData2())) << "the landing stored the box's goods";
    app.RunFor(1, Frame);
    EXPECT_TRUE(panel->ChestAutoOpen()) << "the chest hands its goods out";
    Shoot("gift_box_chest_reveal");
    ASSERT_TRUE(RunUntil([&] { return !panel->ChestAutoOpen(); }, 15));
    app.RunFor(0.5, Frame);
    ASSERT_TRUE(Collect(panel));
    ASSERT_TRUE(RunUntil([] { return RewardPanel::Instance() == nullptr && ActionsPanel::Instance() == nullptr; }, 10));
    EXPECT_EQ(pd()->CurGold(), goldLanded) << "opening and collecting store nothing more";

    // ---- the result comes back; the map has no box left to open
    ASSERT_TRUE(RunUntil([&] { return result->LevelGiftState() == 2; }, 2));
    app.RunFor(0.5, Frame);
    auto* group = result->gameObject()->GetComponent<platform::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_TRUE(group->blocksRaycasts());
    if (BaseUIPanel::Instance()->IsPanelOpen(PanelId::StageRewardPanel)) driver.Back();
    app.RunFor(0.5, Frame);
    ASSERT_TRUE(Click(result->transform()->Find("bg/Win/btn_close")));
    ASSERT_TRUE(RunUntil([&] { return Scene() == "LevelScreen" && SelectLevelPanel::Instance(); }, 20));
    bool boxOnMap = false;
    RunUntil([&] {
        if (TaskPanel* board = TaskPanel::Instance(); board && !board->IsBusy) board->OnClose2();
        if (RewardPanel* r = RewardPanel::Instance(); r && r->BoxLevel() > 0) boxOnMap = true;
        return boxOnMap;
    }, 8);
    EXPECT_FALSE(boxOnMap) << "the map's level box does not open it again";
    EXPECT_EQ(pd()->CurGold(), goldLanded);
}

INSTANTIATE_TEST_SUITE_P(Phones, LevelGiftBoxFromStartUp, ::testing::Values(test::kPlainPhone, test::kNotchedPhone, test::kTablet),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Pellora
