// The game started as `./play` starts it, on a fresh profile: the first level opens by itself and
// is played with the mouse to its end. The aim off a side wall is drawn for a look; the PNG goes
// to $PELLORA_AIM_SHOT_DIR, else the test's temp folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "game/data/PlayerDataManager.h"
#include "game/engine/GameLogic.h"
#include "game/engine/InputDetector.h"
#include "game/engine/PlayerBubbles.h"
#include "game/engine/Shooter.h"
#include "game/ingame/GameScreen.h"
#include "game/ingame/GuidePanel.h"
#include "game/settings/SetPanel.h"
#include "platform/app/TestApp.h"
#include "platform/core/Objects.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/sdk/TestSdk.h"
#include "platform/store/Prefs.h"
#include "platform/ui/TestDriver.h"
#include "tests/game/app/StartUpGame.h"
#include "tests/game/ingame/LevelBot.h"

namespace Pellora {
namespace {

class PlayFromStartUp : public test::StartUpGame {
protected:
    // Starts the game and steps until the first level hands over its first bubble.
    void StartUntilTheFirstShot() {
        platform::SceneManager::LoadScene("Logo");
        ASSERT_TRUE(app.RunUntil(
            [&] {
                if (!GameScreen::Instance() || !GameLogic::Instance()) return false;
                launcher = platform::FindObjectOfType<PlayerBubbles>();
                input = platform::FindObjectOfType<InputDetector>();
                if (!launcher || !input) return false;
                bot.emplace(app, *GameLogic::Instance(), *launcher, *input);
                return bot->Ready();
            },
            30, Frame))
            << "the first level never handed over its first bubble";
        logic = GameLogic::Instance();
        shooter = launcher->Shooter.get();
        ASSERT_NE(shooter, nullptr);
    }
    // The screen point of a world point `offset` from the launcher.
    platform::Vector2 AboveTheLauncher(platform::Vector2 offset) const {
        platform::Vector2 at = platform::Vector2(shooter->transform()->position()) + offset;
        platform::Vector3 s = platform::Camera::main()->WorldToScreenPoint({at.x, at.y, 0});
        return {s.x, s.y};
    }

    platform::TestDriver driver{app, Frame};
    PlayerBubbles* launcher = nullptr;
    InputDetector* input = nullptr;
    GameLogic* logic = nullptr;
    Shooter* shooter = nullptr;
    std::optional<Testing::LevelBot> bot;
};

TEST_F(PlayFromStartUp, FreshProfileOpensLevelOneAndTheMouseWinsIt) {
    StartUntilTheFirstShot();
    EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "GameScreen");
    EXPECT_EQ(PlayerDataManager::Instance()->CurSelectLevel(), 1);

    // Up and to the right, steep enough to meet the right wall before the field.
    platform::Vector2 s = AboveTheLauncher({3.2f, 2.0f});
    driver.Press(s);
    for (int i = 0; i < 30; ++i) driver.Move(s);
    ShooterData aimed = shooter->GetShooterData();
    ASSERT_FALSE(shooter->IsDotsHidden());
    ASSERT_TRUE(aimed.HitTouched);
    EXPECT_GE(aimed.PathPoint.size(), 3u) << "the path bounces off the wall";
    const char* dirEnv = std::getenv("PELLORA_AIM_SHOT_DIR");
    std::filesystem::path dir = dirEnv && *dirEnv ? dirEnv : testing::TempDir();
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(driver.Screenshot((dir / "startup_level1_aiming.png").string()));
    int left = launcher->NumBubblesLeft;
    driver.Release(s);
    EXPECT_EQ(launcher->NumBubblesLeft, left - 1);
    ASSERT_TRUE(app.RunUntil([&] { return bot->Ready() || logic->GameWon || logic->GameLost; }, 10, Frame));
    EXPECT_EQ(logic->landRow, aimed.Row);
    EXPECT_EQ(logic->landColumn, aimed.Column);

    bot->UseMouse(true);
    Testing::LevelBot::Result r = bot->Play(300);
    EXPECT_TRUE(r.won) << "shots " << r.shots << ", left " << launcher->NumBubblesLeft;
    EXPECT_FALSE(r.lost);
}

// A stored reward list nested 200,000 levels deep (a damaged value) costs only that list: the game
// starts, says so once, and the rest of the profile is kept.
TEST_F(PlayFromStartUp, ADeepStoredRewardListStillStartsTheGame) {
    platform::Prefs::SetInt("totalStarNums", 345);
    platform::Prefs::SetString("rewardCheckData", std::string(200'000, '[') + std::string(200'000, ']'));
    StartUntilTheFirstShot();
    EXPECT_EQ(PlayerDataManager::Instance()->TotalStarNums(), 345);
    EXPECT_TRUE(PlayerDataManager::Instance()->RewardCheckDatas().empty());
    int lines = 0;
    for (const auto& e : app.log().Entries()) lines += e.message.find("rewardCheckData") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

// The HUD's settings button opens the settings over the level; while they are open a drag aims
// nothing and a release shoots nothing; the back key closes them and play goes on.
TEST_F(PlayFromStartUp, TheSettingsButtonHoldsTheAimUntilClosed) {
    StartUntilTheFirstShot();
    app.RunFor(1.0, Frame);  // the top bar has slid in
    // The first level's aiming tutorial covers the screen until it times out.
    ASSERT_TRUE(app.RunUntil([] { return GuidePanel::Instance() != nullptr; }, 3, Frame));
    ASSERT_TRUE(app.RunUntil([] { return GuidePanel::Instance() == nullptr; }, 8, Frame));
    ASSERT_TRUE(driver.Click("UICanvas/GameUI/TopBar/Normal/Btn_setting"));
    app.RunFor(0.5, Frame);
    ASSERT_NE(SetPanel::Instance(), nullptr);
    int left = launcher->NumBubblesLeft;
    platform::Vector2 s = AboveTheLauncher({0.3f, 4});
    driver.Press(s);
    for (int i = 0; i < 20; ++i) driver.Move(s);
    EXPECT_TRUE(shooter->IsDotsHidden());
    driver.Release(s);
    app.RunFor(0.5, Frame);
    EXPECT_EQ(launcher->NumBubblesLeft, left);

    driver.Back();
    ASSERT_TRUE(app.RunUntil([] { return SetPanel::Instance() == nullptr; }, 2, Frame));
    ASSERT_TRUE(app.RunUntil([&] { return bot->Ready(); }, 2, Frame));
    driver.Press(s);
    for (int i = 0; i < 20; ++i) driver.Move(s);
    EXPECT_FALSE(shooter->IsDotsHidden());
    driver.Release(s);
    EXPECT_EQ(launcher->NumBubblesLeft, left - 1);
}

}  // namespace
}  // namespace Pellora
