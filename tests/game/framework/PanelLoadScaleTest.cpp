// How LoadPref places a panel: the content box scale on narrow screens, the pop-in and the
// backdrop fade.
#include <gtest/gtest.h>

#include "PanelTestSupport.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Pellora {
namespace {

float BgScale(platform::GameObject* go) { return go->transform()->Find("bg")->localScale().x; }
float BackdropAlpha(platform::GameObject* go) { return go->GetComponent<platform::Image>()->alpha(); }

class PanelOnNineSixteen : public test::PanelTest {};

TEST_F(PanelOnNineSixteen, KeepsScaleOneAndPopsInWithOutBack) {
    platform::GameObject* go = Open(PanelId::BagPanel, true);
    EXPECT_FLOAT_EQ(BgScale(go), 0.0f);
    EXPECT_FLOAT_EQ(BackdropAlpha(go), 0.0f);
    Run(0.1);
    // Out-back overshoots: past full size at half the time.
    EXPECT_GT(BgScale(go), 1.0f);
    EXPECT_GT(BackdropAlpha(go), 0.0f);
    Run(0.15);
    EXPECT_FLOAT_EQ(BgScale(go), 1.0f);
    EXPECT_NEAR(BackdropAlpha(go), 168.0f / 255.0f, 1e-3);
    EXPECT_EQ(go->transform()->localScale().x, 1.0f) << "the root is never scaled";
}

TEST_F(PanelOnNineSixteen, WithoutPopInTheBoxIsAtOnceScaledButTheBackdropStillFades) {
    platform::GameObject* go = Open(PanelId::BagPanel, false);
    EXPECT_FLOAT_EQ(BgScale(go), 1.0f);
    EXPECT_FLOAT_EQ(BackdropAlpha(go), 0.0f);
    Run(0.25);
    EXPECT_NEAR(BackdropAlpha(go), 168.0f / 255.0f, 1e-3);
}

TEST_F(PanelOnNineSixteen, PopInWaitsForItsDelay) {
    platform::GameObject* go = Open(PanelId::BagPanel, true, false, 0.5f);
    Run(0.4);
    EXPECT_FLOAT_EQ(BgScale(go), 0.0f);
    Run(0.35);
    EXPECT_FLOAT_EQ(BgScale(go), 1.0f);
}

class PanelOnHalfWidthScreen : public test::PanelTest {
protected:
    PanelOnHalfWidthScreen() : test::PanelTest(test::ScreenOf(960, 1920)) {}
};

TEST_F(PanelOnHalfWidthScreen, ScalesByRootWidthOverReferenceExceptShopAndNoScale) {
    platform::GameObject* go = Open(PanelId::BagPanel, false);
    float width = static_cast<platform::RectTransform*>(go->transform())->rect().width;
    EXPECT_NEAR(width, 1366.0f, 0.5f);
    EXPECT_NEAR(BgScale(go), width / 1537.0f, 1e-4);
    EXPECT_FLOAT_EQ(BgScale(Open(PanelId::ShopPanel, false)), 1.0f);
    EXPECT_FLOAT_EQ(BgScale(Open(PanelId::BagPanel, false, true)), 1.0f);

    platform::GameObject* popped = Open(PanelId::BagPanel, true);
    Run(0.25);
    EXPECT_NEAR(BgScale(popped), width / 1537.0f, 1e-4);
}

TEST_F(PanelOnNineSixteen, UnknownIdOpensNothing) {
    EXPECT_EQ(panels->LoadPref(static_cast<PanelId>(59)), nullptr);
    EXPECT_TRUE(app.log().Contains("no panel id"));
}

}  // namespace
}  // namespace Pellora
