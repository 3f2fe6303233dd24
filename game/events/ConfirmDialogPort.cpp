/*
 * Gives the confirm dialog port a default that ignores the lives count, and the accessor to its
 * slot.
 */
#include "game/events/ConfirmDialogPort.h"

namespace Pellora {

namespace {
class NoConfirmDialog final : public ConfirmDialogPort {
    void UpdateUI(int) override {}
};
}  // namespace

PELLORA_PORT(ConfirmDialogPort, NoConfirmDialog)

ConfirmDialogPort& ConfirmDialog() { return ConfirmDialogPortSlot().Get(); }

}  // namespace Pellora
