// The tip of a treasure box picked up in a level: it slides in, shows the box and slides away,
// takes no touches and is no popup.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/data/PlayerDataManager.h"
#include "game/framework/AudioController.h"
#include "game/framework/PanelTestSupport.h"
#include "game/rewards/ActionsPanel.h"
#include "game/rewards/RewardPanel.h"
#include "platform/ui/Button.h"
#include "game/ingame/RewardsPort.h"
#include "game/rewards/GoodsTipsPanel.h"
#include "platform/core/Objects.h"
#include "platform/core/Transform.h"
#include "platform/fx/SkeletonAnimation.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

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
    EXPECT_FALSE(tip->gameObject()->activeSelf()) << "nothing of it hangs over the top edge";

    // A second box uses the same panel, and Up alone keeps the grade.
    Rewards().ShowGoodsTip(1);
    EXPECT_EQ(GoodsTipsPanel::Instance(), panel);
    EXPECT_EQ(panel->CurGrade, RewardGrade::a_1);
    panel->ShowGoodsTip(GoodsTipAction::Up, RewardGrade::Null);
    EXPECT_EQ(panel->CurGrade, RewardGrade::a_1);
    ExpectNoWarnings(app);
}

// At the level end the remembered box flies into a reward panel's stage; the goods are stored as
// it lands (the saved gift used up with them) and a tap opens the chest.
TEST_F(GoodsTips, OpenFliesTheRememberedBoxIntoTheRewardPanel) {
    struct Case {
        int grade;  // 0: no box picked up before
        const char* skin;
    };
    for (const Case& c : {Case{2, "b_2"}, Case{0, ""}}) {
        SCOPED_TRACE(c.skin);
        PlayerDataManager::Instance()->SetCurlevelGift("3;Gift_TreasureBoxC");
        if (c.grade) {
            Rewards().ShowGoodsTip(c.grade);
            Run(2.5);
        } else {
            Open(PanelId::GoodsTipsPanel, false);
        }
        GoodsTipsPanel* panel = GoodsTipsPanel::Instance();
        ASSERT_NE(panel, nullptr);
        panel->ShowGoodsTip(GoodsTipAction::Open, RewardGrade::Null);
        RewardPanel* reward = RewardPanel::Instance();
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->BoxSkinName(), c.skin);
        EXPECT_EQ(reward->BoxLevel(), 3);
        EXPECT_EQ(PlayerDataManager::Instance()->CurlevelGift(), "3;Gift_TreasureBoxC") << "nothing stored mid-flight";
        Run(1.2);
        EXPECT_EQ(PlayerDataManager::Instance()->CurlevelGift(), "0;null") << "stored as the box lands";
        EXPECT_FALSE(panel->GoodsTip()->Find("bg/box")->gameObject()->activeSelf());
        auto* open = reward->transform()->Find("show/boxOpen1/btn_open")->gameObject()->GetComponent<platform::Button>();
        open->Press();
        EXPECT_EQ(reward->CurTypeStr(), "level_box");
        Run(8);
        reward->CollectRewards();
        Run(2);
        if (ActionsPanel* overlay = ActionsPanel::Instance()) overlay->OnClose2();
        Run(0.5);
        platform::DestroyImmediate(panel->gameObject());
        Run(0.1);
    }
}

// The tip's box, slid away after showing itself, slides in again and flies on a curve (out to the
// right and up first, then down onto the stage), hopping with a sound halfway, and lands on the
// panel's centre at twice its size.
TEST_F(GoodsTips, TheBoxSlidesInAndFliesOnACurveOntoTheStage) {
    PlayerDataManager::Instance()->SetCurlevelGift("2;Gift_TreasureBoxB");
    Rewards().ShowGoodsTip(1);
    Run(2.5);
    GoodsTipsPanel* panel = GoodsTipsPanel::Instance();
    ASSERT_NE(panel, nullptr);
    platform::Transform* tip = panel->GoodsTip();
    platform::Transform* box = tip->Find("bg/box");
    const float top = tip->localPosition().y;
    ASSERT_TRUE(Rewards().OpenGoodsTip());
    Run(0.32);
    EXPECT_NEAR(tip->localPosition().y, top - 600 * tip->localScale().x, 1e-3f) << "slid in";
    const platform::Vector3 from = box->position();
    const platform::Vector3 to = panel->transform()->position();
    const float height = dynamic_cast<platform::RectTransform*>(panel->transform())->rect().height *
                         panel->transform()->lossyScale().y;
    // How far the box strays from the straight line.
    const platform::Vector3 chord{to.x - from.x, to.y - from.y, 0};
    const float length = std::sqrt(chord.x * chord.x + chord.y * chord.y);
    float bulge = 0;
    bool hopped = false;
    platform::Vector3 last = from;
    for (int i = 0; i < 60 && box->gameObject()->activeSelf(); ++i) {
        last = box->position();
        app.Step(1.0 / 60);
        const platform::Vector3 b = box->position();
        bulge = std::max(bulge, std::abs((b.x - from.x) * chord.y - (b.y - from.y) * chord.x) / length);
        if (AudioController::Instance()->soundPlayingCount("sound_boxJump") > 0) hopped = true;
    }
    EXPECT_GT(bulge, 0.02f * height) << "a curve, not a straight flight";
    EXPECT_TRUE(hopped);
    EXPECT_FALSE(box->gameObject()->activeSelf()) << "landed and put away";
    EXPECT_NEAR(last.x, to.x, 0.02f * height);
    EXPECT_NEAR(last.y, to.y, 0.02f * height);
    EXPECT_NEAR(box->localScale().x, 2.0f, 1e-3f);
    EXPECT_EQ(PlayerDataManager::Instance()->CurlevelGift(), "0;null") << "stored as it lands";
    // The stage's box is the chest the tip showed.
    RewardPanel* reward = RewardPanel::Instance();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->transform()->Find("show/boxOpen1/spine_box")->gameObject()->GetComponent<platform::Image>()->sprite(),
              box->gameObject()->GetComponent<platform::Image>()->sprite());
}

}  // namespace
}  // namespace Pellora::test
