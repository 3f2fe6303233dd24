#pragma once
#include <cstdint>
#include <functional>
#include <map>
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
// the texture lives on the renderer only).
struct CpuRaster {
    SDL_Surface* pixels = nullptr;  // ARGB8888
    int w = 0, h = 0;
    bool opaque = false;
    std::vector<RowSpan> rows;

    // Takes the surface (ARGB8888) and reads its rows.
    static CpuRaster Of(SDL_Surface* s);
    static std::vector<RowSpan> Spans(SDL_Surface* s);
};

// The textures of one SDL renderer: sprite rasters by size, the glyph atlas and their eviction.
// With `keepPixels` each texture also keeps its pixels (the surface path blends from them).
class SdlTextureCache {
public:
    SdlTextureCache(SDL_Renderer* renderer, bool keepPixels);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    TextureId SpriteTexture(const Sprite* sprite, float scale, bool grey);
    const GlyphImage* Glyph(FontFace face, int px, char32_t cp);

    // A new frame: forgets widths asked for once, and old rasters over the budget.
    void NextFrame();
    uint64_t frame() const { return frame_; }

    // Null for 0 or an id that is gone.
    SDL_Texture* Texture(TextureId id) const;
    const CpuRaster* Pixels(TextureId id) const;
    int count() const;
    int svgRasters() const { return svgRasters_; }
    // Told whenever a texture is freed: a new one may take the old one's address.
    void OnFree(std::function<void()> freed) { freed_ = std::move(freed); }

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
    TextureId AddTexture(SDL_Texture* t, SDL_Surface* pixels);
    void FreeTexture(TextureId id);
    SDL_Surface* Rasterise(const Sprite* sprite, int width);
    bool Place(int w, int h, int& page, int& x, int& y);

    SDL_Renderer* renderer_;
    bool keepPixels_;
    std::vector<SDL_Texture*> textures_;
    std::vector<CpuRaster> pixels_;
    std::vector<TextureId> freeIds_;
    std::map<std::pair<const Sprite*, bool>, std::vector<SpriteEntry>> sprites_;
    using AskKey = std::tuple<const Sprite*, bool, int>;
    std::map<AskKey, uint64_t> asked_;  // exact widths asked for -> the frame
    std::unordered_map<uint64_t, GlyphImage> glyphs_;
    std::vector<Page> pages_;
    size_t spriteBytes_ = 0;
    uint64_t frame_ = 0;
    int svgRasters_ = 0;
    std::function<void()> freed_;
};

}  // namespace platform
