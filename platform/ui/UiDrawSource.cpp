/*
 * Turns canvases into draw items and draws their graphics into the frame's draw list. The
 * constructor registers the object with the render system; Collect offers the canvases that belong
 * to a camera, or the overlays when there is none, and Draw finds the canvas again in the item's
 * target. DrawCanvas visits the graphics through WalkCanvas, keeps the clip in step with the
 * masks, skips what would not show, and emits shadow copies first, then the graphic, then tints
 * its vertices with the gradient.
 */
#include "platform/ui/UiDrawSource.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SortingLayer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/MeshEffects.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiWalker.h"

namespace platform {
namespace {
// How far (local units) the graphic's shadow and outline copies reach out of its rect.
float CopyReach(const Graphic* g) {
    // The largest offset on either axis becomes one margin for all four sides: a copy at (3, -5)
    // gives 5.
    float reach = 0;
    for (auto& comp : g->gameObject()->components()) {
        auto* fx = dynamic_cast<Shadow*>(comp.get());
        if (!fx || !fx->enabled()) continue;
        for (int i = 0; i < fx->CopyCount(); ++i) {
            Vector2 o = fx->CopyOffset(i);
            reach = std::max({reach, std::fabs(o.x), std::fabs(o.y)});
        }
    }
    return reach;
}

// All four corners are transformed, since under rotation any of them can be the extreme one.
// Rounding goes outwards, so no covered pixel is lost: x from 10.2 to 20.1 becomes x 10, width 11.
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

UiDrawSource::UiDrawSource(AppHost& app) : app_(app) { app.System<RenderSystem>().AddSource(this); }

UiDrawSource::~UiDrawSource() {
    // Uses FindSystem and checks for null, so teardown also works when there is no render system
    // to leave.
    if (auto* r = app_.FindSystem<RenderSystem>()) r->RemoveSource(this);
}

void UiDrawSource::Collect(const Camera* cam, bool mainCamera, std::vector<DrawItem>& out) {
    if (!cam) {
        // Overlay items set no layer, order or distance; their sequence is the sorted one
        // OverlayCanvases returns.
        for (Canvas* c : OverlayCanvases()) {
            DrawItem item;
            item.source = this;
            item.target = c;
            out.push_back(item);
        }
        return;
    }
    Vector3 cp = cam->transform()->position();
    for (Canvas* c : CameraCanvases()) {
        Camera* rc = c->renderCamera();
        // A canvas without a camera of its own goes to the main camera only, so other cameras do
        // not draw it as well.
        if (rc != cam && !(rc == nullptr && mainCamera)) continue;
        // The canvas object's layer is a bit index into the camera's mask: layer 5 needs bit 5
        // set.
        if (!((cam->cullingMask() >> c->gameObject()->layer) & 1)) continue;
        DrawItem item;
        item.layer = SortingLayer::GetLayerValueFromName(c->sortingLayerName());
        item.order = c->sortingOrder();
        item.distance = c->transform()->position().z - cp.z;
        item.source = this;
        item.target = c;
        out.push_back(item);
    }
}

void UiDrawSource::Draw(const DrawItem& item, DrawFrame& frame) { DrawCanvas(static_cast<Canvas*>(item.target), frame); }

void UiDrawSource::DrawCanvas(Canvas* canvas, DrawFrame& frame) {
    DrawList& list = frame.list;
    const Affine2D& view = frame.view;
    float sw = frame.screenSize.x, sh = frame.screenSize.y;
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
        // The clip is rebuilt only when the mask list changes, so neighbours under the same masks
        // share it. The list is copied because the walker keeps changing the one it points to.
        if (*v.masks != lastMasks) {
            lastMasks = *v.masks;
            clipped = !lastMasks.empty();
            // Starts larger than any screen and shrinks to the overlap of all masks. Spans 0 to
            // 100 and 80 to 140 leave x 80, width 20; spans 0 to 50 and 70 to 90 do not meet, and
            // the negative width is raised to 0, which skips the graphic below.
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
        DrawContext ctx{list, frame.textures, Renderer::Compose(view, rt), v.alpha, rasterScale, {sw, sh}, false, Color(), Color::white()};
        ctx.multiply = g->tint();
        // Nothing to see once the colour rounds to an alpha of one step or none (it still takes
        // taps): such an image moves no channel by more than a step. Templates keep see-through
        // images of 1/255 as tap areas, full-screen ones among them.
        if (Color32::From(Color(0, 0, 0, v.alpha * g->color().a * g->tint().a)).a <= 1) return;
        Rect r = rt->rect();
        // Skip what lies off screen. Text may overflow its box, so it keeps a margin of its
        // size; shadow and outline copies reach as far as their offsets.
        const bool text = dynamic_cast<Text*>(g) != nullptr;
        const float m = text ? 0 : CopyReach(g);
        // Text gets its own width and height on each side: a 100 by 20 box at the origin is tested
        // as -100 to 200 by -20 to 40.
        Rect reach = text ? Rect(r.x - r.width, r.y - r.height, r.width * 3, r.height * 3) : Rect(r.x - m, r.y - m, r.width + 2 * m, r.height + 2 * m);
        PixelRect b = Bounds(ctx.transform, reach);
        if (b.x > sw || b.y > sh || b.x + b.w < 0 || b.y + b.h < 0) {
            // Up to two screens off: its rasters are made now, before it scrolls in.
            if (!text && b.x <= sw * 3 && b.y <= sh * 3 && b.x + b.w >= -2 * sw && b.y + b.h >= -2 * sh) {
                // Cleared each time, so geometry built only for its rasters does not pile up; none
                // of it goes into the frame's list.
                ahead_.Clear();
                DrawContext soon{ahead_, frame.textures, ctx.transform, v.alpha, rasterScale, {sw, sh}, false, Color(), ctx.multiply};
                g->PopulateMesh(soon);
            }
            return;
        }
        for (auto& comp : g->gameObject()->components()) {
            auto* fx = dynamic_cast<Shadow*>(comp.get());
            if (!fx || !fx->enabled()) continue;
            for (int i = 0; i < fx->CopyCount(); ++i) {
                DrawContext copy = ctx;
                Vector2 o = fx->CopyOffset(i);
                // The offset is in local units, so it goes through the scale and rotation part of
                // the transform only. At a plain scale of 2, an offset of (3, -3) moves the copy
                // by (6, -6).
                copy.transform.tx += ctx.transform.a * o.x + ctx.transform.c * o.y;
                copy.transform.ty += ctx.transform.b * o.x + ctx.transform.d * o.y;
                copy.useOverride = true;
                copy.overrideColor = fx->effectColor;
                if (!fx->useGraphicAlpha) copy.overrideColor.a = fx->effectColor.a;
                g->PopulateMesh(copy);
            }
        }
        // Marks where this graphic's own vertices begin, so the gradient leaves its shadow copies
        // and earlier graphics alone.
        size_t first = list.vertices.size();
        g->PopulateMesh(ctx);
        if (auto* grad = g->GetComponent<Gradient>(); grad && grad->enabled()) {
            Affine2D inv;
            if (ctx.transform.Inverse(inv)) {
                for (size_t i = first; i < list.vertices.size(); ++i) {
                    DrawVertex& dv = list.vertices[i];
                    // Vertices are stored already transformed, so they are taken back to local
                    // space to be measured against the rectangle. A transform without an inverse
                    // skips the gradient.
                    Vector2 local = inv.Apply({dv.x, dv.y});
                    // Runs from 0 at the left or bottom edge to 1 at the right or top. With xMin
                    // -100 and width 200, local x 0 gives 0.5. A rectangle with no extent gives 0
                    // instead of dividing by zero.
                    float t = grad->horizontal ? (r.width != 0 ? (local.x - r.xMin()) / r.width : 0)
                                               : (r.height != 0 ? (local.y - r.yMin()) / r.height : 0);
                    Color m = Color::Lerp(grad->bottomColor, grad->topColor, t);
                    // Multiplies the existing colour, so the gradient can darken or fade but not
                    // brighten: 200 times 0.5 is 100. Clamping the factor keeps the result within
                    // a byte.
                    dv.color = {static_cast<uint8_t>(dv.color.r * Mathf::Clamp01(m.r)), static_cast<uint8_t>(dv.color.g * Mathf::Clamp01(m.g)),
                                static_cast<uint8_t>(dv.color.b * Mathf::Clamp01(m.b)), static_cast<uint8_t>(dv.color.a * Mathf::Clamp01(m.a))};
                }
            }
        }
    });
    // The list outlives this canvas, so the last mask must not clip what is drawn next.
    list.SetClip(nullptr);
}

}  // namespace platform
