/*
 * Provides the default sign-in port, which has no icon lists; callers must handle null.
 */
#include "game/data/SignInPort.h"

namespace Pellora {
namespace {
class NoSignIn final : public SignInPort {
    const std::vector<platform::Sprite*>* SignSprites(std::string_view) override { return nullptr; }
};
}  // namespace

PELLORA_PORT(SignInPort, NoSignIn)
SignInPort& SignIn() { return SignInPortSlot().Get(); }

}  // namespace Pellora
