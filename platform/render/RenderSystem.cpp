#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SdlBackend.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/MeshEffects.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiWalker.h"

namespace platform {
namespace {
Affine2D CameraView(const Camera* cam, float screenH) {
    auto px = [&](Vector3 w) {
        Vector3 s = cam->WorldToScreenPoint(w);
        return Vector2(s.x, screenH - s.y);
    };
    return Affine2D::FromPoints(px({0, 0, 0}), px({1, 0, 0}), px({0, 1, 0}));
}

Affine2D OverlayView(float screenH) { return {1, 0, 0, -1, 0, screenH}; }

bool Inverse(const Affine2D& m, Affine2D& out) {
    float det = m.a * m.d - m.b * m.c;
    if (std::fabs(det) < 1e-12f) return false;
    float id = 1 / det;
    out.a = m.d * id;
    out.b = -m.b * id;
    out.c = -m.c * id;
    out.d = m.a * id;
    out.tx = -(out.a * m.tx + out.c * m.ty);
    out.ty = -(out.b * m.tx + out.d * m.ty);
    return true;
}

PixelRect Bounds(const Affine2D& m, Rect r) {
    Vector2 p[4] = {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMax(), r.yMin()}), m.Apply({r.xMax(), r.yMax()}), m.Apply({r.xMin(), r.yMax()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
        x0 = std::min(x0, q.x); x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y); y1 = std::max(y1, q.y);
    }
    int ix0 = static_cast<int>(std::floor(x0)), iy0 = static_cast<int>(std::floor(y0));
    return {ix0, iy0, static_cast<int>(std::ceil(x1)) - ix0, static_cast<int>(std::ceil(y1)) - iy0};
}
}  // namespace

RenderSystem::RenderSystem(App& app) : app_(app) {
    const AppOptions& o = app.options();
    if (!o.headless) {
        backend_ = CreateWindowBackend(o.width, o.height, Application::productName().empty() ? "Pellora" : Application::productName());
        if (backend_) {
            mode_ = Mode::Window;
            everyFrame_ = true;
            Device::SetScreenSize(backend_->width(), backend_->height());
            RenderBackend* b = backend_.get();
            app.System<InputSystem>().SetPoller([&app, b](InputSystem& in) { b->Poll(app, in); });
        } else {
            Log::Warning("no window available; running with the null renderer");
        }
    } else if (!o.screenshot.empty()) {
        UseOffscreen(false);
    }
    app.AddHook(FramePhase::Render, [this] { Frame(); });
    if (!o.screenshot.empty()) {
        std::string path = o.screenshot;
        app.AddShutdownHook([this, path] {
            if (Screenshot(path)) Log::Info("screenshot written to " + path);
        });
    }
}

RenderSystem::~RenderSystem() {
    if (auto* in = app_.FindSystem<InputSystem>()) in->SetPoller({});
}

RenderSystem* RenderSystem::current() {
    App* app = App::Current();
    return app ? &app->System<RenderSystem>() : nullptr;
}

bool RenderSystem::UseOffscreen(bool everyFrame) {
    if (mode_ != Mode::Offscreen || !backend_) {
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

bool RenderSystem::EnsureBackend() {
    if (mode_ == Mode::Offscreen && backend_ &&
        (backend_->width() != Device::screenWidth() || backend_->height() != Device::screenHeight()))
        backend_.reset();
    if (backend_) return true;
    bool every = everyFrame_;
    if (!UseOffscreen(false)) return false;
    everyFrame_ = every;
    return true;
}

void RenderSystem::Frame() {
    // Layout runs even without drawing: tests and game code read rectangles.
    Canvas::ForceUpdateCanvases();
    if (backend_ && everyFrame_) Draw(true);
    endOfRender_.Invoke();
}

void RenderSystem::RenderNow() {
    if (!EnsureBackend()) return;
    Canvas::ForceUpdateCanvases();
    Draw(true);
}

void RenderSystem::DrawMeshNow(const Sprite* sprite, Vector2 pixelPos, float sizePx, int count) {
    immediate_.Clear();
    TextureId tex = 0;
    if (backend_ && sprite) tex = backend_->SpriteTexture(sprite, sizePx / std::max(1.0f, sprite->size().y), false);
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
    Canvas::ForceUpdateCanvases();
    Draw(false);
    bool ok = backend_->ReadPixels(out);
    if (mode_ == Mode::Window) backend_->Present();
    return ok;
}

bool RenderSystem::Screenshot(const std::string& path) {
    if (!EnsureBackend()) {
        Log::Warning("screenshot: no renderer available");
        return false;
    }
    Canvas::ForceUpdateCanvases();
    Draw(false);
    bool ok = backend_->SavePng(path);
    if (mode_ == Mode::Window) backend_->Present();
    return ok;
}

void RenderSystem::Draw(bool present) {
    Color clear = Color::black();
    list_.Clear();
    BuildFrame(list_, clear);
    backend_->Begin(clear);
    backend_->Submit(list_);
    if (present) backend_->Present();
    stats_.batches = static_cast<int>(list_.batches.size());
    stats_.vertices = static_cast<int>(list_.vertices.size());
    stats_.triangles = static_cast<int>(list_.indices.size() / 3);
    stats_.textures = backend_->textureCount();
}

void RenderSystem::BuildFrame(DrawList& list, Color& clear) {
    float sw = static_cast<float>(backend_->width()), sh = static_cast<float>(backend_->height());
    auto cameras = Camera::allCameras();
    for (Camera* c : cameras)
        if (c->clearFlags() == Camera::ClearFlags::SolidColor) {
            clear = c->backgroundColor();
            break;
        }
    auto cameraCanvases = CameraCanvases();
    Camera* mainCam = Camera::main();
    for (Camera* cam : cameras) {
        Affine2D view = CameraView(cam, sh);
        Vector3 cp = cam->transform()->position();
        Vector2 half = cam->viewSize() * 0.5f;
        float reach = std::sqrt(half.x * half.x + half.y * half.y);
        struct Item {
            int layer, order;
            float distance;
            uint64_t serial;
            Renderer* renderer;
            Canvas* canvas;
        };
        std::vector<Item> items;
        for (Renderer* r : Renderer::All()) {
            if (!r->isActiveAndEnabled() || !((cam->cullingMask() >> r->gameObject()->layer) & 1)) continue;
            Rect b = r->bounds();
            if (b.xMax() < cp.x - reach || b.xMin() > cp.x + reach || b.yMax() < cp.y - reach || b.yMin() > cp.y + reach) continue;
            items.push_back({r->sortingLayerValue(), r->sortingOrder(), r->transform()->position().z - cp.z, r->enableSerial(), r, nullptr});
        }
        for (Canvas* c : cameraCanvases) {
            Camera* rc = c->renderCamera();
            if (rc != cam && !(rc == nullptr && cam == mainCam)) continue;
            if (!((cam->cullingMask() >> c->gameObject()->layer) & 1)) continue;
            items.push_back({SortingLayer::GetLayerValueFromName(c->sortingLayerName()), c->sortingOrder(),
                             c->transform()->position().z - cp.z, 0, nullptr, c});
        }
        std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
            if (a.distance != b.distance) return a.distance > b.distance;
            return a.serial < b.serial;
        });
        for (const Item& it : items) {
            list.SetClip(nullptr);
            if (it.renderer) {
                DrawContext ctx{list, *backend_, view, 1, 1, {sw, sh}, false, Color(), Color::white()};
                it.renderer->Draw(ctx);
            } else {
                DrawCanvas(it.canvas, view, list);
            }
        }
    }
    Affine2D overlay = OverlayView(sh);
    for (Canvas* c : OverlayCanvases()) DrawCanvas(c, overlay, list);
    list.SetClip(nullptr);
}

void RenderSystem::DrawCanvas(Canvas* canvas, const Affine2D& view, DrawList& list) {
    float sw = static_cast<float>(backend_->width()), sh = static_cast<float>(backend_->height());
    float rasterScale = canvas->scaleFactor();
    std::vector<RectTransform*> lastMasks;
    PixelRect clip;
    bool clipped = false;
    list.SetClip(nullptr);
    WalkCanvas(canvas, [&](const UiVisit& v) {
        if (!v.drawGraphic || v.alpha <= 0) return;
        Graphic* g = v.graphic;
        if (!g->isActiveAndEnabled() || g->color().a * g->tint().a <= 0) return;
        RectTransform* rt = g->rectTransform();
        if (!rt) return;
        if (*v.masks != lastMasks) {
            lastMasks = *v.masks;
            clipped = !lastMasks.empty();
            clip = {-100000, -100000, 200000, 200000};
            for (RectTransform* m : lastMasks) {
                PixelRect b = Bounds(Renderer::Compose(view, m), m->rect());
                int x0 = std::max(clip.x, b.x), y0 = std::max(clip.y, b.y);
                int x1 = std::min(clip.x + clip.w, b.x + b.w), y1 = std::min(clip.y + clip.h, b.y + b.h);
                clip = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
            }
            list.SetClip(clipped ? &clip : nullptr);
        }
        if (clipped && (clip.w <= 0 || clip.h <= 0)) return;
        DrawContext ctx{list, *backend_, Renderer::Compose(view, rt), v.alpha, rasterScale, {sw, sh}, false, Color(), Color::white()};
        ctx.multiply = g->tint();
        Rect r = rt->rect();
        // Skip what lies well off screen (text may overflow its box, so keep a margin).
        PixelRect b = Bounds(ctx.transform, Rect(r.x - r.width, r.y - r.height, r.width * 3, r.height * 3));
        if (b.x > sw || b.y > sh || b.x + b.w < 0 || b.y + b.h < 0) return;
        for (auto& comp : g->gameObject()->components()) {
            auto* fx = dynamic_cast<Shadow*>(comp.get());
            if (!fx || !fx->enabled()) continue;
            for (int i = 0; i < fx->CopyCount(); ++i) {
                DrawContext copy = ctx;
                Vector2 o = fx->CopyOffset(i);
                copy.transform.tx += ctx.transform.a * o.x + ctx.transform.c * o.y;
                copy.transform.ty += ctx.transform.b * o.x + ctx.transform.d * o.y;
                copy.useOverride = true;
                copy.overrideColor = fx->effectColor;
                if (!fx->useGraphicAlpha) copy.overrideColor.a = fx->effectColor.a;
                g->PopulateMesh(copy);
            }
        }
        size_t first = list.vertices.size();
        g->PopulateMesh(ctx);
        if (auto* grad = g->GetComponent<Gradient>(); grad && grad->enabled()) {
            Affine2D inv;
            if (Inverse(ctx.transform, inv)) {
                for (size_t i = first; i < list.vertices.size(); ++i) {
                    DrawVertex& dv = list.vertices[i];
                    Vector2 local = inv.Apply({dv.x, dv.y});
                    float t = grad->horizontal ? (r.width != 0 ? (local.x - r.xMin()) / r.width : 0)
                                               : (r.height != 0 ? (local.y - r.yMin()) / r.height : 0);
                    Color m = Color::Lerp(grad->bottomColor, grad->topColor, t);
                    dv.color = {static_cast<uint8_t>(dv.color.r * Mathf::Clamp01(m.r)), static_cast<uint8_t>(dv.color.g * Mathf::Clamp01(m.g)),
                                static_cast<uint8_t>(dv.color.b * Mathf::Clamp01(m.b)), static_cast<uint8_t>(dv.color.a * Mathf::Clamp01(m.a))};
                }
            }
        }
    });
    list.SetClip(nullptr);
}

}  // namespace platform
