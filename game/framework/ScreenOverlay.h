#pragma once
// Pixel-placed UI drawn over everything else: what the developer labels, the toast and the
// confirm box use in place of an immediate-mode GUI. Rectangles are given in screen pixels
// with the origin at the top left, y down, as such GUIs count them.
#include <string>

#include "platform/core/CoreFwd.h"
#include "platform/core/Math.h"
#include "platform/render/TextAnchor.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class ScreenOverlay {
public:
    static constexpr int SortingOrder = 30000;

    // A screen-space canvas above every other one; at the active scene's root without a parent.
    static platform::GameObject* MakeCanvas(const std::string& name, platform::Transform* parent = nullptr);
    // Canvas units per screen pixel.
    static float UnitsPerPixel();
    // A child with a rectangle anchored at its parent's top-left corner.
    static platform::RectTransform* MakeRect(const std::string& name, platform::Transform* parent);
    // Places a rectangle made by MakeRect at pixel coordinates inside its parent.
    static void PlacePixels(platform::RectTransform* rect, float x, float y, float width, float height);
    // A label filling `parent`, its font size in pixels.
    static platform::Text* AddLabel(platform::Transform* parent, const std::string& text, float fontPixels,
                                    platform::Color color, platform::TextAnchor alignment);
};

}  // namespace Pellora
