#include "platform/render/SoftRaster.h"

#include <algorithm>
#include <cmath>

#include "platform/render/PixelBlend.h"

namespace platform {
namespace {

// e(x, y) = a * x + b * y + c is >= 0 inside the edge; an edge that is neither a top nor a
// left one keeps its own pixels out (> 0).
struct Edge {
    double a, b, c;
    bool inclusive;
    bool Inside(double x, double y) const {
        const double e = a * x + b * y + c;
        return inclusive ? e >= 0 : e > 0;
    }
};

// From p to q, for a triangle wound so that its inside is on the positive side (y down).
Edge MakeEdge(double px, double py, double qx, double qy) {
    const double dx = qx - px, dy = qy - py;
    // e(x, y) = dx * (y - py) - dy * (x - px)
    return {-dy, dx, dy * px - dx * py, dy < 0 || (dy == 0 && dx > 0)};
}

uint32_t Pack(Color32 c) {
    return (static_cast<uint32_t>(c.a) << 24) | (static_cast<uint32_t>(c.r) << 16) | (static_cast<uint32_t>(c.g) << 8) | c.b;
}

}  // namespace

void SoftRaster::Fill(const PixelTarget& to, PixelRect r, Color32 c, bool copy) {
    const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    const int x1 = std::min(r.x + r.w, to.w), y1 = std::min(r.y + r.h, to.h);
    if (x1 <= x0 || y1 <= y0) return;
    const uint32_t p = Pack(c);
    for (int y = y0; y < y1; ++y) {
        uint32_t* row = to.Row(y);
        if (copy) std::fill(row + x0, row + x1, p);
        else PixelBlend::Fill(row, x0, x1, c);
    }
}

void SoftRaster::Quad(const PixelTarget& to, PixelRect clip, int originX, int originY, const Corner c[4], const TexelSource* tex, bool copy) {
    const Corner first[3] = {c[0], c[1], c[2]}, second[3] = {c[0], c[2], c[3]};
    Triangle(to, clip, originX, originY, first, tex, copy);
    Triangle(to, clip, originX, originY, second, tex, copy);
}

void SoftRaster::Triangle(const PixelTarget& to, PixelRect clip, int originX, int originY, const Corner c[3], const TexelSource* tex, bool copy) {
    const Color32 tint = c[0].color;
    auto same = [&](Color32 o) { return o.r == tint.r && o.g == tint.g && o.b == tint.b && o.a == tint.a; };
    const bool uniform = same(c[1].color) && same(c[2].color);
    if (uniform && tint.a == 0 && !copy) return;
    // Corners relative to the origin (whole pixels apart from it when the corners are).
    double x[3], y[3];
    for (int i = 0; i < 3; ++i) x[i] = static_cast<double>(c[i].x) - originX, y[i] = static_cast<double>(c[i].y) - originY;
    int i1 = 1, i2 = 2;
    double area = (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]);
    if (area == 0) return;
    if (area < 0) std::swap(i1, i2), area = -area;
    const Edge e[3] = {MakeEdge(x[0], y[0], x[i1], y[i1]), MakeEdge(x[i1], y[i1], x[i2], y[i2]), MakeEdge(x[i2], y[i2], x[0], y[0])};
    // Texture coordinates as planes over the triangle: the weight of each corner is the edge
    // opposite it over the area.
    const double wA[3] = {e[1].a / area, e[2].a / area, e[0].a / area}, wB[3] = {e[1].b / area, e[2].b / area, e[0].b / area},
                 wC[3] = {e[1].c / area, e[2].c / area, e[0].c / area};
    const int order[3] = {0, i1, i2};
    double ua = 0, ub = 0, uc = 0, va = 0, vb = 0, vc = 0;
    double ca[4] = {}, cb[4] = {}, cc[4] = {};  // the colour's channels (r g b a) likewise
    for (int k = 0; k < 3; ++k) {
        const Corner& p = c[order[k]];
        ua += wA[k] * p.u, ub += wB[k] * p.u, uc += wC[k] * p.u;
        va += wA[k] * p.v, vb += wB[k] * p.v, vc += wC[k] * p.v;
        const double ch[4] = {static_cast<double>(p.color.r), static_cast<double>(p.color.g), static_cast<double>(p.color.b),
                              static_cast<double>(p.color.a)};
        for (int j = 0; j < 4; ++j) ca[j] += wA[k] * ch[j], cb[j] += wB[k] * ch[j], cc[j] += wC[k] * ch[j];
    }
    const int ox = originX, oy = originY;
    double minX = x[0], maxX = x[0], minY = y[0], maxY = y[0];
    for (int i = 1; i < 3; ++i) minX = std::min(minX, x[i]), maxX = std::max(maxX, x[i]), minY = std::min(minY, y[i]), maxY = std::max(maxY, y[i]);
    // Rows and columns (in the target) whose centres may be inside, cut to the clip.
    const int cx0 = std::max({clip.x, 0, ox + static_cast<int>(std::floor(minX))});
    const int cx1 = std::min({clip.x + clip.w, to.w, ox + static_cast<int>(std::ceil(maxX)) + 1});
    const int cy0 = std::max({clip.y, 0, oy + static_cast<int>(std::floor(minY))});
    const int cy1 = std::min({clip.y + clip.h, to.h, oy + static_cast<int>(std::ceil(maxY)) + 1});
    if (cx1 <= cx0 || cy1 <= cy0) return;
    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
    for (int ty = cy0; ty < cy1; ++ty) {
        const double py = ty - oy + 0.5;
        // The run of centres inside every edge: each edge bounds x on one side (or takes the row
        // whole or not at all); the bounds found by division are checked pixel by pixel.
        double lo = cx0 - ox + 0.5, hi = cx1 - 1 - ox + 0.5;
        bool none = false;
        for (const Edge& g : e) {
            const double rest = g.b * py + g.c;
            if (g.a == 0) {
                if (!(g.inclusive ? rest >= 0 : rest > 0)) none = true;
                continue;
            }
            const double bound = -rest / g.a;
            if (g.a > 0) lo = std::max(lo, std::floor(bound - 0.5) + 0.5);
            else hi = std::min(hi, std::ceil(bound - 0.5) + 0.5);
        }
        if (none || hi < lo) continue;
        auto inside = [&](double px) { return e[0].Inside(px, py) && e[1].Inside(px, py) && e[2].Inside(px, py); };
        const double firstX = cx0 - ox + 0.5, lastX = cx1 - 1 - ox + 0.5;
        while (lo <= hi && !inside(lo)) lo += 1;
        while (hi >= lo && !inside(hi)) hi -= 1;
        if (hi < lo) continue;
        // A centre just past a bound found by rounding may still be inside.
        while (lo - 1 >= firstX && inside(lo - 1)) lo -= 1;
        while (hi + 1 <= lastX && inside(hi + 1)) hi += 1;
        const int x0 = static_cast<int>(lo - 0.5) + ox, x1 = static_cast<int>(hi - 0.5) + ox + 1;
        uint32_t* drow = to.Row(ty);
        const int n = x1 - x0;
        uint32_t* d = drow + x0;
        if (!uniform) {
            // The colour at each centre, rounded to a step.
            tints_.resize(static_cast<size_t>(n));
            double at[4];
            for (int j = 0; j < 4; ++j) at[j] = ca[j] * lo + cb[j] * py + cc[j];
            for (int i = 0; i < n; ++i) {
                uint8_t ch[4];
                for (int j = 0; j < 4; ++j) ch[j] = static_cast<uint8_t>(std::clamp(std::lround(at[j] + ca[j] * i), 0l, 255l));
                tints_[i] = {ch[0], ch[1], ch[2], ch[3]};
            }
        }
        if (!tex) {
            if (uniform) {
                if (copy) std::fill(d, d + n, Pack(tint));
                else PixelBlend::Fill(drow, x0, x1, tint);
            } else {
                for (int i = 0; i < n; ++i) d[i] = copy ? Pack(tints_[i]) : PixelBlend::Blend(Pack(tints_[i]), d[i]);
            }
            continue;
        }
        row_.resize(static_cast<size_t>(n));
        const double u0 = ua * lo + ub * py + uc, v0 = va * lo + vb * py + vc;
        for (int i = 0; i < n; ++i) {
            const double u = u0 + ua * i, v = v0 + va * i;
            const int sx = std::clamp(static_cast<int>(std::floor(u * tex->w)), 0, tex->w - 1);
            const int sy = std::clamp(static_cast<int>(std::floor(v * tex->h)), 0, tex->h - 1);
            row_[i] = tex->pixels[static_cast<std::ptrdiff_t>(sy) * tex->pitch + sx];
        }
        if (!uniform) {
            for (int i = 0; i < n; ++i) {
                const uint32_t s = PixelBlend::Modulate(row_[i], tints_[i]);
                d[i] = copy ? s : PixelBlend::Blend(s, d[i]);
            }
        } else if (copy) {
            if (tinted)
                for (int i = 0; i < n; ++i) d[i] = PixelBlend::Modulate(row_[i], tint);
            else
                std::copy(row_.begin(), row_.end(), d);
        } else if (tinted) {
            PixelBlend::Run(d, row_.data(), 0, n, tint);
        } else {
            PixelBlend::Run(d, row_.data(), 0, n);
        }
    }
}

}  // namespace platform
