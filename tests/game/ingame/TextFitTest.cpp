// Every text a level lays out fits its rectangle in each of the ten languages: the HUD at rest,
// with a full bomb charge and a combo, with its collect goal met ("Finish"); the win
// celebration's "Tap to skip"; the win result over
// its whole count-up; the lost result and the two offers after it; the welcome card of a new
// player's first level and the tutorial cards of the first levels that have one. A text fits
// when no glyph is cut, nothing spills sideways and no word is broken over two lines.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "LevelSceneFixture.h"
#include "game/data/LevelAttempt.h"
#include "game/engine/PlayerBubbles.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/InfoShowPanel.h"
#include "game/framework/ScreenFit.h"
#include "game/ingame/GameUIManager.h"
#include "game/ingame/GuidePanel.h"
#include "game/ingame/LosePanel1.h"
#include "game/ingame/LosePanel2.h"
#include "game/ingame/ResultPanel.h"
#include "platform/device/Device.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdk/TestPurchaseStore.h"

namespace Pellora::test {
namespace {

class TextFit : public LevelScene, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        PlayerDataManager::Instance()->SetSelectLanguage(GetParam());
        PlayerDataManager::Instance()->SetCurUnlockLevel(20);
    }
    // What does not fit under the node now, each text once however often it was seen.
    void Collect(platform::Transform* root, const std::string& state) {
        for (const std::string& t : TextsThatDoNotFit(root)) cut.insert(state + ": " + t);
    }
    void CollectFor(platform::Transform* root, const std::string& state, double seconds) {
        for (double t = 0; t < seconds; t += 0.25) {
            app.RunFor(0.25, Frame);
            Collect(root, state);
        }
    }
    void ExpectAllFit() {
        std::string all;
        for (const std::string& c : cut) all += "\n  " + c;
        EXPECT_TRUE(cut.empty()) << GetParam() << ":" << all;
    }
    std::set<std::string> cut;
};

TEST_P(TextFit, HudStates) {
    Open(20);
    ASSERT_TRUE(WaitForInput());
    app.RunFor(1);
    BaseUIPanel::Instance()->CloseAllPanel();
    app.RunFor(0.5);
    GameUIManager* ui = GameUIManager::Instance();
    ASSERT_TRUE(ui);
    Collect(ui->transform(), "at rest");
    for (int i = 0; i < PlayerBubbles::BombCharge; ++i) logic->FallCallBackFun();
    for (int i = 1; i <= 4; ++i) ui->SetBoosterButtonFill(PropType::Booster_Fire, i / 7.0f, 0, false);
    CollectFor(ui->transform(), "full bomb charge", 3);
    ASSERT_NE(ui->GetGameGoal(), GoalType::Bubbles);
    ui->SetTarget(ui->levelInfo.GoalParam, false);
    CollectFor(ui->transform(), "goal met", 1.5);
    ExpectAllFit();
}

TEST_P(TextFit, ResultsAndOffers) {
    sdk.store.SetPrice("com.pellora.bubble.helppack", 1.99);
    PlayerDataManager::Instance()->SetPiggyBank(1200);
    Open(20);
    ASSERT_TRUE(WaitForInput());
    BaseUIPanel* panels = BaseUIPanel::Instance();
    // The win celebration's "Tap to skip".
    ASSERT_TRUE(panels->LoadPref(PanelId::InfoShowPanel, false));
    ASSERT_TRUE(InfoShowPanel::Instance());
    InfoShowPanel::Instance()->ShowText(InfoKind::Skip, true, 2.3f, [] {});
    CollectFor(InfoShowPanel::Instance()->transform(), "win celebration", 1);
    panels->LoadPref(PanelId::ResultPanel, true);
    ASSERT_TRUE(ResultPanel::Instance());
    ResultPanel::Instance()->Init("win", 3);
    CollectFor(ResultPanel::Instance()->transform(), "won", 5);
    ResultPanel::Instance()->OnClose2();
    app.Step(Frame);
    panels->LoadPref(PanelId::ResultPanel, true);
    ResultPanel::Instance()->Init("lose", 0);
    CollectFor(ResultPanel::Instance()->transform(), "lost", 1);
    ResultPanel::Instance()->OnClose2();
    app.Step(Frame);
    for (int goldContinues : {0, 2}) {
        LevelAttempt::Current().LoseGoldContinueCount = goldContinues;
        panels->LoadPref(PanelId::LosePanel1, true);
        ASSERT_TRUE(LosePanel1::Instance());
        CollectFor(LosePanel1::Instance()->transform(), "continue offer", 1);
        LosePanel1::Instance()->OnClose2();
        app.Step(Frame);
    }
    LevelAttempt::Current().LoseGoldContinueCount = 0;
    panels->LoadPref(PanelId::LosePanel2, true);
    ASSERT_TRUE(LosePanel2::Instance());
    CollectFor(LosePanel2::Instance()->transform(), "bundle offer", 1);
    ExpectAllFit();
}

TEST_P(TextFit, WelcomeAndTutorialCards) {
    withTutorials = true;
    // The first levels with a tutorial: aiming, the up-down step, the swap, a booster.
    for (int level : {1, 2, 3, 5}) {
        SCOPED_TRACE(level);
        PlayerDataManager::Instance()->SetCurUnlockLevel(level);
        LevelAttempt::Current().RealLevel = level;
        Open(level);
        ASSERT_TRUE(app.RunUntil([] { return GuidePanel::Instance() != nullptr; }, 5, Frame));
        CollectFor(GuidePanel::Instance()->transform(), "tutorial of level " + std::to_string(level), 1);
        if (level == 1)
            EXPECT_TRUE(app.System<platform::RenderSystem>().Screenshot(
                (LevelShotDir() / ("welcome_" + std::string(GetParam()) + "_540x960.png")).string()));
        if (GuidePanel* guide = GuidePanel::Instance()) guide->OnClose();
        app.Step(Frame);
    }
    ExpectAllFit();
}

// The welcome card in Russian on a phone with a notch and a home bar.
class WelcomeOnANotchedPhone : public LevelScene {
protected:
    WelcomeOnANotchedPhone() : LevelScene(Size()) {
        const Phone& p = kNotchedPhone;
        platform::Device::SetSafeArea({0, static_cast<float>(p.homeBar), static_cast<float>(p.width),
                                       static_cast<float>(p.height - p.notch - p.homeBar)});
    }
    ~WelcomeOnANotchedPhone() override { platform::Device::ResetForTests(); }
    static platform::TestApp::Settings Size() {
        platform::TestApp::Settings s;
        s.width = kNotchedPhone.width;
        s.height = kNotchedPhone.height;
        return s;
    }
};

TEST_F(WelcomeOnANotchedPhone, TheTitleAndTheSkipLineFit) {
    PlayerDataManager::Instance()->SetSelectLanguage(kNotchedPhone.language);
    withTutorials = true;
    LevelAttempt::Current().RealLevel = 1;
    Open(1);
    ASSERT_TRUE(app.RunUntil([] { return GuidePanel::Instance() != nullptr; }, 5, Frame));
    app.RunFor(0.6, Frame);
    platform::Transform* title = GuidePanel::Instance()->transform()->Find("bg/Tips/tip4/Text_title");
    ASSERT_TRUE(title && title->gameObject()->activeInHierarchy()) << "the welcome card";
    EXPECT_EQ(TextsThatDoNotFit(GuidePanel::Instance()->transform()), std::vector<std::string>{});
    EXPECT_TRUE(app.System<platform::RenderSystem>().Screenshot(
        (LevelShotDir() / ("welcome_" + std::string(kNotchedPhone.name) + ".png")).string()));
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit,
                         ::testing::Values("CN", "EN", "HK", "PT", "ES", "DE", "FR", "JP", "ID", "RU"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace Pellora::test
