// The tip of a treasure box picked up in a level: it slides in, shows the box and slides away,
// takes no touches and is no popup.
#include <gtest/gtest.h>

#include "game/framework/PanelTestSupport.h"
#include "game/ingame/RewardsPort.h"
#include "game/rewards/GoodsTipsPanel.h"
#include "platform/core/Transform.h"
#include "platform/fx/SkeletonAnimation.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace Pellora::test {
namespace {

class GoodsTips : public PanelTest {
protected:
    GoodsTips() : PanelTest(ScreenOf(540, 960)) {}
};

TEST_F(GoodsTips, AGotBoxSlidesInShowsItselfAndSlidesAway) {
    ASSERT_TRUE(RewardsPortSlot().IsInstalled());
    Rewards().ShowGoodsTip(2);
    GoodsTipsPanel* panel = GoodsTipsPanel::Instance();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panels->BackStackCount(), 0);
    auto* backdrop = panel->gameObject()->GetComponent<platform::Image>();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_FALSE(backdrop->raycastTarget());

    platform::Transform* tip = panel->GoodsTip();
    ASSERT_NE(tip, nullptr);
    platform::Transform* box = tip->Find("bg/box");
    ASSERT_NE(box, nullptr);
    const float top = tip->localPosition().y;
    const float slide = 600 * tip->localScale().x;
    EXPECT_TRUE(tip->gameObject()->activeSelf());
    EXPECT_FALSE(box->gameObject()->activeSelf());
    EXPECT_EQ(panel->CurGrade, RewardGrade::b_2);
    EXPECT_EQ(box->gameObject()->GetComponent<platform::SkeletonAnimation>()->skeleton().skinName(), "b_2");
    EXPECT_EQ(box->gameObject()->GetComponent<platform::Image>()->sprite(),
              platform::Sprite::Load(GoodsTipsPanel::BoxSprite(RewardGrade::b_2)));

    Run(0.25);  // still waiting
    EXPECT_FLOAT_EQ(tip->localPosition().y, top);
    Run(0.4);  // slid in, the box appears
    EXPECT_NEAR(tip->localPosition().y, top - slide, 1e-3f);
    EXPECT_TRUE(box->gameObject()->activeSelf());
    Run(1.5);  // "Appear" done, slid away
    EXPECT_NEAR(tip->localPosition().y, top, 1e-3f);

    // A second box uses the same panel, and Up alone keeps the grade.
    Rewards().ShowGoodsTip(1);
    EXPECT_EQ(GoodsTipsPanel::Instance(), panel);
    EXPECT_EQ(panel->CurGrade, RewardGrade::a_1);
    panel->ShowGoodsTip(GoodsTipAction::Up, RewardGrade::Null);
    EXPECT_EQ(panel->CurGrade, RewardGrade::a_1);
    ExpectNoWarnings(app);
}

}  // namespace
}  // namespace Pellora::test
