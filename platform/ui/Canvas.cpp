/*
 * Fits root canvases to the screen or to a camera's view and answers scale and camera questions
 * for the canvases nested in them. Enabled canvases sit in one shared list, which OnEnable fills
 * and OnDisable and the destructor clear. UpdatePlacement does the fitting; enabling, changing the
 * mode or reference height, and ForceUpdateCanvases without a current LayoutSystem all lead to it.
 * Nested and world-space canvases are left where they are.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/resources/Properties.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutSystem.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {
// Holds raw pointers in the order the canvases were enabled. Being a local static, the list is
// built on first use.
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> v;
    return v;
}
}  // namespace

// The height is fixed at `ref` and the width follows the screen's shape: 1920x1080 with ref 720
// gives 1280x720. A screen without a size gives a square instead of a division by zero.
Vector2 Canvas::SizeForScreen(int w, int h, float ref) {
    if (w <= 0 || h <= 0) return {ref, ref};
    return {std::round(ref * static_cast<float>(w) / static_cast<float>(h)), ref};
}

const std::vector<Canvas*>& Canvas::All() { return Enabled(); }

void Canvas::SetRenderMode(RenderMode m) {
    renderMode_ = m;
    UpdatePlacement();
}

void Canvas::SetReferenceHeight(float h) {
    // Written as a negated test so that NaN is refused as well as zero and negatives; the height
    // is later used as a divisor.
    if (!(h > 0)) {
        Log::Warning("Canvas: reference height must be positive");
        return;
    }
    referenceHeight_ = h;
    UpdatePlacement();
}

// Disabled canvases among the ancestors do not count, so disabling a parent canvas can make this
// one a root.
bool Canvas::isRootCanvas() const {
    for (GameObject* g = gameObject()->parentObject(); g; g = g->parentObject())
        if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

// Climbs to the very top without stopping at the first match, so the outermost enabled canvas
// wins, or this one if there is none.
Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (GameObject* g = gameObject()->parentObject(); g; g = g->parentObject())
        if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) root = c;
    return const_cast<Canvas*>(root);
}

// Null when the object has a plain transform; UpdatePlacement then does nothing.
RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Camera* Canvas::renderCamera() const {
    // Mode and camera come from the root, so a nested canvas's own settings have no effect here.
    const Canvas* root = rootCanvas();
    if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (root->worldCamera_) return root->worldCamera_.get();
    if (root->renderMode_ == RenderMode::WorldSpace) return Camera::main();
    return nullptr;  // screen-space camera without a camera draws as an overlay
}

// Screen pixels per canvas unit: a screen 1440 high with reference height 720 gives 2. In world
// space it is the camera's pixels per unit times the root's vertical scale, so 100 and 0.01 give
// 1.
float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    float sh = static_cast<float>(Device::screenHeight());
    if (root->renderMode_ == RenderMode::WorldSpace) {
        Camera* cam = root->renderCamera();
        float ppu = cam ? cam->pixelsPerUnit() : 1.0f;
        return ppu * std::fabs(root->transform()->lossyScale().y);
    }
    return sh / root->referenceHeight_;
}

void Canvas::UpdatePlacement() {
    // The object test comes first because isRootCanvas dereferences it.
    if (!gameObject() || !isRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    int sw = Device::screenWidth(), sh = Device::screenHeight();
    Vector2 size = SizeForScreen(sw, sh, referenceHeight_);
    // With both anchors at one point, sizeDelta is the full size rather than an addition to the
    // parent's.
    if (!(rt->anchorMin() == Vector2(0, 0)) || !(rt->anchorMax() == Vector2(0, 0))) rt->SetAnchors({0, 0}, {0, 0});
    rt->SetSizeDelta(size);
    Camera* cam = renderCamera();
    Vector3 pos;
    float scale;
    if (renderMode_ == RenderMode::ScreenSpaceCamera && cam) {
        Vector3 cp = cam->transform()->position();
        pos = {cp.x, cp.y, cp.z + planeDistance_};
        // An orthographic size is half the view's height, hence the doubling: size 5 with
        // reference height 1000 gives 0.01 world units per canvas unit.
        scale = cam->orthographicSize() * 2 / referenceHeight_;
        if (std::fabs(cam->transform()->rotation() - rt->rotation()) > 1e-4f) rt->SetRotation(cam->transform()->rotation());
    } else {
        // As an overlay, one world unit is one pixel: a 1920x1080 screen puts the canvas at (960,
        // 540), and reference height 720 scales it by 1.5.
        pos = {static_cast<float>(sw) * 0.5f, static_cast<float>(sh) * 0.5f, 0};
        scale = static_cast<float>(sh) / referenceHeight_;
    }
    if (!(rt->position() == pos)) rt->SetPosition(pos);
    Vector3 want{scale, scale, 1};
    if (!(rt->lossyScale() == want)) {
        // The wanted scale is a world scale, so the parent's is divided out: 1.5 under a parent at
        // 0.5 needs a local 3. A parent scale of zero is skipped to avoid dividing by it.
        Vector3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vector3{1, 1, 1};
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        rt->SetLocalScale({div(scale, parentScale.x), div(scale, parentScale.y), 1});
    }
}

void Canvas::ForceUpdateCanvases() {
    if (auto* layout = LayoutSystem::current()) {
        layout->Run();
        return;
    }
    // Loops over a copy, so changes to the list during placement cannot upset the iteration.
    // Placement comes before the rebuild, so that layouts work from the new canvas sizes.
    for (Canvas* c : std::vector<Canvas*>(Enabled())) c->UpdatePlacement();
    LayoutRebuilder::RebuildAll();
}

void Canvas::Awake() {
    EnsureRectTransform(this);
    if (!worldCameraName_.empty()) {
        // There is no early exit, so of several cameras with this name the last one is used. If
        // none matches, a camera that was already set stays and no warning is logged.
        for (Camera* c : Camera::allCameras())
            if (c->gameObject()->name == worldCameraName_) worldCamera_ = Ref<Camera>(c);
        if (!worldCamera_) Log::Warning("Canvas '" + gameObject()->name + "': camera '" + worldCameraName_ + "' not found");
    }
}

void Canvas::OnEnable() {
    // Joins the list even when nested; UpdatePlacement itself sorts out which canvases to place.
    Enabled().push_back(this);
    UpdatePlacement();
}

void Canvas::OnDisable() { std::erase(Enabled(), this); }

// Covers a canvas destroyed while still listed; if OnDisable already removed it, this erases
// nothing.
Canvas::~Canvas() { std::erase(Enabled(), this); }

const FieldTable<Canvas>& Canvas::Fields() {
    using P = const Properties&;
    using K = std::string_view;
    static const NamedValue<RenderMode> kModes[] = {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                                    {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                                                    {"WorldSpace", RenderMode::WorldSpace}};
    // The reference height goes through its setter, so a bad value is refused, and a missing one
    // falls back to the current height.
    static const FieldTable<Canvas> table{"Canvas", {
        Field<&Canvas::renderMode_>("renderMode", [](Canvas& c, P p, K k, K o) { ReadEnumField(p, k, c.renderMode_, o, kModes); }),
        Field<&Canvas::worldCameraName_>("worldCamera"),  // found by name on Awake
        Copied<&Canvas::worldCamera_>(),
        Field<&Canvas::planeDistance_>("planeDistance"),
        Field<&Canvas::sortingOrder_>("sortingOrder"),
        Field<&Canvas::sortingLayerName_>("sortingLayerName"),
        Field<&Canvas::overrideSorting_>("overrideSorting"),
        Field<&Canvas::referenceHeight_>("referenceHeight",
                                         [](Canvas& c, P p, K k, K) { c.SetReferenceHeight(p.GetFloat(k, c.referenceHeight_)); }),
    }};
    return table;
}

// The scaler keeps nothing itself: its reference resolution sets the canvas's reference height.
const FieldTable<CanvasScaler>& CanvasScaler::Fields() {
    static const FieldTable<CanvasScaler> table{"CanvasScaler", {
        Reader<CanvasScaler>("referenceResolution",
                             [](CanvasScaler& c, const Properties& p, std::string_view k, std::string_view) {
                                 // Only the height counts: (1280, 720) sets 720. A missing entry
                                 // reads as zero and leaves the canvas alone, as does an object
                                 // that has no Canvas when this is read.
                                 Vector2 ref = p.GetVector2(k, {0, 0});
                                 if (ref.y > 0)
                                     if (auto* canvas = c.GetComponent<Canvas>()) canvas->SetReferenceHeight(ref.y);
                             }),
    }};
    return table;
}

}  // namespace platform
