#include "platform/render/SdlTextureCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/Font.h"
#include "platform/render/Sprite.h"

namespace platform {
namespace {

constexpr int kAtlasSize = 1024;
constexpr int kMaxAtlasPages = 12;
constexpr size_t kTextureBudget = 32u << 20;  // bytes of sprite rasters before old ones go
constexpr int kMaxRaster = 4096;
constexpr size_t kSmallRaster = 256u << 10;  // bytes of a raster kept through short idle spells
constexpr size_t kLargeRaster = 1u << 20;    // of one a new scene lets go (a background, a page)
constexpr uint64_t kStale = 600;             // frames a small raster may idle while over the budget
constexpr int kExact = 1000;      // SpriteEntry::bucket of a raster at an exact width
constexpr int kWholeFile = 2000;  // of a PNG, loaded as it is
constexpr int kPlain = 3000;      // of a sprite of one colour throughout: one small raster for every size
constexpr int kProbe = 64;        // width a large sprite is first rasterised at, to see whether it is plain

int RasterWidth(const Sprite* sprite, float scale) {
    return std::clamp(static_cast<int>(std::lround(sprite->size().x * scale)), 1, kMaxRaster);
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

}  // namespace

CpuRaster CpuRaster::Of(SDL_Surface* s) {
    CpuRaster t;
    t.pixels = s;
    t.w = s->w;
    t.h = s->h;
    t.rows = Spans(s);
    t.opaque = std::all_of(t.rows.begin(), t.rows.end(), [&](const RowSpan& r) { return r.solid0 == 0 && r.solid1 == s->w; });
    t.plain = IsPlain(s);
    if (t.plain) t.colour = *static_cast<const uint32_t*>(s->pixels);
    return t;
}

void CpuRaster::Free(SDL_Surface* s) {
    if (!s) return;
    auto* loaded = static_cast<SDL_Surface*>(s->userdata);
    SDL_FreeSurface(s);
    if (loaded) SDL_FreeSurface(loaded);
}

bool IsPlain(SDL_Surface* s) {
    if (s->w <= 0 || s->h <= 0) return false;
    const uint32_t first = *static_cast<const uint32_t*>(s->pixels);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if (row[x] != first) return false;
    }
    return true;
}

std::vector<RowSpan> CpuRaster::Spans(SDL_Surface* s) {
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

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    textures_.push_back(nullptr);  // id 0: untextured
    live_.push_back(0);
    pixels_.emplace_back();
}

SdlTextureCache::~SdlTextureCache() {
    for (SDL_Texture* t : textures_)
        if (t) SDL_DestroyTexture(t);
    for (CpuRaster& i : pixels_) CpuRaster::Free(i.pixels);
}

SDL_Texture* SdlTextureCache::Texture(TextureId id) const {
    return id > 0 && id < static_cast<int>(textures_.size()) ? textures_[id] : nullptr;
}

const CpuRaster* SdlTextureCache::Pixels(TextureId id) const {
    return id > 0 && id < static_cast<int>(live_.size()) && live_[id] ? &pixels_[id] : nullptr;
}

int SdlTextureCache::count() const { return static_cast<int>(std::count(live_.begin(), live_.end(), 1)); }

// SVG sprites are rasterised at the integer width they are drawn at, so that a quad shown at
// its own size is a plain copy; a raster within a pixel of the asked width is reused. A sprite
// seen for the first time is rasterised at its width at once; another width is rasterised
// exactly once it has been asked for in an earlier frame: sizes that change every frame (a
// scale tween, particles) take a raster of the next 2^(1/8) step up meanwhile, and the renderer
// stretches it. A large sprite of one colour throughout (a dim's white square) keeps one small
// raster for every size.
TextureId SdlTextureCache::SpriteTexture(const Sprite* sprite, float scale, bool grey) {
    if (!sprite) return 0;
    auto& rasters = sprites_[{sprite, grey}];
    if (sprite->format() != Sprite::Format::Svg) {
        if (!rasters.empty()) return Use(rasters.front());
        return MakeRaster(rasters, sprite, grey, kWholeFile, 0);
    }
    scale = std::max(scale, 1.0f / 64);
    const int width = RasterWidth(sprite, scale);
    if (!rasters.empty() && rasters.front().bucket == kPlain) return Use(rasters.front());
    if (rasters.empty() && width > kProbe) {
        auto known = probed_.find({sprite, grey});
        if (known == probed_.end() || known->second)
            if (SDL_Surface* probe = Rasterise(sprite, kProbe)) {
                if (grey) Desaturate(probe);
                const bool plain = IsPlain(probe);
                probed_[{sprite, grey}] = plain;
                if (plain) return Keep(rasters, probe, kPlain, kProbe);
                CpuRaster::Free(probe);
            }
    }
    // Within a pixel of the width, and of the height it makes (a tall sprite's height moves by
    // more than a pixel a pixel of width: it takes its own width).
    const int reach = sprite->size().y > sprite->size().x * 1.25f ? 0 : 1;
    SpriteEntry* near = nullptr;
    for (auto& e : rasters)
        if (e.bucket == kExact && std::abs(e.width - width) <= reach && (!near || std::abs(e.width - width) < std::abs(near->width - width)))
            near = &e;
    if (near) return Use(*near);
    const AskKey key{sprite, grey, width};
    auto seen = asked_.find(key);
    if (made_.insert({sprite, grey}).second || (seen != asked_.end() && seen->second < frame_)) {
        if (seen != asked_.end()) asked_.erase(seen);
        // The rasters it stands in for, unless this frame drew one, are not needed now: the step
        // rasters, and large ones of other widths go before it is made, not to be held beside it.
        std::erase_if(rasters, [&](const SpriteEntry& e) {
            if (e.lastUsed >= frame_ || (e.bucket == kExact && e.bytes < kSmallRaster)) return false;
            spriteBytes_ -= e.bytes;
            FreeTexture(e.id);
            return true;
        });
        return MakeRaster(rasters, sprite, grey, kExact, width);
    }
    if (seen == asked_.end()) asked_[key] = frame_;
    int bucket = std::clamp(static_cast<int>(std::ceil(std::log2(scale) * 8 - 1e-4)), -48, 40);
    for (auto& e : rasters)
        if (e.bucket == bucket) return Use(e);
    float bucketScale = std::exp2(static_cast<float>(bucket) / 8.0f);
    return MakeRaster(rasters, sprite, grey, bucket, RasterWidth(sprite, bucketScale));
}

const GlyphImage* SdlTextureCache::Glyph(FontFace face, int px, char32_t cp) {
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
            if (SDL_Texture* t = textures_[pages_[page].id])
                SDL_UpdateTexture(t, &dst, static_cast<uint8_t*>(s->pixels) + top * s->pitch, s->pitch);
            if (SDL_Surface* copy = pixels_[pages_[page].id].pixels)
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

void SdlTextureCache::NextFrame() {
    ++frame_;
    // Widths asked for once and not again are forgotten.
    if (asked_.size() > 4096) asked_.clear();
    for (auto it = asked_.begin(); it != asked_.end();)
        it = frame_ - it->second > 2 ? asked_.erase(it) : std::next(it);
    if (spriteBytes_ <= kTextureBudget) return;
    // Over the budget: every raster the last frame did not draw goes, but small ones (a
    // particle's many sizes, cheap to keep and soon drawn again) only once idle for seconds.
    for (auto& [key, rasters] : sprites_)
        std::erase_if(rasters, [&](const SpriteEntry& e) {
            if (frame_ - e.lastUsed <= (e.bytes >= kSmallRaster ? 1u : kStale - 1)) return false;
            spriteBytes_ -= e.bytes;
            FreeTexture(e.id);
            return true;
        });
}

void SdlTextureCache::LeaveScene() {
    for (auto& [key, rasters] : sprites_)
        std::erase_if(rasters, [&](SpriteEntry& e) {
            if (e.bytes < kLargeRaster) {
                e.lastUsed = std::min(e.lastUsed, frame_ > kStale ? frame_ - kStale : 0);
                return false;
            }
            spriteBytes_ -= e.bytes;
            FreeTexture(e.id);
            return true;
        });
}

TextureId SdlTextureCache::Use(SpriteEntry& e) {
    e.lastUsed = frame_;
    return e.id;
}

TextureId SdlTextureCache::MakeRaster(std::vector<SpriteEntry>& rasters, const Sprite* sprite, bool grey, int bucket, int width) {
    SDL_Surface* surf = Rasterise(sprite, width);
    if (!surf) surf = Checker();
    if (grey) Desaturate(surf);
    return Keep(rasters, surf, bucket, width);
}

// A raster made for a sprite, as a texture (or kept as its pixels without a renderer).
TextureId SdlTextureCache::Keep(std::vector<SpriteEntry>& rasters, SDL_Surface* surf, int bucket, int width) {
    SDL_Texture* t = nullptr;
    if (renderer_) {
        t = SDL_CreateTextureFromSurface(renderer_, surf);
        if (!t) {
            Log::Warning(std::string("cannot make a texture: ") + SDL_GetError());
            CpuRaster::Free(surf);
            return 0;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    SpriteEntry e;
    e.bucket = bucket;
    e.width = width;
    e.lastUsed = frame_;
    e.bytes = static_cast<size_t>(surf->w) * surf->h * 4;
    e.id = AddTexture(t, surf);
    spriteBytes_ += e.bytes;
    rasters.push_back(e);
    return e.id;
}

// Takes the texture (null without a renderer) and the surface it was made from: kept as its
// pixels without a renderer, else freed.
TextureId SdlTextureCache::AddTexture(SDL_Texture* t, SDL_Surface* pixels) {
    CpuRaster info;
    if (pixels && !renderer_ && pixels->format->format == SDL_PIXELFORMAT_ARGB8888) {
        info = CpuRaster::Of(pixels);
    } else if (pixels) {
        info.w = pixels->w;
        info.h = pixels->h;
        CpuRaster::Free(pixels);
    }
    TextureId id;
    if (!freeIds_.empty()) {
        id = freeIds_.back();
        freeIds_.pop_back();
        textures_[id] = t;
        live_[id] = 1;
    } else {
        textures_.push_back(t);
        live_.push_back(1);
        id = static_cast<TextureId>(textures_.size() - 1);
    }
    if (pixels_.size() < textures_.size()) pixels_.resize(textures_.size());
    if (generations_.size() < textures_.size()) generations_.resize(textures_.size(), 0);
    ++generations_[id];
    pixels_[id] = std::move(info);
    return id;
}

void SdlTextureCache::FreeTexture(TextureId id) {
    if (id <= 0 || id >= static_cast<int>(live_.size()) || !live_[id]) return;
    if (textures_[id]) SDL_DestroyTexture(textures_[id]);
    textures_[id] = nullptr;
    live_[id] = 0;
    if (freed_) freed_(id, pixels_[id].pixels);
    CpuRaster::Free(pixels_[id].pixels);
    pixels_[id] = {};
    freeIds_.push_back(id);
}

SDL_Surface* SdlTextureCache::Rasterise(const Sprite* sprite, int width) {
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
    return AsArgb(s);
}

// A loaded image as ARGB8888. A 32-bit one with red and blue the other way round (what SVGs
// rasterise to) has them swapped where it lies, and the returned surface holds the loaded one
// in its userdata: a screen-sized background is not held twice while it is made.
SDL_Surface* SdlTextureCache::AsArgb(SDL_Surface* s) {
    if (s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    if (s->format->format == SDL_PIXELFORMAT_ABGR8888 && !SDL_MUSTLOCK(s)) {
        if (SDL_Surface* c = SDL_CreateRGBSurfaceWithFormatFrom(s->pixels, s->w, s->h, 32, s->pitch, SDL_PIXELFORMAT_ARGB8888)) {
            for (int y = 0; y < s->h; ++y) {
                auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
                for (int x = 0; x < s->w; ++x) {
                    const uint32_t p = row[x];
                    row[x] = (p & 0xff00ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16);
                }
            }
            c->userdata = s;
            return c;
        }
    }
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return c;
}

bool SdlTextureCache::Place(int w, int h, int& page, int& x, int& y) {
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
        SDL_Texture* t = nullptr;
        SDL_Surface* copy = nullptr;
        if (renderer_) {
            t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kAtlasSize, kAtlasSize);
            if (!t) return false;
            std::vector<uint32_t> zero(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0x00ffffffu);
            SDL_UpdateTexture(t, nullptr, zero.data(), kAtlasSize * 4);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        } else {
            copy = SDL_CreateRGBSurfaceWithFormat(0, kAtlasSize, kAtlasSize, 32, SDL_PIXELFORMAT_ARGB8888);
            if (!copy) return false;
            SDL_FillRect(copy, nullptr, 0x00ffffffu);
        }
        pages_.push_back({AddTexture(t, copy)});
        // Glyphs arrive later: every row may have ink anywhere.
        CpuRaster& info = pixels_[pages_.back().id];
        info.w = info.h = kAtlasSize;
        for (RowSpan& r : info.rows) r = {0, kAtlasSize, 0, 0};
        info.opaque = false;
        info.plain = false;
    }
    return false;
}

}  // namespace platform
