#pragma once
#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace platform {

class Sprite;

// Geometry helpers shared by sprite renderers and UI images. Rectangles are in the local
// plane (y up); ctx.transform takes them to pixels.
namespace SpriteMesh {
// Raster scale that draws `localSize` of a sprite 1:1 on screen.
float RasterScale(const DrawContext& ctx, const Sprite* s, Vector2 localSize);
void Quad(DrawContext& ctx, const Sprite* s, Rect local, Color color, bool flipX = false, bool flipY = false, bool grey = false);
// Part of a sprite: uv in 0..1 with v = 0 at the bottom (matches the local plane).
void QuadUv(DrawContext& ctx, TextureId tex, Rect local, Rect uv, Color color);
// Nine-slice: corners keep `unitsPerPixel` local units per sprite pixel.
void Sliced(DrawContext& ctx, const Sprite* s, Rect local, Color color, float unitsPerPixel, bool fillCenter, bool grey = false);
void Solid(DrawContext& ctx, Rect local, Color color);
Color32 Tint(const DrawContext& ctx, Color c);
}  // namespace SpriteMesh

}  // namespace platform
