// The gift level drawn headless while a booster gift names itself on the tutorial strip and a
// treasure box's tip shows at the top, kept as a PNG for looking at.
//
// The PNG goes to $PELLORA_LEVEL_SHOT_DIR, else to "level-shots" in the working directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/ingame/GameUIManager.h"
#include "game/ingame/GuidePanel.h"
#include "game/ingame/LevelSceneFixture.h"
#include "game/rewards/GoodsTipsPanel.h"
#include "game/rewards/RewardsComponents.h"
#include "platform/render/RenderSystem.h"

namespace Pellora::test {
namespace {

class GiftTipsScreenshot : public LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        RegisterRewardsComponents();
    }
};

TEST_F(GiftTipsScreenshot, BoosterStripAndBoxTip) {
    const std::filesystem::path dir = LevelShotDir();
    Open(94);
    ASSERT_TRUE(WaitForInput());
    GameUIManager* ui = GameUIManager::Instance();
    ASSERT_NE(ui, nullptr);
    ui->GetGift(static_cast<int>(GiftType::Gift_BoosterWind));
    ui->GetGift(static_cast<int>(GiftType::Gift_TreasureBoxB));
    app.RunFor(0.8);
    ASSERT_NE(GuidePanel::Instance(), nullptr);
    ASSERT_NE(GoodsTipsPanel::Instance(), nullptr);
    // Play goes on under both.
    EXPECT_TRUE(WaitForInput());
    EXPECT_TRUE(app.System<platform::RenderSystem>().Screenshot((dir / "gift_tips.png").string()));
}

}  // namespace
}  // namespace Pellora::test
