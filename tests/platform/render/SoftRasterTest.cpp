// The offscreen path's own rasteriser: a quad's two triangles draw each pixel once (a see-through
// quad shows no seam on its diagonal), an upright quad at the texture's size copies it texel for
// texel, the pixels drawn do not depend on how the target is cut into clips, and corner colours
// blend across a triangle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/render/PixelBlend.h"
#include "platform/render/SoftRaster.h"

using namespace platform;

namespace {

struct Canvas {
    int w, h;
    std::vector<uint32_t> px;
    Canvas(int w_, int h_, uint32_t fill) : w(w_), h(h_), px(static_cast<size_t>(w_) * h_, fill) {}
    PixelTarget target() { return {px.data(), w, w, h}; }
    uint32_t At(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};

// A quad turned by `degrees` about (cx, cy), its corners on whole pixels.
void Turned(SoftRaster::Corner out[4], float cx, float cy, float half, float degrees, Color32 c) {
    const float a = degrees * 3.14159265f / 180, co = std::cos(a), si = std::sin(a);
    const float corner[4][2] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i)
        out[i] = {std::round(cx + corner[i][0] * co - corner[i][1] * si), std::round(cy + corner[i][0] * si + corner[i][1] * co), uv[i][0],
                  uv[i][1], c};
}

// Texels that differ from their neighbours everywhere: a shifted or repeated one shows.
std::vector<uint32_t> Texels(int w, int h) {
    std::vector<uint32_t> t(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t[static_cast<size_t>(y) * w + x] = 0xff000000u | static_cast<uint32_t>(x * 7) << 16 | static_cast<uint32_t>(y * 5) << 8 | 0x40;
    return t;
}

TEST(SoftRaster, AQuadDrawsEachPixelOnce) {
    const Color32 halfWhite{255, 255, 255, 128};
    const uint32_t once = PixelBlend::Blend(0x80ffffffu, 0xff000000u);
    for (float degrees : {0.0f, 17.0f, 45.0f, 90.0f, 133.0f, 200.0f}) {
        Canvas canvas(64, 64, 0xff000000u);
        SoftRaster raster;
        SoftRaster::Corner q[4];
        Turned(q, 32, 32, 20, degrees, halfWhite);
        raster.Quad(canvas.target(), {0, 0, 64, 64}, 0, 0, q, nullptr, false);
        int covered = 0;
        for (uint32_t p : canvas.px) {
            EXPECT_TRUE(p == 0xff000000u || p == once) << std::hex << p << " at " << degrees << " degrees: blended twice";
            covered += p == once;
        }
        EXPECT_NEAR(covered, 40 * 40, 40 * 4) << degrees << " degrees";
    }
}

TEST(SoftRaster, AnUprightQuadAtTheTexturesSizeCopiesItTexelForTexel) {
    const std::vector<uint32_t> t = Texels(20, 12);
    const TexelSource tex{t.data(), 20, 20, 12};
    Canvas canvas(40, 30, 0xff000000u);
    SoftRaster raster;
    const Color32 white{};
    const SoftRaster::Corner q[4] = {{5, 7, 0, 0, white}, {25, 7, 1, 0, white}, {25, 19, 1, 1, white}, {5, 19, 0, 1, white}};
    raster.Quad(canvas.target(), {0, 0, 40, 30}, 5, 7, q, &tex, false);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool inside = x >= 5 && x < 25 && y >= 7 && y < 19;
            EXPECT_EQ(canvas.At(x, y), inside ? t[static_cast<size_t>(y - 7) * 20 + (x - 5)] : 0xff000000u) << x << "," << y;
        }
}

TEST(SoftRaster, ClipsCutThePixelsButDoNotMoveThem) {
    const std::vector<uint32_t> t = Texels(16, 16);
    const TexelSource tex{t.data(), 16, 16, 16};
    SoftRaster raster;
    SoftRaster::Corner q[4];
    Turned(q, 31, 29, 22, 29, Color32{200, 255, 120, 180});
    // Worked out from the corner of its bounds, as the backend does.
    float x0 = q[0].x, y0 = q[0].y, x1 = q[0].x, y1 = q[0].y;
    for (const auto& c : q) x0 = std::min(x0, c.x), y0 = std::min(y0, c.y), x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
    const int ox = static_cast<int>(x0), oy = static_cast<int>(y0), w = static_cast<int>(x1) - ox, h = static_cast<int>(y1) - oy;
    Canvas whole(64, 64, 0xff102030u), parts(64, 64, 0xff102030u);
    raster.Quad(whole.target(), {0, 0, 64, 64}, ox, oy, q, &tex, false);
    for (PixelRect r : {PixelRect{0, 0, 30, 33}, PixelRect{30, 0, 34, 33}, PixelRect{0, 33, 17, 31}, PixelRect{17, 33, 47, 31}})
        raster.Quad(parts.target(), r, ox, oy, q, &tex, false);
    EXPECT_EQ(whole.px, parts.px);
    // Drawn at the origin of a surface of its own and copied over, it is the same quad.
    Canvas shape(w, h, 0);
    SoftRaster::Corner local[4];
    for (int i = 0; i < 4; ++i) local[i] = {q[i].x - ox, q[i].y - oy, q[i].u, q[i].v, Color32{}};
    raster.Quad(shape.target(), {0, 0, w, h}, 0, 0, local, &tex, true);
    Canvas copied(64, 64, 0xff102030u);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x + ox >= 0 && x + ox < 64 && y + oy >= 0 && y + oy < 64) {
                uint32_t& d = copied.px[static_cast<size_t>(y + oy) * 64 + x + ox];
                d = PixelBlend::Blend(PixelBlend::Modulate(shape.At(x, y), q[0].color), d);
            }
    EXPECT_EQ(whole.px, copied.px);
}

TEST(SoftRaster, CornerColoursBlendAcrossATriangle) {
    Canvas canvas(100, 100, 0xff000000u);
    SoftRaster raster;
    // Opaque red at the left corners, clear at the right: a trail fading out.
    const SoftRaster::Corner t[3] = {{0, 0, 0, 0, {255, 0, 0, 255}}, {100, 50, 0, 0, {255, 0, 0, 0}}, {0, 100, 0, 0, {255, 0, 0, 255}}};
    raster.Triangle(canvas.target(), {0, 0, 100, 100}, 0, 0, t, nullptr, false);
    auto red = [&](int x) { return static_cast<int>((canvas.At(x, 50) >> 16) & 255); };
    EXPECT_GE(red(0), 250);
    EXPECT_NEAR(red(50), 128, 4);
    EXPECT_LE(red(98), 6);
    for (int x = 1; x < 99; ++x) EXPECT_LE(red(x), red(x - 1)) << "fades along the row at " << x;
}

}  // namespace
