/*
 * Inverts the affine map and builds the triangle list, in which consecutive triangles with the
 * same texture and clip share a batch. Begin must come before the vertices and triangles it is
 * meant for: it returns the base index for them, and AddTriangle counts towards the last batch.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace platform {

bool Affine2D::Inverse(Affine2D& out) const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return false;
    float id = 1 / det;
    out.a = d * id;
    out.b = -b * id;
    out.c = -c * id;
    out.d = a * id;
    // Uses the inverted matrix just stored in out: scale 2 with tx 10 inverts to scale 0.5 with tx
    // -5.
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    return true;
}

void DrawList::PushClip(PixelRect r) {
    if (!clips_.empty()) {
        const PixelRect& c = clips_.back();
        int x0 = std::max(r.x, c.x), y0 = std::max(r.y, c.y);
        int x1 = std::min(r.x + r.w, c.x + c.w), y1 = std::min(r.y + r.h, c.y + c.h);
        // Rectangles that don't meet get size 0 rather than a negative one, which ClippedAway
        // recognises.
        r = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    clips_.push_back(r);
}

void DrawList::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

int DrawList::Begin(TextureId texture) {
    bool c = clipped();
    PixelRect r = clip();
    // Only the last batch can be continued; joining an earlier one would change the drawing order.
    if (batches.empty() || batches.back().texture != texture || batches.back().clipped != c || (c && !(batches.back().clip == r))) {
        DrawBatch b;
        b.texture = texture;
        b.clipped = c;
        b.clip = r;
        b.firstIndex = static_cast<uint32_t>(indices.size());
        batches.push_back(b);
    }
    return static_cast<int>(vertices.size());
}

void DrawList::AddTriangle(int i0, int i1, int i2) {
    indices.push_back(i0);
    indices.push_back(i1);
    indices.push_back(i2);
    batches.back().indexCount += 3;
}

void DrawList::AddQuad(TextureId texture, const Vector2 p[4], const Vector2 uv[4], Color32 color) {
    Color32 cs[4] = {color, color, color, color};
    AddQuad(texture, p, uv, cs);
}

void DrawList::AddQuad(TextureId texture, const Vector2 p[4], const Vector2 uv[4], const Color32 colors[4]) {
    if (ClippedAway()) return;
    int base = Begin(texture);
    for (int i = 0; i < 4; ++i) AddVertex(p[i], colors[i], uv[i]);
    // Both triangles share the diagonal 0-2, so the corners must be given in order around the
    // quad.
    AddTriangle(base, base + 1, base + 2);
    AddTriangle(base, base + 2, base + 3);
}

}  // namespace platform
