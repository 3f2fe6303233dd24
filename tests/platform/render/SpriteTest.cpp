// Sprite assets and world drawing: SVG metadata, placeholders, sorting, caches.
#include <gtest/gtest.h>

#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlTextureCache.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

using namespace platform;

namespace {
class WorldDrawing : public testing::Test {
protected:
    WorldDrawing() {
        auto* go = GameObject::Create("Main Camera");
        go->transform()->SetPosition({0, 0, -10});
        cam = go->AddComponent<Camera>();
        cam->SetBackgroundColor(Color::black());
    }
    ~WorldDrawing() override { SortingLayer::SetLayers({"Default"}); }
    SpriteRenderer* MakeSprite(const char* path, Vector3 pos) {
        auto* go = GameObject::Create(path);
        go->transform()->SetPosition(pos);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->SetSprite(Sprite::Load(path));
        return sr;
    }
    Color32 PixelAt(Vector3 world) {
        PixelBuffer px;
        EXPECT_TRUE(app.System<RenderSystem>().Capture(px));
        Vector3 s = cam->WorldToScreenPoint(world);
        return px.At(static_cast<int>(s.x), px.height - 1 - static_cast<int>(s.y));
    }
    TestApp app;
    Camera* cam = nullptr;
};
}  // namespace

// Size, nine-slice borders and pixels-per-unit come from the SVG's root element.
TEST(SpriteAssets, SvgMetadata) {
    TestApp app;
    Sprite* panel = Sprite::Load("UI/panel");
    ASSERT_FALSE(panel->missing());
    EXPECT_EQ(panel, Sprite::Load("Sprites/UI/panel"));
    EXPECT_EQ(panel->size(), Vector2(256, 256));
    EXPECT_EQ(panel->border().left, 72);
    EXPECT_EQ(panel->border().top, 72);
    Sprite* bubble = Sprite::Load("Bubbles/bubble_red");
    EXPECT_EQ(bubble->worldSize(), Vector2(1, 1));
    EXPECT_EQ(Sprite::TryLoad("UI/no_such_sprite_anywhere"), nullptr);
}

// A missing sprite draws a magenta checker and is reported once.
TEST_F(WorldDrawing, MissingSpriteShowsPlaceholderOnce) {
    app.ExpectMissing("Sprites/Tests/missing_sprite_probe");
    Sprite::Load("Tests/missing_sprite_probe");
    Sprite* s = Sprite::Load("Tests/missing_sprite_probe");
    EXPECT_TRUE(s->missing());
    int reports = 0;
    for (auto& e : app.log().Entries())
        if (e.message.find("missing_sprite_probe") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1);
    auto* sr = MakeSprite("Tests/missing_sprite_probe", {0, 0, 0});
    sr->SetDrawMode(SpriteRenderer::DrawMode::Sliced);
    sr->SetSize({4, 4});
    int magenta = 0;
    for (float x : {-1.5f, -0.5f, 0.5f, 1.5f}) {
        Color32 c = PixelAt({x, 0.2f, 0});
        if (c.r > 200 && c.b > 200 && c.g < 50) ++magenta;
    }
    EXPECT_GE(magenta, 1);
}

// Order in layer decides overlap within a layer; sorting layers come first.
TEST_F(WorldDrawing, SortingLayerThenOrder) {
    auto* red = MakeSprite("Bubbles/bubble_red", {0, 0, 0});
    auto* blue = MakeSprite("Bubbles/bubble_blue", {0, 0, 0});
    red->SetSortingOrder(1);
    Color32 c = PixelAt({0.3f, -0.2f, 0});
    EXPECT_GT(c.r, c.b);
    blue->SetSortingOrder(2);
    c = PixelAt({0.3f, -0.2f, 0});
    EXPECT_GT(c.b, c.r);
    SortingLayer::SetLayers({"Back", "Default", "Front"});
    red->SetSortingLayerName("Front");
    c = PixelAt({0.3f, -0.2f, 0});
    EXPECT_GT(c.r, c.b);
}

// Lines draw their width in world units; static frames make no new textures.
TEST_F(WorldDrawing, LineAndTextureReuse) {
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    line->SetPositions({{-2, 1, 0}, {2, 1, 0}});
    line->SetWidth(0.2f);
    line->SetColors(Color::green(), Color::green());
    MakeSprite("Bubbles/bubble_yellow", {0, -2, 0});
    Color32 on = PixelAt({0, 1.05f, 0}), off = PixelAt({0, 1.3f, 0});
    EXPECT_GT(on.g, 200);
    EXPECT_LT(off.g, 20);

    auto& rs = app.System<RenderSystem>();
    rs.UseOffscreen(true);
    app.Step(1.0 / 60);
    int textures = rs.stats().textures;
    for (int i = 0; i < 3; ++i) app.Step(1.0 / 60);
    EXPECT_EQ(rs.stats().textures, textures);
}

// The offscreen path's rasters: a sprite is rasterised at the width it is drawn at the first
// time it is asked for; one of a single colour throughout (a dim's square) keeps one small
// raster, drawn as a fill whatever its size; text's glyph pages, blank when made, are not taken
// for such.
TEST(SpriteRasters, APlainSpriteKeepsOneSmallRasterForEverySize) {
    TestApp app;
    SdlTextureCache cache(nullptr);
    struct Case {
        const char* sprite;
        float width;  // pixels it is drawn at
        bool plain;
    };
    for (const Case& c : {Case{"UI/white", 1920, true}, Case{"UI/white", 300, true}, Case{"Bubbles/bubble_red", 900, false}}) {
        SCOPED_TRACE(c.sprite);
        cache.NextFrame();
        const Sprite* sprite = Sprite::Load(c.sprite);
        const CpuRaster* raster = cache.Pixels(cache.SpriteTexture(sprite, c.width / sprite->size().x, false));
        ASSERT_NE(raster, nullptr);
        ASSERT_NE(raster->pixels, nullptr);
        EXPECT_EQ(raster->plain, c.plain);
        if (c.plain) EXPECT_LE(raster->w, 64) << "one small raster";
        else EXPECT_NEAR(raster->w, c.width, 1) << "rasterised at its width at once";
    }
    const GlyphImage* glyph = cache.Glyph(FontFace::Regular, 40, U'A');
    ASSERT_NE(glyph, nullptr);
    const CpuRaster* page = cache.Pixels(glyph->texture);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->plain) << "a glyph page is drawn from, not filled";
}
