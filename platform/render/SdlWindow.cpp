/*
 * Opens an SDL window, turns its events into input and host state, and gives frames drawn without
 * a renderer a surface to be shown through. Open takes a reference on SDL's video and event
 * subsystems and the destructor gives it back, while references taken once per process keep video
 * and, on request, OpenGL up between windows. Poll drains the event queue and maps pointer
 * positions from window coordinates to the frame's. On the surface path, Framebuffer or Upload
 * comes first and Present then shows the result.
 */
#include "platform/render/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/core/AppHost.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/render/RenderBackend.h"

namespace platform {
namespace {

KeyCode MapKey(SDL_Keycode k) {
    // SDL's codes for these keys are their ASCII values, so the cast holds only while KeyCode
    // gives letters and digits the same numbers ('a' is 97 in both).
    if ((k >= 'a' && k <= 'z') || (k >= '0' && k <= '9')) return static_cast<KeyCode>(k);
    switch (k) {
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        default:
            // Relies on F1 to F12 being consecutive in both enums: SDLK_F3 lies 2 past SDLK_F1 and
            // becomes KeyCode::F1 + 2.
            if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
            return KeyCode::None;
    }
}

// SDL's video stays up once a window has been made (one more reference, held for the process).
void KeepVideoUp() {
    static const bool kept = [] {
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        return true;
    }();
    (void)kept;
}

// With no display a hidden window still gets a renderer through SDL's offscreen video driver
// (EGL, which Mesa serves in software).
bool InitVideo(bool shown) {
    // Either variable counts as a display. A shown window tries the normal driver even with
    // neither set; a hidden one then goes straight to offscreen.
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    std::string error = "no display";
    if (display || shown) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) return true;
        error = SDL_GetError();
    }
    if (!shown) {
        const char* before = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        // Copied because setting the hint below may free the string `before` points to.
        std::string kept = before ? before : "";
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        const bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
        // The hint is put back whether or not the start worked, so the offscreen choice does not
        // leak into a later video start; null stands for a hint that had no value.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, before ? kept.c_str() : nullptr);
        if (ok) return true;
        error += std::string("; offscreen: ") + SDL_GetError();
    }
    Log::Error("no video: " + error);
    return false;
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(int width, int height, const std::string& title, bool shown) {
    // A window without a GPU shows its frames through X11's shared memory, not through a
    // renderer SDL would make for the purpose (which costs several times as much).
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    if (!InitVideo(shown)) return nullptr;
    // Comes after InitVideo so that it only adds a reference to the driver already chosen there,
    // offscreen included, and does not start one itself.
    KeepVideoUp();
    const Uint32 flags = shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, width), std::max(1, height), flags);
    if (!w) {
        Log::Error(std::string("cannot open a window: ") + SDL_GetError());
        // No SdlWindow exists yet to do this in its destructor, so the reference taken by
        // InitVideo is returned here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    if (shown) SDL_StartTextInput();
    return std::unique_ptr<SdlWindow>(new SdlWindow(w, shown));
}

// Its OpenGL library stays loaded once a GL renderer is to be made (one more reference, held
// for the process): SDL would unload it with its last GL window, and the state Mesa's driver
// then drops is memory a sanitizer reports as lost (tests make window after window); a second
// window also finds it loaded. A window without a GPU never loads it: Mesa's compiler would stay
// resident for nothing.
void SdlWindow::KeepGlLoaded() {
    static const bool kept = [] {
        // SDL can load an OpenGL library only once its video is up.
        KeepVideoUp();
        SDL_GL_LoadLibrary(nullptr);
        // A failed load is let pass here, and its message is cleared so that a later SDL_GetError
        // does not report it.
        SDL_ClearError();
        return true;
    }();
    (void)kept;
}

SdlWindow::~SdlWindow() {
    // The window goes before the video reference, since it must not outlive the subsystem that
    // made it.
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int SdlWindow::pixelWidth() const {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    return w;
}

int SdlWindow::pixelHeight() const {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    return h;
}

void SdlWindow::Poll(AppHost& app, InputSystem& input, const RenderBackend& frame, const std::function<void()>& resized) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    float sx = static_cast<float>(frame.width()) / static_cast<float>(std::max(1, ww));
    float sy = static_cast<float>(frame.height()) / static_cast<float>(std::max(1, wh));
    // Scales to the frame and turns y upwards. With an 800x600 window and a 1600x1200 frame, (100,
    // 50) becomes (200, 1100). The scales are captured by reference, so a resize handled in the
    // loop also applies to the events after it.
    auto toScreen = [&](int x, int y) { return Vector2(x * sx, static_cast<float>(frame.height()) - y * sy); };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        InputEvent ie;
        switch (e.type) {
            case SDL_QUIT:
                Application::Quit();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    if (resized) resized();
                    Device::SetScreenSize(frame.width(), frame.height());
                    // Measured again after `resized` has run, because that callback may change the
                    // frame's size as well.
                    SDL_GetWindowSize(window_, &ww, &wh);
                    sx = static_cast<float>(frame.width()) / static_cast<float>(std::max(1, ww));
                    sy = static_cast<float>(frame.height()) / static_cast<float>(std::max(1, wh));
                } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    app.SetPaused(true);
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    app.SetPaused(false);
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    app.SetFocused(true);
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    app.SetFocused(false);
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Leaves the switch, not the loop: other buttons are dropped and polling goes on.
                if (e.button.button != SDL_BUTTON_LEFT) break;
                ie.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp;
                ie.position = toScreen(e.button.x, e.button.y);
                input.Push(ie);
                break;
            case SDL_MOUSEMOTION:
                ie.kind = InputEvent::Kind::PointerMove;
                ie.position = toScreen(e.motion.x, e.motion.y);
                input.Push(ie);
                break;
            case SDL_MOUSEWHEEL:
                ie.kind = InputEvent::Kind::Scroll;
                ie.scroll = {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)};
                input.Push(ie);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // A held key gives one KeyDown; its repeated characters still arrive as
                // SDL_TEXTINPUT.
                if (e.key.repeat) break;
                ie.kind = e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
                ie.key = MapKey(e.key.keysym.sym);
                if (ie.key != KeyCode::None) input.Push(ie);
                break;
            case SDL_TEXTINPUT:
                ie.kind = InputEvent::Kind::Text;
                ie.text = e.text.text;
                input.Push(ie);
                break;
            default:
                break;
        }
    }
}

SDL_Surface* SdlWindow::Framebuffer() {
    // SDL owns this surface and a resize invalidates it, so it is fetched on each call and must be
    // neither kept nor freed by the caller.
    SDL_Surface* shown = SDL_GetWindowSurface(window_);
    if (!shown) return nullptr;
    const Uint32 f = shown->format->format;
    // RGB888 here is also 32 bits a pixel, with the top byte unused. Surfaces that need locking
    // are refused because callers write to the pixels without a lock.
    return (f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_RGB888) && !SDL_MUSTLOCK(shown) ? shown : nullptr;
}

bool SdlWindow::Upload(SDL_Surface* frame) {
    SDL_Surface* shown = SDL_GetWindowSurface(window_);
    if (!shown) {
        Log::Warning(std::string("cannot reach the window's framebuffer: ") + SDL_GetError());
        return false;
    }
    // (A frame of another size is between a resize and the next frame: it is shown cut.)
    SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
    // With blending off the pixels are copied whatever their alpha; that mode stays set on the
    // caller's surface.
    return SDL_BlitSurface(frame, nullptr, shown, nullptr) == 0;
}

// Acts on the surface SDL_GetWindowSurface last returned, so Framebuffer or Upload has to run
// first, again after a resize.
void SdlWindow::Present() { SDL_UpdateWindowSurface(window_); }

bool SdlWindow::ReadShown(PixelBuffer& out) {
    SDL_Surface* shown = SDL_GetWindowSurface(window_);
    if (!shown) return false;
    out.width = shown->w;
    out.height = shown->h;
    // Rows are packed without padding, unlike the surface's, which may have a wider pitch: a 3x2
    // window gives 6 pixels at 12 bytes a row. On a failed conversion `out` has already been
    // resized, so its contents count only when this returns true.
    out.pixels.assign(static_cast<size_t>(shown->w) * shown->h, 0);
    SDL_LockSurface(shown);
    const int rc = SDL_ConvertPixels(shown->w, shown->h, shown->format->format, shown->pixels, shown->pitch, SDL_PIXELFORMAT_ARGB8888,
                                     out.pixels.data(), shown->w * 4);
    SDL_UnlockSurface(shown);
    if (rc != 0) Log::Warning(std::string("cannot read the window: ") + SDL_GetError());
    return rc == 0;
}

}  // namespace platform
