// One frame at 1080x1920 drawn offscreen (the software renderer CI has): 400 world sprites,
// 60 UI images and 30 texts, after the caches are warm.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {
// Builds one fixed scene of world sprites, UI images and texts, then times it in two ways. One
// benchmark calls the render system directly and never steps the app; the other steps the whole
// app. Both build the scene through the same function after creating their TestApp, so their
// figures describe the same content, and both run one untimed frame first.
void BuildScene() {
    auto* cam = GameObject::Create("Main Camera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->SetOrthographicSize(10);
    const char* bubbles[] = {"Bubbles/bubble_red", "Bubbles/bubble_blue", "Bubbles/bubble_green",
                             "Bubbles/bubble_yellow", "Bubbles/bubble_purple", "Bubbles/bubble_white"};
    // A hex field of 400 bubbles, 11 per row, as a level would show it.
    for (int i = 0; i < 400; ++i) {
        // 400 bubbles at 11 a row make 36 full rows and a last one of 4; bubble 399 is row 36, col
        // 3, at y = 9 - 18 = -9.
        int row = i / 11, col = i % 11;
        auto* go = GameObject::Create("bubble");
        go->transform()->SetPosition({-5.0f + col + (row % 2) * 0.5f, 9.0f - row * 0.5f, 0});
        go->transform()->SetLocalScale({0.95f, 0.95f, 1});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->SetSprite(Sprite::Load(bubbles[(i * 7) % 6]));
        // Sprite and order go together: (i * 7) % 6 equals i % 6, and that fixes i % 3. Each order
        // therefore holds two of the six sprites, order 0 the red and yellow ones.
        sr->SetSortingOrder(i % 3);
    }
    auto* canvas = GameObject::Create("UICanvas")->AddComponent<Canvas>();
    const char* images[] = {"UI/panel", "UI/button_green", "UI/button_blue", "Icons/coin", "Icons/star", "Icons/gem"};
    for (int i = 0; i < 60; ++i) {
        auto* go = GameObject::Create("img", canvas->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetSizeDelta(i % 6 < 3 ? Vector2(360, 140) : Vector2(120, 120));
        // Ten rows of six, y from -1200 to 960. The columns are 240 apart and the first three are
        // 360 wide, so the wide images overlap their neighbours.
        rt->SetAnchoredPosition({-600.0f + (i % 6) * 240, -1200.0f + (i / 6) * 240});
        auto* img = go->AddComponent<Image>();
        img->SetSprite(Sprite::Load(images[i % 6]));
        if (i % 6 < 3) img->SetType(Image::Type::Sliced);
    }
    // Latin, Chinese and Cyrillic strings make the frame draw glyphs of several scripts; each
    // string appears five times.
    const char* texts[] = {"Level 25", "金币 x100", "Жизни: 5", "Score 123456", "开始游戏", "Продолжить?"};
    for (int i = 0; i < 30; ++i) {
        auto* go = GameObject::Create("text", canvas->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetSizeDelta({480, 90});
        rt->SetAnchoredPosition({-450.0f + (i % 3) * 450, 300.0f + (i / 3) * 100});
        auto* t = go->AddComponent<Text>();
        t->SetText(texts[i % 6]);
        t->SetFontSize(56);
        t->SetAlignment(TextAnchor::MiddleCenter);
    }
}
}  // namespace

static void BM_OffscreenFrame(benchmark::State& state) {
    TestApp app;
    BuildScene();
    auto& rs = app.System<RenderSystem>();
    rs.UseOffscreen(false);
    rs.RenderNow();  // rasterise sprites and glyphs once
    for (auto _ : state) rs.RenderNow();
    // The counters are read after the loop, outside the measured time.
    state.counters["batches"] = rs.stats().batches;
    state.counters["triangles"] = rs.stats().triangles;
    state.counters["textures"] = rs.stats().textures;
}
BENCHMARK(BM_OffscreenFrame)->Unit(benchmark::kMillisecond);

// The same scene stepped with the null renderer: the frame loop and UI layout alone.
static void BM_NullRendererStep(benchmark::State& state) {
    TestApp app;
    BuildScene();
    // The scene's first frame is stepped here so that its one-time work stays out of the timing.
    app.Step(1.0 / 60);
    for (auto _ : state) app.Step(1.0 / 60);
}
BENCHMARK(BM_NullRendererStep)->Unit(benchmark::kMicrosecond);
