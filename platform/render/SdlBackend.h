#pragma once
#include <memory>
#include <string>

#include "platform/render/PixelBuffer.h"
#include "platform/render/RenderBackend.h"

namespace platform {

// The backends. A resizable window: drawn by the GPU where one serves, else showing the
// offscreen picture. Offscreen: SDL's software renderer on a surface and our own blend loops (no
// video driver needed). A GPU target: SDL's accelerated renderer drawing into a texture of a
// hidden window, as a window with a GPU draws (with no display, through SDL's offscreen video
// driver). Null when SDL cannot provide one (with a diagnostic).
std::unique_ptr<RenderBackend> CreateWindowBackend(int width, int height, const std::string& title);
std::unique_ptr<RenderBackend> CreateOffscreenBackend(int width, int height);
std::unique_ptr<RenderBackend> CreateGpuBackend(int width, int height);

// A frame to and from a PNG file (written opaque). False with a diagnostic on failure.
bool WritePng(const std::string& path, const PixelBuffer& px);
bool ReadPng(const std::string& path, PixelBuffer& out);

}  // namespace platform
