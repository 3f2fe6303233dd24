#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform {

// Per texture row: the columns with any ink, and its longest fully opaque run.
struct RowSpan {
    int ink0 = 0, ink1 = 0, solid0 = 0, solid1 = 0;
};

// A texture's pixels kept on the CPU side, for the surface path's own blends (null `pixels`:
// the texture lives on the renderer only, and only its size is known here).
struct CpuRaster {
    SDL_Surface* pixels = nullptr;  // ARGB8888
    int w = 0, h = 0;
    bool opaque = false;
    bool plain = false;   // every pixel `colour`: drawn at any size as a fill of it
    uint32_t colour = 0;  // ARGB
    std::vector<RowSpan> rows;

    // Takes the surface (ARGB8888) and reads its rows.
    static CpuRaster Of(SDL_Surface* s);
    // Frees a raster's surface (and the image it was loaded as, which may hold its pixels).
    static void Free(SDL_Surface* s);
    static std::vector<RowSpan> Spans(SDL_Surface* s);
};

// Whether every pixel of a surface (ARGB8888) is the same.
bool IsPlain(SDL_Surface* s);

// The textures of one backend: sprite rasters by size, the glyph atlas and their eviction. With
// an SDL renderer they are its textures; without one (the surface path, whose own loops draw
// everything) each is only its pixels, kept once.
class SdlTextureCache {
public:
    explicit SdlTextureCache(SDL_Renderer* renderer);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    TextureId SpriteTexture(const Sprite* sprite, float scale, bool grey);
    const GlyphImage* Glyph(FontFace face, int px, char32_t cp);

    // A new frame: forgets widths asked for once, and old rasters over the budget.
    void NextFrame();
    // A new scene: the large sprite rasters (backgrounds, pages) go, the small ones may go as
    // soon as the budget is passed unless drawn again (the glyph pages stay).
    void LeaveScene();
    uint64_t frame() const { return frame_; }

    // Null for 0, an id that is gone, or (Texture) without a renderer.
    SDL_Texture* Texture(TextureId id) const;
    const CpuRaster* Pixels(TextureId id) const;
    // Bytes of sprite rasters and glyph pages held.
    size_t bytes() const { return spriteBytes_ + pages_.size() * kPageBytes; }
    int count() const;
    int svgRasters() const { return svgRasters_; }
    // Told whenever a texture is freed (with its id and pixels): a new one may take its id or
    // address.
    void OnFree(std::function<void(TextureId, SDL_Surface*)> freed) { freed_ = std::move(freed); }
    // Bumped each time an id is given to a new texture: an id and its generation name one raster.
    uint32_t Generation(TextureId id) const { return id > 0 && id < static_cast<int>(generations_.size()) ? generations_[id] : 0; }

private:
    struct SpriteEntry {
        TextureId id = 0;
        int bucket = 0;
        int width = 0;
        size_t bytes = 0;
        uint64_t lastUsed = 0;
    };
    struct Page {
        TextureId id;
        int x = 0, y = 0, rowHeight = 0;
    };

    TextureId Use(SpriteEntry& e);
    TextureId MakeRaster(std::vector<SpriteEntry>& rasters, const Sprite* sprite, bool grey, int bucket, int width);
    TextureId Keep(std::vector<SpriteEntry>& rasters, SDL_Surface* surf, int bucket, int width);
    TextureId AddTexture(SDL_Texture* t, SDL_Surface* pixels);
    void FreeTexture(TextureId id);
    SDL_Surface* Rasterise(const Sprite* sprite, int width);
    static SDL_Surface* AsArgb(SDL_Surface* s);
    bool Place(int w, int h, int& page, int& x, int& y);

    static constexpr size_t kPageBytes = 1024u * 1024u * 4u;

    SDL_Renderer* renderer_;
    std::vector<SDL_Texture*> textures_;
    std::vector<uint8_t> live_;
    std::vector<CpuRaster> pixels_;
    std::vector<TextureId> freeIds_;
    std::map<std::pair<const Sprite*, bool>, std::vector<SpriteEntry>> sprites_;
    std::map<std::pair<const Sprite*, bool>, bool> probed_;  // looked at: plain or not
    std::set<std::pair<const Sprite*, bool>> made_;          // rasterised at some time
    using AskKey = std::tuple<const Sprite*, bool, int>;
    std::map<AskKey, uint64_t> asked_;  // exact widths asked for -> the frame
    std::unordered_map<uint64_t, GlyphImage> glyphs_;
    std::vector<Page> pages_;
    size_t spriteBytes_ = 0;
    uint64_t frame_ = 0;
    int svgRasters_ = 0;
    std::function<void(TextureId, SDL_Surface*)> freed_;
    std::vector<uint32_t> generations_;
};

}  // namespace platform
