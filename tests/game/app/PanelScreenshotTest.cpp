// The info panel and a minimal panel drawn headless: where their parts are and in what colours.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/framework/InfoShowPanel.h"
#include "game/framework/PanelTestSupport.h"
#include "game/settings/SurePanel.h"
#include "platform/render/RenderSystem.h"

namespace Pellora {
namespace {

// Shoot has to come before At and Bright: they read the pixels it captured, while the positions
// they ask for come from the live objects.
class PanelScreenshot : public test::PanelTest {
protected:
    PanelScreenshot() { camera()->SetBackgroundColor(platform::Color::FromBytes(40, 60, 100)); }
    static platform::Camera* camera() { return platform::GameObject::Find("Main Camera")->GetComponent<platform::Camera>(); }

    // Kept for looking at: PELLORA_SCREENSHOT_DIR names a folder, else the test's temp dir.
    void Shoot(const char* name) {
        const char* dir = std::getenv("PELLORA_SCREENSHOT_DIR");
        auto file = std::filesystem::path(dir && *dir ? dir : testing::TempDir()) / name;
        // The file is for people to look at; the checks read the separate capture in `px`.
        ASSERT_TRUE(driver.Screenshot(file.string()));
        ASSERT_TRUE(app.System<platform::RenderSystem>().Capture(px));
    }
    // Reads the pixel at an object's screen point plus an offset. Screen y counts up from the
    // bottom and buffer rows count down from the top, hence the flip: in a buffer 960 rows high, y
    // 0 is row 959. An offset of {0, -30} therefore reads 30 pixels below the point.
    platform::Color32 At(platform::GameObject* go, platform::Vector2 offset = {}) {
        platform::Vector2 s = driver.ScreenPoint(go) + offset;
        return px.At(static_cast<int>(s.x), px.height - 1 - static_cast<int>(s.y));
    }
    // Pixels brighter than `level` in every channel inside a box around a point.
    int Bright(platform::GameObject* go, int halfW, int halfH, int level) {
        platform::Vector2 c = driver.ScreenPoint(go);
        int n = 0;
        // Both ends are included, so half sizes 250 and 25 scan 501 x 51 = 25551 pixels. Here y
        // runs downwards, which makes no difference in a box that is symmetric about its centre.
        for (int y = -halfH; y <= halfH; ++y)
            for (int x = -halfW; x <= halfW; ++x) {
                platform::Color32 p = px.At(static_cast<int>(c.x) + x, px.height - 1 - static_cast<int>(c.y) + y);
                // All three channels must pass, so a strong yellow such as 255, 220, 40 does not
                // count as white at level 200.
                if (p.r > level && p.g > level && p.b > level) ++n;
            }
        return n;
    }
    platform::PixelBuffer px;
};

TEST_F(PanelScreenshot, InfoNoticeShowsItsLineOnTheDarkBar) {
    auto* panel = Open(PanelId::InfoShowPanel)->GetComponent<InfoShowPanel>();
    panel->ShowText(InfoKind::NoGold, true, 2.3f);
    Run(0.5);
    Shoot("info_panel.png");
    platform::GameObject* bar = panel->transform()->Find("bg/t1")->gameObject();
    // 300 pixels left of the centre lies outside the 250 pixel half width in which the text is
    // counted below.
    platform::Color32 face = At(bar, {-300, -20});
    EXPECT_GT(face.b, face.r) << "the bar is dark blue";
    EXPECT_LT(face.r, 90);
    EXPECT_GT(Bright(bar, 250, 25, 200), 400) << "white text on the bar";
    test::ExpectNoWarnings(app);
}

TEST_F(PanelScreenshot, QuitQuestionOnAMinimalPanel) {
    auto* sure = Open(PanelId::SurePanel)->GetComponent<SurePanel>();
    sure->Init("quit game");
    Run(0.5);
    Shoot("sure_panel.png");
    platform::GameObject* bg = sure->transform()->Find("bg")->gameObject();
    platform::Color32 face = At(bg, {-380, 0});
    EXPECT_GT(face.r, 200) << "the cream panel face";
    EXPECT_GT(face.g, 180);
    platform::Color32 close = At(sure->transform()->Find("bg/quit/btn_close")->gameObject(), {0, -30});
    EXPECT_GT(close.r, 150);
    EXPECT_LT(close.g, 100);
    // Compares the channels with each other instead of with fixed values, so shading on the button
    // does not matter as long as red leads.
    platform::Color32 quit = At(sure->transform()->Find("bg/quit/btn_quit")->gameObject(), {-150, -20});
    EXPECT_GT(quit.r, quit.g) << "quitting is the red button";
    platform::Color32 stay = At(sure->transform()->Find("bg/quit/btn_keep")->gameObject(), {-250, -20});
    EXPECT_GT(stay.g, stay.r) << "staying is the green one";
    test::ExpectNoWarnings(app);
}

}  // namespace
}  // namespace Pellora
