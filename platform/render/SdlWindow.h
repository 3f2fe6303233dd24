#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/render/PixelBuffer.h"

struct SDL_Surface;
struct SDL_Window;

namespace platform {

class AppHost;
class InputSystem;
class RenderBackend;

// A desktop window: its events become the game's input, and a window without a GPU shows
// frames through its own framebuffer. It holds SDL's video system while it lives.
class SdlWindow {
public:
    // A shown, resizable window; or a hidden one a renderer can draw into (with no display, on
    // SDL's offscreen video driver). Null with a diagnostic.
    static std::unique_ptr<SdlWindow> Open(int width, int height, const std::string& title, bool shown);
    // Before a GL renderer is made for a window: OpenGL stays loaded from then on.
    static void KeepGlLoaded();
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* get() const { return window_; }
    bool shown() const { return shown_; }
    // The window's size in pixels.
    int pixelWidth() const;
    int pixelHeight() const;

    // Pumps the events. Pointer positions are mapped onto the frame `frame` draws (y up);
    // `resized` runs on a size change, before the device is told the frame's new size.
    void Poll(AppHost& app, InputSystem& input, const RenderBackend& frame, const std::function<void()>& resized = {});

    // The window's framebuffer when it holds 32-bit pixels laid out as ARGB8888 (the alpha
    // byte unused), to draw into directly; null otherwise.
    SDL_Surface* Framebuffer();
    // Copies a frame (ARGB8888, the window's size) into the window's framebuffer; Present
    // puts it on screen. ReadShown reads back what the framebuffer holds.
    bool Upload(SDL_Surface* frame);
    void Present();
    bool ReadShown(PixelBuffer& out);

private:
    SdlWindow(SDL_Window* window, bool shown) : window_(window), shown_(shown) {}
    SDL_Window* window_;
    bool shown_;
};

}  // namespace platform
