// A new player's first two levels through the whole game, headless: the logo starts level 1, the
// bot wins it through the game's own aim, the result screen leads to the map, whose start dialog
// starts level 2; that one is lost on purpose, the continue and bundle offers are declined, and
// the lost result leads back to the map. The stored progress is checked at every step.
#include <gtest/gtest.h>

#include "app/GameRegistration.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/engine/GameLogic.h"
#include "game/engine/InputDetector.h"
#include "game/engine/PlayerBubbles.h"
#include "game/ingame/GameScreen.h"
#include "game/ingame/LosePanel1.h"
#include "game/ingame/LosePanel2.h"
#include "game/ingame/ResultPanel.h"
#include "game/map/LevelPlayPanel.h"
#include "game/services/IpResolutionServerManager.h"
#include "../ingame/LevelBot.h"
#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Scene.h"
#include "platform/sdk/TestSdk.h"
#include "platform/ui/TestDriver.h"

namespace Pellora {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class LevelRoundTrip : public ::testing::Test {
protected:
    LevelRoundTrip() {
        RegisterGame();
        IpResolutionServerManager::SetSettingsForTests(IpResolutionServerManager::LookupSettings{});
    }
    ~LevelRoundTrip() override { IpResolutionServerManager::SetSettingsForTests(std::nullopt); }

    std::string Scene() { return platform::SceneManager::GetActiveScene()->name(); }
    bool RunUntil(const std::function<bool()>& done, double seconds) { return app.RunUntil(done, seconds, kFrame); }
    bool LevelReady() {
        GameScreen* screen = GameScreen::Instance();
        return Scene() == "GameScreen" && screen && screen->Level() && GameLogic::Instance() &&
               GameLogic::Instance()->GameStarted;
    }
    std::string PathOf(platform::Transform* t) {
        std::string path;
        for (; t; t = t->parent()) path = t->gameObject()->name + (path.empty() ? "" : "/" + path);
        return path;
    }
    bool Click(platform::Transform* button) { return button && driver.Click(PathOf(button)); }
    platform::Transform* Under(platform::Component* panel, const char* path) {
        return panel ? panel->transform()->Find(path) : nullptr;
    }
    PlayerDataManager* pd() { return PlayerDataManager::Instance(); }

    platform::TestApp::Settings Phone() {
        platform::TestApp::Settings s;
        s.width = 540;
        s.height = 960;
        return s;
    }
    platform::TestApp app{Phone()};
    platform::TestSdk sdk = platform::TestSdk::Install();
    platform::TestDriver driver{app};
};

TEST_F(LevelRoundTrip, WinLevelOneThenLoseLevelTwoAndBackToTheMap) {
    platform::SceneManager::LoadScene("Logo");
    ASSERT_TRUE(RunUntil([&] { return LevelReady(); }, 20)) << "a new player starts in level 1";
    EXPECT_EQ(pd()->CurUnlockLevel(), 1);
    EXPECT_EQ(pd()->CurSelectLevel(), 1);
    const int gold = pd()->CurGold();

    // ---- level 1, played by the bot
    {
        auto* launcher = platform::FindObjectOfType<PlayerBubbles>();
        auto* input = platform::FindObjectOfType<InputDetector>();
        ASSERT_TRUE(launcher && input);
        Testing::LevelBot bot(app, *GameLogic::Instance(), *launcher, *input);
        ASSERT_TRUE(RunUntil([&] { return bot.Ready(); }, 10));
        Testing::LevelBot::Result played = bot.Play(300);
        ASSERT_TRUE(played.won) << "shots " << played.shots;
    }
    ASSERT_TRUE(RunUntil([] { return ResultPanel::Instance() != nullptr; }, 5));
    ResultPanel* result = ResultPanel::Instance();
    EXPECT_EQ(result->result(), "win");
    const int stars = result->stars();
    EXPECT_GE(stars, 1);
    // What the result stored when it opened.
    EXPECT_EQ(pd()->CurUnlockLevel(), 2);
    EXPECT_EQ(pd()->GetLevelStars(1), stars);
    EXPECT_EQ(pd()->TotalStarNums(), stars);
    EXPECT_GT(pd()->GetLevelScore(1), 0);
    EXPECT_EQ(pd()->CurGold(), gold);
    ASSERT_TRUE(RunUntil([&] { return result->StarsDone(); }, 6));
    app.RunFor(1, kFrame);
    ASSERT_TRUE(Click(Under(result, "bg/Win/btn_close")));

    // ---- the map, whose start dialog opens by itself for level 2
    ASSERT_TRUE(RunUntil([&] { return Scene() == "LevelScreen"; }, 10));
    EXPECT_EQ(pd()->CurSelectLevel(), 2);
    ASSERT_TRUE(RunUntil([] { return LevelPlayPanel::Instance() != nullptr; }, 10)) << "the next level's start dialog";
    app.RunFor(0.5, kFrame);
    ASSERT_TRUE(Click(Under(LevelPlayPanel::Instance(), "bg/plays/btn_play")));
    ASSERT_TRUE(RunUntil([&] { return LevelReady(); }, 10));
    EXPECT_EQ(Common::SelectedLevel, 2);

    // ---- level 2, lost on purpose: one shot left
    {
        auto* launcher = platform::FindObjectOfType<PlayerBubbles>();
        auto* input = platform::FindObjectOfType<InputDetector>();
        ASSERT_TRUE(launcher && input);
        Testing::LevelBot bot(app, *GameLogic::Instance(), *launcher, *input);
        ASSERT_TRUE(RunUntil([&] { return bot.Ready(); }, 10));
        launcher->NumBubblesLeft = 1;
        Testing::LevelBot::Result played = bot.Play(60);
        ASSERT_TRUE(played.lost);
    }
    ASSERT_TRUE(RunUntil([] { return LosePanel1::Instance() != nullptr; }, 5)) << "the continue offer";
    app.RunFor(0.5, kFrame);
    EXPECT_EQ(pd()->CurUnlockLevel(), 2);
    ASSERT_TRUE(Click(Under(LosePanel1::Instance(), "bg/btn_close")));
    // The frontier level on its first try: the bundle comes next.
    ASSERT_TRUE(RunUntil([] { return LosePanel2::Instance() != nullptr; }, 3)) << "the bundle offer";
    app.RunFor(0.5, kFrame);
    ASSERT_TRUE(Click(Under(LosePanel2::Instance(), "bg/btn_close")));
    ASSERT_TRUE(RunUntil([] { return ResultPanel::Instance() != nullptr; }, 3));
    result = ResultPanel::Instance();
    EXPECT_EQ(result->result(), "lose");
    int lostReports = 0;
    for (const platform::SdkCall* call : sdk.calls.Find("EventAnalytics", "Track", "end_level"))
        for (const auto& [key, value] : call->props)
            if (key == "result" && value.ToText() == "lose") ++lostReports;
    EXPECT_EQ(lostReports, 1) << "the loss is reported once, as it was given up";
    app.RunFor(0.5, kFrame);
    ASSERT_TRUE(Click(Under(result, "bg/Lose/btn_close")));

    // ---- back on the map, level 2 still to play
    ASSERT_TRUE(RunUntil([&] { return Scene() == "LevelScreen"; }, 10));
    app.RunFor(1, kFrame);
    EXPECT_EQ(LevelPlayPanel::Instance(), nullptr) << "no start dialog after a loss";
    EXPECT_EQ(pd()->CurUnlockLevel(), 2);
    EXPECT_EQ(pd()->CurSelectLevel(), 2);
    EXPECT_EQ(pd()->GetLevelStars(1), stars);
    EXPECT_LE(pd()->GetLevelStars(2), 0);
    EXPECT_EQ(pd()->CurGold(), gold) << "nothing was bought";
}

}  // namespace
}  // namespace Pellora
