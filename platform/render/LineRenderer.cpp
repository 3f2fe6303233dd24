/*
 * Keeps a list of points and draws them as a strip whose width and colour run from the first point
 * to the last. Both bounds and Draw start from WorldPoints, so they agree on whether the points
 * are in world space or follow the transform. Fields lets the same settings and points be read
 * from properties.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/render/Strip.h"
#include "platform/resources/Properties.h"

namespace platform {

// A negative count empties the line. Shrinking drops points from the end, growing adds default
// ones there.
void LineRenderer::SetPositionCount(int n) { positions_.resize(static_cast<size_t>(std::max(0, n))); }

void LineRenderer::SetPosition(int i, Vector3 p) {
    // A bad index is logged and changes nothing; GetPosition answers one with a default point and
    // no log.
    if (i < 0 || i >= positionCount()) {
        Log::Warning("LineRenderer::SetPosition index " + std::to_string(i) + " out of range");
        return;
    }
    positions_[i] = p;
}

Vector3 LineRenderer::GetPosition(int i) const {
    if (i < 0 || i >= positionCount()) return {};
    return positions_[i];
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
    // Points in world space are returned as stored; local ones go through the transform at each
    // call, so moving the object moves the line.
    if (useWorldSpace) return positions_;
    std::vector<Vector3> out;
    out.reserve(positions_.size());
    for (auto& p : positions_) out.push_back(transform()->TransformPoint(p));
    return out;
}

Rect LineRenderer::bounds() const {
    auto pts = WorldPoints();
    if (pts.empty()) return {};
    float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (auto& p : pts) {
        x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
    }
    // The box grows on each side by the full width of the wider end. With widths 0.1 and 0.3,
    // multiplier 1 and points from x = 0 to 2, it starts at -0.3 and is 2.6 wide.
    float w = std::max(startWidth, endWidth) * widthMultiplier;
    return {x0 - w, y0 - w, x1 - x0 + 2 * w, y1 - y0 + 2 * w};
}

void LineRenderer::Draw(DrawContext& ctx) const {
    auto pts = WorldPoints();
    // One point makes no segment.
    if (pts.size() < 2) return;
    std::vector<StripPoint> strip;
    strip.reserve(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) {
        // t goes by index, not by distance: of three points the middle one gets t = 0.5 wherever
        // it lies, so widths 0.1 and 0.3 give it 0.2.
        float t = pts.size() > 1 ? static_cast<float>(i) / static_cast<float>(pts.size() - 1) : 0;
        strip.push_back({pts[i], Mathf::LerpUnclamped(startWidth, endWidth, t) * widthMultiplier, Color::Lerp(startColor, endColor, t)});
    }
    // The raster scale is set on a copy, so the caller's context keeps its own. The larger axis
    // scale is taken, which suits the more enlarged direction when the two differ.
    DrawContext c = ctx;
    c.rasterScale = std::max(ctx.transform.ScaleX(), ctx.transform.ScaleY());
    DrawStrip(c, strip, loop, texture);
}

const FieldTable<LineRenderer>& LineRenderer::Fields() {
    using P = const Properties&;
    using K = std::string_view;
    // Built on the first call and shared by all line renderers.
    static const FieldTable<LineRenderer> table{"LineRenderer", {
        Field<&LineRenderer::useWorldSpace>("useWorldSpace"),
        Field<&LineRenderer::loop>("loop"),
        // "width" and "color" set both ends; the per-end keys win
        Reader<LineRenderer>("width", [](LineRenderer& c, P p, K k, K) { c.SetWidth(p.GetFloat(k)); }),
        Field<&LineRenderer::startWidth>("startWidth"),
        Field<&LineRenderer::endWidth>("endWidth"),
        Field<&LineRenderer::widthMultiplier>("widthMultiplier"),
        Reader<LineRenderer>("color", [](LineRenderer& c, P p, K k, K) { c.startColor = c.endColor = p.GetColor(k); }),
        Field<&LineRenderer::startColor>("startColor"),
        Field<&LineRenderer::endColor>("endColor"),
        Field<&LineRenderer::texture>("texture", [](LineRenderer& c, P p, K k, K) { c.texture = Sprite::Load(p.GetString(k)); }),
        // a flat list x, y, z, x, y, z, ...
        Field<&LineRenderer::positions_>("positions",
                                         [](LineRenderer& c, P p, K k, K) {
                                             auto flat = p.GetFloatList(k);
                                             // A list that is empty or not made of whole triples
                                             // leaves the present points alone: six numbers
                                             // replace them with two points, seven change nothing.
                                             if (flat.empty() || flat.size() % 3 != 0) return;
                                             c.positions_.clear();
                                             for (size_t i = 0; i + 2 < flat.size(); i += 3)
                                                 c.positions_.push_back({flat[i], flat[i + 1], flat[i + 2]});
                                         }),
    }};
    return table;
}

}  // namespace platform
