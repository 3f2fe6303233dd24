// The ad loading overlay drawn headless: the dimmed game behind, the panel and its white label.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/framework/PanelTestSupport.h"
#include "game/services/AdLoadingPanel.h"
#include "game/services/ServicesComponents.h"
#include "platform/render/RenderSystem.h"

namespace Pellora {
namespace {

class AdLoadingOverlayLook : public test::PanelTest {
protected:
    AdLoadingOverlayLook() {
        RegisterServicesComponents();
        platform::GameObject::Find("Main Camera")
            ->GetComponent<platform::Camera>()
            ->SetBackgroundColor(platform::Color::FromBytes(40, 60, 100));
    }
};

TEST_F(AdLoadingOverlayLook, DimsTheScreenAndShowsTheLoadingLine) {
    platform::GameObject* go = Open(PanelId::AdLoadingPanel);
    ASSERT_TRUE(go && go->GetComponent<AdLoadingPanel>());
    Run(0.25);
    const char* dir = std::getenv("PELLORA_SCREENSHOT_DIR");
    auto file = std::filesystem::path(dir && *dir ? dir : testing::TempDir()) / "ad_loading_panel.png";
    ASSERT_TRUE(driver.Screenshot(file.string()));
    platform::PixelBuffer px;
    ASSERT_TRUE(app.System<platform::RenderSystem>().Capture(px));
    auto at = [&](platform::Vector2 s) { return px.At(static_cast<int>(s.x), px.height - 1 - static_cast<int>(s.y)); };

    // A corner: the blue background darkened by the backdrop.
    platform::Color32 corner = px.At(10, 10);
    EXPECT_LT(corner.b, 60);
    // Around the label: white text pixels on the panel.
    platform::Vector2 c = driver.ScreenPoint(go->transform()->Find("bg/ad/Text_UI_outline")->gameObject());
    int bright = 0;
    for (int y = -25; y <= 25; ++y)
        for (int x = -200; x <= 200; ++x) {
            platform::Color32 p = at({c.x + x, c.y + y});
            if (p.r > 200 && p.g > 200 && p.b > 200) ++bright;
        }
    EXPECT_GT(bright, 300);
    test::ExpectNoWarnings(app);
}

}  // namespace
}  // namespace Pellora
