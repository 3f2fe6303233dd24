// How LoadPref places a panel: the content box scale on narrow screens, the pop-in and the
// backdrop fade.
#include <gtest/gtest.h>

#include "PanelTestSupport.h"
#include "platform/core/Objects.h"
#include "platform/device/Device.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Pellora {
namespace {

// The pop-in and the narrow-screen factor both act on the "bg" child, not on the panel root.
float BgScale(platform::GameObject* go) { return go->transform()->Find("bg")->localScale().x; }
// The backdrop is the image on the root itself, so it fades independently of the box's scale.
float BackdropAlpha(platform::GameObject* go) { return go->GetComponent<platform::Image>()->alpha(); }

// Uses the fixture's default screen of 1080 x 1920.
class PanelOnNineSixteen : public test::PanelTest {};

TEST_F(PanelOnNineSixteen, KeepsScaleOneAndPopsInWithOutBack) {
    platform::GameObject* go = Open(PanelId::BagPanel, true);
    // Read before any frame has run: the start values must be set by LoadPref itself, or the panel
    // would flash at full size first.
    EXPECT_FLOAT_EQ(BgScale(go), 0.0f);
    EXPECT_FLOAT_EQ(BackdropAlpha(go), 0.0f);
    Run(0.1);
    // Out-back overshoots: past full size at half the time.
    EXPECT_GT(BgScale(go), 1.0f);
    EXPECT_GT(BackdropAlpha(go), 0.0f);
    Run(0.15);
    EXPECT_FLOAT_EQ(BgScale(go), 1.0f);
    // The fade stops at a part-transparent backdrop, 168 / 255 or about 0.66.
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
    // 0.75 s in all: the 0.5 s delay plus the 0.25 s the pop-in takes.
    Run(0.35);
    EXPECT_FLOAT_EQ(BgScale(go), 1.0f);
}

class PanelOnHalfWidthScreen : public test::PanelTest {
protected:
    // 960 / 1920 = 0.5, narrower than 9:16 (0.5625), which brings the scaling down of the box into
    // play.
    PanelOnHalfWidthScreen() : test::PanelTest(test::ScreenOf(960, 1920)) {}
};

TEST_F(PanelOnHalfWidthScreen, ScalesByRootWidthOverReferenceExceptShopAndNoScale) {
    platform::GameObject* go = Open(PanelId::BagPanel, false);
    // The width is in canvas units, not pixels: 960 pixels come out as about 1366 units, and the
    // box scale is 1366 / 1537, about 0.889.
    float width = static_cast<platform::RectTransform*>(go->transform())->rect().width;
    EXPECT_NEAR(width, 1366.0f, 0.5f);
    EXPECT_NEAR(BgScale(go), width / 1537.0f, 1e-4);
    EXPECT_FLOAT_EQ(BgScale(Open(PanelId::ShopPanel, false)), 1.0f);
    EXPECT_FLOAT_EQ(BgScale(Open(PanelId::BagPanel, false, true)), 1.0f);

    // The pop-in has to end at the reduced scale, not at 1.
    platform::GameObject* popped = Open(PanelId::BagPanel, true);
    Run(0.25);
    EXPECT_NEAR(BgScale(popped), width / 1537.0f, 1e-4);
}

// A full-screen page keeps the scale of every panel and still covers the whole screen, or under
// a notch and over a home bar its safe area; a dialog keeps its own size.
TEST_F(PanelOnHalfWidthScreen, AFullScreenPageScaledDownCoversTheSafeArea) {
    struct Case { float notch, homeBar; };
    for (Case c : {Case{0, 0}, Case{192, 96}}) {
        SCOPED_TRACE(c.notch);
        // The rectangle starts at the bottom of the screen, so the home bar is its y offset. In
        // the second case it runs from 96 over a height of 1920 - 192 - 96 = 1632 pixels.
        platform::Device::SetSafeArea({0, c.homeBar, 960, 1920 - c.notch - c.homeBar});
        platform::GameObject* page = Open(PanelId::ShopPanel_Free, false);
        auto* root = static_cast<platform::RectTransform*>(page->transform());
        const float scale = root->rect().width / 1537.0f, unitsPerPixel = root->rect().height / 1920;
        EXPECT_NEAR(BgScale(page), scale, 1e-4);
        platform::Vector3 corners[4];
        static_cast<platform::RectTransform*>(page->transform()->Find("bg"))->GetWorldCorners(corners);
        // Corners 0 and 2 are the low and high ends. Taking them back into root space includes the
        // box's own scale, so this measures the area covered on screen and not the rect's nominal
        // size.
        const platform::Vector3 low = root->InverseTransformPoint(corners[0]), high = root->InverseTransformPoint(corners[2]);
        EXPECT_NEAR(high.x - low.x, root->rect().width, 0.5f);
        EXPECT_NEAR(low.y, root->rect().yMin() + c.homeBar * unitsPerPixel, 0.5f);
        EXPECT_NEAR(high.y, root->rect().yMax() - c.notch * unitsPerPixel, 0.5f);
        // Destroyed at once so that the next round lays out a fresh page under its own safe area.
        platform::DestroyImmediate(page);
    }
    platform::Device::ResetForTests();

    platform::GameObject* dialog = Open(PanelId::BagPanel, false);
    // The dialog's size is read right after opening and again after some frames, to catch a later
    // layout step that would stretch it like a page.
    const platform::Vector2 designed = static_cast<platform::RectTransform*>(dialog->transform()->Find("bg"))->sizeDelta();
    Run(0.1);
    EXPECT_EQ(static_cast<platform::RectTransform*>(dialog->transform()->Find("bg"))->sizeDelta(), designed);
}

TEST_F(PanelOnNineSixteen, UnknownIdOpensNothing) {
    // PanelIdCount cast to an id names no panel. LoadPref answers with null and a log line.
    EXPECT_EQ(panels->LoadPref(static_cast<PanelId>(PanelIdCount)), nullptr);
    EXPECT_TRUE(app.log().Contains("no panel id"));
}

}  // namespace
}  // namespace Pellora
