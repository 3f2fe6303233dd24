#pragma once
#include <array>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/render/RenderBackend.h"
#include "platform/render/FrameDiff.h"
#include "platform/render/SdlTextureCache.h"
#include "platform/render/SoftRaster.h"

struct SDL_Rect;
struct SDL_Surface;
struct SDL_FRect;

namespace platform {

class SdlWindow;

// Draws a frame with its own loops: blends of the rasters it keeps (most of a frame), stretched
// copies of them, and its own rasteriser for other shapes (no SDL renderer). This is the
// offscreen picture of tests and screenshots, and a window without a GPU shows the same
// picture, drawn into its framebuffer (or into a surface of ours uploaded once a frame, when
// the framebuffer is laid out otherwise): the two cannot differ. A frame draws again only the
// part of the last one that its draw list changed (the target keeps the rest), unless that is
// most of it.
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
    size_t textureBytes() const override { return textures_->bytes() + stretchBytes_ + shapeBytes_; }
    int svgRasterCount() const override { return svgRastersBefore_ + textures_->svgRasters(); }
    double redrawnShare() const override { return redrawn_; }
    void SceneChanged() override;
    // Draws every frame whole: the reference that frames drawn in part are checked against.
    void DrawWholeFrames(bool on) { whole_ = on; }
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
    // A raster derived from a texture (a stretched copy, a drawn shape) and when it was used.
    struct Derived {
        CpuRaster info;
        uint64_t lastUsed = 0;
        bool once = false;  // of a size not drawn the frame before: goes when its frame ends
    };
    struct Segment {
        int dst, src, len;
    };
    using StretchKey = std::tuple<SDL_Surface*, int, int, int, int, int, int>;
    struct ShapeKey {
        TextureId tex = 0;
        std::array<float, 16> v{};
        bool operator<(const ShapeKey& o) const { return tex != o.tex ? tex < o.tex : v < o.v; }
    };
    // One quad (six indices 0 1 2 0 2 3 from its first vertex) or triangle of the list: where
    // it is, the pixels it may touch (within its clip), and a hash of all that decides them.
    struct Piece {
        int batch = 0;
        int index = 0;  // its first index
        bool quad = false;
        PixelRect clip, box;
        uint64_t hash = 0;
    };

    void CollectPieces(const DrawList& list);
    bool CoversAtFirst(const DrawList& list) const;
    void DrawPieces(const DrawList& list, PixelRect region, bool clearFirst);
    void DrawPiece(const DrawList& list, const Piece& p, PixelRect region);
    // Sets the part of the frame to draw again: all of it, or what changed since the last one.
    void ChooseRegion();
    static bool AsRect(const DrawVertex* q, RectQuad& r);
    bool CoversOpaquely(const RectQuad& q, const CpuRaster& t, int outW, int outH) const;
    bool DrawRect(const RectQuad& q, PixelRect clip, PixelRect visible, TextureId id);
    void DrawShape(const DrawVertex* q, int corners, PixelRect visible, TextureId id);
    const CpuRaster* Shape(TextureId id, const SoftRaster::Corner k[4], int ox, int oy, int w, int h, const TexelSource& texels);
    const CpuRaster* Stretched(SDL_Surface* from, const CpuRaster& info, const SDL_Rect& src, const SDL_FRect& dst);
    void DropDerived(bool all);
    void DropDerivedOf(TextureId id, SDL_Surface* pixels);
    bool BlitDirect(const RectQuad& q, float cx0, float cy0, float cx1, float cy1, const CpuRaster& t, bool anySize = false);
    PixelTarget Frame() const;

    std::unique_ptr<SdlWindow> window_;  // null: offscreen
    SDL_Surface* surface_ = nullptr;
    bool ownsSurface_ = true;  // false: the window's framebuffer
    std::unique_ptr<SdlTextureCache> textures_;
    int svgRastersBefore_ = 0;  // by the caches of earlier sizes
    std::vector<DrawVertex> snapped_;
    std::vector<int> cols_;
    std::vector<Segment> segs_;
    std::vector<uint32_t> row_;
    std::map<StretchKey, Derived> stretched_;
    std::map<StretchKey, uint64_t> stretchesAsked_;  // sizes stretched once -> the frame
    size_t stretchBytes_ = 0;
    std::map<ShapeKey, Derived> shapes_;
    std::map<ShapeKey, uint64_t> shapesAsked_;  // shapes drawn once -> the frame
    size_t shapeBytes_ = 0;
    SoftRaster raster_;
    Color32 clear_;
    // The frame so far and the last one: its pieces' hashes and boxes, and its clear colour; a
    // frame drawn over by a second list is not compared with.
    bool framed_ = false;   // Begin came, its list has not
    bool history_ = false;  // the target holds exactly the last frame's list
    Color32 lastClear_;
    std::vector<Piece> pieces_, lastPieces_;
    std::vector<uint64_t> hashes_, lastHashes_;
    std::vector<uint8_t> keptNow_, keptBefore_;
    TileMask dirty_;
    double redrawn_ = 1;
    bool whole_ = false;
};

}  // namespace platform
