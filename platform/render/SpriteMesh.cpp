/*
 * Turns local rectangles into tinted quads in the draw list. Quad, Solid and Sliced all end in
 * QuadUv, which takes the corners to pixels and applies the tint; the sprite versions first ask
 * the texture cache for a raster of a suitable scale. That scale comes from ctx.rasterScale, so
 * callers must keep it in step with ctx.transform.
 */
#include "platform/render/SpriteMesh.h"

#include <algorithm>

#include "platform/render/Sprite.h"

namespace platform::SpriteMesh {

Color32 Tint(const DrawContext& ctx, Color c) {
    // The override replaces the colour but scales by the original alpha: 0.5 over 0.5 gives 0.25,
    // so fades still work.
    if (ctx.useOverride) c = Color(ctx.overrideColor.r, ctx.overrideColor.g, ctx.overrideColor.b, ctx.overrideColor.a * c.a);
    c = c * ctx.multiply;
    c.a *= ctx.alpha;
    return Color32::From(c);
}

float RasterScale(const DrawContext& ctx, const Sprite* s, Vector2 localSize) {
    Vector2 n = s->size();
    float sx = std::fabs(localSize.x) * ctx.rasterScale / std::max(1.0f, n.x);
    float sy = std::fabs(localSize.y) * ctx.rasterScale / std::max(1.0f, n.y);
    // The larger axis wins, so neither is short of texels: a 64x64 sprite drawn 128x64 pixels gets
    // scale 2.
    return std::max(sx, sy);
}

void QuadUv(DrawContext& ctx, TextureId tex, Rect r, Rect uv, Color color) {
    // Corners go top left, top right, bottom right, bottom left; `t` below must keep the same
    // order.
    Vector2 p[4] = {ctx.transform.Apply({r.xMin(), r.yMax()}), ctx.transform.Apply({r.xMax(), r.yMax()}),
                    ctx.transform.Apply({r.xMax(), r.yMin()}), ctx.transform.Apply({r.xMin(), r.yMin()})};
    // Textures have row 0 at the top; local v runs upward.
    Vector2 t[4] = {{uv.xMin(), 1 - uv.yMax()}, {uv.xMax(), 1 - uv.yMax()}, {uv.xMax(), 1 - uv.yMin()}, {uv.xMin(), 1 - uv.yMin()}};
    ctx.list.AddQuad(tex, p, t, Tint(ctx, color));
}

void Quad(DrawContext& ctx, const Sprite* s, Rect r, Color color, bool flipX, bool flipY, bool grey) {
    if (!s) {
        Solid(ctx, r, color);
        return;
    }
    TextureId tex = ctx.textures.SpriteTexture(s, RasterScale(ctx, s, r.size()), grey);
    Rect uv(0, 0, 1, 1);
    // Starting at 1 with a negative width runs u from 1 back to 0.
    if (flipX) uv = Rect(1, uv.y, -1, uv.height);
    if (flipY) uv = Rect(uv.x, 1, uv.width, -1);
    QuadUv(ctx, tex, r, uv, color);
}

// Texture 0 means no texture: the tint alone is the colour.
void Solid(DrawContext& ctx, Rect r, Color color) { QuadUv(ctx, 0, r, Rect(0, 0, 1, 1), color); }

void Sliced(DrawContext& ctx, const Sprite* s, Rect r, Color color, float unitsPerPixel, bool fillCenter, bool grey) {
    if (!s) {
        Solid(ctx, r, color);
        return;
    }
    SpriteBorder b = s->border();
    if (b.empty()) {
        Quad(ctx, s, r, color, false, false, grey);
        return;
    }
    Vector2 n = s->size();
    // Corners shrink together when the rectangle is smaller than the two borders.
    float lx = b.left * unitsPerPixel, rx = b.right * unitsPerPixel, by = b.bottom * unitsPerPixel, ty = b.top * unitsPerPixel;
    // Borders of 10 and 10 in a width of 15 shrink by 0.75 to 7.5 each, leaving a centre of no
    // width that the loop skips.
    float fx = (lx + rx) > std::fabs(r.width) && lx + rx > 0 ? std::fabs(r.width) / (lx + rx) : 1.0f;
    float fy = (by + ty) > std::fabs(r.height) && by + ty > 0 ? std::fabs(r.height) / (by + ty) : 1.0f;
    lx *= fx; rx *= fx; by *= fy; ty *= fy;
    float scale = unitsPerPixel * ctx.rasterScale;
    TextureId tex = ctx.textures.SpriteTexture(s, scale, grey);
    float xs[4] = {r.xMin(), r.xMin() + lx, r.xMax() - rx, r.xMax()};
    float ys[4] = {r.yMin(), r.yMin() + by, r.yMax() - ty, r.yMax()};
    // These use the unshrunk borders, so a squeezed corner still shows its whole artwork.
    float us[4] = {0, b.left / n.x, 1 - b.right / n.x, 1};
    float vs[4] = {0, b.bottom / n.y, 1 - b.top / n.y, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            Rect cell(xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]);
            if (cell.width <= 0 || cell.height <= 0) continue;
            QuadUv(ctx, tex, cell, Rect(us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]), color);
        }
}

}  // namespace platform::SpriteMesh
