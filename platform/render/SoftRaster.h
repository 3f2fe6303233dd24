#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/DrawList.h"

namespace platform {

// ARGB8888 pixels to draw into: a frame, or a shape being made.
struct PixelTarget {
    uint32_t* pixels = nullptr;
    int pitch = 0;  // pixels from one row to the next
    int w = 0, h = 0;
    uint32_t* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * pitch; }
};

// Texels to sample (rows from the top).
struct TexelSource {
    const uint32_t* pixels = nullptr;
    int pitch = 0;
    int w = 0, h = 0;
};

// The offscreen path's own rasteriser: a triangle covers the pixels whose centres lie inside it
// (an edge shared by two triangles gives its pixels to one of them, so a quad's diagonal is not
// blended twice), each taking the nearest texel under its centre, tinted by the corners'
// colours blended across it (a trail fading out), then blended over the target. Worked out relative to the whole pixel `origin`, so a quad drawn straight into the
// frame and one drawn at the origin of a shape of its own, then blended 1:1, give the same pixels. Only the pixels
// inside `clip` are touched, and which pixels are covered does not depend on it.
class SoftRaster {
public:
    struct Corner {
        float x, y;  // pixels
        float u, v;
        Color32 color;
    };
    // `tex` null: the tint is the colour. `copy`: the tinted texel replaces the target's pixel
    // (making a shape on a clear surface) instead of blending over it.
    void Triangle(const PixelTarget& to, PixelRect clip, int originX, int originY, const Corner c[3], const TexelSource* tex, bool copy);
    // Triangles (0, 1, 2) and (0, 2, 3).
    void Quad(const PixelTarget& to, PixelRect clip, int originX, int originY, const Corner c[4], const TexelSource* tex, bool copy);

    // A rectangle of one colour blended over the target, or set (`copy`).
    static void Fill(const PixelTarget& to, PixelRect r, Color32 c, bool copy);

private:
    std::vector<uint32_t> row_;
    std::vector<Color32> tints_;
};

}  // namespace platform
