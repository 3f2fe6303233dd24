/*
 * Supplies the debug panel port's default, which drops all output and reports the panel closed;
 * DebugOutput returns the slot's current implementation.
 */
#include "game/services/DebugPanelPort.h"

namespace Pellora {
namespace {
class NoDebugPanel final : public DebugPanelPort {
    void DebugText(const std::string&) override {}
    bool IsDebugPanelOpen() override { return false; }
    void DebugScoreShow(int, float, int, int, int) override {}
};
}  // namespace

PELLORA_PORT(DebugPanelPort, NoDebugPanel)
DebugPanelPort& DebugOutput() { return DebugPanelPortSlot().Get(); }

}  // namespace Pellora
