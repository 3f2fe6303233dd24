/*
 * Builds overlay UI whose callers think in screen pixels while the canvas works in its own units.
 * MakeCanvas gives the root, MakeRect hangs rectangles under it, PlacePixels moves them and
 * AddLabel fills one with text. UnitsPerPixel links the two scales for both positions and font
 * sizes, so all of them keep the same proportion to the screen.
 */
#include "game/framework/ScreenOverlay.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/device/Device.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellora {

platform::GameObject* ScreenOverlay::MakeCanvas(const std::string& name, platform::Transform* parent) {
    platform::GameObject* go = platform::GameObject::Create(name, parent);
    go->layer = 5;
    auto* canvas = go->AddComponent<platform::Canvas>();
    canvas->SetSortingOrder(SortingOrder);
    return go;
}

// The screen height always spans 2732 units: at 1366 pixels one pixel is 2 units. A reported
// height of 0 counts as 1, which keeps the division defined.
float ScreenOverlay::UnitsPerPixel() {
    return 2732.0f / static_cast<float>(std::max(1, platform::Device::screenHeight()));
}

platform::RectTransform* ScreenOverlay::MakeRect(const std::string& name, platform::Transform* parent) {
    platform::GameObject* go = platform::GameObject::Create(name, parent);
    go->layer = 5;
    auto* rect = go->AddComponent<platform::RectTransform>();
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    return rect;
}

void ScreenOverlay::PlacePixels(platform::RectTransform* rect, float x, float y, float width, float height) {
    if (!rect) return;
    float u = UnitsPerPixel();
    // UI y grows upwards from the top-left anchor, hence the minus: at 2 units per pixel, pixel
    // (10, 20) lands at (20, -40).
    rect->SetAnchoredPosition({x * u, -y * u});
    rect->SetSizeDelta({width * u, height * u});
}

platform::Text* ScreenOverlay::AddLabel(platform::Transform* parent, const std::string& text, float fontPixels,
                                        platform::Color color, platform::TextAnchor alignment) {
    platform::GameObject* go = platform::GameObject::Create("Text", parent);
    go->layer = 5;
    auto* rect = go->AddComponent<platform::RectTransform>();
    // Anchors on opposite corners with a zero size delta make the label follow its parent's size,
    // also when PlacePixels resizes that parent later.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    auto* label = go->AddComponent<platform::Text>();
    label->SetText(text);
    label->SetFontSize(static_cast<int>(std::lround(fontPixels * UnitsPerPixel())));
    label->SetColor(color);
    label->SetAlignment(alignment);
    label->SetRaycastTarget(false);
    return label;
}

}  // namespace Pellora
