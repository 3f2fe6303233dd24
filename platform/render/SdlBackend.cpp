#include "platform/render/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/core/AppHost.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/render/Font.h"
#include "platform/render/Sprite.h"

namespace platform {
namespace {

constexpr int kAtlasSize = 1024;
constexpr int kMaxAtlasPages = 12;
constexpr size_t kTextureBudget = 384u << 20;  // bytes of sprite rasters before old ones go
constexpr int kMaxRaster = 4096;

KeyCode MapKey(SDL_Keycode k) {
    if ((k >= 'a' && k <= 'z') || (k >= '0' && k <= '9')) return static_cast<KeyCode>(k);
    switch (k) {
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        default:
            if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
            return KeyCode::None;
    }
}

void Desaturate(SDL_Surface* s) {
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            uint32_t p = row[x];
            uint32_t r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            uint32_t l = (r * 77 + g * 150 + b * 29) >> 8;
            row[x] = (p & 0xff000000u) | (l << 16) | (l << 8) | l;
        }
    }
    SDL_UnlockSurface(s);
}

class SdlBackend : public RenderBackend {
public:
    SdlBackend(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* surface)
        : window_(window), renderer_(renderer), surface_(surface) {
        textures_.push_back(nullptr);  // id 0: untextured
        texInfo_.emplace_back();
        SDL_RendererInfo info;
        software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    ~SdlBackend() override {
        for (SDL_Texture* t : textures_)
            if (t) SDL_DestroyTexture(t);
        for (TexInfo& i : texInfo_)
            if (i.cpu) SDL_FreeSurface(i.cpu);
        DropStretched(true);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
        if (window_) {
            SDL_DestroyWindow(window_);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }

    int width() const override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        return w;
    }
    int height() const override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        return h;
    }
    int textureCount() const override {
        return static_cast<int>(std::count_if(textures_.begin(), textures_.end(), [](SDL_Texture* t) { return t != nullptr; }));
    }

    int svgRasterCount() const override { return svgRasters_; }

    void Begin(Color c) override {
        ++frame_;
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        clear_ = {c.R8(), c.G8(), c.B8(), 255};
        // The offscreen target clears when the frame's first quad does not cover it opaquely.
        clearPending_ = true;
        if (!KeepsPixels()) ClearIfPending();
        EvictIfNeeded();
    }

    void ClearIfPending() {
        if (!clearPending_) return;
        clearPending_ = false;
        // (A clear ignores the clip rectangle.)
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, 255);
        SDL_RenderClear(renderer_);
    }

    void Submit(const DrawList& list) override {
        if (list.vertices.empty()) {
            ClearIfPending();
            return;
        }
        if (software_) {
            SubmitSoftware(list);
            return;
        }
        const DrawVertex* v = list.vertices.data();
        int stride = static_cast<int>(sizeof(DrawVertex));
        for (const DrawBatch& b : list.batches) {
            if (b.indexCount == 0) continue;
            if (b.clipped) {
                if (b.clip.w <= 0 || b.clip.h <= 0) continue;
                SDL_Rect r{b.clip.x, b.clip.y, b.clip.w, b.clip.h};
                SDL_RenderSetClipRect(renderer_, &r);
            } else {
                SDL_RenderSetClipRect(renderer_, nullptr);
            }
            SDL_Texture* tex = b.texture > 0 && b.texture < static_cast<int>(textures_.size()) ? textures_[b.texture] : nullptr;
            SDL_RenderGeometryRaw(renderer_, tex, &v->x, stride, reinterpret_cast<const SDL_Color*>(&v->color), stride, &v->u, stride,
                                  static_cast<int>(list.vertices.size()), list.indices.data() + b.firstIndex,
                                  static_cast<int>(b.indexCount), 4);
        }
        SDL_RenderSetClipRect(renderer_, nullptr);
    }

    void Present() override {
        ClearIfPending();
        if (window_) SDL_RenderPresent(renderer_);
        else SDL_RenderFlush(renderer_);
    }

    bool ReadPixels(PixelBuffer& out) override {
        int w = width(), h = height();
        out.width = w;
        out.height = h;
        out.pixels.assign(static_cast<size_t>(w) * h, 0);
        ClearIfPending();
        SDL_RenderFlush(renderer_);
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.pixels.data(), w * 4) != 0) {
            Log::Warning(std::string("cannot read the frame: ") + SDL_GetError());
            return false;
        }
        return true;
    }

    bool SavePng(const std::string& path) override {
        PixelBuffer px;
        return ReadPixels(px) && WritePng(path, px);
    }

    // SVG sprites are rasterised at the integer width they are drawn at, so that a quad shown at
    // its own size is a plain copy; a raster within a pixel of the asked width is reused. A
    // width is rasterised exactly once it has been asked for in an earlier frame: sizes that
    // change every frame (a scale tween, particles) take a raster of the next 2^(1/8) step up
    // meanwhile, and SDL stretches it.
    TextureId SpriteTexture(const Sprite* sprite, float scale, bool grey) override {
        if (!sprite) return 0;
        auto& rasters = sprites_[{sprite, grey}];
        if (sprite->format() != Sprite::Format::Svg) {
            if (!rasters.empty()) return Use(rasters.front());
            return MakeRaster(rasters, sprite, grey, kWholeFile, 0);
        }
        scale = std::max(scale, 1.0f / 64);
        const int width = RasterWidth(sprite, scale);
        SpriteEntry* near = nullptr;
        for (auto& e : rasters)
            if (e.bucket == kExact && std::abs(e.width - width) <= 1 && (!near || std::abs(e.width - width) < std::abs(near->width - width)))
                near = &e;
        if (near) return Use(*near);
        const AskKey key{sprite, grey, width};
        auto seen = asked_.find(key);
        if (seen != asked_.end() && seen->second < frame_) {
            asked_.erase(seen);
            return MakeRaster(rasters, sprite, grey, kExact, width);
        }
        if (seen == asked_.end()) asked_[key] = frame_;
        int bucket = std::clamp(static_cast<int>(std::ceil(std::log2(scale) * 8 - 1e-4)), -48, 40);
        for (auto& e : rasters)
            if (e.bucket == bucket) return Use(e);
        float bucketScale = std::exp2(static_cast<float>(bucket) / 8.0f);
        return MakeRaster(rasters, sprite, grey, bucket, RasterWidth(sprite, bucketScale));
    }

    const GlyphImage* Glyph(FontFace face, int px, char32_t cp) override {
        uint64_t key = (static_cast<uint64_t>(face) << 56) | (static_cast<uint64_t>(px & 0xffff) << 32) | cp;
        auto it = glyphs_.find(key);
        if (it != glyphs_.end()) return &it->second;
        GlyphImage g;
        auto* font = static_cast<TTF_Font*>(Fonts::Handle(face, px));
        SDL_Surface* raw = font ? TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255}) : nullptr;
        if (!raw) return &(glyphs_[key] = g);
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        if (!s) return &(glyphs_[key] = g);
        const GlyphMetrics& m = Fonts::Metrics(face, px, cp);
        int ascent = Fonts::Ascent(face, px);
        // Keep only the inked rows; the bitmap is as tall as the whole font otherwise.
        int top = std::clamp(ascent - m.maxy - 1, 0, s->h);
        int bottom = std::clamp(ascent - m.miny + 1, top, s->h);
        int w = s->w, h = bottom - top;
        if (w > 0 && h > 0) {
            int page, x, y;
            if (Place(w, h, page, x, y)) {
                SDL_Rect dst{x, y, w, h};
                SDL_UpdateTexture(textures_[pages_[page].id], &dst, static_cast<uint8_t*>(s->pixels) + top * s->pitch, s->pitch);
                if (SDL_Surface* copy = texInfo_[pages_[page].id].cpu)
                    for (int row = 0; row < h; ++row)
                        std::memcpy(static_cast<uint8_t*>(copy->pixels) + (y + row) * copy->pitch + x * 4,
                                    static_cast<uint8_t*>(s->pixels) + (top + row) * s->pitch, static_cast<size_t>(w) * 4);
                g.texture = pages_[page].id;
                g.u0 = static_cast<float>(x) / kAtlasSize;
                g.v0 = static_cast<float>(y) / kAtlasSize;
                g.u1 = static_cast<float>(x + w) / kAtlasSize;
                g.v1 = static_cast<float>(y + h) / kAtlasSize;
                g.offsetX = static_cast<float>(std::min(0, m.minx));
                g.offsetY = static_cast<float>(top - ascent);
                g.width = static_cast<float>(w);
                g.height = static_cast<float>(h);
            }
        }
        SDL_FreeSurface(s);
        return &(glyphs_[key] = g);
    }

    void Poll(AppHost& app, InputSystem& input) override {
        if (!window_) return;
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        float sx = static_cast<float>(width()) / static_cast<float>(std::max(1, ww));
        float sy = static_cast<float>(height()) / static_cast<float>(std::max(1, wh));
        auto toScreen = [&](int x, int y) { return Vector2(x * sx, static_cast<float>(height()) - y * sy); };
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            InputEvent ie;
            switch (e.type) {
                case SDL_QUIT:
                    Application::Quit();
                    break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Device::SetScreenSize(width(), height());
                    else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) app.SetPaused(true);
                    else if (e.window.event == SDL_WINDOWEVENT_RESTORED) app.SetPaused(false);
                    else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) app.SetFocused(true);
                    else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) app.SetFocused(false);
                    break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button != SDL_BUTTON_LEFT) break;
                    ie.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp;
                    ie.position = toScreen(e.button.x, e.button.y);
                    input.Push(ie);
                    break;
                case SDL_MOUSEMOTION:
                    ie.kind = InputEvent::Kind::PointerMove;
                    ie.position = toScreen(e.motion.x, e.motion.y);
                    input.Push(ie);
                    break;
                case SDL_MOUSEWHEEL:
                    ie.kind = InputEvent::Kind::Scroll;
                    ie.scroll = {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)};
                    input.Push(ie);
                    break;
                case SDL_KEYDOWN:
                case SDL_KEYUP:
                    if (e.key.repeat) break;
                    ie.kind = e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
                    ie.key = MapKey(e.key.keysym.sym);
                    if (ie.key != KeyCode::None) input.Push(ie);
                    break;
                case SDL_TEXTINPUT:
                    ie.kind = InputEvent::Kind::Text;
                    ie.text = e.text.text;
                    input.Push(ie);
                    break;
                default:
                    break;
            }
        }
    }

private:
    // What the software path knows of a texture: a copy of its pixels for direct blits.
    // Per texture row: the columns with any ink, and its longest fully opaque run.
    struct RowSpan {
        int ink0 = 0, ink1 = 0, solid0 = 0, solid1 = 0;
    };
    struct TexInfo {
        SDL_Surface* cpu = nullptr;
        int w = 0, h = 0;
        bool opaque = false;
        std::vector<RowSpan> rows;
    };
    // A raster the backend keeps on the CPU side only (a drawn shape, a stretched copy).
    static TexInfo CpuRaster(SDL_Surface* s) {
        TexInfo t;
        t.cpu = s;
        t.w = s->w;
        t.h = s->h;
        t.rows = Spans(s);
        return t;
    }

    // The software renderer turns quads into integer rectangles by truncation; whole pixel
    // corners keep neighbouring nine-slice cells from leaving gaps. Axis-aligned quads are
    // clipped to the target here (SDL stretches a quad that crosses the edge into a temporary
    // surface of its whole size first); a quad drawn 1:1 from a raster the backend keeps is
    // blended straight into the offscreen surface, off SDL's generic scalar blitter.
    void SubmitSoftware(const DrawList& list) {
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
            const TextureId texId = b.texture > 0 && b.texture < static_cast<int>(textures_.size()) ? b.texture : 0;
            SDL_Texture* tex = texId ? textures_[texId] : nullptr;
            const TexInfo* info = texId ? &texInfo_[texId] : nullptr;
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
                            if (clearPending_ && !(texId && !b.clipped && CoversOpaquely(q, texInfo_[texId], outW, outH))) ClearIfPending();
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

    // An axis-aligned quad with one colour: pixel edges and the texture coordinates at them.
    struct RectQuad {
        float x0, y0, x1, y1;  // x0 < x1, y0 < y1
        float u0, v0, u1, v1;  // at (x0, y0) and (x1, y1)
        Color32 color;
    };

    static bool AsRect(const DrawVertex* q, RectQuad& r) {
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
    bool CoversOpaquely(const RectQuad& q, const TexInfo& t, int outW, int outH) const {
        if (!t.cpu || q.color.r != 255 || q.color.g != 255 || q.color.b != 255 || q.color.a != 255) return false;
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

    static PixelRect Intersect(PixelRect a, PixelRect b) {
        int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }

    void DrawRect(const RectQuad& q, PixelRect clip, SDL_Texture* tex, const TexInfo* info) {
        // Nothing to see: fully transparent (it may still take taps; drawing is all we skip).
        if (q.color.a == 0) return;
        if (q.x1 <= q.x0 || q.y1 <= q.y0) return;
        float cx0 = std::max(q.x0, static_cast<float>(clip.x)), cy0 = std::max(q.y0, static_cast<float>(clip.y));
        float cx1 = std::min(q.x1, static_cast<float>(clip.x + clip.w)), cy1 = std::min(q.y1, static_cast<float>(clip.y + clip.h));
        if (cx1 <= cx0 || cy1 <= cy0) return;
        if (tex && info && info->cpu && surface_ && BlitDirect(q, cx0, cy0, cx1, cy1, *info)) return;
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
        if (const TexInfo* st = info->cpu && surface_ ? Stretched(tex, *info, src, dst) : nullptr) {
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

    // One axis of a textured quad from p0..p1 (texture coordinates t0..t1 of a side of `size`
    // texels) cut to the visible c0..c1: the whole texels SDL would take (it truncates), narrowed
    // to those that reach the visible part, and the whole pixels inside the target they cover
    // (a fraction of a texel less at a cut edge). False for a mirrored span or one under a texel.
    static bool ClipTexels(float p0, float p1, float t0, float t1, int size, float c0, float c1, int& s, int& sw, float& d, float& dw) {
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

    // A rotated sprite quad (a map's path) is drawn by SDL's triangle path once into a
    // transparent surface of its bounds, kept by its shape, and blended 1:1 from then on: a
    // scrolling map moves such quads by whole pixels.
    bool RotatedQuad(const DrawVertex* q, PixelRect clip, SDL_Texture* tex, const TexInfo* info) {
        if (!tex || !info || !info->cpu || !surface_) return false;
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
            SDL_Texture* t = r ? SDL_CreateTextureFromSurface(r, info->cpu) : nullptr;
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
            it = shapes_.emplace(key, Stretch{CpuRaster(s), frame_}).first;
        }
        it->second.lastUsed = frame_;
        RectQuad sq{x0, y0, x0 + w, y0 + h, 0, 0, 1, 1, c};
        const float cx0 = std::max(sq.x0, static_cast<float>(clip.x)), cy0 = std::max(sq.y0, static_cast<float>(clip.y));
        const float cx1 = std::min(sq.x1, static_cast<float>(clip.x + clip.w)), cy1 = std::min(sq.y1, static_cast<float>(clip.y + clip.h));
        if (cx1 > cx0 && cy1 > cy0) BlitDirect(sq, cx0, cy0, cx1, cy1, it->second.info);
        return true;
    }

    // A stretched copy drawn again at the same size (a nine-slice panel's cells, a stretched
    // bar) is stretched once, as SDL stretches before it blends, and then blended 1:1.
    const TexInfo* Stretched(SDL_Texture* tex, const TexInfo& info, const SDL_Rect& src, const SDL_FRect& dst) {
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
            if (SDL_SoftStretchLinear(info.cpu, &from, s, nullptr) != 0) {
                SDL_FreeSurface(s);
                return nullptr;
            }
            stretchBytes_ += bytes;
            it = stretched_.emplace(key, Stretch{CpuRaster(s), frame_}).first;
        }
        it->second.lastUsed = frame_;
        return &it->second.info;
    }

    void DropStretched(bool all) {
        for (auto it = shapes_.begin(); it != shapes_.end();) {
            if (all || frame_ - it->second.lastUsed > 120) {
                shapeBytes_ -= static_cast<size_t>(it->second.info.w) * it->second.info.h * 4;
                SDL_FreeSurface(it->second.info.cpu);
                it = shapes_.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = stretched_.begin(); it != stretched_.end();) {
            if (all || frame_ - it->second.lastUsed > 2) {
                stretchBytes_ -= static_cast<size_t>(it->second.info.w) * it->second.info.h * 4;
                SDL_FreeSurface(it->second.info.cpu);
                it = stretched_.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Blends a quad drawn at (nearly) the raster's own size into the offscreen surface. False
    // when it is stretched or mirrored (SDL draws those).
    bool BlitDirect(const RectQuad& q, float cx0, float cy0, float cx1, float cy1, const TexInfo& t) {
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
            const uint32_t* srow = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(t.cpu->pixels) + sy * t.cpu->pitch);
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

    static uint32_t Div255Pair(uint32_t x) { return ((x + 0x00800080u + ((x >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu; }
    static uint32_t Div255(uint32_t x) { return (x + 128u + ((x + 128u) >> 8)) >> 8; }

    // Straight-alpha source over destination (SDL's blend).
    static uint32_t Over(uint32_t s, uint32_t d) {
        const uint32_t a = s >> 24;
        if (a == 255) return s;
        if (a == 0) return d;
        const uint32_t ia = 255 - a;
        const uint32_t rb = Div255Pair((s & 0x00ff00ffu) * a + (d & 0x00ff00ffu) * ia);
        const uint32_t g = Div255(((s >> 8) & 255u) * a + ((d >> 8) & 255u) * ia);
        const uint32_t da = Div255(a * 255u + (d >> 24) * ia);
        return (da << 24) | rb | (g << 8);
    }

    static uint32_t Modulate(uint32_t s, Color32 m) {
        return (Div255((s >> 24) * m.a) << 24) | (Div255(((s >> 16) & 255u) * m.r) << 16) | (Div255(((s >> 8) & 255u) * m.g) << 8) |
               Div255((s & 255u) * m.b);
    }

    // Over() without its early outs, which give the same result at alpha 0 and 255; the
    // compiler vectorises it.
    static uint32_t Blend(uint32_t s, uint32_t d) {
        const uint32_t a = s >> 24, ia = 255 - a;
        const uint32_t rb = Div255Pair((s & 0x00ff00ffu) * a + (d & 0x00ff00ffu) * ia);
        const uint32_t g = Div255(((s >> 8) & 255u) * a + ((d >> 8) & 255u) * ia);
        const uint32_t da = Div255(a * 255u + (d >> 24) * ia);
        return (da << 24) | rb | (g << 8);
    }
    static void BlendRun(uint32_t* __restrict d, const uint32_t* __restrict s, int x0, int x1) {
        for (int x = x0; x < x1; ++x) d[x] = Blend(s[x], d[x]);
    }
    static void BlendRun(uint32_t* __restrict d, const uint32_t* __restrict s, int x0, int x1, Color32 m) {
        for (int x = x0; x < x1; ++x) d[x] = Blend(Modulate(s[x], m), d[x]);
    }

    // Vertices of one batch on their way to SDL.
    struct Run {
        SDL_Texture* tex = nullptr;
        std::vector<DrawVertex> vertices;
        std::vector<int> indices;
        void Reset(SDL_Texture* t) {
            tex = t;
            vertices.clear();
            indices.clear();
        }
        void Add(const DrawVertex& v) {
            indices.push_back(static_cast<int>(vertices.size()));
            vertices.push_back(v);
        }
        void AddQuad(const DrawVertex q[4]) {
            int base = static_cast<int>(vertices.size());
            for (int i = 0; i < 4; ++i) vertices.push_back(q[i]);
            for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
        }
    };

    void FlushRun() {
        if (run_.indices.empty()) return;
        const DrawVertex* v = run_.vertices.data();
        int stride = static_cast<int>(sizeof(DrawVertex));
        SDL_RenderGeometryRaw(renderer_, run_.tex, &v->x, stride, reinterpret_cast<const SDL_Color*>(&v->color), stride, &v->u, stride,
                              static_cast<int>(run_.vertices.size()), run_.indices.data(), static_cast<int>(run_.indices.size()), 4);
        run_.vertices.clear();
        run_.indices.clear();
    }

    static constexpr int kExact = 1000;      // SpriteEntry::bucket of a raster at an exact width
    static constexpr int kWholeFile = 2000;  // of a PNG, loaded as it is
    struct SpriteEntry {
        TextureId id = 0;
        int bucket = 0;
        int width = 0;
        size_t bytes = 0;
        uint64_t lastUsed = 0;
    };

    static int RasterWidth(const Sprite* sprite, float scale) {
        return std::clamp(static_cast<int>(std::lround(sprite->size().x * scale)), 1, kMaxRaster);
    }

    TextureId Use(SpriteEntry& e) {
        e.lastUsed = frame_;
        return e.id;
    }

    TextureId MakeRaster(std::vector<SpriteEntry>& rasters, const Sprite* sprite, bool grey, int bucket, int width) {
        SDL_Surface* surf = Rasterise(sprite, width);
        if (!surf) surf = Checker();
        if (grey) Desaturate(surf);
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surf);
        if (!t) {
            Log::Warning(std::string("cannot make a texture: ") + SDL_GetError());
            SDL_FreeSurface(surf);
            return 0;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        SpriteEntry e;
        e.bucket = bucket;
        e.width = width;
        e.lastUsed = frame_;
        e.bytes = static_cast<size_t>(surf->w) * surf->h * 4 * (KeepsPixels() ? 2 : 1);
        e.id = AddTexture(t, surf);
        spriteBytes_ += e.bytes;
        rasters.push_back(e);
        return e.id;
    }

    // The offscreen software target blends 1:1 copies itself from a copy of the pixels.
    bool KeepsPixels() const { return software_ && surface_ != nullptr; }

    struct Page {
        TextureId id;
        int x = 0, y = 0, rowHeight = 0;
    };

    // Takes the texture, and the surface it was made from (kept for direct blits, or freed).
    TextureId AddTexture(SDL_Texture* t, SDL_Surface* pixels) {
        TexInfo info;
        if (pixels) {
            info.w = pixels->w;
            info.h = pixels->h;
        }
        if (pixels && KeepsPixels() && pixels->format->format == SDL_PIXELFORMAT_ARGB8888) {
            info.cpu = pixels;
            info.rows = Spans(pixels);
            info.opaque = std::all_of(info.rows.begin(), info.rows.end(), [&](const RowSpan& r) { return r.solid0 == 0 && r.solid1 == pixels->w; });
        } else if (pixels) {
            SDL_FreeSurface(pixels);
        }
        TextureId id;
        if (!freeIds_.empty()) {
            id = freeIds_.back();
            freeIds_.pop_back();
            textures_[id] = t;
        } else {
            textures_.push_back(t);
            id = static_cast<TextureId>(textures_.size() - 1);
        }
        if (texInfo_.size() < textures_.size()) texInfo_.resize(textures_.size());
        texInfo_[id] = info;
        return id;
    }

    static std::vector<RowSpan> Spans(SDL_Surface* s) {
        std::vector<RowSpan> rows(static_cast<size_t>(s->h));
        for (int y = 0; y < s->h; ++y) {
            auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
            RowSpan& r = rows[y];
            int x0 = 0, x1 = s->w;
            while (x0 < x1 && (row[x0] >> 24) == 0) ++x0;
            while (x1 > x0 && (row[x1 - 1] >> 24) == 0) --x1;
            r.ink0 = x0;
            r.ink1 = x1;
            for (int x = x0; x < x1;) {
                if ((row[x] >> 24) != 255) {
                    ++x;
                    continue;
                }
                int e = x;
                while (e < x1 && (row[e] >> 24) == 255) ++e;
                if (e - x > r.solid1 - r.solid0) r.solid0 = x, r.solid1 = e;
                x = e;
            }
        }
        return rows;
    }

    void FreeTexture(TextureId id) {
        if (id <= 0 || id >= static_cast<int>(textures_.size()) || !textures_[id]) return;
        SDL_DestroyTexture(textures_[id]);
        textures_[id] = nullptr;
        DropStretched(true);  // keyed by texture: a new one may take the old one's address
        if (texInfo_[id].cpu) SDL_FreeSurface(texInfo_[id].cpu);
        texInfo_[id] = {};
        freeIds_.push_back(id);
    }

    void EvictIfNeeded() {
        DropStretched(false);
        // Widths asked for once and not again are forgotten.
        if (asked_.size() > 4096) asked_.clear();
        for (auto it = asked_.begin(); it != asked_.end();)
            it = frame_ - it->second > 2 ? asked_.erase(it) : std::next(it);
        if (spriteBytes_ <= kTextureBudget) return;
        for (auto& [key, rasters] : sprites_)
            std::erase_if(rasters, [&](const SpriteEntry& e) {
                if (frame_ - e.lastUsed <= 2) return false;
                spriteBytes_ -= e.bytes;
                FreeTexture(e.id);
                return true;
            });
    }

    SDL_Surface* Checker() {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_LockSurface(s);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                bool on = ((x / 8) + (y / 8)) % 2 == 0;
                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] = on ? 0xffff00ffu : 0xff000000u;
            }
        SDL_UnlockSurface(s);
        return s;
    }

    SDL_Surface* Rasterise(const Sprite* sprite, int width) {
        if (sprite->missing()) return nullptr;
        SDL_RWops* rw = SDL_RWFromFile(sprite->file().c_str(), "rb");
        if (!rw) {
            Log::Warning("cannot open sprite file " + sprite->file());
            return nullptr;
        }
        SDL_Surface* s = nullptr;
        if (sprite->format() == Sprite::Format::Svg) {
            s = IMG_LoadSizedSVG_RW(rw, width, 0);
            ++svgRasters_;
        } else {
            s = IMG_Load_RW(rw, 0);
        }
        SDL_RWclose(rw);
        if (!s) {
            Log::Warning("cannot read sprite " + sprite->path() + ": " + IMG_GetError());
            return nullptr;
        }
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        return c;
    }

    bool Place(int w, int h, int& page, int& x, int& y) {
        if (w > kAtlasSize || h > kAtlasSize) return false;
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (!pages_.empty()) {
                Page& p = pages_.back();
                if (p.x + w > kAtlasSize) {
                    p.x = 0;
                    p.y += p.rowHeight + 1;
                    p.rowHeight = 0;
                }
                if (p.y + h <= kAtlasSize) {
                    page = static_cast<int>(pages_.size()) - 1;
                    x = p.x;
                    y = p.y;
                    p.x += w + 1;
                    p.rowHeight = std::max(p.rowHeight, h);
                    return true;
                }
            }
            if (static_cast<int>(pages_.size()) >= kMaxAtlasPages) {
                // Full: start over. Glyphs in flight this frame are redrawn next frame.
                for (auto& p : pages_) FreeTexture(p.id);
                pages_.clear();
                glyphs_.clear();
            }
            SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kAtlasSize, kAtlasSize);
            if (!t) return false;
            std::vector<uint32_t> zero(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0x00ffffffu);
            SDL_UpdateTexture(t, nullptr, zero.data(), kAtlasSize * 4);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
            SDL_Surface* copy = KeepsPixels() ? SDL_CreateRGBSurfaceWithFormat(0, kAtlasSize, kAtlasSize, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
            if (copy) SDL_FillRect(copy, nullptr, 0x00ffffffu);
            pages_.push_back({AddTexture(t, copy)});
            // Glyphs arrive later: every row may have ink anywhere.
            for (RowSpan& r : texInfo_[pages_.back().id].rows) r = {0, kAtlasSize, 0, 0};
            texInfo_[pages_.back().id].opaque = false;
        }
        return false;
    }

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Surface* surface_;
    std::vector<SDL_Texture*> textures_;
    std::vector<TextureId> freeIds_;
    std::map<std::pair<const Sprite*, bool>, std::vector<SpriteEntry>> sprites_;
    using AskKey = std::tuple<const Sprite*, bool, int>;
    std::map<AskKey, uint64_t> asked_;  // exact widths asked for -> the frame
    std::unordered_map<uint64_t, GlyphImage> glyphs_;
    std::vector<Page> pages_;
    size_t spriteBytes_ = 0;
    bool software_ = false;
    std::vector<DrawVertex> snapped_;
    std::vector<TexInfo> texInfo_;
    std::vector<int> cols_;
    struct Segment {
        int dst, src, len;
    };
    std::vector<Segment> segs_;
    using StretchKey = std::tuple<SDL_Texture*, int, int, int, int, int, int>;
    struct Stretch {
        TexInfo info;
        uint64_t lastUsed = 0;
    };
    std::map<StretchKey, Stretch> stretched_;
    size_t stretchBytes_ = 0;
    static constexpr size_t kStretchBudget = 64u << 20;
    struct ShapeKey {
        SDL_Texture* tex = nullptr;
        std::array<float, 16> v{};
        bool operator<(const ShapeKey& o) const { return tex != o.tex ? tex < o.tex : v < o.v; }
    };
    std::map<ShapeKey, Stretch> shapes_;
    size_t shapeBytes_ = 0;
    static constexpr size_t kShapeBudget = 32u << 20;
    Run run_;
    uint64_t frame_ = 0;
    int svgRasters_ = 0;
    bool clearPending_ = false;
    Color32 clear_;
};
}  // namespace

bool WritePng(const std::string& path, const PixelBuffer& px) {
    // The frame is opaque; keep it so in the file.
    std::vector<uint32_t> opaque(px.pixels);
    for (auto& p : opaque) p |= 0xff000000u;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(opaque.data(), px.width, px.height, 32, px.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) Log::Warning("cannot write '" + path + "': " + IMG_GetError());
    return rc == 0;
}

bool ReadPng(const std::string& path, PixelBuffer& out) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) {
        Log::Warning("cannot read '" + path + "': " + IMG_GetError());
        return false;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!s) return false;
    out.width = s->w;
    out.height = s->h;
    out.pixels.resize(static_cast<size_t>(s->w) * s->h);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&out.pixels[static_cast<size_t>(y) * s->w], static_cast<uint8_t*>(s->pixels) + y * s->pitch, static_cast<size_t>(s->w) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return true;
}

std::unique_ptr<RenderBackend> CreateOffscreenBackend(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        Log::Error(std::string("offscreen surface failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        Log::Error(std::string("software renderer failed: ") + SDL_GetError());
        SDL_FreeSurface(s);
        return nullptr;
    }
    return std::make_unique<SdlBackend>(nullptr, r, s);
}

std::unique_ptr<RenderBackend> CreateWindowBackend(int width, int height, const std::string& title) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("no video: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!w) {
        Log::Error(std::string("cannot open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED);
    if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        Log::Error(std::string("cannot create a renderer: ") + SDL_GetError());
        SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_StartTextInput();
    return std::make_unique<SdlBackend>(w, r, nullptr);
}

}  // namespace platform
