#include "platform/render/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <strings.h>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/GpuBackend.h"
#include "platform/render/SdlWindow.h"
#include "platform/render/SurfaceBackend.h"

namespace platform {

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

std::unique_ptr<RenderBackend> CreateOffscreenBackend(int width, int height) { return SurfaceBackend::Offscreen(width, height); }

std::unique_ptr<RenderBackend> CreateGpuBackend(int width, int height) { return GpuBackend::Target(width, height); }

namespace {
// Whether the machine has a graphics device at all. On Linux a GPU is a DRM device (or NVIDIA's
// own); with none, OpenGL can only be done on the CPU, and finding that out by making a context
// would load Mesa's compiler for nothing (tens of megabytes kept resident).
bool MayHaveGpu() {
#if defined(__linux__)
    std::error_code ec;
    for (const char* dir : {"/dev/dri"})
        for (const auto& e : std::filesystem::directory_iterator(dir, ec))
            if (e.path().filename().string().rfind("card", 0) == 0 || e.path().filename().string().rfind("renderD", 0) == 0) return true;
    return std::filesystem::exists("/dev/nvidia0", ec) || std::filesystem::exists("/dev/nvidiactl", ec);
#else
    return true;
#endif
}
}  // namespace

// A GPU draws the frame itself. Without one (SDL's software renderer, or OpenGL done on the
// CPU) the window shows the offscreen picture, drawn by the same loops. SDL_RENDER_DRIVER
// names a renderer to use as it is ("software": the surface path).
std::unique_ptr<RenderBackend> CreateWindowBackend(int width, int height, const std::string& title) {
    auto window = SdlWindow::Open(width, height, title, true);
    if (!window) return nullptr;
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (asked && !*asked) asked = nullptr;
    const bool askedSoftware = asked && strcasecmp(asked, "software") == 0;
    if (!askedSoftware && (asked || MayHaveGpu())) {
        SdlWindow::KeepGlLoaded();
        if (SDL_Renderer* r = SDL_CreateRenderer(window->get(), -1, SDL_RENDERER_ACCELERATED)) {
            SDL_RendererInfo info;
            SDL_GetRendererInfo(r, &info);
            if (asked || !DrawsInSoftware(r)) {
                Log::Info(std::string("drawing through the GPU (") + info.name + ")");
                return GpuBackend::InWindow(std::move(window), r);
            }
            SDL_DestroyRenderer(r);
        }
    }
    Log::Info("no GPU: the window shows the offscreen picture");
    return SurfaceBackend::InWindow(std::move(window));
}

}  // namespace platform
