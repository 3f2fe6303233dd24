#pragma once
// The logo screen. This stand-in holds what the services read (its Instance, alive while the
// logo screen is open); the start-up sequence builds on it.
#include "game/base/StaticInstance.h"
#include "platform/core/Component.h"

namespace Pellora {

class LogoPanel : public platform::Component, public StaticInstance<LogoPanel> {
protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Pellora
