// The message lines, the update prompt and the rating request drawn headless: where their parts
// are and in what colours.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/framework/FrameworkPeripheryComponents.h"
#include "game/framework/MsgPanel.h"
#include "game/framework/PanelTestSupport.h"
#include "platform/render/RenderSystem.h"

namespace Pellora {
namespace {

// Draws each dialog headless and checks colours at chosen spots instead of comparing whole
// pictures. A test opens its panel, runs the clock, then calls Shoot, which writes a PNG for the
// eye and fills the shared pixel buffer. At reads only that buffer, so Shoot has to come first,
// and again after any change that should be seen.
class DialogScreenshot : public test::PanelTest {
protected:
    DialogScreenshot() {
        RegisterFrameworkPeripheryComponents();
        // The known backdrop (40, 60, 100) is what the message test compares its corner pixel
        // with; a new colour here needs a new number there.
        platform::GameObject::Find("Main Camera")->GetComponent<platform::Camera>()->SetBackgroundColor(
            platform::Color::FromBytes(40, 60, 100));
    }
    // Kept for looking at: PELLORA_SCREENSHOT_DIR names a folder, else the test's temp dir.
    void Shoot(const char* name) {
        // An unset variable and an empty one both fall back to the temp dir.
        const char* dir = std::getenv("PELLORA_SCREENSHOT_DIR");
        auto file = std::filesystem::path(dir && *dir ? dir : testing::TempDir()) / name;
        ASSERT_TRUE(driver.Screenshot(file.string()));
        ASSERT_TRUE(app.System<platform::RenderSystem>().Capture(px));
    }
    // The screen point and the pixel buffer count y from opposite edges, hence the flip: in a
    // picture 1000 high, y 100 reads row 899. The offset is added before the flip, in screen
    // pixels.
    platform::Color32 At(platform::GameObject* go, platform::Vector2 offset = {}) {
        platform::Vector2 s = driver.ScreenPoint(go) + offset;
        return px.At(static_cast<int>(s.x), px.height - 1 - static_cast<int>(s.y));
    }
    platform::GameObject* Child(platform::GameObject* root, const char* path) {
        platform::Transform* t = root->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    platform::PixelBuffer px;
};

TEST_F(DialogScreenshot, MessagesRiseOnDarkBarsOverTheScene) {
    auto* panel = Open(PanelId::MsgPanel, false)->GetComponent<MsgPanel>();
    panel->SetText("No network connection. Please check your network settings.", 0, {});
    Run(0.35);
    panel->SetText("Not enough diamonds!", 0, {0, -250, 0});
    // The first message is now 0.7 s old and the second 0.35 s, so both are faded in and neither
    // has reached its end at 1.2 s.
    Run(0.35);
    Shoot("msg_panel.png");
    platform::Color32 sky = px.At(20, 20);
    EXPECT_EQ(sky.b, 100) << "the backdrop stays clear";
    platform::Transform* parent = panel->TemplateLine()->parent();
    // The newest line is the last child, so the one before it is the first message, which has
    // risen while the second started 250 lower.
    platform::GameObject* upper = parent->GetChild(parent->childCount() - 2)->gameObject();
    platform::Color32 bar = At(upper, {-250, -25});
    EXPECT_LT(bar.r, 80) << "the dark bar";
    EXPECT_GT(bar.b, bar.r);
    test::ExpectNoWarnings(app);
}

TEST_F(DialogScreenshot, UpdatePromptWithRibbonBadgeAndGreenButton) {
    platform::GameObject* go = Open(PanelId::NewUpdatePanel);
    Run(0.4);
    Shoot("update_panel.png");
    platform::Color32 ribbon = At(Child(go, "bg/title"), {-300, 0});
    EXPECT_GT(ribbon.r, 180) << "red ribbon";
    // Red alone would also pass on cream or white; the cap on green rules those out.
    EXPECT_LT(ribbon.g, 140);
    platform::Color32 badge = At(Child(go, "bg/icon"), {-90, 0});
    EXPECT_GT(badge.b, 180) << "blue badge";
    platform::Color32 button = At(Child(go, "bg/btn_update"), {-200, -20});
    EXPECT_GT(button.g, button.r) << "green button";
    platform::Color32 face = At(Child(go, "bg"), {-400, 0});
    EXPECT_GT(face.r, 200) << "cream panel";
    test::ExpectNoWarnings(app);
}

TEST_F(DialogScreenshot, RatingRequestWithStarsAndTwoButtons) {
    platform::GameObject* go = Open(PanelId::RatePanel);
    Run(0.4);
    Shoot("rate_panel.png");
    platform::Color32 star = At(Child(go, "bg/stars/star2"));
    EXPECT_GT(star.r, 200) << "golden star";
    EXPECT_GT(star.g, 120);
    // High red and green with low blue means gold: (255, 200, 40) passes, while white fails here.
    EXPECT_LT(star.b, 100);
    platform::Color32 no = At(Child(go, "bg/btns/btn_no"), {-150, -20});
    // Comparing two channels lets the shade change without breaking the test, as long as the hue
    // stays.
    EXPECT_GT(no.b, no.r) << "blue not-now button";
    platform::Color32 rate = At(Child(go, "bg/btns/btn_rate"), {-150, -20});
    EXPECT_GT(rate.g, rate.r) << "green rate button";
    test::ExpectNoWarnings(app);
}

}  // namespace
}  // namespace Pellora
