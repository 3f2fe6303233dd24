#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Font.h"

namespace platform {

class Sprite;

// Maps a component's local plane to output pixels (origin top left, y down).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // px = a*x + c*y + tx, py = b*x + d*y + ty
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Built from where the origin and the two unit axes land.
    static Affine2D FromPoints(Vector2 origin, Vector2 xAxis, Vector2 yAxis) {
        return {xAxis.x - origin.x, xAxis.y - origin.y, yAxis.x - origin.x, yAxis.y - origin.y, origin.x, origin.y};
    }
    // Pixels per local unit along x and y (for choosing raster sizes).
    float ScaleX() const { return std::sqrt(a * a + b * b); }
    float ScaleY() const { return std::sqrt(c * c + d * d); }
    // The map back from pixels to the local plane; false (and `out` untouched) when this one
    // flattens the plane.
    bool Inverse(Affine2D& out) const;
};

struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    static Color32 From(Color c) { return {c.R8(), c.G8(), c.B8(), c.A8()}; }
};

struct DrawVertex {
    float x, y;
    Color32 color;
    float u, v;
};

using TextureId = int32_t;  // 0: untextured

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

struct DrawBatch {
    TextureId texture = 0;
    bool clipped = false;
    PixelRect clip;
    uint32_t firstIndex = 0, indexCount = 0;
};

// Where a glyph's bitmap sits in the glyph atlas and relative to the pen.
struct GlyphImage {
    TextureId texture = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    float offsetX = 0, offsetY = 0;  // top-left of the bitmap from (pen x, baseline)
    float width = 0, height = 0;     // pixels
};

// Textures the backend owns. Sprites are rasterised at `scale` times their native size
// (quantised and cached by the backend); the returned size is that of the raster.
class TextureProvider {
public:
    virtual ~TextureProvider() = default;
    virtual TextureId SpriteTexture(const Sprite* sprite, float scale, bool grey) = 0;
    virtual const GlyphImage* Glyph(FontFace face, int px, char32_t cp) = 0;
};

// Triangles grouped into batches by texture and clip rectangle, in drawing order.
class DrawList {
public:
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    std::vector<DrawBatch> batches;

    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
        clips_.clear();
    }
    // Rectangles nest: a pushed one is intersected with the current one.
    void SetClip(const PixelRect* r) {
        clips_.clear();
        if (r) clips_.push_back(*r);
    }
    void PushClip(PixelRect r);
    void PopClip();
    bool clipped() const { return !clips_.empty(); }
    PixelRect clip() const { return clips_.empty() ? PixelRect{} : clips_.back(); }
    // An empty clip: everything inside it can be skipped.
    bool ClippedAway() const { return !clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0); }

    // Starts (or continues) a batch; returns the index of the first new vertex.
    int Begin(TextureId texture);
    void AddQuad(TextureId texture, const Vector2 p[4], const Vector2 uv[4], Color32 color);
    void AddQuad(TextureId texture, const Vector2 p[4], const Vector2 uv[4], const Color32 colors[4]);
    void AddTriangle(int i0, int i1, int i2);
    void AddVertex(Vector2 p, Color32 c, Vector2 uv) { vertices.push_back({p.x, p.y, c, uv.x, uv.y}); }

private:
    std::vector<PixelRect> clips_;
};

// What a renderer or a UI graphic gets to describe itself.
struct DrawContext {
    DrawList& list;
    TextureProvider& textures;
    Affine2D transform;       // local -> pixels
    float alpha = 1;          // canvas-group alpha
    float rasterScale = 1;    // output pixels per local unit, ignoring animated scale
    Vector2 screenSize;       // output pixels
    // Shadow and outline passes draw the same geometry in one colour.
    bool useOverride = false;
    Color overrideColor;
    Color multiply = Color::white();  // a graphic's transition tint
};

}  // namespace platform
