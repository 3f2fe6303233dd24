#pragma once
#include <vector>

#include "platform/render/DrawList.h"

namespace platform {

class Sprite;

// A polyline with per-point width and colour as a triangle strip (lines and trails). Points
// and widths are in the plane `ctx.transform` maps to pixels.
struct StripPoint {
    Vector2 position;
    float width;
    Color color;
};
void DrawStrip(DrawContext& ctx, const std::vector<StripPoint>& points, bool loop, const Sprite* texture);

}  // namespace platform
