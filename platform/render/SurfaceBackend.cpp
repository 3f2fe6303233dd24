#include "platform/render/SurfaceBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/render/PixelBlend.h"
#include "platform/render/SdlBackend.h"
#include "platform/render/SdlWindow.h"

namespace platform {
namespace {

constexpr size_t kStretchBudget = 16u << 20;  // bytes of stretched copies
constexpr size_t kShapeBudget = 32u << 20;    // of drawn shapes
constexpr uint64_t kStretchKept = 3;           // frames a stretched copy stays undrawn

PixelRect Intersect(PixelRect a, PixelRect b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// One axis of a textured quad from p0..p1 (texture coordinates t0..t1 of a side of `size`
// texels) cut to the visible c0..c1: the whole texels SDL would take (it truncates), narrowed
// to those that reach the visible part, and the whole pixels inside the target they cover
// (a fraction of a texel less at a cut edge). False for a mirrored span or one under a texel.
bool ClipTexels(float p0, float p1, float t0, float t1, int size, float c0, float c1, int& s, int& sw, float& d, float& dw) {
    if (t1 < t0) return false;
    // Thinner than a texel (a nine-slice centre squeezed to nothing): the texel it starts in,
    // stretched over the span.
    const int s0 = std::min(static_cast<int>(t0 * size), size - 1);
    const int n = std::max(static_cast<int>(t1 * size - s0), 1);
    if (c0 <= p0 && c1 >= p1) {
        s = s0, sw = n, d = p0, dw = p1 - p0;
        return true;
    }
    const float k = (p1 - p0) / n;  // pixels per texel
    int a = std::clamp(static_cast<int>(std::floor((c0 - p0) / k)), 0, n);
    int b = std::clamp(static_cast<int>(std::ceil((c1 - p0) / k)), 0, n);
    s = s0 + a;
    sw = b - a;
    float e0 = std::max(std::round(p0 + a * k), c0), e1 = std::min(std::round(p0 + b * k), c1);
    d = e0;
    dw = e1 - e0;
    return true;
}

}  // namespace

std::unique_ptr<SurfaceBackend> SurfaceBackend::Offscreen(int width, int height) {
    std::unique_ptr<SurfaceBackend> b(new SurfaceBackend(nullptr));
    if (!b->MakeTarget(width, height)) return nullptr;
    return b;
}

std::unique_ptr<SurfaceBackend> SurfaceBackend::InWindow(std::unique_ptr<SdlWindow> window) {
    const int w = window->pixelWidth(), h = window->pixelHeight();
    std::unique_ptr<SurfaceBackend> b(new SurfaceBackend(std::move(window)));
    if (!b->MakeTarget(w, h)) return nullptr;
    return b;
}

SurfaceBackend::SurfaceBackend(std::unique_ptr<SdlWindow> window) : window_(std::move(window)) {}

SurfaceBackend::~SurfaceBackend() { DropTarget(); }

// The target, and the rasters drawn into it (kept as their pixels only). In a window whose
// framebuffer holds pixels as the frame does, the frame is drawn straight into it: nothing is
// copied to show it.
bool SurfaceBackend::MakeTarget(int width, int height) {
    SDL_Surface* shown = window_ ? window_->Framebuffer() : nullptr;
    ownsSurface_ = !shown || shown->w != width || shown->h != height;
    surface_ = ownsSurface_ ? SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888) : shown;
    if (!surface_) {
        Log::Error(std::string("offscreen surface failed: ") + SDL_GetError());
        return false;
    }
    textures_ = std::make_unique<SdlTextureCache>(nullptr);
    // Stretched copies and shapes are keyed by the texture's pixels or id: a new one may take
    // them. (A frame's pieces hash the id's generation too.)
    textures_->OnFree([this](TextureId id, SDL_Surface* pixels) { DropDerivedOf(id, pixels); });
    history_ = false;
    return true;
}

void SurfaceBackend::DropTarget() {
    DropDerived(true);
    if (textures_) svgRastersBefore_ += textures_->svgRasters();
    textures_.reset();
    if (surface_ && ownsSurface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

int SurfaceBackend::width() const { return surface_->w; }
int SurfaceBackend::height() const { return surface_->h; }

void SurfaceBackend::Begin(Color c) {
    textures_->NextFrame();
    DropDerived(false);
    clear_ = {c.R8(), c.G8(), c.B8(), 255};
    framed_ = true;
}

// The last scene's large rasters would otherwise stay until the new scene's first frames have
// made their own beside them.
void SurfaceBackend::SceneChanged() {
    textures_->LeaveScene();
    DropDerived(true);
}

PixelTarget SurfaceBackend::Frame() const {
    return {static_cast<uint32_t*>(surface_->pixels), surface_->pitch / 4, surface_->w, surface_->h};
}

// A list drawn without a Begin (a benchmark's quads straight through the backend) lands over
// what the frame holds: the next frame is drawn whole.
void SurfaceBackend::Submit(const DrawList& list) {
    snapped_.assign(list.vertices.begin(), list.vertices.end());
    for (auto& s : snapped_) {
        s.x = std::round(s.x);
        s.y = std::round(s.y);
    }
    CollectPieces(list);
    const PixelRect screen{0, 0, surface_->w, surface_->h};
    if (!framed_) {
        DrawPieces(list, screen, false);
        history_ = false;
        redrawn_ = 1;
        return;
    }
    framed_ = false;
    const bool clear = !CoversAtFirst(list);
    ChooseRegion();
    if (dirty_.Share() >= 1) {
        DrawPieces(list, screen, clear);
    } else {
        for (const PixelRect& r : dirty_.Rects()) DrawPieces(list, r, clear);
    }
    pieces_.swap(lastPieces_);
    hashes_.swap(lastHashes_);
    lastClear_ = clear_;
    history_ = true;
}

void SurfaceBackend::Present() {
    if (framed_) Submit(DrawList{});
    if (window_ && (!ownsSurface_ || window_->Upload(surface_))) window_->Present();
}

// In a window, what the window's framebuffer holds once the frame is uploaded: the picture
// the player sees.
bool SurfaceBackend::ReadPixels(PixelBuffer& out) {
    if (framed_) Submit(DrawList{});
    if (window_) return (!ownsSurface_ || window_->Upload(surface_)) && window_->ReadShown(out);
    out.width = surface_->w;
    out.height = surface_->h;
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y)
        std::memcpy(&out.pixels[static_cast<size_t>(y) * out.width], static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch,
                    static_cast<size_t>(out.width) * 4);
    return true;
}

bool SurfaceBackend::SavePng(const std::string& path) {
    PixelBuffer px;
    return ReadPixels(px) && WritePng(path, px);
}

// A new size takes a new target (and its rasters, made again as asked).
void SurfaceBackend::Poll(AppHost& app, InputSystem& input) {
    if (!window_) return;
    window_->Poll(app, input, *this, [this] {
        const int w = window_->pixelWidth(), h = window_->pixelHeight();
        if (w == surface_->w && h == surface_->h) return;
        DropTarget();
        if (!MakeTarget(w, h) && !MakeTarget(1, 1)) std::abort();
    });
}

namespace {
uint64_t Mix(uint64_t h, uint64_t v) {
    h = (h ^ v) * 0x9e3779b97f4a7c15ull;
    return h ^ (h >> 29);
}
uint64_t Bits(float a, float b) {
    uint32_t x, y;
    std::memcpy(&x, &a, 4);
    std::memcpy(&y, &b, 4);
    return (static_cast<uint64_t>(x) << 32) | y;
}
uint64_t Bits(Color32 c) { return (static_cast<uint64_t>(c.r) << 24) | (static_cast<uint64_t>(c.g) << 16) | (c.b << 8) | c.a; }
}  // namespace

// The list's quads and triangles in drawing order, with where they may draw. Quads are six
// indices (0 1 2 0 2 3) on four vertices; what the list builds any other way is triangles.
void SurfaceBackend::CollectPieces(const DrawList& list) {
    pieces_.clear();
    hashes_.clear();
    const PixelRect screen{0, 0, surface_->w, surface_->h};
    const int nv = static_cast<int>(snapped_.size());
    for (int bi = 0; bi < static_cast<int>(list.batches.size()); ++bi) {
        const DrawBatch& b = list.batches[bi];
        if (b.indexCount == 0) continue;
        PixelRect clip = screen;
        if (b.clipped) {
            if (b.clip.w <= 0 || b.clip.h <= 0) continue;
            clip = Intersect(clip, b.clip);
        }
        if (clip.w <= 0 || clip.h <= 0) continue;
        uint64_t batchHash = Mix(static_cast<uint64_t>(b.texture) << 32 | textures_->Generation(b.texture),
                                 Bits(static_cast<float>(clip.x), static_cast<float>(clip.y)));
        batchHash = Mix(batchHash, Bits(static_cast<float>(clip.w), static_cast<float>(clip.h)));
        const int* idx = list.indices.data() + b.firstIndex;
        const int n = static_cast<int>(b.indexCount);
        for (int i = 0; i + 3 <= n;) {
            Piece p;
            p.batch = bi;
            p.index = static_cast<int>(b.firstIndex) + i;
            p.clip = clip;
            const int a = idx[i];
            p.quad = i + 6 <= n && idx[i + 1] == a + 1 && idx[i + 2] == a + 2 && idx[i + 3] == a && idx[i + 4] == a + 2 &&
                     idx[i + 5] == a + 3 && a >= 0 && a + 3 < nv;
            const int corners = p.quad ? 4 : 3;
            bool valid = true;
            float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
            uint64_t h = batchHash;
            for (int k = 0; k < corners; ++k) {
                const int vi = p.quad ? a + k : idx[i + k];
                if (vi < 0 || vi >= nv) {
                    valid = false;
                    break;
                }
                const DrawVertex& dv = snapped_[vi];
                x0 = std::min(x0, dv.x), x1 = std::max(x1, dv.x), y0 = std::min(y0, dv.y), y1 = std::max(y1, dv.y);
                h = Mix(Mix(Mix(h, Bits(dv.x, dv.y)), Bits(dv.u, dv.v)), Bits(dv.color));
            }
            i += p.quad ? 6 : 3;
            if (!valid) continue;
            // (A pixel of margin: SDL's own paths round edges their way.)
            const int bx0 = static_cast<int>(std::floor(x0)) - 1, by0 = static_cast<int>(std::floor(y0)) - 1;
            p.box = Intersect({bx0, by0, static_cast<int>(std::ceil(x1)) + 1 - bx0, static_cast<int>(std::ceil(y1)) + 1 - by0}, clip);
            if (p.box.w <= 0 || p.box.h <= 0) continue;
            p.hash = h;
            pieces_.push_back(p);
            hashes_.push_back(h);
        }
    }
}

// Whether the frame's first piece hides the whole target under opaque texels (the clear
// before it would be painted over at once).
bool SurfaceBackend::CoversAtFirst(const DrawList& list) const {
    if (pieces_.empty() || !pieces_.front().quad) return false;
    const Piece& p = pieces_.front();
    if (list.batches[static_cast<size_t>(p.batch)].clipped) return false;
    const CpuRaster* info = textures_->Pixels(list.batches[static_cast<size_t>(p.batch)].texture);
    RectQuad q;
    return info && AsRect(snapped_.data() + list.indices[static_cast<size_t>(p.index)], q) &&
           CoversOpaquely(q, *info, surface_->w, surface_->h);
}

// What changed: the pieces of either frame outside their common subsequence.
void SurfaceBackend::ChooseRegion() {
    dirty_.Reset(surface_->w, surface_->h);
    constexpr double kWhole = 0.6;  // beyond this share of the screen, drawing it all is cheaper
    redrawn_ = 1;
    if (whole_ || !history_ || std::memcmp(&lastClear_, &clear_, sizeof clear_) != 0) return dirty_.MarkAll();
    FrameDiff::Common(lastHashes_, hashes_, keptBefore_, keptNow_);
    for (size_t i = 0; i < lastPieces_.size(); ++i)
        if (!keptBefore_[i]) dirty_.Mark(lastPieces_[i].box);
    for (size_t i = 0; i < pieces_.size(); ++i)
        if (!keptNow_[i]) dirty_.Mark(pieces_[i].box);
    if (dirty_.Share() > kWhole) return dirty_.MarkAll();
    redrawn_ = dirty_.Share();
}

void SurfaceBackend::DrawPieces(const DrawList& list, PixelRect region, bool clearFirst) {
    if (clearFirst) SoftRaster::Fill(Frame(), region, clear_, true);
    for (const Piece& p : pieces_) {
        const PixelRect& b = p.box;
        if (b.x >= region.x + region.w || b.y >= region.y + region.h || b.x + b.w <= region.x || b.y + b.h <= region.y) continue;
        DrawPiece(list, p, region);
    }
}

// Quads have whole pixel corners, which keep neighbouring nine-slice cells from leaving gaps.
// An upright quad drawn 1:1 from a raster is blended straight into the frame; one stretched is
// stretched once and kept; any other shape goes through our own rasteriser.
void SurfaceBackend::DrawPiece(const DrawList& list, const Piece& p, PixelRect region) {
    const PixelRect visible = Intersect(p.clip, region);
    if (visible.w <= 0 || visible.h <= 0) return;
    const TextureId id = list.batches[static_cast<size_t>(p.batch)].texture;
    const int* idx = list.indices.data() + p.index;
    const DrawVertex* v = snapped_.data();
    if (p.quad) {
        RectQuad q;
        if (AsRect(v + idx[0], q) && DrawRect(q, p.clip, visible, id)) return;
        DrawShape(v + idx[0], 4, visible, id);
        return;
    }
    const DrawVertex t[3] = {v[idx[0]], v[idx[1]], v[idx[2]]};
    DrawShape(t, 3, visible, id);
}

bool SurfaceBackend::AsRect(const DrawVertex* q, RectQuad& r) {
    auto same = [](Color32 a, Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
    if (!same(q[0].color, q[1].color) || !same(q[0].color, q[2].color) || !same(q[0].color, q[3].color)) return false;
    if (q[0].y != q[1].y || q[2].y != q[3].y || q[0].x != q[3].x || q[1].x != q[2].x) return false;
    if (q[0].v != q[1].v || q[2].v != q[3].v || q[0].u != q[3].u || q[1].u != q[2].u) return false;
    r.color = q[0].color;
    if (q[0].x <= q[1].x) r.x0 = q[0].x, r.x1 = q[1].x, r.u0 = q[0].u, r.u1 = q[1].u;
    else r.x0 = q[1].x, r.x1 = q[0].x, r.u0 = q[1].u, r.u1 = q[0].u;
    if (q[0].y <= q[3].y) r.y0 = q[0].y, r.y1 = q[3].y, r.v0 = q[0].v, r.v1 = q[3].v;
    else r.y0 = q[3].y, r.y1 = q[0].y, r.v0 = q[3].v, r.v1 = q[0].v;
    return true;
}

// Whether a quad hides the whole target under opaque texels of its own size (the clear
// before it would be painted over at once).
bool SurfaceBackend::CoversOpaquely(const RectQuad& q, const CpuRaster& t, int outW, int outH) const {
    if (!t.pixels || q.color.r != 255 || q.color.g != 255 || q.color.b != 255 || q.color.a != 255) return false;
    if (q.x0 > 0 || q.y0 > 0 || q.x1 < outW || q.y1 < outH || q.u1 <= q.u0 || q.v1 <= q.v0) return false;
    const float sx0 = q.u0 * t.w, sx1 = q.u1 * t.w, sy0 = q.v0 * t.h, sy1 = q.v1 * t.h;
    const float dw = q.x1 - q.x0, dh = q.y1 - q.y0;
    if (std::fabs((sx1 - sx0) - dw) > 1.01f || std::fabs((sy1 - sy0) - dh) > 1.01f) return false;
    const float kx = (sx1 - sx0) / dw, ky = (sy1 - sy0) / dh;
    auto col = [&](int x) { return std::clamp(static_cast<int>(std::floor(sx0 + (static_cast<float>(x) + 0.5f - q.x0) * kx)), 0, t.w - 1); };
    auto row = [&](int y) { return std::clamp(static_cast<int>(std::floor(sy0 + (static_cast<float>(y) + 0.5f - q.y0) * ky)), 0, t.h - 1); };
    const int c0 = col(0), c1 = col(outW - 1);
    for (int r = row(0); r <= row(outH - 1); ++r)
        if (t.rows[r].solid0 > c0 || t.rows[r].solid1 <= c1) return false;
    return true;
}

// `clip` is the quad's own (its batch's, within the target): how a stretched quad is cut to
// it decides its texels. Only the pixels inside `visible` are drawn. A mirrored quad, or a
// stretch past the budget of kept copies, takes the nearest texels.
bool SurfaceBackend::DrawRect(const RectQuad& q, PixelRect clip, PixelRect visible, TextureId id) {
    // Nothing to see: fully transparent (it may still take taps; drawing is all we skip).
    if (q.color.a == 0) return true;
    if (q.x1 <= q.x0 || q.y1 <= q.y0) return true;
    const float vx0 = std::max(q.x0, static_cast<float>(visible.x)), vy0 = std::max(q.y0, static_cast<float>(visible.y));
    const float vx1 = std::min(q.x1, static_cast<float>(visible.x + visible.w)), vy1 = std::min(q.y1, static_cast<float>(visible.y + visible.h));
    if (vx1 <= vx0 || vy1 <= vy0) return true;
    if (id == 0) {
        const int X0 = static_cast<int>(vx0), Y0 = static_cast<int>(vy0);
        SoftRaster::Fill(Frame(), {X0, Y0, static_cast<int>(vx1) - X0, static_cast<int>(vy1) - Y0}, q.color, false);
        return true;
    }
    const CpuRaster* info = textures_->Pixels(id);
    if (!info || !info->pixels) return true;  // a texture that is gone
    if (info->plain && q.u1 > q.u0 && q.v1 > q.v0) {
        // One colour throughout: whatever its size, every pixel is that colour, tinted.
        const uint32_t c = PixelBlend::Modulate(info->colour, q.color);
        const int X0 = static_cast<int>(vx0), Y0 = static_cast<int>(vy0);
        SoftRaster::Fill(Frame(), {X0, Y0, static_cast<int>(vx1) - X0, static_cast<int>(vy1) - Y0},
                         Color32{static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 24)}, false);
        return true;
    }
    if (BlitDirect(q, vx0, vy0, vx1, vy1, *info)) return true;
    float cx0 = std::max(q.x0, static_cast<float>(clip.x)), cy0 = std::max(q.y0, static_cast<float>(clip.y));
    float cx1 = std::min(q.x1, static_cast<float>(clip.x + clip.w)), cy1 = std::min(q.y1, static_cast<float>(clip.y + clip.h));
    // A quad cut by its clip (a scrolling list's mask) is stretched whole when that costs no
    // more than a few times its visible part: the copy is kept while it scrolls, and what shows
    // of it does not change with where the cut falls.
    if ((cx1 - cx0) * (cy1 - cy0) * 4 >= (q.x1 - q.x0) * (q.y1 - q.y0)) cx0 = q.x0, cy0 = q.y0, cx1 = q.x1, cy1 = q.y1;
    SDL_Rect src;
    SDL_FRect dst;
    if (info->w <= 0 || !ClipTexels(q.x0, q.x1, q.u0, q.u1, info->w, cx0, cx1, src.x, src.w, dst.x, dst.w) ||
        !ClipTexels(q.y0, q.y1, q.v0, q.v1, info->h, cy0, cy1, src.y, src.h, dst.y, dst.h))
        return BlitDirect(q, vx0, vy0, vx1, vy1, *info, true);  // mirrored
    if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return true;
    const CpuRaster* st = Stretched(info->pixels, *info, src, dst);
    if (!st) return BlitDirect(q, vx0, vy0, vx1, vy1, *info, true);
    RectQuad sq{dst.x, dst.y, dst.x + dst.w, dst.y + dst.h, 0, 0, 1, 1, q.color};
    const float sx0 = std::max(sq.x0, vx0), sy0 = std::max(sq.y0, vy0), sx1 = std::min(sq.x1, vx1), sy1 = std::min(sq.y1, vy1);
    if (sx1 > sx0 && sy1 > sy0) BlitDirect(sq, sx0, sy0, sx1, sy1, *st);
    return true;
}

// A quad that is not an upright rectangle (turned, sheared, mirrored, a map's path), or a
// triangle (a trail, a mesh): drawn by our own rasteriser. A sprite quad of one colour drawn the
// same way in two frames (a path scrolled by whole pixels) is kept as a transparent surface of
// its bounds and blended 1:1 from then on; one that changes every frame (a spinning wheel) is
// drawn straight into the frame.
void SurfaceBackend::DrawShape(const DrawVertex* q, int corners, PixelRect visible, TextureId id) {
    const Color32 c = q[0].color;
    bool uniform = true;
    for (int i = 1; i < corners; ++i)
        if (q[i].color.r != c.r || q[i].color.g != c.g || q[i].color.b != c.b || q[i].color.a != c.a) uniform = false;
    const CpuRaster* info = id ? textures_->Pixels(id) : nullptr;
    if (id && (!info || !info->pixels)) return;
    if (uniform && c.a == 0) return;
    float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
    for (int i = 1; i < corners; ++i) {
        x0 = std::min(x0, q[i].x), x1 = std::max(x1, q[i].x);
        y0 = std::min(y0, q[i].y), y1 = std::max(y1, q[i].y);
    }
    const int ox = static_cast<int>(std::floor(x0)), oy = static_cast<int>(std::floor(y0));
    const int w = static_cast<int>(std::ceil(x1)) - ox, h = static_cast<int>(std::ceil(y1)) - oy;
    if (w <= 0 || h <= 0) return;
    TexelSource texels;
    if (info) texels = {static_cast<const uint32_t*>(info->pixels->pixels), info->pixels->pitch / 4, info->w, info->h};
    SoftRaster::Corner k[4];
    for (int i = 0; i < corners; ++i) k[i] = {q[i].x, q[i].y, q[i].u, q[i].v, q[i].color};
    if (info && uniform && corners == 4 && static_cast<size_t>(w) * h <= 512u * 512u)
        if (const CpuRaster* shape = Shape(id, k, ox, oy, w, h, texels)) {
            RectQuad sq{static_cast<float>(ox), static_cast<float>(oy), static_cast<float>(ox + w), static_cast<float>(oy + h), 0, 0, 1, 1, c};
            const float cx0 = std::max(sq.x0, static_cast<float>(visible.x)), cy0 = std::max(sq.y0, static_cast<float>(visible.y));
            const float cx1 = std::min(sq.x1, static_cast<float>(visible.x + visible.w)), cy1 = std::min(sq.y1, static_cast<float>(visible.y + visible.h));
            if (cx1 > cx0 && cy1 > cy0) BlitDirect(sq, cx0, cy0, cx1, cy1, *shape);
            return;
        }
    if (corners == 4) raster_.Quad(Frame(), visible, ox, oy, k, info ? &texels : nullptr, false);
    else raster_.Triangle(Frame(), visible, ox, oy, k, info ? &texels : nullptr, false);
}

// The kept shape of a quad (untinted, at its bounds' origin), made the second frame in a row it
// is asked for; null while it is not kept.
const CpuRaster* SurfaceBackend::Shape(TextureId id, const SoftRaster::Corner k[4], int ox, int oy, int w, int h, const TexelSource& texels) {
    ShapeKey key{};
    key.tex = id;
    SoftRaster::Corner local[4];
    for (int i = 0; i < 4; ++i) {
        local[i] = {k[i].x - static_cast<float>(ox), k[i].y - static_cast<float>(oy), k[i].u, k[i].v, Color32{}};
        key.v[i * 4] = local[i].x;
        key.v[i * 4 + 1] = local[i].y;
        key.v[i * 4 + 2] = local[i].u;
        key.v[i * 4 + 3] = local[i].v;
    }
    auto it = shapes_.find(key);
    if (it == shapes_.end()) {
        auto asked = shapesAsked_.find(key);
        if (asked == shapesAsked_.end()) {
            shapesAsked_[key] = textures_->frame();
            return nullptr;
        }
        const size_t bytes = static_cast<size_t>(w) * h * 4;
        if (asked->second >= textures_->frame() || shapeBytes_ + bytes > kShapeBudget) return nullptr;
        shapesAsked_.erase(asked);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!s) return nullptr;
        SDL_FillRect(s, nullptr, 0);
        raster_.Quad({static_cast<uint32_t*>(s->pixels), s->pitch / 4, w, h}, {0, 0, w, h}, 0, 0, local, &texels, true);
        shapeBytes_ += bytes;
        it = shapes_.emplace(key, Derived{CpuRaster::Of(s), textures_->frame()}).first;
    }
    it->second.lastUsed = textures_->frame();
    return &it->second.info;
}

// A stretched copy drawn again at the same size (a nine-slice panel's cells, a stretched
// bar) is stretched once, as SDL stretches before it blends, and then blended 1:1, and kept
// while drawn within a few frames (a page whose height rounds one way and the other as it
// scrolls keeps both). One of a size not drawn in those frames (a panel popping in, a bar
// filling) serves its own frame only: sizes that change every frame are not held two frames'
// worth at a time.
const CpuRaster* SurfaceBackend::Stretched(SDL_Surface* from, const CpuRaster& info, const SDL_Rect& src, const SDL_FRect& dst) {
    const int dw = static_cast<int>(dst.w), dh = static_cast<int>(dst.h);
    if (dw != dst.w || dh != dst.h || (dw == src.w && dh == src.h)) return nullptr;
    StretchKey key{from, src.x, src.y, src.w, src.h, dw, dh};
    auto it = stretched_.find(key);
    if (it == stretched_.end()) {
        const size_t bytes = static_cast<size_t>(dw) * dh * 4;
        if (stretchBytes_ + bytes > kStretchBudget) return nullptr;
        auto asked = stretchesAsked_.find(key);
        const bool again = asked != stretchesAsked_.end() && textures_->frame() - asked->second <= kStretchKept;
        if (again) stretchesAsked_.erase(asked);
        else stretchesAsked_[key] = textures_->frame();
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, dw, dh, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!s) return nullptr;
        SDL_Rect from = src;
        if (SDL_SoftStretchLinear(info.pixels, &from, s, nullptr) != 0) {
            SDL_FreeSurface(s);
            return nullptr;
        }
        stretchBytes_ += bytes;
        it = stretched_.emplace(key, Derived{CpuRaster::Of(s), textures_->frame(), !again}).first;
    }
    it->second.lastUsed = textures_->frame();
    return &it->second.info;
}

void SurfaceBackend::DropDerivedOf(TextureId id, SDL_Surface* pixels) {
    for (auto it = shapes_.begin(); it != shapes_.end();) {
        if (it->first.tex != id) {
            ++it;
            continue;
        }
        shapeBytes_ -= static_cast<size_t>(it->second.info.w) * it->second.info.h * 4;
        SDL_FreeSurface(it->second.info.pixels);
        it = shapes_.erase(it);
    }
    std::erase_if(shapesAsked_, [&](const auto& e) { return e.first.tex == id; });
    std::erase_if(stretchesAsked_, [&](const auto& e) { return std::get<0>(e.first) == pixels; });
    for (auto it = stretched_.begin(); it != stretched_.end();) {
        if (std::get<0>(it->first) != pixels) {
            ++it;
            continue;
        }
        stretchBytes_ -= static_cast<size_t>(it->second.info.w) * it->second.info.h * 4;
        SDL_FreeSurface(it->second.info.pixels);
        it = stretched_.erase(it);
    }
}

void SurfaceBackend::DropDerived(bool all) {
    for (auto it = shapesAsked_.begin(); it != shapesAsked_.end();)
        it = all || textures_->frame() - it->second > 2 ? shapesAsked_.erase(it) : std::next(it);
    for (auto it = shapes_.begin(); it != shapes_.end();) {
        if (all || textures_->frame() - it->second.lastUsed > 120) {
            shapeBytes_ -= static_cast<size_t>(it->second.info.w) * it->second.info.h * 4;
            SDL_FreeSurface(it->second.info.pixels);
            it = shapes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = stretchesAsked_.begin(); it != stretchesAsked_.end();)
        it = all || textures_->frame() - it->second > kStretchKept ? stretchesAsked_.erase(it) : std::next(it);
    for (auto it = stretched_.begin(); it != stretched_.end();) {
        if (all || textures_->frame() - it->second.lastUsed > (it->second.once ? 0u : kStretchKept)) {
            stretchBytes_ -= static_cast<size_t>(it->second.info.w) * it->second.info.h * 4;
            SDL_FreeSurface(it->second.info.pixels);
            it = stretched_.erase(it);
        } else {
            ++it;
        }
    }
}

// Blends an upright quad into the frame, each pixel taking the nearest texel: at (nearly) the
// raster's own size only (false otherwise), or with `anySize` at any size and either way round
// (mirrored), which a stretched copy that cannot be kept falls back to.
bool SurfaceBackend::BlitDirect(const RectQuad& q, float cx0, float cy0, float cx1, float cy1, const CpuRaster& t, bool anySize) {
    if (!anySize && (q.u1 <= q.u0 || q.v1 <= q.v0)) return false;
    const float sx0 = q.u0 * t.w, sx1 = q.u1 * t.w, sy0 = q.v0 * t.h, sy1 = q.v1 * t.h;
    const float dw = q.x1 - q.x0, dh = q.y1 - q.y0;
    if (!anySize && (std::fabs((sx1 - sx0) - dw) > 1.01f || std::fabs((sy1 - sy0) - dh) > 1.01f)) return false;
    const int X0 = static_cast<int>(cx0), X1 = static_cast<int>(cx1), Y0 = static_cast<int>(cy0), Y1 = static_cast<int>(cy1);
    const float kx = (sx1 - sx0) / dw, ky = (sy1 - sy0) / dh;
    // Source column of each destination column (nearest; the identity at 1:1).
    cols_.resize(static_cast<size_t>(X1 - X0));
    for (int x = X0; x < X1; ++x)
        cols_[x - X0] = std::clamp(static_cast<int>(std::floor(sx0 + (static_cast<float>(x) + 0.5f - q.x0) * kx)), 0, t.w - 1);
    const Color32 m = q.color;
    const bool mod = m.r != 255 || m.g != 255 || m.b != 255 || m.a != 255;
    const int n = X1 - X0;
    // Runs of consecutive source columns (one run at 1:1; a repeated or skipped column
    // within a pixel of it starts another).
    segs_.clear();
    for (int i = 0; i < n;) {
        int j = i + 1;
        while (j < n && cols_[j] == cols_[j - 1] + 1) ++j;
        segs_.push_back({i, cols_[i], j - i});
        i = j;
    }
    // Short runs (a quad shrunk, grown or mirrored): each row's texels are gathered first.
    const bool gather = segs_.size() * 8 > static_cast<size_t>(n);
    SDL_Surface* dst = surface_;
    for (int y = Y0; y < Y1; ++y) {
        int sy = std::clamp(static_cast<int>(std::floor(sy0 + (static_cast<float>(y) + 0.5f - q.y0) * ky)), 0, t.h - 1);
        const uint32_t* srow = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(t.pixels->pixels) + sy * t.pixels->pitch);
        uint32_t* drow = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + y * dst->pitch) + X0;
        const RowSpan& span = t.rows[sy];
        if (span.ink1 <= span.ink0) continue;
        if (gather) {
            row_.resize(static_cast<size_t>(n));
            for (int i = 0; i < n; ++i) row_[i] = srow[cols_[i]];
            if (mod) PixelBlend::Run(drow, row_.data(), 0, n, m);
            else PixelBlend::Run(drow, row_.data(), 0, n);
            continue;
        }
        for (const Segment& g : segs_) {
            // Only the inked part of the row; its opaque run is a plain copy when untinted.
            const int a0 = std::max(span.ink0, g.src), a1 = std::min(span.ink1, g.src + g.len);
            if (a1 <= a0) continue;
            uint32_t* dp = drow + g.dst - g.src;  // indexed by source column
            const int o0 = std::clamp(span.solid0, a0, a1), o1 = std::clamp(span.solid1, o0, a1);
            if (mod) {
                // Under an opaque tint the opaque run covers what is below: tinted, not blended.
                if (m.a != 255) {
                    PixelBlend::Run(dp, srow, a0, a1, m);
                    continue;
                }
                PixelBlend::Run(dp, srow, a0, o0, m);
                PixelBlend::Tint(dp, srow, o0, o1, m);
                PixelBlend::Run(dp, srow, o1, a1, m);
                continue;
            }
            PixelBlend::Run(dp, srow, a0, o0);
            if (o1 > o0) std::memcpy(dp + o0, srow + o0, static_cast<size_t>(o1 - o0) * 4);
            PixelBlend::Run(dp, srow, o1, a1);
        }
    }
    return true;
}

}  // namespace platform
