#include "game/framework/GuideOverlayPort.h"

namespace Pellora {
namespace {
class NoGuideOverlay final : public GuideOverlayPort {
    bool IsOpen() override { return false; }
    bool ShowOn(platform::Transform*, const GuideStep&) override { return false; }
    void ShowHand(platform::Vector3, GuideHandMotion, bool) override {}
    void Skip() override {}
    void T6Down(bool) override {}
    void Close(bool) override {}
};
}  // namespace

PELLORA_PORT(GuideOverlayPort, NoGuideOverlay)
GuideOverlayPort& GuideOverlay() { return GuideOverlayPortSlot().Get(); }

// Built on first use, so handlers can be added at any time.
platform::Event<bool>& GuideClosed() {
    static platform::Event<bool> event;
    return event;
}

}  // namespace Pellora
