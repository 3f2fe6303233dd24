// A window draws what the offscreen picture shows, read back from the window as `--screenshot`
// reads it there. SDL's offscreen video driver stands in for a display; the OpenGL behind it is
// Mesa's, on the CPU, so the window picks the surface path unless a renderer is named.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Template.h"
#include "platform/ui/Canvas.h"

using namespace platform;

namespace {

// An environment variable for the length of a test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* was = std::getenv(name)) was_ = was;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (was_) setenv(name_, was_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> was_;
};

struct WindowCase {
    const char* renderDriver;  // SDL_RENDER_DRIVER, or none: the window chooses
    const char* path;          // what the window says it draws through
    int far;                   // a channel off by more than this makes a pixel differ
    double farShare;           // of the pixels that may
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << (c.renderDriver ? c.renderDriver : "the window's choice"); }

class WindowBackend : public testing::TestWithParam<WindowCase> {
protected:
    ScopedEnv video{"SDL_VIDEODRIVER", "offscreen"};
    ScopedEnv renderer{"SDL_RENDER_DRIVER", GetParam().renderDriver};
};

TEST_P(WindowBackend, DrawsTheOffscreenPicture) {
    TestApp::Settings settings;
    settings.width = 540;
    settings.height = 960;
    TestApp app(settings);
    GameObject::Create("Main Camera")->AddComponent<Camera>()->SetBackgroundColor(Color::FromBytes(40, 60, 100));
    auto* canvas = GameObject::Create("UICanvas")->AddComponent<Canvas>();
    auto tpl = Resources::LoadTemplate("Prefabs/Samples/SampleDialog");
    ASSERT_TRUE(tpl);
    tpl->Instantiate(canvas->transform());
    app.RunFor(0.5);

    auto& render = app.System<RenderSystem>();
    ASSERT_TRUE(render.UseWindow(false)) << "no window on SDL's offscreen video driver";
    EXPECT_EQ(render.mode(), RenderSystem::Mode::Window);
    EXPECT_TRUE(app.log().Contains(GetParam().path));
    PixelBuffer shown, offscreen;
    // Twice each: the second frame has every raster at its exact size.
    ASSERT_TRUE(render.Capture(shown));
    ASSERT_TRUE(render.Capture(shown));
    ASSERT_TRUE(render.UseOffscreen(false));
    ASSERT_TRUE(render.Capture(offscreen));
    ASSERT_TRUE(render.Capture(offscreen));
    ASSERT_EQ(shown.width, offscreen.width);
    ASSERT_EQ(shown.height, offscreen.height);

    int differ = 0;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            Color32 a = shown.At(x, y), b = offscreen.At(x, y);
            if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > GetParam().far) ++differ;
        }
    EXPECT_LE(differ, GetParam().farShare * shown.width * shown.height) << differ << " pixels differ";
    // The camera's colour under the dialog's translucent dark backdrop, not black.
    Color32 corner = shown.At(5, 5);
    EXPECT_NEAR(corner.r, 28, 4);
    EXPECT_NEAR(corner.g, 42, 4);
    EXPECT_NEAR(corner.b, 74, 4);
}

INSTANTIATE_TEST_SUITE_P(Paths, WindowBackend,
                         testing::Values(WindowCase{nullptr, "no GPU: the window shows the offscreen picture", 0, 0},
                                         WindowCase{"opengl", "drawing through the GPU (opengl)", 48, 0.004}),
                         [](const testing::TestParamInfo<WindowCase>& i) { return std::string(i.param.renderDriver ? "Gpu" : "NoGpu"); });

}  // namespace
