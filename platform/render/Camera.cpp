/*
 * Keeps the list of enabled cameras, converts points between world, viewport and screen space, and
 * reads the camera's fields from properties. World and viewport points are related by the camera's
 * position, rotation and view size, viewport and screen points by the device's pixel size; the
 * world-to-screen pair simply chains the two. Nothing is cached, so a moved camera or resized
 * screen counts from the next call.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/resources/Properties.h"

namespace platform {
namespace {
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> v;
    return v;
}
// Positive degrees turn counter-clockwise with y up: (1, 0) by 90 becomes (0, 1).
Vector2 Rotate(Vector2 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

Camera* Camera::main() {
    auto& v = Enabled();
    // Two full passes, so a tagged camera wins even over a named one enabled before it.
    for (Camera* c : v)
        if (c->gameObject()->tag == "MainCamera") return c;
    for (Camera* c : v)
        if (c->gameObject()->name == "Main Camera") return c;
    return v.empty() ? nullptr : v.front();
}

std::vector<Camera*> Camera::allCameras() {
    // Sorts a copy. The shared list must stay in enable order, because main() falls back to its
    // front.
    auto v = Enabled();
    std::stable_sort(v.begin(), v.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    return v;
}

void Camera::OnEnable() { Enabled().push_back(this); }
void Camera::OnDisable() { std::erase(Enabled(), this); }
// Erasing by value does nothing if OnDisable already removed the camera.
Camera::~Camera() { std::erase(Enabled(), this); }

void Camera::SetOrthographicSize(float s) {
    // Written as a negation so NaN is refused too. A zero size would make pixelsPerUnit and the
    // viewport conversion divide by zero.
    if (!(s > 0)) {
        Log::Warning("Camera: orthographic size must be positive");
        return;
    }
    orthographicSize_ = s;
}

int Camera::pixelWidth() const { return Device::screenWidth(); }
int Camera::pixelHeight() const { return Device::screenHeight(); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }
// The orthographic size is half the visible height: 5 on a 1920x1080 screen shows about 17.8 by 10
// units, at 108 pixels per unit.
Vector2 Camera::viewSize() const { return {orthographicSize_ * 2 * aspect(), orthographicSize_ * 2}; }
float Camera::pixelsPerUnit() const { return pixelHeight() / (orthographicSize_ * 2); }

Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
    Vector3 cp = transform()->position();
    // Turning by the negative angle undoes the camera's rotation. The 0.5 then puts the camera's
    // centre mid-view: with a view 10 units high, a point 2.5 above an unrotated camera gets y
    // 0.75.
    Vector2 local = Rotate(Vector2(w.x - cp.x, w.y - cp.y), -transform()->rotation());
    Vector2 view = viewSize();
    return {local.x / view.x + 0.5f, local.y / view.y + 0.5f, w.z - cp.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    Vector3 cp = transform()->position();
    Vector2 view = viewSize();
    // Reverses WorldToViewportPoint step by step, so scaling has to come before the rotation here.
    Vector2 local = Rotate(Vector2((v.x - 0.5f) * view.x, (v.y - 0.5f) * view.y), transform()->rotation());
    return {cp.x + local.x, cp.y + local.y, cp.z + v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    return {s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z};
}
Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}
Vector3 Camera::WorldToScreenPoint(Vector3 w) const { return ViewportToScreenPoint(WorldToViewportPoint(w)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

// A list of layer names, or the mask as a number.
static void ReadCullingMask(Camera& c, const Properties& p, std::string_view k, std::string_view) {
    auto names = p.GetStringList(k);
    if (names.empty()) {
        // The current mask is passed as the fallback value.
        c.SetCullingMask(p.GetInt(k, c.cullingMask()));
        return;
    }
    // Names replace the old mask instead of adding to it: layers 0 and 2 give 1 | 4 = 5. Unknown
    // names are skipped with a warning.
    int mask = 0;
    for (auto& n : names) {
        int l = Layers::NameToLayer(n);
        if (l < 0) Log::Warning("Camera: unknown layer '" + n + "' in cullingMask");
        else mask |= 1 << l;
    }
    c.SetCullingMask(mask);
}

const FieldTable<Camera>& Camera::Fields() {
    using P = const Properties&;
    using K = std::string_view;
    static const NamedValue<ClearFlags> kClearFlags[] = {
        {"SolidColor", ClearFlags::SolidColor}, {"Depth", ClearFlags::Depth}, {"Nothing", ClearFlags::Nothing}};
    // The size is read through its setter, so a size that isn't positive is refused with a warning
    // and the old one stays.
    static const FieldTable<Camera> table{"Camera", {
        Field<&Camera::orthographicSize_>(
            "orthographicSize", [](Camera& c, P p, K k, K) { c.SetOrthographicSize(p.GetFloat(k, c.orthographicSize_)); }),
        Field<&Camera::backgroundColor_>("backgroundColor"),
        Field<&Camera::depth_>("depth"),
        Field<&Camera::clearFlags_>("clearFlags", [](Camera& c, P p, K k, K o) { ReadEnumField(p, k, c.clearFlags_, o, kClearFlags); }),
        Field<&Camera::cullingMask_>("cullingMask", ReadCullingMask),
        Copied<&Camera::nearClipPlane>(),
        Copied<&Camera::farClipPlane>(),
    }};
    return table;
}

}  // namespace platform
