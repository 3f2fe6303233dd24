/*
 * Screen points go to world space first and from there into the rectangle's local space, where hit
 * tests compare them with rect(). The way back projects the world corners and takes their bounds.
 * Without a camera, screen and world x and y are the same numbers.
 */
#include "platform/ui/RectTransformUtility.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace platform {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 s, const Camera* cam, Vector3& world) {
    if (!rect) return false;
    if (!cam) {
        world = {s.x, s.y, rect->position().z};
        return true;
    }
    // Depth is the difference in world z, so for a camera looking along +z the point lands at the
    // z of the rectangle's pivot.
    float z = rect->position().z - cam->transform()->position().z;
    world = cam->ScreenToWorldPoint({s.x, s.y, z});
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 s, const Camera* cam, Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, s, cam, world)) return false;
    Vector3 scale = rect->lossyScale();
    // A zero scale flattens the rectangle and has no inverse.
    if (scale.x == 0 || scale.y == 0) return false;
    local = rect->InverseTransformPoint(world);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 s, const Camera* cam) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, s, cam, local) && rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, Vector3 world) {
    if (!cam) return {world.x, world.y};
    return cam->WorldToScreenPoint(world);
}

Rect RectTransformUtility::ScreenRect(const RectTransform* rect, const Camera* cam) {
    if (!rect) return {};
    Vector3 c[4];
    rect->GetWorldCorners(c);
    Vector2 p = WorldToScreenPoint(cam, c[0]);
    float x0 = p.x, x1 = p.x, y0 = p.y, y1 = p.y;
    // All four corners count, since a rotated rectangle can have its extremes at any of them.
    for (auto& w : c) {
        Vector2 q = WorldToScreenPoint(cam, w);
        x0 = std::min(x0, q.x); x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y); y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace platform
