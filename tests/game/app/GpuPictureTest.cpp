// A window with a GPU draws what the offscreen picture shows. The same frames, reached from
// start-up, go through SDL's accelerated renderer (into a texture of a hidden window; on a
// machine without a display through SDL's offscreen video driver and Mesa's OpenGL) and through
// the offscreen path, and are compared pixel by pixel: see-through layers over the game, panels,
// words and pictures. A renderer that cannot be made fails: CI installs one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "game/daily/Sign2Panel.h"
#include "game/engine/GameLogic.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/ResultPanel.h"
#include "game/ingame/StartEndTipPanel.h"
#include "game/map/SelectLevelPanel.h"
#include "game/shop/ShopPanel.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlBackend.h"
#include "platform/store/Prefs.h"
#include "platform/ui/TestDriver.h"
#include "tests/game/app/StartUpGame.h"
#include "tests/game/app/StartUpSteps.h"
#include "tests/game/ingame/LevelBot.h"

namespace Pellora {
namespace {

// Where two pictures of one frame may differ: the GPU filters a stretched raster and the edge of
// a rotated quad its own way, a channel by a few steps; a pixel off by more than kFar in any
// channel counts as a different pixel, and at most kFarShare of them may be.
constexpr int kFar = 48;
constexpr double kFarShare = 0.004;
constexpr double kMeanLimit = 1.5;  // mean difference of a channel, in steps of 255

struct Difference {
    double mean = 0;      // per channel
    double farShare = 0;  // of the pixels
    int firstX = -1, firstY = -1;
};

Difference Compare(const platform::PixelBuffer& a, const platform::PixelBuffer& b, platform::PixelBuffer& diff) {
    Difference d;
    diff.width = a.width;
    diff.height = a.height;
    diff.pixels.assign(a.pixels.size(), 0xff000000u);
    long long sum = 0, far = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            platform::Color32 p = a.At(x, y), q = b.At(x, y);
            int dr = std::abs(p.r - q.r), dg = std::abs(p.g - q.g), db = std::abs(p.b - q.b);
            sum += dr + dg + db;
            int most = std::max({dr, dg, db});
            diff.pixels[static_cast<size_t>(y) * a.width + x] = 0xff000000u | (static_cast<uint32_t>(std::min(255, most * 4)) << 16);
            if (most > kFar) {
                if (far++ == 0) d.firstX = x, d.firstY = y;
            }
        }
    const double n = static_cast<double>(a.width) * a.height;
    d.mean = n > 0 ? static_cast<double>(sum) / (3 * n) : 0;
    d.farShare = n > 0 ? static_cast<double>(far) / n : 0;
    return d;
}

class GpuPicture : public test::StartUpGame {
protected:
    // From the logo to the map with thirty levels open and its greetings sent away.
    void ToMap() {
        platform::Prefs::SetInt("unlock_level", 30);
        platform::SceneManager::LoadScene("Logo");
        ASSERT_TRUE(app.RunUntil([] { return SelectLevelPanel::Instance() != nullptr; }, 60, Frame)) << "the map never opened";
        app.RunFor(2, Frame);
        SelectLevelPanel::Instance()->PanelShowArr.clear();
        BaseUIPanel::Instance()->CloseAllPanel();
        app.RunFor(1, Frame);
    }
    void OpenOnMap(PanelId id) {
        ToMap();
        ASSERT_TRUE(BaseUIPanel::Instance()->OpenPanel(id, {})) << "no panel " << static_cast<int>(id);
        app.RunFor(1, Frame);
    }

    // The frame as it stands through both backends, each drawn twice (the second time every
    // raster is at its exact size), and where they differ.
    void ExpectSamePicture(const std::string& name) {
        auto& render = app.System<platform::RenderSystem>();
        auto gpu = platform::CreateGpuBackend(platform::Device::screenWidth(), platform::Device::screenHeight());
        ASSERT_TRUE(gpu) << "no accelerated renderer (scripts/install-deps installs Mesa and Xvfb)";
        platform::PixelBuffer soft, hard, diff;
        ASSERT_TRUE(render.Capture(soft));
        ASSERT_TRUE(render.Capture(soft));
        ASSERT_TRUE(render.CaptureWith(*gpu, hard));
        ASSERT_TRUE(render.CaptureWith(*gpu, hard));
        ASSERT_EQ(soft.width, hard.width);
        ASSERT_EQ(soft.height, hard.height);
        Difference d = Compare(soft, hard, diff);
        RecordProperty(name + "_far_share", std::to_string(d.farShare));
        RecordProperty(name + "_mean", std::to_string(d.mean));
        const char* dir = std::getenv("PELLORA_SCREENSHOT_DIR");
        const bool keep = dir && *dir;
        if (keep || d.farShare > kFarShare || d.mean > kMeanLimit) {
            std::filesystem::path to = keep ? dir : testing::TempDir();
            platform::WritePng((to / (name + "_offscreen.png")).string(), soft);
            platform::WritePng((to / (name + "_gpu.png")).string(), hard);
            platform::WritePng((to / (name + "_difference.png")).string(), diff);
        }
        EXPECT_LE(d.farShare, kFarShare) << name << ": " << d.farShare * 100 << "% of the pixels differ, the first at (" << d.firstX
                                         << ", " << d.firstY << ") (pictures in " << testing::TempDir() << ")";
        EXPECT_LE(d.mean, kMeanLimit) << name << ": the channels differ by " << d.mean << " on average";
    }

    platform::TestDriver driver{app, Frame};
};

TEST_F(GpuPicture, TheSettingsOverTheMap) {
    OpenOnMap(PanelId::SetPanel);
    ExpectSamePicture("settings_over_map");
}

TEST_F(GpuPicture, TheShop) {
    OpenOnMap(PanelId::ShopPanel);
    ExpectSamePicture("shop");
}

TEST_F(GpuPicture, TheMonthlyCalendar) {
    ToMap();
    platform::Transform* button = SelectLevelPanel::Instance()->transform()->Find("Content/UI1/u2/left/btn_sign");
    ASSERT_TRUE(test::ClickShown(driver, button));
    ASSERT_TRUE(app.RunUntil([] { return Sign2Panel::Instance() != nullptr; }, 2, Frame));
    app.RunFor(0.8, Frame);
    ExpectSamePicture("calendar");
}

TEST_F(GpuPicture, ALevelWithItsGoalBanner) {
    ToMap();
    SelectLevelPanel::Instance()->StartGame(12);
    ASSERT_TRUE(app.RunUntil([] { return LevelPlayPanel::Instance() != nullptr; }, 5, Frame));
    app.RunFor(0.5, Frame);
    ASSERT_TRUE(test::ClickShown(driver, LevelPlayPanel::Instance()->transform()->Find("bg/plays/btn_play")));
    // An offer may come first: it is sent away, and the banner follows.
    for (int i = 0; i < 6 && !StartEndTipPanel::Instance(); ++i) {
        if (app.RunUntil([] { return StartEndTipPanel::Instance() != nullptr; }, 1, Frame)) break;
        driver.Back();
    }
    ASSERT_NE(StartEndTipPanel::Instance(), nullptr) << "no goal banner";
    app.RunFor(0.6, Frame);
    ExpectSamePicture("level_goal_banner");
}

// The first level won from a fresh profile: the celebration over the board, then the result.
TEST_F(GpuPicture, TheWinAndTheResult) {
    platform::SceneManager::LoadScene("Logo");
    ASSERT_TRUE(app.RunUntil([] { return GameLogic::Instance() && GameLogic::Instance()->GameStarted; }, 30, Frame));
    Testing::LevelBot::Result r = Testing::PlayLevelOnScreen(app, 300);
    ASSERT_TRUE(r.won) << r.blockedBy;
    app.RunFor(0.8, Frame);
    ExpectSamePicture("win_celebration");
    ASSERT_TRUE(app.RunUntil([] { return ResultPanel::Instance() != nullptr; }, 20, Frame)) << "no result screen";
    app.RunFor(1.5, Frame);
    ExpectSamePicture("result");
}

}  // namespace
}  // namespace Pellora
