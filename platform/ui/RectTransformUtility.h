#pragma once
#include "platform/core/Math.h"

namespace platform {

class Camera;
class RectTransform;

// Conversions between screen pixels (origin bottom left) and UI rectangles. Pass the camera
// of a screen-space-camera or world canvas, or null for an overlay canvas, whose world units
// are screen pixels.
class RectTransformUtility {
public:
    // False (and `local` untouched) when the rectangle is missing or cannot be inverted.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* cam, Vector2& local);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* cam, Vector3& world);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* cam = nullptr);
    static Vector2 WorldToScreenPoint(const Camera* cam, Vector3 world);
    // The rectangle's screen-space bounds.
    static Rect ScreenRect(const RectTransform* rect, const Camera* cam = nullptr);
};

}  // namespace platform
