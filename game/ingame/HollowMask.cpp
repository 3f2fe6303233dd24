/*
 * Turns the target's world corners into one rectangle in the layer's own plane, which both the
 * drawing and the touch test then use. Only Refresh writes that rectangle, and SetTarget ends by
 * calling it.
 */
#include "game/ingame/HollowMask.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/SpriteMesh.h"
#include "platform/ui/RectTransform.h"

namespace Pellora {

void HollowMask::SetTarget(platform::RectTransform* target) {
    target_ = platform::Ref<platform::RectTransform>(target);
    Refresh();
}

// The flag drops first, so without a target there is no hole even though hole_ keeps its old
// numbers.
void HollowMask::Refresh() {
    hasHole_ = false;
    if (!target_) return;
    platform::Vector3 corners[4];
    target_->GetWorldCorners(corners);
    platform::Vector3 a = transform()->InverseTransformPoint(corners[0]);
    platform::Vector3 b = transform()->InverseTransformPoint(corners[2]);
    // Min and fabs keep the size non-negative for a mirrored target: x corners 60 and 20 give xMin
    // 20, width 40.
    hole_ = platform::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
    hasHole_ = hole_.width > 0 && hole_.height > 0;
}

bool HollowMask::Hole(platform::Rect& out) const {
    if (!hasHole_) return false;
    out = hole_;
    return true;
}

bool HollowMask::HitTest(platform::Vector2 localPoint) const { return !(hasHole_ && hole_.Contains(localPoint)); }

void HollowMask::PopulateMesh(platform::DrawContext& ctx) const {
    platform::RectTransform* rt = rectTransform();
    if (!rt) return;
    platform::Rect full = rt->rect();
    if (!hasHole_) {
        platform::SpriteMesh::Solid(ctx, full, color_);
        return;
    }
    // Four bands around the hole, clipped to the layer.
    auto band = [&](float x0, float y0, float x1, float y1) {
        x0 = std::max(x0, full.xMin()), x1 = std::min(x1, full.xMax());
        y0 = std::max(y0, full.yMin()), y1 = std::min(y1, full.yMax());
        if (x1 > x0 && y1 > y0) platform::SpriteMesh::Solid(ctx, platform::Rect(x0, y0, x1 - x0, y1 - y0), color_);
    };
    // The side bands span only the hole's height, so no two bands overlap and darken twice where
    // the colour is translucent.
    band(full.xMin(), hole_.yMax(), full.xMax(), full.yMax());
    band(full.xMin(), full.yMin(), full.xMax(), hole_.yMin());
    band(full.xMin(), hole_.yMin(), hole_.xMin(), hole_.yMax());
    band(hole_.xMax(), hole_.yMin(), full.xMax(), hole_.yMax());
}

}  // namespace Pellora
