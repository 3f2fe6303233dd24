/*
 * Turns the scene's state into one draw list per frame and passes it to whichever backend is live:
 * a window, an offscreen target or none. The render hook, the screenshot and capture calls and the
 * list-only query all meet in BuildFrame, which culls, sorts and draws into the list. Layout must
 * run before it; the hook relies on the phase order, while the other callers run layout
 * themselves. The item buffer is a shared scratch vector, so frames cannot be built inside one
 * another.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SdlBackend.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/Sprite.h"

namespace platform {
namespace {
// An affine map is fixed by where it sends three points, so the origin and the two unit points are
// enough. Screen points have y up and pixels have y down, hence the flip: at height 600, y 150
// becomes 450.
Affine2D CameraView(const Camera* cam, float screenH) {
    auto px = [&](Vector3 w) {
        Vector3 s = cam->WorldToScreenPoint(w);
        return Vector2(s.x, screenH - s.y);
    };
    return Affine2D::FromPoints(px({0, 0, 0}), px({1, 0, 0}), px({0, 1, 0}));
}

Affine2D OverlayView(float screenH) { return {1, 0, 0, -1, 0, screenH}; }

// Stands in for the backend's textures when nothing draws (the null renderer).
class NoTextures : public TextureProvider {
public:
    TextureId SpriteTexture(const Sprite*, float, bool) override { return 0; }
    const GlyphImage* Glyph(FontFace, int, char32_t) override { return nullptr; }
};
}  // namespace

RenderSystem::RenderSystem(AppHost& app) : app_(app) {
    const AppOptions& o = app.options();
    if (!o.headless) {
        if (!OpenWindow(o.width, o.height)) Log::Warning("no window available; running with the null renderer");
    } else if (!o.screenshot.empty()) {
        // Passing false means the frame hook draws nothing; the target is used only on request,
        // such as by the shutdown hook below.
        UseOffscreen(false);
    }
    app.AddHook(FramePhase::Render, [this] { Frame(); });
    sceneWatch_ = SceneManager::sceneLoaded().Add([this](Scene*) {
        if (backend_) backend_->SceneChanged();
    });
    if (!o.screenshot.empty()) {
        std::string path = o.screenshot;
        app.AddShutdownHook([this, path] {
            if (Screenshot(path)) Log::Info("screenshot written to " + path);
        });
    }
}

RenderSystem::~RenderSystem() {
    SceneManager::sceneLoaded().Remove(sceneWatch_);
    // The poller holds a raw pointer to the backend, which is destroyed with the members after
    // this body, so it is detached first.
    if (auto* in = app_.FindSystem<InputSystem>()) in->SetPoller({});
}

RenderSystem* RenderSystem::current() {
    AppHost* app = AppHost::Current();
    return app ? &app->System<RenderSystem>() : nullptr;
}

bool RenderSystem::OpenWindow(int width, int height) {
    auto window = CreateWindowBackend(width, height, Application::productName().empty() ? "Pellora" : Application::productName());
    if (!window) return false;
    backend_ = std::move(window);
    mode_ = Mode::Window;
    everyFrame_ = true;
    // The window may not get the size asked for, so the device's screen size follows the
    // backend's.
    Device::SetScreenSize(backend_->width(), backend_->height());
    RenderBackend* b = backend_.get();
    AppHost& app = app_;
    app.System<InputSystem>().SetPoller([&app, b](InputSystem& in) { b->Poll(app, in); });
    return true;
}

bool RenderSystem::UseWindow(bool everyFrame) {
    if (mode_ != Mode::Window && !OpenWindow(Device::screenWidth(), Device::screenHeight())) return false;
    everyFrame_ = everyFrame;
    return true;
}

bool RenderSystem::UseOffscreen(bool everyFrame) {
    // The mode can be Offscreen with no backend, after EnsureBackend drops a target of the wrong
    // size, so both are tested. If creation fails, the mode falls back to Null and everyFrame_
    // keeps its value.
    if (mode_ != Mode::Offscreen || !backend_) {
        // The window's events went through the backend that goes now.
        if (mode_ == Mode::Window)
            if (auto* in = app_.FindSystem<InputSystem>()) in->SetPoller({});
        backend_ = CreateOffscreenBackend(Device::screenWidth(), Device::screenHeight());
        if (!backend_) {
            mode_ = Mode::Null;
            return false;
        }
        mode_ = Mode::Offscreen;
    }
    everyFrame_ = everyFrame;
    return true;
}

// Drops an offscreen target whose size no longer matches the screen, then makes a new one if no
// backend is left. A window is kept whatever its size.
bool RenderSystem::EnsureBackend() {
    if (mode_ == Mode::Offscreen && backend_ &&
        (backend_->width() != Device::screenWidth() || backend_->height() != Device::screenHeight()))
        backend_.reset();
    if (backend_) return true;
    // UseOffscreen overwrites the flag, so the caller's choice is saved and put back.
    bool every = everyFrame_;
    if (!UseOffscreen(false)) return false;
    everyFrame_ = every;
    return true;
}

void RenderSystem::Frame() {
    // The layout phase has run just before this one.
    if (backend_ && everyFrame_) Draw(true);
    endOfRender_.Invoke();
}

void RenderSystem::RenderNow() {
    if (!EnsureBackend()) return;
    app_.RunLayout();
    Draw(true);
}

// Leaves list_ and stats_ alone and submits nothing. With a backend, its real texture ids and size
// are used; the clear colour is discarded.
void RenderSystem::BuildDrawList(DrawList& out) {
    app_.RunLayout();
    out.Clear();
    Color clear;
    NoTextures none;
    TextureProvider& textures = backend_ ? static_cast<TextureProvider&>(*backend_) : none;
    Vector2 screen = backend_ ? Vector2(static_cast<float>(backend_->width()), static_cast<float>(backend_->height()))
                              : Vector2(static_cast<float>(Device::screenWidth()), static_cast<float>(Device::screenHeight()));
    BuildFrame(out, textures, screen, clear);
}

// Adding a source twice has no effect. The pointers are not owned, so a source must be removed
// before it is destroyed.
void RenderSystem::AddSource(DrawSource* source) {
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void RenderSystem::RemoveSource(DrawSource* source) { std::erase(sources_, source); }

void RenderSystem::DrawMeshNow(const Sprite* sprite, Vector2 pixelPos, float sizePx, int count) {
    immediate_.Clear();
    TextureId tex = 0;
    if (backend_ && sprite) tex = backend_->SpriteTexture(sprite, sizePx / std::max(1.0f, sprite->size().y), false);
    // All copies lie on the same square centred on pixelPos: size 64 at (100, 100) spans 68 to 132
    // both ways. The separate list keeps the frame's own list intact.
    const float h = sizePx * 0.5f;
    const Vector2 p[4] = {{pixelPos.x - h, pixelPos.y - h}, {pixelPos.x + h, pixelPos.y - h},
                          {pixelPos.x + h, pixelPos.y + h}, {pixelPos.x - h, pixelPos.y + h}};
    const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < count; ++i) immediate_.AddQuad(tex, p, uv, Color32{});
    if (backend_) backend_->Submit(immediate_);
}

bool RenderSystem::Capture(PixelBuffer& out) {
    if (!EnsureBackend()) {
        Log::Warning("capture: no renderer available");
        return false;
    }
    app_.RunLayout();
    // The pixels are read before presenting, because SDL does not guarantee the back buffer's
    // contents afterwards. A window is then presented so that the drawn frame still reaches the
    // screen.
    Draw(false);
    bool ok = backend_->ReadPixels(out);
    if (mode_ == Mode::Window) backend_->Present();
    return ok;
}

bool RenderSystem::CaptureWith(RenderBackend& backend, PixelBuffer& out) {
    app_.RunLayout();
    Color clear = Color::black();
    DrawList list;
    // The list is built with the given backend as texture provider, since texture ids mean
    // something only to the backend that issued them. A local list leaves list_ and stats_
    // untouched.
    BuildFrame(list, backend, {static_cast<float>(backend.width()), static_cast<float>(backend.height())}, clear);
    backend.Begin(clear);
    backend.Submit(list);
    return backend.ReadPixels(out);
}

bool RenderSystem::Screenshot(const std::string& path) {
    if (!EnsureBackend()) {
        Log::Warning("screenshot: no renderer available");
        return false;
    }
    app_.RunLayout();
    Draw(false);
    bool ok = backend_->SavePng(path);
    if (mode_ == Mode::Window) backend_->Present();
    return ok;
}

// Needs a live backend. BuildFrame comes before Begin because it finds the clear colour; black
// stays if no camera sets one.
void RenderSystem::Draw(bool present) {
    Color clear = Color::black();
    list_.Clear();
    BuildFrame(list_, *backend_, {static_cast<float>(backend_->width()), static_cast<float>(backend_->height())}, clear);
    backend_->Begin(clear);
    backend_->Submit(list_);
    if (present) backend_->Present();
    stats_.batches = static_cast<int>(list_.batches.size());
    stats_.vertices = static_cast<int>(list_.vertices.size());
    stats_.triangles = static_cast<int>(list_.indices.size() / 3);
    stats_.textures = backend_->textureCount();
    stats_.textureBytes = backend_->textureBytes();
    stats_.svgRasters = backend_->svgRasterCount();
    stats_.redrawn = backend_->redrawnShare();
}

void RenderSystem::BuildFrame(DrawList& list, TextureProvider& textures, Vector2 screen, Color& clear) {
    float sh = screen.y;
    auto cameras = Camera::allCameras();
    // The first camera with a solid colour decides; later ones are ignored, and with none the
    // caller's value stands.
    for (Camera* c : cameras)
        if (c->clearFlags() == Camera::ClearFlags::SolidColor) {
            clear = c->backgroundColor();
            break;
        }
    Camera* mainCam = Camera::main();
    auto drawItems = [&](const Affine2D& view) {
        DrawFrame frame{list, textures, view, screen};
        for (const DrawItem& it : items_) {
            // Resetting the clip before each item keeps one item's clip from cutting the next.
            list.SetClip(nullptr);
            if (it.renderer) {
                DrawContext ctx{list, textures, view, 1, 1, screen, false, Color(), Color::white()};
                it.renderer->Draw(ctx);
            } else if (it.source) {
                it.source->Draw(it, frame);
            }
        }
    };
    // Every camera appends to the same list, so a later camera's items paint over an earlier
    // one's.
    for (Camera* cam : cameras) {
        Affine2D view = CameraView(cam, sh);
        Vector3 cp = cam->transform()->position();
        Vector2 half = cam->viewSize() * 0.5f;
        // Half the view's diagonal, which covers the view however the camera is turned: half sizes
        // 8 and 6 give 10. The test may keep something just out of sight but does not drop what
        // the view rectangle touches.
        float reach = std::sqrt(half.x * half.x + half.y * half.y);
        items_.clear();
        for (Renderer* r : Renderer::All()) {
            // The object's layer picks one bit of the mask: layer 5 is drawn only if bit 5 is set.
            if (!r->isActiveAndEnabled() || !((cam->cullingMask() >> r->gameObject()->layer) & 1)) continue;
            Rect b = r->bounds();
            if (b.xMax() < cp.x - reach || b.xMin() > cp.x + reach || b.yMax() < cp.y - reach || b.yMin() > cp.y + reach) continue;
            DrawItem item;
            item.layer = r->sortingLayerValue();
            item.order = r->sortingOrder();
            item.distance = r->transform()->position().z - cp.z;
            item.serial = r->enableSerial();
            item.renderer = r;
            items_.push_back(item);
        }
        for (DrawSource* s : sources_) s->Collect(cam, cam == mainCam, items_);
        // Greater distance sorts first, so nearer items cover farther ones: with the camera at z
        // -10, an item at z 5 (15) precedes one at z 0 (10). Then the earlier enabled goes first,
        // and full ties keep their collection order.
        std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
            if (a.distance != b.distance) return a.distance > b.distance;
            return a.serial < b.serial;
        });
        drawItems(view);
    }
    // A null camera asks the sources for overlay items. These are not sorted here: they draw in
    // the order collected, on top of all cameras' output.
    items_.clear();
    for (DrawSource* s : sources_) s->Collect(nullptr, false, items_);
    drawItems(OverlayView(sh));
    // The items hold raw renderer and source pointers, so none are kept past the frame.
    items_.clear();
    list.SetClip(nullptr);
}

}  // namespace platform
