// The logo, the cover and the three pages of the home shell drawn headless at 1080x1920, kept
// in PELLORA_SCREENSHOT_DIR (else the test's temp folder) for looking at; a few pixels checked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "MapTestSupport.h"
#include "game/map/BagPagePort.h"
#include "game/map/NewSelectLevelPanel.h"
#include "platform/core/Scene.h"
#include "platform/render/PixelBuffer.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/TestDriver.h"

namespace Pellora {
namespace {

class HomeScreenshot : public test::MapTest {
protected:
    // The map on its own keeps the template's simple bag page.
    NullBagPage simpleBag;
    PortOverride<BagPagePort> bagPage{BagPagePortSlot(), simpleBag};
    void Shoot(const char* name) {
        const char* dir = std::getenv("PELLORA_SCREENSHOT_DIR");
        auto file = std::filesystem::path(dir && *dir ? dir : testing::TempDir()) / name;
        ASSERT_TRUE(driver.Screenshot(file.string()));
        ASSERT_TRUE(app.System<platform::RenderSystem>().Capture(px));
    }
    // A pixel counted from the top left of the picture.
    platform::Color32 At(int x, int y) { return px.At(x, y); }

    platform::TestDriver driver{app};
    platform::PixelBuffer px;
};

TEST_F(HomeScreenshot, LogoCoverAndHomePages) {
    platform::Prefs::SetInt("unlock_level", 5);
    platform::Prefs::SetInt("curGold", 1250);
    platform::Prefs::SetInt("Level4_Star", 2);
    platform::SceneManager::LoadScene("Logo");
    Advance(1.0);
    Shoot("logo.png");
    platform::Color32 white = At(100, 1700);
    EXPECT_GT(white.r, 240) << "the logo stands on white";
    Advance(2.0);
    Shoot("cover.png");
    platform::Color32 sky = At(540, 1200);
    EXPECT_GT(sky.b, sky.r + 60) << "the cover's blue sky";

    ASSERT_TRUE(app.RunUntil([] { return NewSelectLevelPanel::Instance() != nullptr; }, 12, 1.0 / 60.0));
    Advance(6);  // the loading effect closes over the new scene
    Shoot("home_map.png");
    platform::Color32 tabBar = At(540, 1880);
    EXPECT_GT(tabBar.b, tabBar.r + 60) << "the blue tab bar";
    platform::Color32 meadow = At(60, 1000);
    EXPECT_GT(meadow.g, meadow.r) << "the green map";

    ASSERT_TRUE(driver.Click("UICanvas/NewSelectLevelPanel/UI/tab3"));
    Advance(0.5);
    Shoot("home_shop.png");
    ASSERT_TRUE(driver.Click("UICanvas/NewSelectLevelPanel/UI/tab4"));
    Advance(0.5);
    Shoot("home_bag.png");
    for (auto& e : app.log().Entries())
        if (e.level >= platform::LogLevel::Warning && e.message.find("IpResolution") == std::string::npos)
            ADD_FAILURE() << "log: " << e.message;
}

}  // namespace
}  // namespace Pellora
