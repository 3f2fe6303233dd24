#pragma once
#include <memory>
#include <vector>

#include "platform/render/RenderBackend.h"
#include "platform/render/SdlTextureCache.h"

namespace platform {

class SdlWindow;

// Draws through an SDL renderer on a GPU: into a window, or into a texture of a hidden window
// (comparison tests and benchmarks, where no GPU serves a real one). Each batch blends as the
// surface path blends, from straight alpha over what lies below, and vertices land on whole
// pixels as there, so the two draw the same picture.
class GpuBackend : public RenderBackend {
public:
    // Takes a renderer made for the window.
    static std::unique_ptr<GpuBackend> InWindow(std::unique_ptr<SdlWindow> window, SDL_Renderer* renderer);
    // SDL's accelerated renderer drawing into a texture of that size; null with a diagnostic.
    static std::unique_ptr<GpuBackend> Target(int width, int height);
    ~GpuBackend() override;

    int width() const override;
    int height() const override;
    void Begin(Color clear) override;
    void Submit(const DrawList& list) override;
    void Present() override;
    bool ReadPixels(PixelBuffer& out) override;
    bool SavePng(const std::string& path) override;
    void Poll(AppHost& app, InputSystem& input) override;
    int textureCount() const override { return textures_->count(); }
    int svgRasterCount() const override { return textures_->svgRasters(); }
    TextureId SpriteTexture(const Sprite* sprite, float scale, bool grey) override { return textures_->SpriteTexture(sprite, scale, grey); }
    const GlyphImage* Glyph(FontFace face, int px, char32_t cp) override { return textures_->Glyph(face, px, cp); }

private:
    GpuBackend(std::unique_ptr<SdlWindow> window, SDL_Renderer* renderer, SDL_Texture* target);

    std::unique_ptr<SdlWindow> window_;
    SDL_Renderer* renderer_;
    SDL_Texture* target_;  // null: the window itself
    std::unique_ptr<SdlTextureCache> textures_;
    std::vector<DrawVertex> snapped_;
};

// Whether a renderer draws on the CPU after all: SDL's software renderer, or OpenGL done in
// software (Mesa's llvmpipe, as under a virtual X server).
bool DrawsInSoftware(SDL_Renderer* renderer);

}  // namespace platform
