#pragma once
// Small geometry helpers on UI rectangles.
#include "platform/core/Math.h"

namespace platform {
class RectTransform;
}

namespace Pellora {

class UIGeometry {
public:
    // The world-space centre of a rectangle from its four world corners; (0, 0) for none.
    static platform::Vector2 GetRectWorldCenter(const platform::RectTransform* rect);
};

}  // namespace Pellora
