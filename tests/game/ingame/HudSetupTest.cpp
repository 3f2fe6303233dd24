// The HUD's set-up on a phone screen: the safe area, the frame rate by device tier, the
// frame-rate sample and the interstitial cooldown it runs every frame.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include <any>
#include <string>
#include <vector>

#include "game/board/GameConstants.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PreData.h"
#include "game/ingame/GuidePanel.h"
#include "platform/core/Application.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/game/framework/ScreenFit.h"

namespace Pellora {
namespace {

using HudSetup = test::HudTest;

// With no unsafe top, 158 of the 2732 units of height stay above the field, which leaves a top
// fraction of about 0.942. The width follows from the height: 2732 x 9 / 16 = 1536.75 units, hence
// a ratioX close to 1.
TEST_F(HudSetup, NoNotchLeavesTheTopBarAndPutsTheFieldBelowTheBar) {
    EXPECT_FLOAT_EQ(ui->safeTop, 0);
    EXPECT_FLOAT_EQ(GameConstants::ViewportTopFraction, 1 - 158.0f / 2732.0f);
    EXPECT_FLOAT_EQ(ui->TopBar->anchoredPosition().y, 0);
    EXPECT_TRUE(ui->isGameScene);
    EXPECT_NEAR(ui->ratioX, 1.0f, 0.01f) << "a 9:16 screen is 1537 units wide";
}

// A 9:19.5 phone with a 60-pixel notch at the top of a 1170-pixel screen.
class HudNotch : public test::HudTest {
protected:
    // The safe area starts at y = 30 and is 1080 high, so it ends at 1110. That leaves 60 pixels
    // unsafe at the top and 30 at the bottom.
    HudNotch() : HudTest(test::ScreenOf(540, 1170), platform::Rect(0, 30, 540, 1080)) {}
};

TEST_F(HudNotch, TopBarMovesBelowTheUnsafeTop) {
    // Pixels become canvas units by 2732 / 1170, about 2.335, so the 60 pixels are about 140
    // units.
    float expected = 60 * (2732.0f / 1170);
    EXPECT_NEAR(ui->safeTop, expected, 1e-3);
    EXPECT_NEAR(ui->TopBar->anchoredPosition().y, -expected, 1e-3);
    EXPECT_NEAR(GameConstants::ViewportTopFraction, 1 - (expected + 158) / 2732.0f, 1e-6);
    // The 30 pixels at the bottom count twice, and the screen height scales the 40: 60 + 58.5 + 10
    // = 128.5.
    EXPECT_NEAR(ui->safeBottom, 2 * 30 + 1170 / 800.0f * 40 + 10, 1e-3);
}

TEST_F(HudSetup, FrameRateFollowsTheDeviceTier) {
    struct Case { int tier; int fps; bool postProcessingAfter; };
    auto& render = app.System<platform::RenderSystem>();
    // Tiers 0 to 2 turn post-processing off. The values outside that range, -1 and 7, get 60
    // frames and leave it as it was.
    for (auto c : {Case{-1, 60, true}, Case{0, 45, false}, Case{1, 60, false}, Case{2, 90, false}, Case{7, 60, true}}) {
        SCOPED_TRACE(c.tier);
        // Switched on again for each case, or tier 7 would inherit the off state left by tier 2.
        render.SetPostProcessing(true);
        pd()->SetDevicePerformanceLevel(c.tier);
        ui->ReSetCameraByDevicePerformanceLevel();
        EXPECT_EQ(platform::Application::targetFrameRate(), c.fps);
        EXPECT_EQ(render.postProcessing(), c.postProcessingAfter);
    }
}

TEST_F(HudSetup, FrameRateSampleIsTakenOnceAndStored) {
    // A stored 0 counts as no figure yet, so a sample may be taken.
    pd()->SetGameFPS(0);
    ui->FpsAnalysis();
    Run(3.4);
    EXPECT_FALSE(ui->IsFps) << "the sample starts 3.5 s after the first bubble";
    Run(0.2);
    EXPECT_TRUE(ui->IsFps);
    Run(3.2);
    EXPECT_FALSE(ui->IsFps);
    // Only the sign is checked: the figure divides by real time and so varies with the speed of
    // the machine.
    EXPECT_GT(pd()->GameFPS(), 0) << "frames over real seconds";

    pd()->SetGameFPS(55);
    ui->FpsAnalysis();
    // Four seconds is past the 3.5 s start, when a sample would be running if one had been
    // allowed.
    Run(4);
    EXPECT_FALSE(ui->IsFps) << "a stored figure prevents any further sample";
    EXPECT_EQ(pd()->GameFPS(), 55);
}

TEST_F(HudSetup, InterstitialCooldownRunsOutAfterTheInterval) {
    Common::InterstitialReady = false;
    Run(10.5);
    EXPECT_FALSE(Common::InterstitialReady);
    EXPECT_NEAR(Common::InterstitialWaitLeft, 20, 1);
    // 29.5 s in all, still short of the 30 s interval. The next run brings it to 31.6 s, past the
    // end even when counted from the first tick.
    Run(19);
    EXPECT_FALSE(Common::InterstitialReady);
    Run(2.1);  // the interval counts from the first tick, a second in
    EXPECT_TRUE(Common::InterstitialReady);
    EXPECT_EQ(Common::InterstitialWaitLeft, 0);
}

TEST_F(HudSetup, InterstitialCooldownHoldsForAnAdFreePlayerAndOnceReady) {
    pd()->SetIsRemoveAdsPlayer(true);
    Common::InterstitialReady = false;
    // Longer than the 31.6 s that suffice in the test above, so only the ad-free flag can be
    // holding the cooldown back.
    Run(40);
    EXPECT_FALSE(Common::InterstitialReady);
    EXPECT_EQ(Common::LastAdTime, "-1");
    pd()->SetIsRemoveAdsPlayer(false);
    // Set before the next frame runs. With ads allowed again, the ready flag alone must now stop
    // the ticking.
    Common::InterstitialReady = true;
    Run(2);
    EXPECT_EQ(Common::LastAdTime, "-1") << "a ready cooldown does not advance";
}

}  // namespace
}  // namespace Pellora

namespace Pellora {
namespace {

// A missing object or text gives a string naming the path instead of a null, so a failed
// comparison says which label was not found.
std::string TextAt(platform::Transform* root, const char* path) {
    platform::Transform* t = root ? root->Find(path) : nullptr;
    auto* text = t ? t->gameObject()->GetComponent<platform::Text>() : nullptr;
    return text ? text->text() : "<no text at " + std::string(path) + ">";
}

// A level reset closes a tutorial left open by the level before; in a sign-in challenge the
// challenge's top bar shows the challenge's month and day and its goal line.
TEST_F(HudSetup, AResetClosesALeftoverTutorialAndFillsTheChallengeBar) {
    panels->LoadPref(PanelId::GuidePanel, false);
    // The panel must really be open here, or finding none after the reset would say nothing.
    ASSERT_NE(GuidePanel::Instance(), nullptr);
    Common::CurGuide = GuideType::Stone;
    ui->Initialize(Level(5));
    Frames(2);
    EXPECT_EQ(GuidePanel::Instance(), nullptr);
    EXPECT_EQ(Common::CurGuide, GuideType::Null);

    LevelAttempt::Current().Mode = GameMode::SignChallenge;
    // Year and month are held as int and the day as std::string. The explicit string matters:
    // std::any of a bare literal would hold a const char*, which does not cast back to
    // std::string.
    Common::SignChallengeData = {std::any(2026), std::any(12), std::any(std::string("27"))};
    ui->Initialize(Level(5));
    platform::Transform* bar = ui->TopBar->transform()->Find("Challenge");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    EXPECT_EQ(TextAt(bar, "Date/Text"), Common::GetMonthText(12));
    EXPECT_EQ(TextAt(bar, "Date/Text2"), "27");
    EXPECT_EQ(TextAt(bar, "Bar_Score/Text_Target"), PreData::Instance()->GetText(20030));
    // Every month's name fits its box on one line in every language ("Decemb" once stood there).
    for (const char* language : {"EN", "CN", "HK", "JP", "RU", "PT", "ES", "DE", "FR", "ID"}) {
        // Chosen before Initialize, which fills the labels. Ten languages by twelve months make
        // 120 set-ups, each with a two-digit day beside the month.
        PlayerDataManager::Instance()->SetSelectLanguage(language);
        for (int month = 1; month <= 12; ++month) {
            SCOPED_TRACE(testing::Message() << language << " " << month);
            Common::SignChallengeData = {std::any(2026), std::any(month), std::any(std::string("30"))};
            ui->Initialize(Level(5));
            platform::Transform* date = ui->TopBar->transform()->Find("Challenge/Date");
            EXPECT_EQ(test::TextsThatDoNotFit(date), std::vector<std::string>{});
            EXPECT_EQ(TextAt(date, "Text"), Common::GetMonthText(month));
        }
    }
    // The language and the challenge data are shared beyond this test, so both are put back.
    PlayerDataManager::Instance()->SetSelectLanguage("EN");
    Common::SignChallengeData.clear();
}

}  // namespace
}  // namespace Pellora
