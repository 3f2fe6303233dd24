// The end-of-level screens drawn headless, kept as PNGs for looking at: the result with one, two
// and three stars after the celebration, the lost result, the continue offer and the bundle.
//
// The PNGs go to $PELLORA_LEVEL_SHOT_DIR, else to "level-shots" in the working directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "LevelSceneFixture.h"
#include "game/data/LevelAttempt.h"
#include "game/data/Tuning.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/LosePanel1.h"
#include "game/ingame/LosePanel2.h"
#include "game/ingame/ResultPanel.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdk/TestPurchaseStore.h"

namespace Pellora::test {
namespace {

// Each test opens a level, waits until it takes input, loads a panel over it, lets the panel run
// for a fixed time and saves the frame. The checks cover the panel's state and whether the picture
// was written, not what it shows. Panels share one scene, so a panel is closed and given a frame
// before the next one is loaded.
class ResultScreenshot : public LevelScene {
protected:
    std::filesystem::path Dir() {
        const std::filesystem::path dir = LevelShotDir();
        return dir;
    }
    // A failed write is reported but does not stop the test, so the later pictures are still made.
    void Shot(const std::string& name) {
        EXPECT_TRUE(app.System<platform::RenderSystem>().Screenshot((Dir() / (name + ".png")).string()));
    }
};

TEST_F(ResultScreenshot, WonWithOneTwoAndThreeStars) {
    for (int stars = 1; stars <= 3; ++stars) {
        SCOPED_TRACE(stars);
        // A win at the frontier moves the unlock level from 20 to 21, so each pass sets it back;
        // otherwise the later passes would be replays, which show no piggy bank.
        PlayerDataManager::Instance()->SetCurUnlockLevel(20);
        PlayerDataManager::Instance()->SetCurSelectLevel(20);
        PlayerDataManager::Instance()->SetPiggyBank(1200);
        // The two-star picture shows a treasure dig running below the panel.
        Common::CurDigSeconds = 14400;
        // "-1" also clears the dig that the two-star pass stored, before the three-star pass
        // begins.
        std::string dig = stars == 2 ? Common::NowText() : "-1";
        PlayerDataManager::Instance()->SetTreasureMapExploreTime(0, dig);
        PlayerDataManager::Instance()->SetTreasureMapTime(0, dig);
        Open(20);
        ASSERT_TRUE(WaitForInput());
        BaseUIPanel::Instance()->LoadPref(PanelId::ResultPanel, true);
        ASSERT_TRUE(ResultPanel::Instance());
        ResultPanel::Instance()->Init("win", stars);
        // Long enough for three stars with piggy coins: 0.3 + 2 * 0.4 s for the stars, 3 * 0.4 s
        // for the coins and 1.6 s to finish make 3.9 s.
        app.RunFor(5);
        EXPECT_TRUE(ResultPanel::Instance()->StarsDone());
        Shot("result_" + std::to_string(stars) + "_stars");
        ResultPanel::Instance()->OnClose2();
        app.Step(Frame);
    }
}

TEST_F(ResultScreenshot, LostAndTheTwoOffers) {
    sdk.store.SetPrice("com.pellora.bubble.helppack", 1.99);
    TuningOverride tuning([](Tuning& t) {
        t.ContinueShotPack = {5, 0, 0};
        t.SecondLoseExtraShots = 10;
        t.LoseAdContinueMax = 2;
    });
    Open(1);
    ASSERT_TRUE(WaitForInput());
    BaseUIPanel::Instance()->LoadPref(PanelId::ResultPanel, true);
    ResultPanel::Instance()->Init("lose", 0);
    // No stars land after a loss, so a short wait will do.
    app.RunFor(0.6);
    Shot("result_lost");
    ResultPanel::Instance()->OnClose2();
    app.Step(Frame);
    // Set before the panel loads, so that it opens with this count; the next picture uses 0.
    LevelAttempt::Current().LoseGoldContinueCount = 2;
    BaseUIPanel::Instance()->LoadPref(PanelId::LosePanel1, true);
    app.RunFor(0.6);
    Shot("continue_offer");
    ASSERT_TRUE(LosePanel1::Instance());
    LosePanel1::Instance()->OnClose2();
    app.Step(Frame);
    LevelAttempt::Current().LoseGoldContinueCount = 0;
    BaseUIPanel::Instance()->LoadPref(PanelId::LosePanel1, true);
    app.RunFor(0.6);
    Shot("continue_offer_first");
    ASSERT_TRUE(LosePanel1::Instance());
    LosePanel1::Instance()->OnClose2();
    app.Step(Frame);
    BaseUIPanel::Instance()->LoadPref(PanelId::LosePanel2, true);
    app.RunFor(0.6);
    Shot("bundle_offer");
}

}  // namespace
}  // namespace Pellora::test
