// A new player's first two levels through the whole game, headless: the logo starts level 1, the
// bot wins it through the game's own aim, the result screen leads to the map, whose start dialog
// starts level 2; that one is lost on purpose, the continue and bundle offers are declined, and
// the lost result leads back to the map. The stored progress is checked at every step.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/ScriptedPorts.h"
#include "game/data/Common.h"
#include "game/data/Edition.h"
#include "game/data/PlayerDataManager.h"
#include "game/engine/GameLogic.h"
#include "game/engine/InputDetector.h"
#include "game/engine/PlayerBubbles.h"
#include "game/ingame/GameScreen.h"
#include "game/ingame/LosePanel1.h"
#include "game/ingame/LosePanel2.h"
#include "game/ingame/ResultPanel.h"
#include "game/ingame/GuidePanel.h"
#include "game/ingame/InGameBoosterButton.h"
#include "game/ingame/StartEndTipPanel.h"
#include "platform/ui/Image.h"
#include "game/data/AdResultTypes.h"
#include "game/map/SelectLevelPanel.h"
#include "game/map/LevelPlayPanel.h"
#include "../ingame/LevelBot.h"
#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Scene.h"
#include "platform/sdk/TestSdk.h"
#include "platform/ui/TestDriver.h"
#include "tests/game/app/StartUpGame.h"

namespace Pellora {
namespace {

class LevelRoundTrip : public test::StartUpGame {
protected:
    std::string Scene() { return platform::SceneManager::GetActiveScene()->name(); }
    bool RunUntil(const std::function<bool()>& done, double seconds) { return app.RunUntil(done, seconds, Frame); }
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
    // The bot plays the running level's last shot, so the level is lost.
    void LoseTheRunningLevel() {
        const Testing::LevelBot::Result played = Testing::PlayLevelOnScreen(app, 60,
            [](PlayerBubbles& launcher) { launcher.NumBubblesLeft = 1; });
        ASSERT_TRUE(played.lost) << played.blockedBy;
    }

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
        Testing::LevelBot::Result played = Testing::PlayLevelOnScreen(app, 300);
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
    app.RunFor(1, Frame);
    ASSERT_TRUE(Click(Under(result, "bg/Win/btn_close")));

    // ---- the map, whose start dialog opens by itself for level 2
    ASSERT_TRUE(RunUntil([&] { return Scene() == "LevelScreen"; }, 10));
    EXPECT_EQ(pd()->CurSelectLevel(), 2);
    ASSERT_TRUE(RunUntil([] { return LevelPlayPanel::Instance() != nullptr; }, 10)) << "the next level's start dialog";
    app.RunFor(0.5, Frame);
    ASSERT_TRUE(Click(Under(LevelPlayPanel::Instance(), "bg/plays/btn_play")));
    ASSERT_TRUE(RunUntil([&] { return LevelReady(); }, 10));
    EXPECT_EQ(Common::SelectedLevel, 2);

    // ---- level 2, lost on purpose: one shot left
    ASSERT_NO_FATAL_FAILURE(LoseTheRunningLevel());
    ASSERT_TRUE(RunUntil([] { return LosePanel1::Instance() != nullptr; }, 5)) << "the continue offer";
    app.RunFor(0.5, Frame);
    EXPECT_EQ(pd()->CurUnlockLevel(), 2);
    ASSERT_TRUE(Click(Under(LosePanel1::Instance(), "bg/btn_close")));
    // The frontier level on its first try: the bundle comes next.
    ASSERT_TRUE(RunUntil([] { return LosePanel2::Instance() != nullptr; }, 3)) << "the bundle offer";
    app.RunFor(0.5, Frame);
    ASSERT_TRUE(Click(Under(LosePanel2::Instance(), "bg/btn_close")));
    ASSERT_TRUE(RunUntil([] { return ResultPanel::Instance() != nullptr; }, 3));
    result = ResultPanel::Instance();
    EXPECT_EQ(result->result(), "lose");
    int lostReports = 0;
    for (const platform::SdkCall* call : sdk.calls.Find("EventAnalytics", "Track", "end_level"))
        for (const auto& [key, value] : call->props)
            if (key == "result" && value.ToText() == "lose") ++lostReports;
    EXPECT_EQ(lostReports, 1) << "the loss is reported once, as it was given up";
    app.RunFor(0.5, Frame);
    ASSERT_TRUE(Click(Under(result, "bg/Lose/btn_close")));

    // ---- back on the map, level 2 still to play
    ASSERT_TRUE(RunUntil([&] { return Scene() == "LevelScreen"; }, 10));
    app.RunFor(1, Frame);
    EXPECT_EQ(LevelPlayPanel::Instance(), nullptr) << "no start dialog after a loss";
    EXPECT_EQ(pd()->CurUnlockLevel(), 2);
    EXPECT_EQ(pd()->CurSelectLevel(), 2);
    EXPECT_EQ(pd()->GetLevelStars(1), stars);
    EXPECT_LE(pd()->GetLevelStars(2), 0);
    EXPECT_EQ(pd()->CurGold(), gold) << "nothing was bought";
}

// A player at level 14 loses it; the result screen it opens makes the next start banner offer
// shots for a video, and the watched video's shots reach the launcher. The banner with its offer
// is drawn for a look; the PNG goes to $PELLORA_LEVEL_SHOT_DIR, else the test's temp folder.
TEST_F(LevelRoundTrip, ALostLevelsResultBringsTheShotOfferToTheNextStart) {
    pd()->SetCurUnlockLevel(14);
    pd()->SetCurSelectLevel(14);
    platform::SceneManager::LoadScene("Logo");
    ASSERT_TRUE(RunUntil([&] { return Scene() == "LevelScreen" && SelectLevelPanel::Instance(); }, 20));
    ASSERT_EQ(Edition::Get().Segment, PlayerSegment::Ad);
    app.RunFor(1, Frame);
    auto startLevel = [&] {
        SelectLevelPanel::Instance()->StartGame(14);
        ASSERT_TRUE(RunUntil([] { return LevelPlayPanel::Instance() != nullptr; }, 5));
        app.RunFor(0.5, Frame);
        ASSERT_TRUE(Click(Under(LevelPlayPanel::Instance(), "bg/plays/btn_play")));
        ASSERT_TRUE(RunUntil([&] { return LevelReady() && StartEndTipPanel::Instance(); }, 10));
        app.RunFor(0.3, Frame);
    };
    auto offer = [] {
        platform::Transform* ad = StartEndTipPanel::Instance()->transform()->Find("bg/t6/btn_ad");
        return ad && ad->gameObject()->activeInHierarchy() ? ad : nullptr;
    };

    // ---- the first try: no result screen yet, no offer; lost on purpose
    startLevel();
    EXPECT_EQ(offer(), nullptr);
    ASSERT_NO_FATAL_FAILURE(LoseTheRunningLevel());
    ASSERT_TRUE(RunUntil([] { return LosePanel1::Instance() != nullptr; }, 5));
    app.RunFor(0.5, Frame);
    ASSERT_TRUE(Click(Under(LosePanel1::Instance(), "bg/btn_close")));
    ASSERT_TRUE(RunUntil([] { return LosePanel2::Instance() || ResultPanel::Instance(); }, 3));
    if (LosePanel2::Instance()) {
        app.RunFor(0.5, Frame);
        ASSERT_TRUE(Click(Under(LosePanel2::Instance(), "bg/btn_close")));
    }
    ASSERT_TRUE(RunUntil([] { return ResultPanel::Instance() != nullptr; }, 3));
    EXPECT_EQ(Common::ResultMark, -1);
    app.RunFor(0.5, Frame);
    ASSERT_TRUE(Click(Under(ResultPanel::Instance(), "bg/Lose/btn_close")));
    ASSERT_TRUE(RunUntil([&] { return Scene() == "LevelScreen" && SelectLevelPanel::Instance(); }, 10));
    app.RunFor(1, Frame);

    // ---- the second try: the banner offers 3 to 5 shots for a video
    startLevel();
    platform::Transform* ad = offer();
    ASSERT_NE(ad, nullptr);
    const int shots = StartEndTipPanel::Instance()->OfferBonus;
    EXPECT_GE(shots, 3);
    EXPECT_LE(shots, 5);
    const char* dirEnv = std::getenv("PELLORA_LEVEL_SHOT_DIR");
    std::filesystem::path dir = dirEnv && *dirEnv ? dirEnv : testing::TempDir();
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(driver.Screenshot((dir / "start_banner_shot_offer.png").string()));
    auto* launcher = platform::FindObjectOfType<PlayerBubbles>();
    ASSERT_NE(launcher, nullptr);
    const int before = launcher->NumBubblesLeft;
    {
        test::ScriptedRewardedAds ads;
        ads.answer = [](const std::string&, RewardedAdPort::RewardCallback cb, const std::string&) {
            cb(RewardResultType::Completed);
        };
        PortOverride<RewardedAdPort> scoped(RewardedAdPortSlot(), ads);
        ASSERT_TRUE(Click(ad));
    }
    ASSERT_TRUE(RunUntil([] { return StartEndTipPanel::Instance() == nullptr; }, 3)) << "the banner ends after 2 s";
    ASSERT_TRUE(RunUntil([&] { return launcher->NumBubblesLeft == before + shots; }, 5)) << "the video's shots arrive";
}

// A player at level 5 starts it from the map: the start banner gives way to the bomb card with
// its two pictures, and the bomb it lends shows on the bomb's button. Drawn for a look; the PNG
// goes to $PELLORA_LEVEL_SHOT_DIR, else the temp folder.
TEST_F(LevelRoundTrip, LevelFiveFromTheMapShowsTheBombCard) {
    pd()->SetCurUnlockLevel(5);
    pd()->SetCurSelectLevel(5);
    pd()->SetBoosterCount(PropType::Booster_Light, 0);
    platform::SceneManager::LoadScene("Logo");
    ASSERT_TRUE(RunUntil([&] { return Scene() == "LevelScreen" && SelectLevelPanel::Instance(); }, 20));
    app.RunFor(1, Frame);
    SelectLevelPanel::Instance()->StartGame(5);
    ASSERT_TRUE(RunUntil([] { return LevelPlayPanel::Instance() != nullptr; }, 5));
    app.RunFor(0.5, Frame);
    ASSERT_TRUE(Click(Under(LevelPlayPanel::Instance(), "bg/plays/btn_play")));
    ASSERT_TRUE(RunUntil([] { return GuidePanel::Instance() != nullptr; }, 15)) << "the level's tutorial";
    EXPECT_EQ(Common::CurGuide, GuideType::LightBombGet);
    app.RunFor(0.6, Frame);
    GuidePanel* card = GuidePanel::Instance();
    ASSERT_NE(card, nullptr);
    platform::Transform* picture = card->transform()->Find("bg/Tips/tip2/tipPngs/Image1");
    ASSERT_TRUE(picture && picture->gameObject()->activeInHierarchy());
    EXPECT_EQ(picture->gameObject()->GetComponent<platform::Image>()->sprite(), card->Tip2Pngs[40]);
    platform::GameObject* bomb = platform::GameObject::Find("PropA");
    ASSERT_NE(bomb, nullptr);
    ASSERT_NE(bomb->GetComponent<InGameBoosterButton>(), nullptr);
    EXPECT_EQ(bomb->GetComponent<InGameBoosterButton>()->AmountLabel(), "1") << "the lent bomb shows on its button";
    const char* dirEnv = std::getenv("PELLORA_LEVEL_SHOT_DIR");
    std::filesystem::path dir = dirEnv && *dirEnv ? dirEnv : testing::TempDir();
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(driver.Screenshot((dir / "startup_level5_bomb_card.png").string()));
}

}  // namespace
}  // namespace Pellora
