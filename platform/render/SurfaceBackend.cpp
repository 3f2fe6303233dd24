#include "platform/render/SurfaceBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/SdlBackend.h"
#include "platform/render/SdlWindow.h"

namespace platform {
namespace {

constexpr size_t kStretchBudget = 64u << 20;  // bytes of stretched copies
constexpr size_t kShapeBudget = 32u << 20;    // of drawn shapes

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
    // Thinner than a texel: SDL draws it its own way, as it always has.
    const int s0 = static_cast<int>(t0 * size);
    const int n = static_cast<int>(t1 * size - s0);
    if (n <= 0) return false;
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

uint32_t Div255Pair(uint32_t x) { return ((x + 0x00800080u + ((x >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu; }
uint32_t Div255(uint32_t x) { return (x + 128u + ((x + 128u) >> 8)) >> 8; }

uint32_t Modulate(uint32_t s, Color32 m) {
    return (Div255((s >> 24) * m.a) << 24) | (Div255(((s >> 16) & 255u) * m.r) << 16) | (Div255(((s >> 8) & 255u) * m.g) << 8) |
           Div255((s & 255u) * m.b);
}

// Over() without its early outs, which give the same result at alpha 0 and 255; the
// compiler vectorises it.
uint32_t Blend(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24, ia = 255 - a;
    const uint32_t rb = Div255Pair((s & 0x00ff00ffu) * a + (d & 0x00ff00ffu) * ia);
    const uint32_t g = Div255(((s >> 8) & 255u) * a + ((d >> 8) & 255u) * ia);
    const uint32_t da = Div255(a * 255u + (d >> 24) * ia);
    return (da << 24) | rb | (g << 8);
}
void BlendRun(uint32_t* __restrict d, const uint32_t* __restrict s, int x0, int x1) {
    for (int x = x0; x < x1; ++x) d[x] = Blend(s[x], d[x]);
}
void BlendRun(uint32_t* __restrict d, const uint32_t* __restrict s, int x0, int x1, Color32 m) {
    for (int x = x0; x < x1; ++x) d[x] = Blend(Modulate(s[x], m), d[x]);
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

// The target and the renderer drawing into it; the textures belong to that renderer.
bool SurfaceBackend::MakeTarget(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        Log::Error(std::string("offscreen surface failed: ") + SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Error(std::string("software renderer failed: ") + SDL_GetError());
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
        return false;
    }
    textures_ = std::make_unique<SdlTextureCache>(renderer_, true);
    // Stretched copies and shapes are keyed by texture: a new one may take the old one's address.
    textures_->OnFree([this] { DropDerived(true); });
    return true;
}

void SurfaceBackend::DropTarget() {
    DropDerived(true);
    if (textures_) svgRastersBefore_ += textures_->svgRasters();
    textures_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
}

int SurfaceBackend::width() const { return surface_->w; }
int SurfaceBackend::height() const { return surface_->h; }

void SurfaceBackend::Begin(Color c) {
    textures_->NextFrame();
    DropDerived(false);
    SDL_RenderSetClipRect(renderer_, nullptr);
    clear_ = {c.R8(), c.G8(), c.B8(), 255};
    // The target clears when the frame's first quad does not cover it opaquely.
    clearPending_ = true;
}

void SurfaceBackend::ClearIfPending() {
    if (!clearPending_) return;
    clearPending_ = false;
    // (A clear ignores the clip rectangle.)
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SurfaceBackend::Submit(const DrawList& list) {
    if (list.vertices.empty()) {
        ClearIfPending();
        return;
    }
    SubmitSoftware(list);
}

void SurfaceBackend::Present() {
    ClearIfPending();
    SDL_RenderFlush(renderer_);
    if (window_ && window_->Upload(surface_)) window_->Present();
}

// In a window, what the window's framebuffer holds once the frame is uploaded: the picture
// the player sees.
bool SurfaceBackend::ReadPixels(PixelBuffer& out) {
    ClearIfPending();
    SDL_RenderFlush(renderer_);
    if (window_) return window_->Upload(surface_) && window_->ReadShown(out);
    out.width = surface_->w;
    out.height = surface_->h;
    out.pixels.assign(static_cast<size_t>(out.width) * out.height, 0);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.pixels.data(), out.width * 4) != 0) {
        Log::Warning(std::string("cannot read the frame: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool SurfaceBackend::SavePng(const std::string& path) {
    PixelBuffer px;
    return ReadPixels(px) && WritePng(path, px);
}

// A new size takes a new target (and its renderer's textures, rasterised again as asked).
void SurfaceBackend::Poll(AppHost& app, InputSystem& input) {
    if (!window_) return;
    window_->Poll(app, input, *this, [this] {
        const int w = window_->pixelWidth(), h = window_->pixelHeight();
        if (w == surface_->w && h == surface_->h) return;
        DropTarget();
        if (!MakeTarget(w, h) && !MakeTarget(1, 1)) std::abort();
    });
}

// The software renderer turns quads into integer rectangles by truncation; whole pixel
// corners keep neighbouring nine-slice cells from leaving gaps. Axis-aligned quads are
// clipped to the target here (SDL stretches a quad that crosses the edge into a temporary
// surface of its whole size first); a quad drawn 1:1 from a raster the backend keeps is
// blended straight into the offscreen surface, off SDL's generic scalar blitter.
void SurfaceBackend::SubmitSoftware(const DrawList& list) {
    snapped_.assign(list.vertices.begin(), list.vertices.end());
    for (auto& s : snapped_) {
        s.x = std::round(s.x);
        s.y = std::round(s.y);
    }
    const DrawVertex* v = snapped_.data();
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    for (const DrawBatch& b : list.batches) {
        if (b.indexCount == 0) continue;
        PixelRect clip{0, 0, outW, outH};
        if (b.clipped) {
            if (b.clip.w <= 0 || b.clip.h <= 0) continue;
            clip = Intersect(clip, b.clip);
            if (clip.w <= 0 || clip.h <= 0) continue;
            SDL_Rect r{b.clip.x, b.clip.y, b.clip.w, b.clip.h};
            SDL_RenderSetClipRect(renderer_, &r);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        SDL_Texture* tex = textures_->Texture(b.texture);
        const CpuRaster* info = tex ? textures_->Pixels(b.texture) : nullptr;
        const int* idx = list.indices.data() + b.firstIndex;
        const int n = static_cast<int>(b.indexCount);
        run_.Reset(tex);
        for (int i = 0; i < n;) {
            if (i + 6 <= n) {
                int a = idx[i];
                if (idx[i + 1] == a + 1 && idx[i + 2] == a + 2 && idx[i + 3] == a && idx[i + 4] == a + 2 && idx[i + 5] == a + 3 &&
                    a + 3 < static_cast<int>(snapped_.size())) {
                    RectQuad q;
                    if (!AsRect(v + a, q) && clip.w > 0 && RotatedQuad(v + a, clip, tex, info)) {
                        ClearIfPending();
                        i += 6;
                        continue;
                    }
                    if (AsRect(v + a, q)) {
                        if (clearPending_ && !(info && !b.clipped && CoversOpaquely(q, *info, outW, outH))) ClearIfPending();
                        clearPending_ = false;
                        i += 6;
                        DrawRect(q, clip, tex, info);
                        continue;
                    }
                }
            }
            if (i + 3 > n) break;
            ClearIfPending();
            for (int k = 0; k < 3; ++k) run_.Add(v[idx[i + k]]);
            i += 3;
        }
        FlushRun();
    }
    ClearIfPending();
    SDL_RenderSetClipRect(renderer_, nullptr);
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

void SurfaceBackend::DrawRect(const RectQuad& q, PixelRect clip, SDL_Texture* tex, const CpuRaster* info) {
    // Nothing to see: fully transparent (it may still take taps; drawing is all we skip).
    if (q.color.a == 0) return;
    if (q.x1 <= q.x0 || q.y1 <= q.y0) return;
    float cx0 = std::max(q.x0, static_cast<float>(clip.x)), cy0 = std::max(q.y0, static_cast<float>(clip.y));
    float cx1 = std::min(q.x1, static_cast<float>(clip.x + clip.w)), cy1 = std::min(q.y1, static_cast<float>(clip.y + clip.h));
    if (cx1 <= cx0 || cy1 <= cy0) return;
    if (tex && info && info->pixels && surface_ && BlitDirect(q, cx0, cy0, cx1, cy1, *info)) return;
    if (!tex) {
        DrawVertex c[4] = {{cx0, cy0, q.color, 0, 0}, {cx1, cy0, q.color, 1, 0}, {cx1, cy1, q.color, 1, 1}, {cx0, cy1, q.color, 0, 1}};
        run_.AddQuad(c);
        return;
    }
    SDL_Rect src;
    SDL_FRect dst;
    if (!info || info->w <= 0 || !ClipTexels(q.x0, q.x1, q.u0, q.u1, info->w, cx0, cx1, src.x, src.w, dst.x, dst.w) ||
        !ClipTexels(q.y0, q.y1, q.v0, q.v1, info->h, cy0, cy1, src.y, src.h, dst.y, dst.h)) {
        // Mirrored, thinner than a texel, or a texture we know nothing of: SDL takes it as it is.
        DrawVertex c[4] = {{q.x0, q.y0, q.color, q.u0, q.v0}, {q.x1, q.y0, q.color, q.u1, q.v0}, {q.x1, q.y1, q.color, q.u1, q.v1}, {q.x0, q.y1, q.color, q.u0, q.v1}};
        run_.AddQuad(c);
        return;
    }
    if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return;
    if (const CpuRaster* st = info->pixels && surface_ ? Stretched(tex, *info, src, dst) : nullptr) {
        RectQuad sq{dst.x, dst.y, dst.x + dst.w, dst.y + dst.h, 0, 0, 1, 1, q.color};
        BlitDirect(sq, sq.x0, sq.y0, sq.x1, sq.y1, *st);
        return;
    }
    FlushRun();
    // An opaque raster under an opaque colour needs no blending.
    const bool blend = !(info->opaque && q.color.a == 255);
    SDL_SetTextureColorMod(tex, q.color.r, q.color.g, q.color.b);
    SDL_SetTextureAlphaMod(tex, q.color.a);
    if (!blend) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    SDL_RenderCopyF(renderer_, tex, &src, &dst);
    if (!blend) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
}

// A rotated sprite quad (a map's path) is drawn by SDL's triangle path once into a
// transparent surface of its bounds, kept by its shape, and blended 1:1 from then on: a
// scrolling map moves such quads by whole pixels.
bool SurfaceBackend::RotatedQuad(const DrawVertex* q, PixelRect clip, SDL_Texture* tex, const CpuRaster* info) {
    if (!tex || !info || !info->pixels || !surface_) return false;
    const Color32 c = q[0].color;
    for (int i = 1; i < 4; ++i)
        if (q[i].color.r != c.r || q[i].color.g != c.g || q[i].color.b != c.b || q[i].color.a != c.a) return false;
    float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, q[i].x), x1 = std::max(x1, q[i].x);
        y0 = std::min(y0, q[i].y), y1 = std::max(y1, q[i].y);
    }
    const int w = static_cast<int>(x1 - x0), h = static_cast<int>(y1 - y0);
    // (A miss copies the texture into a scratch renderer: only small sprites are worth it.)
    if (w <= 0 || h <= 0 || w * h > 512 * 512 || info->w * info->h > 512 * 512) return false;
    if (c.a == 0) return true;
    ShapeKey key{};
    key.tex = tex;
    for (int i = 0; i < 4; ++i) {
        key.v[i * 4] = q[i].x - x0;
        key.v[i * 4 + 1] = q[i].y - y0;
        key.v[i * 4 + 2] = q[i].u;
        key.v[i * 4 + 3] = q[i].v;
    }
    auto it = shapes_.find(key);
    if (it == shapes_.end()) {
        const size_t bytes = static_cast<size_t>(w) * h * 4;
        if (shapeBytes_ + bytes > kShapeBudget) return false;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!s) return false;
        SDL_FillRect(s, nullptr, 0);
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
        SDL_Texture* t = r ? SDL_CreateTextureFromSurface(r, info->pixels) : nullptr;
        if (!t) {
            if (r) SDL_DestroyRenderer(r);
            SDL_FreeSurface(s);
            return false;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        DrawVertex local[4];
        for (int i = 0; i < 4; ++i) local[i] = {q[i].x - x0, q[i].y - y0, Color32{}, q[i].u, q[i].v};
        const int order[6] = {0, 1, 2, 0, 2, 3};
        int stride = static_cast<int>(sizeof(DrawVertex));
        SDL_RenderGeometryRaw(r, t, &local[0].x, stride, reinterpret_cast<const SDL_Color*>(&local[0].color), stride, &local[0].u, stride, 4,
                              order, 6, 4);
        SDL_RenderFlush(r);
        SDL_DestroyTexture(t);
        SDL_DestroyRenderer(r);
        shapeBytes_ += bytes;
        it = shapes_.emplace(key, Derived{CpuRaster::Of(s), textures_->frame()}).first;
    }
    it->second.lastUsed = textures_->frame();
    RectQuad sq{x0, y0, x0 + w, y0 + h, 0, 0, 1, 1, c};
    const float cx0 = std::max(sq.x0, static_cast<float>(clip.x)), cy0 = std::max(sq.y0, static_cast<float>(clip.y));
    const float cx1 = std::min(sq.x1, static_cast<float>(clip.x + clip.w)), cy1 = std::min(sq.y1, static_cast<float>(clip.y + clip.h));
    if (cx1 > cx0 && cy1 > cy0) BlitDirect(sq, cx0, cy0, cx1, cy1, it->second.info);
    return true;
}

// A stretched copy drawn again at the same size (a nine-slice panel's cells, a stretched
// bar) is stretched once, as SDL stretches before it blends, and then blended 1:1.
const CpuRaster* SurfaceBackend::Stretched(SDL_Texture* tex, const CpuRaster& info, const SDL_Rect& src, const SDL_FRect& dst) {
    const int dw = static_cast<int>(dst.w), dh = static_cast<int>(dst.h);
    if (dw != dst.w || dh != dst.h || (dw == src.w && dh == src.h)) return nullptr;
    StretchKey key{tex, src.x, src.y, src.w, src.h, dw, dh};
    auto it = stretched_.find(key);
    if (it == stretched_.end()) {
        const size_t bytes = static_cast<size_t>(dw) * dh * 4;
        if (stretchBytes_ + bytes > kStretchBudget) return nullptr;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, dw, dh, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!s) return nullptr;
        SDL_Rect from = src;
        if (SDL_SoftStretchLinear(info.pixels, &from, s, nullptr) != 0) {
            SDL_FreeSurface(s);
            return nullptr;
        }
        stretchBytes_ += bytes;
        it = stretched_.emplace(key, Derived{CpuRaster::Of(s), textures_->frame()}).first;
    }
    it->second.lastUsed = textures_->frame();
    return &it->second.info;
}

void SurfaceBackend::DropDerived(bool all) {
    for (auto it = shapes_.begin(); it != shapes_.end();) {
        if (all || textures_->frame() - it->second.lastUsed > 120) {
            shapeBytes_ -= static_cast<size_t>(it->second.info.w) * it->second.info.h * 4;
            SDL_FreeSurface(it->second.info.pixels);
            it = shapes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = stretched_.begin(); it != stretched_.end();) {
        if (all || textures_->frame() - it->second.lastUsed > 2) {
            stretchBytes_ -= static_cast<size_t>(it->second.info.w) * it->second.info.h * 4;
            SDL_FreeSurface(it->second.info.pixels);
            it = stretched_.erase(it);
        } else {
            ++it;
        }
    }
}

// Blends a quad drawn at (nearly) the raster's own size into the offscreen surface. False
// when it is stretched or mirrored (SDL draws those).
bool SurfaceBackend::BlitDirect(const RectQuad& q, float cx0, float cy0, float cx1, float cy1, const CpuRaster& t) {
    if (q.u1 <= q.u0 || q.v1 <= q.v0) return false;
    const float sx0 = q.u0 * t.w, sx1 = q.u1 * t.w, sy0 = q.v0 * t.h, sy1 = q.v1 * t.h;
    const float dw = q.x1 - q.x0, dh = q.y1 - q.y0;
    if (std::fabs((sx1 - sx0) - dw) > 1.01f || std::fabs((sy1 - sy0) - dh) > 1.01f) return false;
    FlushRun();
    SDL_RenderFlush(renderer_);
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
    SDL_Surface* dst = surface_;
    for (int y = Y0; y < Y1; ++y) {
        int sy = std::clamp(static_cast<int>(std::floor(sy0 + (static_cast<float>(y) + 0.5f - q.y0) * ky)), 0, t.h - 1);
        const uint32_t* srow = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(t.pixels->pixels) + sy * t.pixels->pitch);
        uint32_t* drow = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + y * dst->pitch) + X0;
        const RowSpan& span = t.rows[sy];
        for (const Segment& g : segs_) {
            // Only the inked part of the row; its opaque run is a plain copy when untinted.
            const int a0 = std::max(span.ink0, g.src), a1 = std::min(span.ink1, g.src + g.len);
            if (a1 <= a0) continue;
            uint32_t* dp = drow + g.dst - g.src;  // indexed by source column
            if (mod) {
                BlendRun(dp, srow, a0, a1, m);
                continue;
            }
            const int o0 = std::clamp(span.solid0, a0, a1), o1 = std::clamp(span.solid1, o0, a1);
            BlendRun(dp, srow, a0, o0);
            if (o1 > o0) std::memcpy(dp + o0, srow + o0, static_cast<size_t>(o1 - o0) * 4);
            BlendRun(dp, srow, o1, a1);
        }
    }
    return true;
}

void SurfaceBackend::FlushRun() {
    if (run_.indices.empty()) return;
    const DrawVertex* v = run_.vertices.data();
    int stride = static_cast<int>(sizeof(DrawVertex));
    SDL_RenderGeometryRaw(renderer_, run_.tex, &v->x, stride, reinterpret_cast<const SDL_Color*>(&v->color), stride, &v->u, stride,
                          static_cast<int>(run_.vertices.size()), run_.indices.data(), static_cast<int>(run_.indices.size()), 4);
    run_.vertices.clear();
    run_.indices.clear();
}

}  // namespace platform
