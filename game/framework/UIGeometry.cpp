/*
 * Steps from the bottom-left corner by half the bottom edge in x and half the right edge in y; z
 * is dropped.
 */
#include "game/framework/UIGeometry.h"

#include "platform/ui/RectTransform.h"

namespace Pellora {

platform::Vector2 UIGeometry::GetRectWorldCenter(const platform::RectTransform* rect) {
    if (!rect) return {0, 0};
    platform::Vector3 c[4];  // bottom-left, top-left, top-right, bottom-right
    rect->GetWorldCorners(c);
    return {c[0].x + (c[3].x - c[0].x) * 0.5f, c[0].y + (c[2].y - c[3].y) * 0.5f};
}

}  // namespace Pellora
