/*
 * Supplies the home shell slot and its default, which recognises no object as the home shell.
 */
#include "game/framework/HomeShellPort.h"

namespace Pellora {
namespace {
class NoHomeShell final : public HomeShellPort {
    bool IsHomeShell(platform::GameObject*) override { return false; }
};
}  // namespace

PELLORA_PORT(HomeShellPort, NoHomeShell)
HomeShellPort& HomeShell() { return HomeShellPortSlot().Get(); }

}  // namespace Pellora
