#pragma once
#include <cstddef>
#include <string>

#include "platform/render/DrawList.h"
#include "platform/render/PixelBuffer.h"

namespace platform {

class AppHost;
class InputSystem;

// What the render system draws through: an SDL renderer on a window or on an offscreen
// surface. (The null renderer is the absence of a backend.)
class RenderBackend : public TextureProvider {
public:
    ~RenderBackend() override = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void Begin(Color clear) = 0;
    virtual void Submit(const DrawList& list) = 0;
    virtual void Present() = 0;
    virtual bool ReadPixels(PixelBuffer& out) = 0;
    virtual bool SavePng(const std::string& path) = 0;
    // Window backends pump events here (before each frame).
    virtual void Poll(AppHost&, InputSystem&) {}
    virtual int textureCount() const = 0;
    // Bytes of pixels kept for drawing: rasters, glyph pages and what is made from them.
    virtual size_t textureBytes() const { return 0; }
    // SVG rasterisations so far (a warm frame should make none).
    virtual int svgRasterCount() const { return 0; }
    // A new scene is up: what only the last one drew may go now, before the new one's is made.
    virtual void SceneChanged() {}
    // Share of the last frame's pixels drawn again (1: the whole frame).
    virtual double redrawnShare() const { return 1; }
};

}  // namespace platform
