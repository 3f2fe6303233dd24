/*
 * Draws a polyline as a ribbon: repeated points are dropped, each remaining point gets a joint
 * normal, and each segment becomes two triangles between pairs of vertices. Texture u follows the
 * distance travelled, from 0 to 1, and v runs across the width.
 */
#include "platform/render/Strip.h"

#include <cmath>

#include "platform/render/Sprite.h"
#include "platform/render/SpriteMesh.h"

namespace platform {

void DrawStrip(DrawContext& ctx, const std::vector<StripPoint>& in, bool loop, const Sprite* texture) {
    std::vector<StripPoint> pts;
    pts.reserve(in.size() + 1);
    // A point within 0.00001 of the last kept one is dropped, since a segment of no length has no
    // direction for segNormal.
    for (auto& p : in)
        if (pts.empty() || (p.position - pts.back().position).sqrMagnitude() > 1e-10f) pts.push_back(p);
    if (loop && pts.size() > 2) pts.push_back(pts.front());
    if (pts.size() < 2) return;
    size_t n = pts.size();
    // Miter normals, limited so sharp corners do not spike.
    std::vector<Vector2> normals(n);
    auto segNormal = [&](size_t i) {
        Vector2 d = (pts[i + 1].position - pts[i].position).normalized();
        return Vector2(-d.y, d.x);
    };
    for (size_t i = 0; i < n; ++i) {
        Vector2 nPrev = i > 0 ? segNormal(i - 1) : segNormal(0);
        Vector2 nNext = i + 1 < n ? segNormal(i) : segNormal(n - 2);
        // A loop's first and last points coincide, so both take the same normal and the seam
        // closes.
        if (loop && (i == 0 || i == n - 1)) {
            nPrev = segNormal(n - 2);
            nNext = segNormal(0);
        }
        Vector2 m = (nPrev + nNext).normalized();
        // Where the line doubles straight back the two normals cancel out.
        if (m.sqrMagnitude() < 1e-6f) m = nNext;
        float dot = Vector2::Dot(m, nNext);
        // Lengthening by 1/dot keeps the width through a bend: a right angle has dot 0.707 and
        // length 1.41. Sharper turns stop at 4.
        float len = dot > 0.25f ? 1.0f / dot : 4.0f;
        normals[i] = m * len;
    }
    float total = 0;
    std::vector<float> along(n, 0);
    for (size_t i = 1; i < n; ++i) {
        total += (pts[i].position - pts[i - 1].position).magnitude();
        along[i] = total;
    }
    TextureId tex = 0;
    if (texture) {
        float px = 0;
        for (auto& p : pts) px = std::max(px, p.width);
        // Texture height spans the ribbon, so the widest point sets the raster scale.
        tex = ctx.textures.SpriteTexture(texture, std::max(0.05f, px * ctx.rasterScale / std::max(1.0f, texture->size().y)), false);
    }
    if (ctx.list.ClippedAway()) return;
    int base = ctx.list.Begin(tex);
    for (size_t i = 0; i < n; ++i) {
        Vector2 off = normals[i] * (pts[i].width * 0.5f);
        float u = total > 0 ? along[i] / total : 0;
        Color32 c = SpriteMesh::Tint(ctx, pts[i].color);
        ctx.list.AddVertex(ctx.transform.Apply(pts[i].position + off), c, {u, 0});
        ctx.list.AddVertex(ctx.transform.Apply(pts[i].position - off), c, {u, 1});
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        int a = base + static_cast<int>(i) * 2;
        // a and a + 1 are this point's two sides, a + 2 and a + 3 the next point's; the triangles
        // share the diagonal from a to a + 3.
        ctx.list.AddTriangle(a, a + 1, a + 3);
        ctx.list.AddTriangle(a, a + 3, a + 2);
    }
}

}  // namespace platform
