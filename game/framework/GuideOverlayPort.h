#pragma once
// What the meta panels ask of the tutorial overlay (the level screen's GuidePanel, which sits
// above them) instead of reaching into it: whether one is up, a step shown on it, its pointing
// hand, and closing it. Each call acts on the overlay that is up and does nothing (answers
// false) without one.
#include <string>

#include "game/base/Port.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"

namespace platform {
class Transform;
}

namespace Pellora {

enum class GuideTipLayout : int { Null = 0, t1 = 1, t2 = 2, t3 = 3, t4 = 4, t5 = 5, t6 = 6 };
enum class GuideHandMotion : int { Null = 0, LR = 1, TB = 2, Scale = 3 };

// One step of the overlay: an optional spotlight (a rectangle, or a circle) over `target` that
// lets touches through to it or not, and one tip layout with its text at `tipPos`.
struct GuideStep {
    bool showMask = false;
    bool useCircle = false;
    platform::Transform* target = nullptr;
    bool passTouches = false;
    GuideTipLayout layout = GuideTipLayout::Null;
    bool showOk = false;
    platform::Vector3 tipPos{};
    std::string text = "test";
    bool showSkipText = true;
};

class GuideOverlayPort {
public:
    virtual ~GuideOverlayPort() = default;
    // A tutorial overlay is up. Default: false.
    virtual bool IsOpen() = 0;
    // Shows `step` on the overlay whose root is `overlay` (one just opened by id), or on the one
    // that is up when `overlay` is null; false when there is no such overlay (the default).
    virtual bool ShowOn(platform::Transform* overlay, const GuideStep& step) = 0;
    bool Show(const GuideStep& step) { return ShowOn(nullptr, step); }
    // The pointing hand over the world point `pos` of the main camera, moving as `motion` says.
    virtual void ShowHand(platform::Vector3 pos, GuideHandMotion motion, bool show) = 0;
    // The step's skip hint is tapped.
    virtual void Skip() = 0;
    // The text tip's tap-anywhere end; `close` closes the overlay with it.
    virtual void T6Down(bool close) = 0;
    // It closes (`quiet`: without the closing report).
    virtual void Close(bool quiet) = 0;
};

GuideOverlayPort& GuideOverlay();
Port<GuideOverlayPort>& GuideOverlayPortSlot();

// Raised with true when a tutorial overlay is destroyed (the end of the frame of its close).
// Handlers are their owners' to remove.
platform::Event<bool>& GuideClosed();

}  // namespace Pellora
