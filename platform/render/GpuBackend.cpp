/*
 * Draws the engine's draw lists through SDL_Renderer, into a shown window or into a texture that
 * stays bound as the render target. A frame runs Begin, Submit for its lists, then Present; Begin
 * clears, and Submit turns batches into SDL_RenderGeometryRaw calls with textures looked up in the
 * cache. The renderer and target are raw pointers this backend owns, so their release order
 * matters. DrawsInSoftware stands apart and tells whether a given renderer really runs on the CPU.
 */
#include "platform/render/GpuBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/SdlBackend.h"
#include "platform/render/SdlWindow.h"

namespace platform {
namespace {

// Every batch of a draw list blends straight alpha over what lies below, as the surface path's
// loops do. It is set for each batch: the clear leaves the renderer at no blending.
SDL_BlendMode BatchBlend(const DrawBatch&) { return SDL_BLENDMODE_BLEND; }

// Asks the OpenGL context current on this thread, so the renderer being examined must be the one
// whose context is current.
std::string GlRendererName() {
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get ? get(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace

bool DrawsInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // A renderer that cannot be queried counts as software too.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) return true;
    // rfind from position 0 is a prefix test, so "opengles2" goes on to the name check as well,
    // while a driver such as "direct3d11" is taken as hardware here.
    if (std::string(info.name).rfind("opengl", 0) != 0) return false;
    std::string gl = GlRendererName();
    // The names below are in lower case. The unsigned char parameter matters, since tolower is
    // undefined for negative values.
    std::transform(gl.begin(), gl.end(), gl.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* cpu : {"llvmpipe", "softpipe", "software", "swrast", "swiftshader"})
        if (gl.find(cpu) != std::string::npos) return true;
    return false;
}

std::unique_ptr<GpuBackend> GpuBackend::InWindow(std::unique_ptr<SdlWindow> window, SDL_Renderer* renderer) {
    return std::unique_ptr<GpuBackend>(new GpuBackend(std::move(window), renderer, nullptr));
}

std::unique_ptr<GpuBackend> GpuBackend::Target(int width, int height) {
    auto window = SdlWindow::Open(width, height, "", false);
    if (!window) return nullptr;
    SdlWindow::KeepGlLoaded();
    SDL_Renderer* r = SDL_CreateRenderer(window->get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    SDL_RendererInfo info;
    // Nothing owns the renderer yet, so each failure path destroys it by hand; the window closes
    // after it, when its unique_ptr leaves scope.
    if (!r || SDL_GetRendererInfo(r, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) {
        Log::Error(std::string("no accelerated renderer: ") + SDL_GetError());
        if (r) SDL_DestroyRenderer(r);
        return nullptr;
    }
    // SDL refuses a texture with a zero side, hence at least 1 by 1.
    SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, std::max(1, width), std::max(1, height));
    // Bound once for the backend's life: neither Begin nor Submit sets the target again.
    if (!target || SDL_SetRenderTarget(r, target) != 0) {
        Log::Error(std::string("no render target: ") + SDL_GetError());
        if (target) SDL_DestroyTexture(target);
        SDL_DestroyRenderer(r);
        return nullptr;
    }
    return std::unique_ptr<GpuBackend>(new GpuBackend(std::move(window), r, target));
}

GpuBackend::GpuBackend(std::unique_ptr<SdlWindow> window, SDL_Renderer* renderer, SDL_Texture* target)
    : window_(std::move(window)), renderer_(renderer), target_(target),
      textures_(std::make_unique<SdlTextureCache>(renderer)) {}

GpuBackend::~GpuBackend() {
    // The cache goes first, as its textures belong to the renderer and SDL_DestroyRenderer would
    // free them under it. The window, a member, outlives this body and so the renderer.
    textures_.reset();
    if (target_) SDL_DestroyTexture(target_);
    SDL_DestroyRenderer(renderer_);
}

int GpuBackend::width() const {
    int w = 0, h = 0;
    // With a target bound SDL reports the target's size, otherwise the window's in pixels; on
    // failure w stays 0.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int GpuBackend::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void GpuBackend::Begin(Color c) {
    textures_->NextFrame();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // The frame starts opaque whatever alpha the clear colour has.
    SDL_SetRenderDrawColor(renderer_, c.R8(), c.G8(), c.B8(), 255);
    SDL_RenderClear(renderer_);
}

void GpuBackend::Submit(const DrawList& list) {
    if (list.vertices.empty()) return;
    // Whole pixels, as the surface path draws them.
    snapped_.assign(list.vertices.begin(), list.vertices.end());
    // Halves round away from zero: x = 10.5 lands on 11. The list is const, so the copy is
    // changed, and its storage is reused from one call to the next.
    for (auto& s : snapped_) {
        s.x = std::round(s.x);
        s.y = std::round(s.y);
    }
    const DrawVertex* v = snapped_.data();
    const int stride = static_cast<int>(sizeof(DrawVertex));
    for (const DrawBatch& b : list.batches) {
        if (b.indexCount == 0) continue;
        if (b.clipped) {
            // An empty clip hides the whole batch.
            if (b.clip.w <= 0 || b.clip.h <= 0) continue;
            SDL_Rect r{b.clip.x, b.clip.y, b.clip.w, b.clip.h};
            SDL_RenderSetClipRect(renderer_, &r);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        SDL_Texture* tex = textures_->Texture(b.texture);
        const SDL_BlendMode blend = BatchBlend(b);
        // SDL takes the blend mode from the texture when there is one, and from the renderer's
        // draw state for plain colour.
        if (tex) SDL_SetTextureBlendMode(tex, blend);
        else SDL_SetRenderDrawBlendMode(renderer_, blend);
        // Position, colour and texture coordinates are read from the same DrawVertex array,
        // stepping by its size. Indices count from the start of the list's vertices, so each batch
        // passes the whole array and only the index pointer moves; the last argument is the size
        // of an index in bytes.
        SDL_RenderGeometryRaw(renderer_, tex, &v->x, stride, reinterpret_cast<const SDL_Color*>(&v->color), stride, &v->u, stride,
                              static_cast<int>(snapped_.size()), list.indices.data() + b.firstIndex, static_cast<int>(b.indexCount), 4);
    }
    // The last batch's clip must not carry over into later drawing.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void GpuBackend::Present() {
    // A texture has nothing to swap, so the queued commands are only sent off and the picture
    // stays there for ReadPixels.
    if (target_) SDL_RenderFlush(renderer_);
    else SDL_RenderPresent(renderer_);
}

bool GpuBackend::ReadPixels(PixelBuffer& out) {
    out.width = width();
    out.height = height();
    // Sized before the read, because SDL writes height rows of width * 4 bytes straight into it.
    // After a failure the size is set but the pixels are no frame.
    out.pixels.assign(static_cast<size_t>(out.width) * out.height, 0);
    SDL_RenderFlush(renderer_);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.pixels.data(), out.width * 4) != 0) {
        Log::Warning(std::string("cannot read the frame: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool GpuBackend::SavePng(const std::string& path) {
    PixelBuffer px;
    return ReadPixels(px) && WritePng(path, px);
}

void GpuBackend::Poll(AppHost& app, InputSystem& input) {
    // A hidden window, as Target uses, pumps no events from here.
    if (window_ && window_->shown()) window_->Poll(app, input, *this);
}

}  // namespace platform
