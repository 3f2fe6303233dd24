// The sample dialog drawn headless: every element where it should be, in its colours.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TestDriver.h"

using namespace platform;

namespace {
bool Near(Color32 c, int r, int g, int b, int tolerance) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}
}  // namespace

TEST(SampleScreenshot, DialogDrawsEveryElement) {
    TestApp app;
    auto* camGo = GameObject::Create("Main Camera");
    camGo->AddComponent<Camera>()->SetBackgroundColor(Color::FromBytes(40, 60, 100));
    auto* canvas = GameObject::Create("UICanvas")->AddComponent<Canvas>();
    auto tpl = Resources::LoadTemplate("Prefabs/Samples/SampleDialog");
    ASSERT_TRUE(tpl);
    tpl->Instantiate(canvas->transform());
    TestDriver driver(app);
    for (const char* path : {"bg/ribbon/Text", "bg/title", "bg/bubble", "bg/timer/fill", "bg/list/Viewport/Content/item7",
                             "bg/btns/btn_ok", "bg/btns/btn_share", "bg/btns/btn_close/Text"})
        EXPECT_NE(driver.Find(std::string("UICanvas/SampleDialog/") + path), nullptr) << path;
    app.RunFor(0.5);
    EXPECT_EQ(app.log().Count(LogLevel::Warning), 0);
    for (auto& e : app.log().Entries()) ADD_FAILURE_AT(__FILE__, __LINE__) << "log: " << e.message;

    // Kept for looking at: PELLORA_SCREENSHOT_DIR names a folder, else the test's temp dir.
    const char* dir = std::getenv("PELLORA_SCREENSHOT_DIR");
    auto file = std::filesystem::path(dir && *dir ? dir : testing::TempDir()) / "sample_dialog.png";
    ASSERT_TRUE(driver.Screenshot(file.string()));
    EXPECT_GT(std::filesystem::file_size(file), 10000u);

    PixelBuffer px;
    ASSERT_TRUE(app.System<RenderSystem>().Capture(px));
    ASSERT_EQ(px.width, 1080);
    ASSERT_EQ(px.height, 1920);
    auto at = [&](const char* path, Vector2 offsetPx = {}) {
        Vector2 s = driver.ScreenPoint(driver.Find(std::string("UICanvas/SampleDialog/") + path)) + offsetPx;
        return px.At(static_cast<int>(s.x), px.height - 1 - static_cast<int>(s.y));
    };
    // Backdrop: the camera colour under the translucent dark overlay.
    EXPECT_TRUE(Near(px.At(5, 5), 28, 42, 74, 4));
    // Panel face, the red bubble, the radial fill (filled on the right, back colour up left),
    // and the three buttons.
    EXPECT_TRUE(Near(at("bg", {0, 230}), 249, 232, 196, 20));
    Color32 bubble = at("bg/bubble", {0, -30});
    EXPECT_GT(bubble.r, 180);
    EXPECT_LT(bubble.g, 80);
    EXPECT_TRUE(Near(at("bg/timer", {60, -40}), 255, 140, 26, 10));
    EXPECT_TRUE(Near(at("bg/timer", {-60, 50}), 200, 180, 140, 10));
    Color32 ok = at("bg/btns/btn_ok", {-90, -25}), share = at("bg/btns/btn_share", {-90, -25}), close = at("bg/btns/btn_close", {-90, -25});
    EXPECT_TRUE(ok.g > ok.r && ok.g > ok.b);
    EXPECT_TRUE(share.b > share.r && share.b > share.g);
    EXPECT_TRUE(close.r > close.g && close.r > close.b);
    // Text ink: dark pixels in the Chinese and in the Russian line of the title.
    auto inkIn = [&](Vector2 center, int halfW, int halfH) {
        int n = 0;
        for (int y = -halfH; y <= halfH; ++y)
            for (int x = -halfW; x <= halfW; ++x) {
                Color32 c = px.At(static_cast<int>(center.x) + x, px.height - 1 - static_cast<int>(center.y) + y);
                if (c.r < 140 && c.g < 100) ++n;
            }
        return n;
    };
    Vector2 title = driver.ScreenPoint(driver.Find("UICanvas/SampleDialog/bg/title"));
    EXPECT_GT(inkIn(title + Vector2(-150, 45), 120, 18), 300) << "Chinese line";
    EXPECT_GT(inkIn(title + Vector2(0, -10), 300, 18), 800) << "Russian line";
}
