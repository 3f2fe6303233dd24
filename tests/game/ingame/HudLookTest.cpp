// The HUD drawn headless at 9:16 and at 9:19.5 with a notch: the template has every part the
// code looks for, the bars sit inside the screen and the safe area, and the parts read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "HudFixture.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PreData.h"
#include "game/ingame/StartEndTipPanel.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellora {
namespace {

// An ASSERT in here ends only this function, not the test that called it. The size checks are
// ASSERTs because the indexing after them would read past the end of a short list.
void ExpectEveryPart(const GameUIManager& ui) {
    EXPECT_TRUE(ui.TopBar && ui.TopBarCG && ui.BottomBarA && ui.BottomBarB && ui.targetText && ui.scoreText && ui.scoreBar);
    EXPECT_TRUE(ui.numBubblesText && ui.numBubblesAddText && ui.Icon_A && ui.Icon_B && ui.bagTarget && ui.fallCollectTarget);
    EXPECT_TRUE(ui.BG && ui.Btn_ad && ui.StarCollectVfx);
    ASSERT_EQ(ui.scoreStars.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(ui.scoreStars[i] && ui.scoreStarImages[i]) << i;
    ASSERT_EQ(ui.HardMarks.size(), 2u);
    EXPECT_TRUE(ui.HardMarks[0] && ui.HardMarks[1]);
    ASSERT_EQ(ui.PropFullText.size(), 2u);
    EXPECT_TRUE(ui.PropFullText[0] && ui.PropFullText[1]);
    EXPECT_EQ(ui.HapicFeedbacks.size(), 10u) << "one per HapticType up to Touch_iOS";
    EXPECT_EQ(ui.ShakeFeedbacks.size(), 4u);
    EXPECT_EQ(ui.StarCollectVfx->childCount(), 3);
    EXPECT_EQ(ui.ColorBubblePngs.size(), 8u);
    EXPECT_EQ(ui.TaskPropPngs.size(), 4u);
    // Parts are found by their path under the HUD root, so renaming or moving one in the template
    // makes Find return null here.
    for (const char* path : {"TopBar/Challenge/Date/Text", "TopBar/Challenge/Date/Text2",
                             "TopBar/Challenge/Bar_Score/Text_Target", "TopBar/Challenge/Bar_Main/Bar",
                             "BottomBarB/Content/PropA/BG/Bubble", "BottomBarB/Content/PropD/BG/Bubble",
                             "TopBar/Normal/Btn_setting"})
        EXPECT_TRUE(ui.transform()->Find(path)) << path;
}

// Size and notch are template arguments, so each screen shape is a fixture type of its own.
template <int W, int H, int NotchPx>
class HudLook : public test::HudTest {
protected:
    // The safe area starts at the bottom edge and stops below the notch: 1170 high with a notch of
    // 60 leaves 1110. Without a notch an empty rect is passed instead.
    HudLook() : HudTest(test::ScreenOf(W, H), NotchPx ? platform::Rect(0, 0, W, H - NotchPx) : platform::Rect{}) {
        // The backdrop is blue with a red of only 38, so a spot where the bar draws nothing cannot
        // pass for its gold fill, which needs a red above 200.
        platform::GameObject::Find("Main Camera")->GetComponent<platform::Camera>()->SetBackgroundColor(
            platform::Color::FromBytes(38, 74, 140));
    }
    // A level part-way through: one star, some goal left, shots in hand.
    void MidLevel() {
        LevelAttempt::Current().RealLevel = 10;
        ui->Initialize(Level(10));
        ui->ShowTop(0, 0);
        ui->ShowBottom(0);
        ui->SetTarget(34, true);
        ui->numBubblesText->SetText("18");
        ui->AddScore(2600);
        // Gives the bars and the score time to settle before a picture is taken or the text is
        // read.
        Run(2.5);
    }
    // Writes the picture to a file for people to look at and captures the frame into px for At. An
    // unset or empty PELLORA_SCREENSHOT_DIR falls back to the test's temp folder.
    void Shoot(const char* name) {
        const char* dir = std::getenv("PELLORA_SCREENSHOT_DIR");
        auto file = std::filesystem::path(dir && *dir ? dir : testing::TempDir()) / name;
        ASSERT_TRUE(driver.Screenshot(file.string()));
        ASSERT_TRUE(app.System<platform::RenderSystem>().Capture(px));
    }
    // Reads the frame of the latest Shoot, so Shoot must come first. Screen y counts up from the
    // bottom and buffer rows count down from the top: on a 960 high screen, y 0 is row 959.
    platform::Color32 At(platform::Vector2 s) {
        return px.At(static_cast<int>(s.x), px.height - 1 - static_cast<int>(s.y));
    }
    platform::PixelBuffer px;
};

using HudLook916 = HudLook<540, 960, 0>;
using HudLook9195 = HudLook<540, 1170, 60>;

TEST_F(HudLook916, MidLevelAtNineBySixteen) {
    ExpectEveryPart(*ui);
    MidLevel();
    Shoot("hud_9x16.png");
    EXPECT_EQ(ui->scoreText->text(), "2600");
    EXPECT_EQ(ui->curStarCount, 1);
    // The star bar's fill is warm gold where the score reached, dark beyond.
    platform::GameObject* bar = ui->scoreBar->gameObject();
    // The canvas is 2732 units high whatever the screen, so 960 / 2732 turns units into pixels: a
    // bar 1000 units wide covers about 351.
    float width = bar->GetComponent<platform::RectTransform>()->rect().width * 960.0f / 2732.0f;
    platform::Vector2 c = driver.ScreenPoint(bar);
    // 0.45 of the width to either side of the centre lands just inside each end of the bar.
    platform::Color32 filled = At(c + platform::Vector2{-width * 0.45f, 0});
    platform::Color32 empty = At(c + platform::Vector2{width * 0.45f, 0});
    EXPECT_GT(filled.r, 200);
    // Red well above blue tells gold from white, which would pass the check on red alone.
    EXPECT_GT(filled.r, filled.b + 80);
    EXPECT_LT(empty.r, 120);
    test::ExpectNoWarnings(app);
}

TEST_F(HudLook9195, MidLevelAtNineByNineteenAndAHalfWithANotch) {
    ExpectEveryPart(*ui);
    MidLevel();
    Shoot("hud_9x19.5.png");
    // Nothing of the top bar's content reaches into the notch.
    for (const char* path : {"TopBar/Normal/Btn_setting", "TopBar/Normal/Goal", "TopBar/Normal/Score"}) {
        platform::GameObject* go = ui->transform()->Find(path)->gameObject();
        platform::Vector3 c[4];
        go->GetComponent<platform::RectTransform>()->GetWorldCorners(c);
        platform::Vector2 top = driver.ScreenPoint(go);
        // Half the height in pixels, added to the centre to get the top edge. At 1170 / 2732, a
        // part 200 units high reaches about 43 pixels above its centre.
        float halfHeight = go->GetComponent<platform::RectTransform>()->rect().height * 0.5f * 1170.0f / 2732.0f;
        // The notch begins at 1110; the extra 1 allows for a pixel of rounding.
        EXPECT_LT(top.y + halfHeight, 1170 - 60 + 1) << path;
    }
    test::ExpectNoWarnings(app);
}

TEST_F(HudLook916, StartTipShowsTheGoalAndAWinShowsTheStars) {
    MidLevel();
    ui->StartTargetPanelShow();
    // Short enough to catch the tip while it is still up, since it closes itself after about a
    // second; the Run(1) further down outlasts it.
    Run(0.3);
    Shoot("hud_start_tip.png");
    ASSERT_TRUE(StartEndTipPanel::Instance());
    platform::Transform* tip = StartEndTipPanel::Instance()->transform();
    ASSERT_TRUE(tip->Find("bg/t6") && tip->Find("bg/t6")->gameObject()->activeSelf());
    EXPECT_EQ(tip->Find("bg/t6/Text")->gameObject()->GetComponent<platform::Text>()->text(),
              PreData::Instance()->GetText(20032));
    Run(1);
    pd()->SetCurSelectLevel(10);
    pd()->SetCurUnlockLevel(10);
    // To halfway between the second star and the third (MidLevel scored 2600).
    const LevelData ten = Level(10);
    // AddScore takes an increase, not a total, so the score already held is subtracted. With stars
    // at 4000 and 6000, the midpoint is 5000 and 2400 would be added.
    ui->AddScore((ten.Star2Score + ten.Star3Score) / 2 - 2600);
    Run(2);
    // Win comes only after the second star has registered; otherwise the result picture would show
    // the wrong count.
    ASSERT_EQ(ui->curStarCount, 2);
    ui->Win();
    Run(2);
    Shoot("hud_result.png");
    EXPECT_EQ(ui->ResultStr, "win");
    EXPECT_TRUE(panels->IsPanelOpen(PanelId::ResultPanel));
    test::ExpectNoWarnings(app);
}

}  // namespace
}  // namespace Pellora
