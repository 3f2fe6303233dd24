// A frame drawn in part (what changed since the last one) is the frame drawn whole: seeded frames
// of sprites that move, turn, stretch, fade, appear, go and change places in the drawing order,
// under clips, with a dim, a fading trail and a still background, drawn by one offscreen backend
// in part and by another whole, are the same pixels every frame.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/app/TestApp.h"
#include "platform/render/DrawList.h"
#include "platform/render/PixelBuffer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SurfaceBackend.h"

using namespace platform;

namespace {

constexpr int W = 320, H = 480;

struct Thing {
    const Sprite* sprite;
    float x, y, size, turn, stretch;
    Color32 tint;
    bool clipped, shown;
};

// The frame's list as the render system would build it: through the backend's own textures.
void Build(const std::vector<Thing>& things, int frame, TextureProvider& textures, DrawList& list) {
    list.Clear();
    const Vector2 full[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Sprite* back = things.front().sprite;
    const Vector2 screen[4] = {{0, 0}, {W, 0}, {W, H}, {0, H}};
    list.AddQuad(textures.SpriteTexture(back, W / back->size().x, false), screen, full, Color32{});
    for (const Thing& t : things) {
        if (!t.shown) continue;
        const PixelRect clip{40, 60, 200, 300};
        if (t.clipped) list.PushClip(clip);
        const float hw = t.size * t.stretch / 2, hh = t.size / 2, c = std::cos(t.turn), s = std::sin(t.turn);
        const Vector2 corner[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
        Vector2 p[4];
        for (int i = 0; i < 4; ++i) p[i] = {t.x + corner[i].x * c - corner[i].y * s, t.y + corner[i].x * s + corner[i].y * c};
        list.AddQuad(textures.SpriteTexture(t.sprite, t.size / t.sprite->size().y, false), p, full, t.tint);
        if (t.clipped) list.PopClip();
    }
    // A trail fading out, and every few frames a dim over everything.
    const int base = list.Begin(0);
    const float tx = 60 + static_cast<float>(frame % 20) * 9;
    list.AddVertex({tx, 400}, {255, 200, 0, 220}, {0, 0});
    list.AddVertex({tx + 90, 380}, {255, 200, 0, 0}, {0, 0});
    list.AddVertex({tx + 90, 430}, {255, 200, 0, 0}, {0, 0});
    list.AddTriangle(base, base + 1, base + 2);
    if (frame % 7 >= 5) list.AddQuad(0, screen, full, Color32{0, 0, 0, static_cast<uint8_t>(60 + frame % 7 * 20)});
}

TEST(PartialFrames, AreTheFramesDrawnWhole) {
    TestApp app;
    const char* names[] = {"Bubbles/bubble_red", "Bubbles/bubble_blue", "Bubbles/Blocker_Cloud", "Bubbles/Blocker_Arrow", "Bubbles/bubble_green"};
    std::mt19937 rng(17);
    auto uniform = [&](float a, float b) { return a + (b - a) * static_cast<float>(rng() % 10000) / 10000.0f; };
    std::vector<Thing> things;
    for (int i = 0; i < 40; ++i)
        things.push_back({Sprite::Load(names[i % 5]), uniform(0, W), uniform(0, H), uniform(20, 90), i % 4 == 0 ? uniform(0, 3) : 0,
                          i % 5 == 0 ? uniform(0.6f, 1.6f) : 1, Color32{255, 255, 255, static_cast<uint8_t>(i % 3 == 0 ? 160 : 255)},
                          i % 6 == 0, true});
    auto partial = SurfaceBackend::Offscreen(W, H);
    auto whole = SurfaceBackend::Offscreen(W, H);
    ASSERT_TRUE(partial && whole);
    whole->DrawWholeFrames(true);
    DrawList a, b;
    PixelBuffer got, want;
    int drawnInPart = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // A few things move, turn, fade, show or hide, or are drawn later than before.
        for (int k = 0; k < 4; ++k) {
            Thing& t = things[1 + rng() % (things.size() - 1)];
            switch (rng() % 6) {
                case 0: t.x += uniform(-15, 15), t.y += uniform(-15, 15); break;
                case 1: t.turn += uniform(0.05f, 0.4f); break;
                case 2: t.size *= uniform(0.9f, 1.1f); break;
                case 3: t.tint.a = static_cast<uint8_t>(rng() % 256); break;
                case 4: t.shown = !t.shown; break;
                default: {
                    const size_t from = 1 + rng() % (things.size() - 1), to = 1 + rng() % (things.size() - 1);
                    std::swap(things[from], things[to]);
                }
            }
        }
        auto draw = [&](RenderBackend& backend, DrawList& list, PixelBuffer& out) {
            backend.Begin(Color::black());
            Build(things, frame, backend, list);
            backend.Submit(list);
            return backend.ReadPixels(out);
        };
        ASSERT_TRUE(draw(*partial, a, got));
        ASSERT_TRUE(draw(*whole, b, want));
        drawnInPart += partial->redrawnShare() < 1;
        ASSERT_EQ(got.pixels, want.pixels) << "frame " << frame << " (drawn " << partial->redrawnShare() * 100 << "% again)";
    }
    EXPECT_GT(drawnInPart, 30) << "most frames change a little and are drawn in part";
}

}  // namespace

// A raster stretched to a new size every frame (a panel popping in) holds one frame's copy at a
// time, and none once the next frame begins; a size drawn again within a few frames (moving, so
// drawn again: a page whose height rounds one way and the other as it scrolls) keeps its copy.
TEST(StretchedCopies, ASizeOfOneFrameIsNotHeldIntoTheNext) {
    TestApp app;
    auto backend = SurfaceBackend::Offscreen(W, H);
    ASSERT_TRUE(backend);
    const Sprite* sprite = Sprite::Load("Bubbles/bubble_red");
    const Vector2 full[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    DrawList list;
    auto frame = [&](float width, float x = 0) {
        backend->Begin(Color::black());
        list.Clear();
        const TextureId id = backend->SpriteTexture(sprite, 40 / sprite->size().x, false);
        const Vector2 at[4] = {{x, 0}, {x + width, 0}, {x + width, 200}, {x, 200}};
        list.AddQuad(id, at, full, Color32{});
        backend->Submit(list);
        return backend->textureBytes();
    };
    // What is held as the next frame begins.
    auto held = [&] {
        backend->Begin(Color::black());
        const size_t bytes = backend->textureBytes();
        backend->Submit(DrawList{});
        return bytes;
    };
    frame(40);  // at its own size: no copy
    const size_t raster = held();
    auto copy = [](float width) { return static_cast<size_t>(width) * 200 * 4; };
    for (float width : {200.0f, 220.0f, 240.0f, 260.0f}) EXPECT_EQ(frame(width), raster + copy(width)) << width;
    EXPECT_EQ(held(), raster);
    frame(280);
    frame(280, 1);
    EXPECT_EQ(held(), raster + copy(280));
    for (int i = 0; i < 6; ++i) frame(i % 2 ? 301.0f : 300.0f, static_cast<float>(i));
    EXPECT_EQ(held(), raster + copy(300) + copy(301)) << "and the one of 280, not drawn since, has gone";
}
