/*
 * Polls the device each update and, when the safe area or screen size differs from the last seen,
 * turns the area into anchor fractions.
 */
#include "platform/ui/SafeArea.h"

#include "platform/device/Device.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void SafeArea::Awake() { EnsureRectTransform(this); }
void SafeArea::OnEnable() { Apply(); }
void SafeArea::Update() { Apply(); }

void SafeArea::Apply() {
    Rect safe = Device::safeArea();
    Vector2 screen(static_cast<float>(Device::screenWidth()), static_cast<float>(Device::screenHeight()));
    if (safe == applied_ && screen == screen_) return;
    applied_ = safe;
    screen_ = screen;
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt || screen.x <= 0 || screen.y <= 0) return;
    // On a screen 2000 high, a safe area from 100 to 1900 gives anchors 0.05 and 0.95. Zero size
    // delta and position then put the edges exactly there.
    rt->SetAnchors({safe.xMin() / screen.x, safe.yMin() / screen.y}, {safe.xMax() / screen.x, safe.yMax() / screen.y});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
}

}  // namespace platform
