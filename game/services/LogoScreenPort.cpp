/*
 * Answers that no logo panel is open through NoLogoScreen, the default given to the port.
 */
#include "game/services/LogoScreenPort.h"

namespace Pellora {
namespace {
class NoLogoScreen final : public LogoScreenPort {
    bool IsLogoPanelOpen() override { return false; }
};
}  // namespace

PELLORA_PORT(LogoScreenPort, NoLogoScreen)
LogoScreenPort& LogoScreen() { return LogoScreenPortSlot().Get(); }

}  // namespace Pellora
