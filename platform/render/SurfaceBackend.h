#pragma once
#include <array>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/render/RenderBackend.h"
#include "platform/render/SdlTextureCache.h"

struct SDL_Rect;
struct SDL_FRect;

namespace platform {

class SdlWindow;

// Draws into a surface it owns, with SDL's software renderer and its own blend loops for the
// quads that are copies of a raster it keeps (most of a frame). This is the offscreen picture
// of tests and screenshots, and a window without a GPU shows the same surface, uploaded once a
// frame: the two cannot differ.
class SurfaceBackend : public RenderBackend {
public:
    // Offscreen; null with a diagnostic.
    static std::unique_ptr<SurfaceBackend> Offscreen(int width, int height);
    // Shown in a window (of the window's size, following it when it is resized).
    static std::unique_ptr<SurfaceBackend> InWindow(std::unique_ptr<SdlWindow> window);
    ~SurfaceBackend() override;

    int width() const override;
    int height() const override;
    void Begin(Color clear) override;
    void Submit(const DrawList& list) override;
    void Present() override;
    bool ReadPixels(PixelBuffer& out) override;
    bool SavePng(const std::string& path) override;
    void Poll(AppHost& app, InputSystem& input) override;
    int textureCount() const override { return textures_->count(); }
    int svgRasterCount() const override { return svgRastersBefore_ + textures_->svgRasters(); }
    TextureId SpriteTexture(const Sprite* sprite, float scale, bool grey) override { return textures_->SpriteTexture(sprite, scale, grey); }
    const GlyphImage* Glyph(FontFace face, int px, char32_t cp) override { return textures_->Glyph(face, px, cp); }

private:
    explicit SurfaceBackend(std::unique_ptr<SdlWindow> window);
    bool MakeTarget(int width, int height);
    void DropTarget();

    // An axis-aligned quad with one colour: pixel edges and the texture coordinates at them.
    struct RectQuad {
        float x0, y0, x1, y1;  // x0 < x1, y0 < y1
        float u0, v0, u1, v1;  // at (x0, y0) and (x1, y1)
        Color32 color;
    };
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
    // A raster derived from a texture (a stretched copy, a drawn shape) and when it was used.
    struct Derived {
        CpuRaster info;
        uint64_t lastUsed = 0;
    };
    struct Segment {
        int dst, src, len;
    };
    using StretchKey = std::tuple<SDL_Texture*, int, int, int, int, int, int>;
    struct ShapeKey {
        SDL_Texture* tex = nullptr;
        std::array<float, 16> v{};
        bool operator<(const ShapeKey& o) const { return tex != o.tex ? tex < o.tex : v < o.v; }
    };

    void ClearIfPending();
    void SubmitSoftware(const DrawList& list);
    static bool AsRect(const DrawVertex* q, RectQuad& r);
    bool CoversOpaquely(const RectQuad& q, const CpuRaster& t, int outW, int outH) const;
    void DrawRect(const RectQuad& q, PixelRect clip, SDL_Texture* tex, const CpuRaster* info);
    bool RotatedQuad(const DrawVertex* q, PixelRect clip, SDL_Texture* tex, const CpuRaster* info);
    const CpuRaster* Stretched(SDL_Texture* tex, const CpuRaster& info, const SDL_Rect& src, const SDL_FRect& dst);
    void DropDerived(bool all);
    bool BlitDirect(const RectQuad& q, float cx0, float cy0, float cx1, float cy1, const CpuRaster& t);
    void FlushRun();

    std::unique_ptr<SdlWindow> window_;  // null: offscreen
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlTextureCache> textures_;
    int svgRastersBefore_ = 0;  // by the caches of earlier sizes
    std::vector<DrawVertex> snapped_;
    std::vector<int> cols_;
    std::vector<Segment> segs_;
    std::map<StretchKey, Derived> stretched_;
    size_t stretchBytes_ = 0;
    std::map<ShapeKey, Derived> shapes_;
    size_t shapeBytes_ = 0;
    Run run_;
    bool clearPending_ = false;
    Color32 clear_;
};

}  // namespace platform
