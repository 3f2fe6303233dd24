// The score rolling up the star bar, the stars collected on the way and the goal counter.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellora {
namespace {

// These tests drive the HUD through a score in two ways: AddScore and targetScore give the roll a
// goal that frames then work towards, while UpdateScore sets the text, the bar and the stars with
// no frame stepped. StartLevel comes first in each test, since it fixes the thresholds that the
// bar, the markers and the star flags are measured against. The later tests feed SetTarget and
// read the goal counter in the same way.
class HudScore : public test::HudTest {
protected:
    // A level with thresholds 100 / 200 / 300: the bar is full at 345.
    void StartLevel(int star1 = 100, int star2 = 200, int star3 = 300, GoalType goal = GoalType::Bubbles) {
        LevelData level = Level(1);
        level.Star1Score = star1;
        level.Star2Score = star2;
        level.Star3Score = star3;
        level.Goals = goal;
        // The amount a collect goal asks for: the 5 in "0/5", and the count at which the text
        // becomes "Finish".
        level.GoalParam = 5;
        ui->Initialize(level);
    }
    std::string ScoreShown() const { return ui->scoreText->text(); }
    float Fill() const { return ui->scoreBar->fillAmount(); }
};

TEST_F(HudScore, RollFromZeroTowardAHundredShows26Then46Then58) {
    StartLevel();
    ui->AddScore(100);
    std::vector<std::string> shown;
    // One frame at a time, because each text in between matters. The steps shrink from 26 to 20 to
    // 12 as the score nears 100.
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        shown.push_back(ScoreShown());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"26", "46", "58"}));
    Run(2);
    EXPECT_EQ(ScoreShown(), "100");
}

TEST_F(HudScore, BarIsFullAtStarThreeTimesOnePointOneFive) {
    StartLevel(800, 3400, 6000);
    // 6000 x 1.15 = 6900, kept at index 3 after the three thresholds. The third star therefore
    // sits at about 0.87 of the bar, short of its end.
    EXPECT_EQ(ui->starParams_Score[3], 6900);
    EXPECT_FLOAT_EQ(ui->starParams_Progress[2], 6000.0f / 6900.0f);
    struct Case { int score; float fill; };
    // 3450 is half of 6900, and 6899 must still fall just short of full. At 20000 the fill stays
    // at 1 while the text goes on showing the real score.
    for (auto c : {Case{0, 0}, Case{3450, 0.5f}, Case{6899, 6899.0f / 6900}, Case{6900, 1}, Case{20000, 1}}) {
        SCOPED_TRACE(c.score);
        ui->UpdateScore(c.score);
        EXPECT_NEAR(Fill(), c.fill, 1e-6);
        EXPECT_EQ(ScoreShown(), std::to_string(c.score));
    }
}

TEST_F(HudScore, MarkersStandAtTheirThresholds) {
    StartLevel(100, 200, 300);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // For i = 0 this is 100 / 345, about 0.29. Both anchors share the same x, so the marker is
        // pinned to a point on the bar and not stretched.
        EXPECT_FLOAT_EQ(ui->scoreStars[i]->anchorMin().x, (i + 1) * 100 / 345.0f);
        EXPECT_FLOAT_EQ(ui->scoreStars[i]->anchorMax().x, (i + 1) * 100 / 345.0f);
        EXPECT_EQ(ui->scoreStarImages[i]->color().a, 0);
    }
}

TEST_F(HudScore, ALowerScoreIsShownAtOnce) {
    StartLevel();
    ui->AddScore(5000);
    Run(3);
    // Set directly, since the target has to drop below the score already shown. One frame is
    // enough for 40: only a rising score rolls.
    ui->targetScore = 40;
    Frames(1);
    EXPECT_EQ(ScoreShown(), "40");
}

// A star is earned at a score of its threshold or more. Thresholds and score steps are both
// multiples of 10, so a score exactly on a threshold is an ordinary end of a level.
TEST_F(HudScore, AStarIsEarnedAtItsThresholdNotOneStepLater) {
    struct Case { int score, stars; };
    for (Case c : {Case{90, 0}, Case{100, 1}, Case{110, 1}, Case{190, 1}, Case{200, 2}, Case{210, 2}, Case{290, 2},
                   Case{300, 3}, Case{310, 3}}) {
        SCOPED_TRACE(c.score);
        // Restarted for each case, so that every count comes from a single UpdateScore from zero.
        // The case 300 thus passes three thresholds in one call.
        StartLevel(100, 200, 300);
        ui->UpdateScore(c.score);
        EXPECT_EQ(ui->curStarCount, c.stars);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(ui->starParams_Boolen[i], i < c.stars) << "star " << i;
    }
}

// A jump past two thresholds collects both stars, each with its own flying effect, in order.
TEST_F(HudScore, AJumpPastTwoThresholdsCollectsBothStarsInOrder) {
    StartLevel(100, 200, 300);
    ui->UpdateScore(250);
    EXPECT_EQ(ui->curStarCount, 2);
    EXPECT_TRUE(ui->starParams_Boolen[0]);
    EXPECT_TRUE(ui->starParams_Boolen[1]);
    EXPECT_FALSE(ui->starParams_Boolen[2]);
    // Child i of StarCollectVfx belongs to star i. The effects are on as soon as UpdateScore
    // returns, before any frame has run.
    EXPECT_TRUE(ui->StarCollectVfx->GetChild(0)->gameObject()->activeSelf());
    EXPECT_TRUE(ui->StarCollectVfx->GetChild(1)->gameObject()->activeSelf());
    EXPECT_FALSE(ui->StarCollectVfx->GetChild(2)->gameObject()->activeSelf());
    EXPECT_TRUE(ui->IsStarCollect());
    Run(2);
    EXPECT_FALSE(ui->IsStarCollect()) << "both effects landed and were put away";
    EXPECT_EQ(ui->scoreStarImages[0]->color().a, 1) << "landed stars turn white";
    EXPECT_EQ(ui->scoreStarImages[1]->color().a, 1);
    EXPECT_EQ(ui->scoreStarImages[2]->color().a, 0);
    ui->UpdateScore(250);
    EXPECT_EQ(ui->curStarCount, 2) << "a star is collected once";
}

TEST_F(HudScore, ARestartCollectsTheStarsAgain) {
    StartLevel(100, 200, 300);
    ui->UpdateScore(400);
    Run(2);
    // Without stars collected first, the zeros checked after the restart would prove nothing.
    ASSERT_EQ(ui->curStarCount, 3);
    StartLevel(100, 200, 300);
    EXPECT_EQ(ui->curStarCount, 0);
    EXPECT_EQ(ui->curScore, 0);
    EXPECT_FALSE(ui->starParams_Boolen[0]);
    EXPECT_EQ(ScoreShown(), "0");
}

TEST_F(HudScore, ColourGoalCountRollsDownOnePerFrameFrom120To100) {
    StartLevel();
    // With true the count is shown at once; with false, as below, it is left for the coming frames
    // to reach.
    ui->SetTarget(120, true);
    EXPECT_EQ(ui->targetText->text(), "120");
    ui->SetTarget(100, false);
    Frames(1);
    EXPECT_EQ(ui->targetText->text(), "119");
    Frames(1);
    EXPECT_EQ(ui->targetText->text(), "118");
    // 18 more frames take 118 down to 100. The 12 left over show that the count stops there.
    Frames(30);
    EXPECT_EQ(ui->targetText->text(), "100");
    ui->SetTarget(130, false);
    Frames(1);
    EXPECT_EQ(ui->targetText->text(), "130") << "a rising count jumps";
}

TEST_F(HudScore, CollectGoalShowsProgressOverTheGoal) {
    StartLevel(100, 200, 300, GoalType::Crystals);
    EXPECT_EQ(ui->targetText->text(), "0/5");
    EXPECT_FALSE(ui->Icon_A->activeSelf());
    EXPECT_TRUE(ui->Icon_B->activeSelf());
    ui->SetTarget(3, false);
    Run(0.5);
    EXPECT_EQ(ui->targetText->text(), "3/5");
    ui->SetTarget(5, false);
    Run(1);
    EXPECT_EQ(ui->targetText->text(), "Finish");
}

}  // namespace
}  // namespace Pellora
