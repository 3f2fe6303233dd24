// The HUD in the level scene: the turn engine's score, goal and shots reach it, a played level
// ends on the result screen with the stars the bar collected, and the HUD over a level in play
// is kept as a picture at 9:16 and at 9:19.5.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "LevelSceneFixture.h"
#include "game/engine/HudPort.h"
#include "game/engine/PlayerBubbles.h"
#include "game/engine/Shooter.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/GameUIManager.h"
#include "game/ingame/ResultPanel.h"
#include "game/data/PreData.h"
#include "game/ingame/StartEndTipPanel.h"
#include "platform/core/Objects.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/MeshEffects.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Text.h"

namespace Pellora::test {
namespace {

class LevelHud : public LevelScene {
protected:
    using LevelScene::LevelScene;
    GameUIManager* ui() { return GameUIManager::Instance(); }
    // The next bubble and its swap button are in plain sight beside the launcher, clear of the
    // HUD's counter and booster buttons, and a tap on the button swaps the two bubbles.
    void ExpectTheSwapButtonOverTheNextBubble() {
        auto* launcher = platform::FindObjectOfType<PlayerBubbles>();
        ASSERT_TRUE(launcher && launcher->SecondaryBubble() && launcher->PrimaryBubble());
        platform::TestDriver driver(app);
        platform::GameObject* button = driver.Find("UICanvas/LauncherUI/BubbleSwitchButton");
        ASSERT_NE(button, nullptr);
        auto* rect = button->GetComponent<platform::RectTransform>();
        platform::Vector3 next = platform::Camera::main()->WorldToScreenPoint(launcher->secondaryBubblePivot->position());
        EXPECT_TRUE(platform::RectTransformUtility::RectangleContainsScreenPoint(rect, {next.x, next.y}));
        EXPECT_TRUE(driver.IsTopmostAt(button)) << "something of the HUD covers the swap button";
        platform::Rect counter = platform::RectTransformUtility::ScreenRect(
            ui()->numBubblesText->transform()->parent()->gameObject()->GetComponent<platform::RectTransform>());
        EXPECT_FALSE(counter.Contains({next.x, next.y})) << "the shots counter covers the next bubble";
        Bubble* front = launcher->PrimaryBubble();
        Bubble* back = launcher->SecondaryBubble();
        EXPECT_TRUE(driver.Click(button));
        ASSERT_TRUE(app.RunUntil([&] { return launcher->PrimaryBubble() == back; }, 1, Frame));
        EXPECT_EQ(launcher->SecondaryBubble(), front);
    }
    void Shoot(const char* name) {
        const char* dir = std::getenv("PELLORA_SCREENSHOT_DIR");
        auto file = std::filesystem::path(dir && *dir ? dir : testing::TempDir()) / name;
        EXPECT_TRUE(app.System<platform::RenderSystem>().Screenshot(file.string()));
    }
};

// Level 1 cleared in three shots: the score rolls to the engine's total, the goal counts down
// to nothing and the result screen opens with the stars of the bar.
TEST_F(LevelHud, LevelOnePlayedToTheEndShowsTheResultWithItsStars) {
    Open(1);
    ASSERT_TRUE(WaitForInput());
    ASSERT_TRUE(ui());
    EXPECT_EQ(ui()->targetText->text(), "66");
    EXPECT_EQ(ui()->numBubblesText->text(), std::to_string(logic->PlayerBubbles()->NumBubblesLeft));
    for (auto [colour, row] : {std::pair{ColorType::Red, 6}, std::pair{ColorType::Blue, 4}, std::pair{ColorType::Yellow, 2}}) {
        ASSERT_TRUE(LevelScene::Shoot(colour, row, 0));
        if (colour != ColorType::Yellow) { ASSERT_TRUE(WaitForInput()); }
    }
    ASSERT_TRUE(app.RunUntil([] { return ResultPanel::Instance() != nullptr; }, 6));
    app.RunFor(2);
    EXPECT_EQ(ui()->scoreText->text(), std::to_string(logic->GameState.Score));
    EXPECT_EQ(ui()->ResultStr, "win");
    int stars = 0;
    for (int s : {ui()->starParams_Score[0], ui()->starParams_Score[1], ui()->starParams_Score[2]})
        if (logic->GameState.Score >= s) ++stars;
    EXPECT_EQ(ResultPanel::Instance()->stars(), stars);
    EXPECT_EQ(ui()->curStarCount, stars);
    EXPECT_EQ(ui()->targetText->text(), "Finish");
}

// A pop on an authored board: the HUD's score heads for the engine's total, the first star
// passes and the colour goal counts the bubbles that are left.
TEST_F(LevelHud, APopReachesTheScoreTheStarsAndTheColourGoal) {
    Open(1);
    ASSERT_TRUE(WaitForInput());
    auto level = LevelFromRows({"r r . . . . . . y y y", "b . . . . . . . . . y"},
                               {ColorType::Red, ColorType::Yellow, ColorType::Blue});
    level->Star1Score = 20;
    level->Star2Score = 200;
    level->Star3Score = 300;
    screen->OnGameRestarted();
    screen->BuildLevel(level, false);
    logic->StartGame();
    ASSERT_TRUE(WaitForInput());
    EXPECT_EQ(ui()->targetNum, 7) << "seven colour bubbles on the board";

    Land(ColorType::Red, 0, 2);
    ASSERT_TRUE(WaitForInput());
    app.RunFor(2);
    EXPECT_EQ(logic->GameState.Score, 3 * 10 + 20) << "three pops and the blue that fell";
    EXPECT_EQ(ui()->targetScore, logic->GameState.Score);
    EXPECT_EQ(ui()->scoreText->text(), std::to_string(logic->GameState.Score));
    EXPECT_EQ(ui()->curStarCount, 1);
    EXPECT_EQ(ui()->targetNum, 4) << "the four yellows are left";
}

// Shots won or lost by a booster after a turn: the counter changes and a green "+n" or red
// "-n" rises over it and goes; while the player aims the top bar dims and comes back after.
TEST_F(LevelHud, ShotChangesShowOverTheCounterAndAimingDimsTheTopBar) {
    Open(1);
    ASSERT_TRUE(WaitForInput());
    auto* launcher = dynamic_cast<PlayerBubbles*>(logic->PlayerBubbles());
    ASSERT_TRUE(launcher);
    platform::Text* label = ui()->numBubblesAddText.get();
    ASSERT_TRUE(label);
    auto* rect = static_cast<platform::RectTransform*>(label->transform());
    const platform::Vector2 rest = rect->anchoredPosition();
    const int shots = launcher->NumBubblesLeft;
    struct Case { int change; const char* text; platform::Color outline; };
    for (auto c : {Case{3, "+3", {0, 1, 0, 1}}, Case{-2, "-2", {1, 0, 0, 1}}}) {
        SCOPED_TRACE(c.text);
        launcher->AddShootBubbleByBooster(c.change);
        ASSERT_TRUE(launcher->OnCheckShootNumBubblesChanged());
        EXPECT_EQ(label->text(), c.text);
        EXPECT_TRUE(label->gameObject()->activeSelf());
        EXPECT_EQ(label->gameObject()->GetComponent<platform::Outline>()->effectColor, c.outline);
        app.RunFor(0.3);
        EXPECT_NEAR(rect->anchoredPosition().y, rest.y + 150, 0.01);
        EXPECT_NEAR(label->color().a, 1, 0.01);
        app.RunFor(0.35);
        EXPECT_TRUE(label->gameObject()->activeSelf());
        EXPECT_NEAR(label->color().a, 1, 0.01) << "it stays readable until it goes";
        app.RunFor(0.25);
        EXPECT_FALSE(label->gameObject()->activeSelf());
        EXPECT_NEAR(rect->anchoredPosition().y, rest.y, 0.01);
    }
    EXPECT_EQ(ui()->numBubblesText->text(), std::to_string(shots + 1));

    platform::CanvasGroup* top = ui()->TopBarCG.get();
    ASSERT_TRUE(top && logic->gameScroll);
    ASSERT_NEAR(top->alpha(), 1, 0.01);
    logic->gameScroll->IsScrollOnTop = true;
    Hud().TopShoottingMode(true);
    app.RunFor(0.3);
    EXPECT_NEAR(top->alpha(), 1, 0.01) << "at the top of the field the bar stays";
    logic->gameScroll->IsScrollOnTop = false;
    Hud().TopShoottingMode(true);
    app.RunFor(0.3);
    EXPECT_NEAR(top->alpha(), 0.3f, 0.01);
    Hud().TopShoottingMode(false);
    app.RunFor(0.6);
    EXPECT_LT(top->alpha(), 1);
    app.RunFor(0.3);
    EXPECT_NEAR(top->alpha(), 1, 0.01);
}

// An aim that starts before the top bar has come in (it waits for the opening scroll) cancels
// that entrance: the bar comes back all the same.
TEST_F(LevelHud, AnEarlyAimStillBringsTheTopBarIn) {
    Open(1);
    ASSERT_TRUE(WaitForInput());
    platform::CanvasGroup* top = ui()->TopBarCG.get();
    ASSERT_TRUE(top);
    ui()->HideTop();
    ui()->ShowTop(0.4f, 1);
    for (bool onTop : {true, false}) {
        SCOPED_TRACE(onTop);
        logic->gameScroll->IsScrollOnTop = onTop;
        Hud().TopShoottingMode(true);
        app.RunFor(1.0);
        EXPECT_NEAR(top->alpha(), 1, 0.01);
        Hud().TopShoottingMode(false);
        ui()->HideTop();
        ui()->ShowTop(0.4f, 1);
    }
}

// When the launcher hands out the first bubbles the start tip shows the goal for a second (the
// field cannot be aimed at meanwhile) and the frame-rate sample starts 3.5 s later. A level
// whose start opened an offer leaves the tip to that offer.
TEST_F(LevelHud, TheFirstBubblesBringTheStartTipAndTheFrameRateSample) {
    PlayerDataManager::Instance()->SetGameFPS(0);
    Open(6);
    ASSERT_TRUE(app.RunUntil([&] { return logic->GameStarted; }, 10, Frame));
    StartEndTipPanel* tip = StartEndTipPanel::Instance();
    ASSERT_TRUE(tip);
    platform::Transform* goal = tip->transform()->Find("bg/t6/Text");
    ASSERT_TRUE(goal);
    ASSERT_EQ(logic->CurGoalType, GoalType::Gold) << "level 6 collects gold";
    EXPECT_EQ(goal->gameObject()->GetComponent<platform::Text>()->text(), PreData::Instance()->GetText(20291));
    EXPECT_FALSE(ui()->IsFps);
    ASSERT_TRUE(app.RunUntil([] { return StartEndTipPanel::Instance() == nullptr; }, 3, Frame));
    ASSERT_TRUE(app.RunUntil([&] { return ui()->IsFps; }, 3.6, Frame));
    ASSERT_TRUE(app.RunUntil([] { return PlayerDataManager::Instance()->GameFPS() > 0; }, 3.5, Frame));

    ui()->IsStartShowPanel = true;
    Hud().StartTargetPanelShow();
    EXPECT_FALSE(StartEndTipPanel::Instance());
    ui()->IsStartShowPanel = false;
    Hud().StartTargetPanelShow();
    EXPECT_TRUE(StartEndTipPanel::Instance());
}

TEST_F(LevelHud, ALevelMidPlayAtNineBySixteen) {
    Open(5);
    ASSERT_TRUE(WaitForInput());
    ASSERT_TRUE(LevelScene::Shoot(ColorType::Yellow, 8, 0));
    ASSERT_TRUE(WaitForInput());
    app.RunFor(1.5);
    EXPECT_EQ(ui()->scoreText->text(), std::to_string(logic->GameState.Score));
    EXPECT_GT(logic->GameState.Score, 0);
    EXPECT_GT(ui()->scoreBar->fillAmount(), 0);
    Shoot("level_hud_9x16.png");
    ExpectTheSwapButtonOverTheNextBubble();
}

TEST_F(LevelHud, NextAfterTheLastLevelStartsAgainAtLevelOne) {
    Open(1);
    ASSERT_TRUE(WaitForInput());
    PlayerDataManager* pd = PlayerDataManager::Instance();
    int last = Common::GameConfiguration().MaxLevel;
    struct Case { int selected, unlocked, nextSelected, nextUnlocked; };
    for (auto c : {Case{last, last, 1, last}, Case{4, 9, 5, 9}, Case{9, 9, 10, 10}}) {
        SCOPED_TRACE(c.selected);
        pd->SetCurSelectLevel(c.selected);
        pd->SetCurUnlockLevel(c.unlocked);
        ui()->Button_Next();
        EXPECT_EQ(pd->CurSelectLevel(), c.nextSelected);
        EXPECT_EQ(pd->CurUnlockLevel(), c.nextUnlocked);
        EXPECT_FALSE(logic->GameStarted);
        ASSERT_TRUE(WaitForInput());
    }
}

TEST_F(LevelHud, ARestartCountsAReplayUnlessTheLevelWasWon) {
    Open(1);
    ASSERT_TRUE(WaitForInput());
    Common::LevelRetryCount = 0;
    ui()->Button_RestartGame();
    EXPECT_EQ(Common::LevelRetryCount, 1);
    ASSERT_TRUE(WaitForInput());
    EXPECT_EQ(ui()->ResultStr, "") << "the restart reset the HUD";
    ui()->ResultStr = "win";
    ui()->Button_RestartGame();
    EXPECT_EQ(Common::LevelRetryCount, 1);
    ASSERT_TRUE(WaitForInput());
    EXPECT_EQ(ui()->curScore, 0);
}

// While the player aims the top bar dims out of the way and comes back after the shot; the shot
// that leaves five opens the few-shots tip once the counter has pulsed.
TEST_F(LevelHud, AimingDimsTheTopBarAndFewShotsOpenTheWarning) {
    Open(1);
    ASSERT_TRUE(WaitForInput());
    app.RunFor(1.0, Frame);  // the top bar has slid in
    ASSERT_TRUE(ui() && ui()->TopBarCG);
    auto* launcher = platform::FindObjectOfType<PlayerBubbles>();
    ASSERT_TRUE(launcher && launcher->Shooter);
    launcher->NumBubblesLeft = 6;
    Shooter* shooter = launcher->Shooter.get();
    EXPECT_FLOAT_EQ(ui()->TopBarCG->alpha(), 1);

    platform::TestDriver driver(app);
    platform::Vector2 at = platform::Vector2(shooter->transform()->position()) + platform::Vector2{0.3f, 4};
    platform::Vector3 s = platform::Camera::main()->WorldToScreenPoint({at.x, at.y, 0});
    driver.Press({s.x, s.y});
    for (int i = 0; i < 30; ++i) driver.Move({s.x, s.y});
    ASSERT_FALSE(shooter->IsDotsHidden());
    EXPECT_NEAR(ui()->TopBarCG->alpha(), 0.3f, 0.01f);
    EXPECT_EQ(StartEndTipPanel::Instance(), nullptr);
    driver.Release({s.x, s.y});
    EXPECT_EQ(launcher->NumBubblesLeft, 5);
    app.RunFor(1.0, Frame);
    EXPECT_FLOAT_EQ(ui()->TopBarCG->alpha(), 1);

    ASSERT_TRUE(WaitForInput());
    ASSERT_TRUE(app.RunUntil([] { return StartEndTipPanel::Instance() != nullptr; }, 3, Frame));
    EXPECT_EQ(StartEndTipPanel::Instance()->shownKind(), "only10");
    EXPECT_TRUE(logic->ShowedWarring);
}

// A 9:19.5 phone with a notch at the top and a home bar at the bottom.
inline platform::TestApp::Settings TallPhone() {
    platform::TestApp::Settings s = PhoneScreen();
    s.height = 1170;
    return s;
}

class LevelHudTall : public LevelHud {
protected:
    LevelHudTall() : LevelHud(TallPhone()) { platform::Device::SetSafeArea(platform::Rect(0, 34, 540, 1170 - 34 - 60)); }
    ~LevelHudTall() override { platform::Device::ResetForTests(); }
};

TEST_F(LevelHudTall, ALevelMidPlayAtNineByNineteenAndAHalf) {
    Open(5);
    ASSERT_TRUE(WaitForInput());
    ASSERT_TRUE(LevelScene::Shoot(ColorType::Yellow, 8, 0));
    ASSERT_TRUE(WaitForInput());
    app.RunFor(1.5);
    EXPECT_GT(ui()->safeTop, 0);
    EXPECT_NEAR(ui()->TopBar->anchoredPosition().y, -60 * 2732.0f / 1170, 0.01);
    Shoot("level_hud_9x19.5.png");
    ExpectTheSwapButtonOverTheNextBubble();
}

// On a tall phone the booster buttons close in on the launcher: the bubble beside it stays clear
// of the bottom bar (which rests on the home bar), the swap button rises with it and the backdrop
// fills the view. On the reference screen the launcher stays where the scene puts it.
TEST_F(LevelHudTall, TheLauncherClearsTheBottomBarAndTheBackdropFillsTheView) {
    Open(1);
    ASSERT_TRUE(WaitForInput());
    platform::Camera* cam = platform::Camera::main();
    auto* launcher = dynamic_cast<PlayerBubbles*>(logic->PlayerBubbles());
    ASSERT_TRUE(cam && launcher);
    platform::Transform* pivot = launcher->transform()->Find("secondaryBubblePivot");
    ASSERT_TRUE(pivot);
    platform::Vector3 low = pivot->position() - platform::Vector3(0, 0.5f * screen->tileRadius, 0);
    const float barTop = (34 + ui()->BottomBarB->sizeDelta().y * 1170 / 2732.0f) / 1170;  // over a 34 px home bar
    EXPECT_GE(cam->WorldToViewportPoint(low).y, barTop - 1e-3f);
    auto* swap = static_cast<platform::RectTransform*>(platform::GameObject::Find("UICanvas/LauncherUI/BubbleSwitchButton")->transform());
    EXPECT_GT(swap->anchoredPosition().y, -1125);

    auto* backdrop = platform::GameObject::Find("Main Camera/Background")->GetComponent<platform::SpriteRenderer>();
    platform::Rect r = backdrop->bounds();
    for (platform::Vector3 corner : {platform::Vector3(0, 0, 0), platform::Vector3(1, 1, 0)}) {
        platform::Vector3 w = cam->ViewportToWorldPoint(corner);
        EXPECT_GE(w.x, r.x - 1e-3f);
        EXPECT_LE(w.x, r.x + r.width + 1e-3f);
        EXPECT_GE(w.y, r.y - 1e-3f);
        EXPECT_LE(w.y, r.y + r.height + 1e-3f);
    }
}

TEST_F(LevelHud, OnTheReferenceScreenTheLauncherStaysWhereTheSceneHasIt) {
    Open(1);
    ASSERT_TRUE(WaitForInput());
    EXPECT_NEAR(logic->PlayerBubbles()->transform()->localPosition().y, -8.2f, 0.01f);
    auto* swap = static_cast<platform::RectTransform*>(platform::GameObject::Find("UICanvas/LauncherUI/BubbleSwitchButton")->transform());
    EXPECT_FLOAT_EQ(swap->anchoredPosition().y, -1125);
}

}  // namespace
}  // namespace Pellora::test
