#pragma once
#include <memory>
#include <string>

#include "platform/render/PixelBuffer.h"
#include "platform/render/RenderBackend.h"

namespace platform {

// Creates the SDL renderer: a resizable window, or a software renderer on a surface (no video
// driver needed). Null when SDL cannot provide one (with a diagnostic).
std::unique_ptr<RenderBackend> CreateWindowBackend(int width, int height, const std::string& title);
std::unique_ptr<RenderBackend> CreateOffscreenBackend(int width, int height);

// A frame to and from a PNG file (written opaque). False with a diagnostic on failure.
bool WritePng(const std::string& path, const PixelBuffer& px);
bool ReadPng(const std::string& path, PixelBuffer& out);

}  // namespace platform
