#pragma once
#include <memory>
#include <string>

#include "platform/render/RenderBackend.h"

namespace platform {

// Creates the SDL renderer: a resizable window, or a software renderer on a surface (no video
// driver needed). Null when SDL cannot provide one (with a diagnostic).
std::unique_ptr<RenderBackend> CreateWindowBackend(int width, int height, const std::string& title);
std::unique_ptr<RenderBackend> CreateOffscreenBackend(int width, int height);

}  // namespace platform
