#include "platform/render/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/app/App.h"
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
        SDL_RendererInfo info;
        software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    ~SdlBackend() override {
        for (SDL_Texture* t : textures_)
            if (t) SDL_DestroyTexture(t);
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
        SDL_SetRenderDrawColor(renderer_, c.R8(), c.G8(), c.B8(), 255);
        SDL_RenderClear(renderer_);
        EvictIfNeeded();
    }

    void Submit(const DrawList& list) override {
        if (list.vertices.empty()) return;
        const DrawVertex* v = list.vertices.data();
        if (software_) {
            // The software renderer turns quads into integer rectangles by truncation; whole
            // pixel corners keep neighbouring nine-slice cells from leaving gaps.
            snapped_.assign(list.vertices.begin(), list.vertices.end());
            for (auto& s : snapped_) {
                s.x = std::round(s.x);
                s.y = std::round(s.y);
            }
            v = snapped_.data();
        }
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
        if (window_) SDL_RenderPresent(renderer_);
        else SDL_RenderFlush(renderer_);
    }

    bool ReadPixels(PixelBuffer& out) override {
        int w = width(), h = height();
        out.width = w;
        out.height = h;
        out.pixels.assign(static_cast<size_t>(w) * h, 0);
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

    TextureId SpriteTexture(const Sprite* sprite, float scale, bool grey) override {
        if (!sprite) return 0;
        int bucket = 0;
        if (sprite->format() == Sprite::Format::Svg) {
            scale = std::max(scale, 1.0f / 64);
            bucket = static_cast<int>(std::ceil(std::log2(scale) * 8 - 1e-4));
            bucket = std::clamp(bucket, -48, 40);
        }
        SpriteKey key{sprite, bucket, grey};
        auto it = sprites_.find(key);
        if (it != sprites_.end()) {
            it->second.lastUsed = frame_;
            return it->second.id;
        }
        SpriteEntry e;
        e.sprite = sprite;
        e.lastUsed = frame_;
        SDL_Surface* surf = Rasterise(sprite, std::exp2(static_cast<float>(bucket) / 8.0f));
        if (!surf) surf = Checker();
        if (grey) Desaturate(surf);
        e.bytes = static_cast<size_t>(surf->w) * surf->h * 4;
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surf);
        SDL_FreeSurface(surf);
        if (!t) {
            Log::Warning(std::string("cannot make a texture: ") + SDL_GetError());
            return 0;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        e.id = AddTexture(t);
        spriteBytes_ += e.bytes;
        sprites_[key] = e;
        return e.id;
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

    void Poll(App& app, InputSystem& input) override {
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
    struct SpriteEntry {
        const Sprite* sprite = nullptr;
        TextureId id = 0;
        size_t bytes = 0;
        uint64_t lastUsed = 0;
    };
    struct Page {
        TextureId id;
        int x = 0, y = 0, rowHeight = 0;
    };

    TextureId AddTexture(SDL_Texture* t) {
        if (!freeIds_.empty()) {
            TextureId id = freeIds_.back();
            freeIds_.pop_back();
            textures_[id] = t;
            return id;
        }
        textures_.push_back(t);
        return static_cast<TextureId>(textures_.size() - 1);
    }

    void FreeTexture(TextureId id) {
        if (id <= 0 || id >= static_cast<int>(textures_.size()) || !textures_[id]) return;
        SDL_DestroyTexture(textures_[id]);
        textures_[id] = nullptr;
        freeIds_.push_back(id);
    }

    void EvictIfNeeded() {
        if (spriteBytes_ <= kTextureBudget) return;
        for (auto it = sprites_.begin(); it != sprites_.end();) {
            if (frame_ - it->second.lastUsed > 2) {
                spriteBytes_ -= it->second.bytes;
                FreeTexture(it->second.id);
                it = sprites_.erase(it);
            } else {
                ++it;
            }
        }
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

    SDL_Surface* Rasterise(const Sprite* sprite, float scale) {
        if (sprite->missing()) return nullptr;
        SDL_RWops* rw = SDL_RWFromFile(sprite->file().c_str(), "rb");
        if (!rw) {
            Log::Warning("cannot open sprite file " + sprite->file());
            return nullptr;
        }
        SDL_Surface* s = nullptr;
        if (sprite->format() == Sprite::Format::Svg) {
            int w = std::clamp(static_cast<int>(std::lround(sprite->size().x * scale)), 1, kMaxRaster);
            s = IMG_LoadSizedSVG_RW(rw, w, 0);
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
            pages_.push_back({AddTexture(t)});
        }
        return false;
    }

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Surface* surface_;
    std::vector<SDL_Texture*> textures_;
    std::vector<TextureId> freeIds_;
    using SpriteKey = std::tuple<const Sprite*, int, bool>;
    std::map<SpriteKey, SpriteEntry> sprites_;
    std::unordered_map<uint64_t, GlyphImage> glyphs_;
    std::vector<Page> pages_;
    size_t spriteBytes_ = 0;
    bool software_ = false;
    std::vector<DrawVertex> snapped_;
    uint64_t frame_ = 0;
    int svgRasters_ = 0;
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
