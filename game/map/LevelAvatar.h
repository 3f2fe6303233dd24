#pragma once
// The player's avatar marker on the level map: once started it bobs up and down.
#include "platform/core/Component.h"
#include "platform/resources/Fields.h"

namespace Pellora {

class LevelAvatar : public platform::Component {
public:
    LevelAvatar() = default;

    void StartFloatingAnimation() { floating = true; }
    bool isFloating() const { return floating; }

    bool startOnAwake = true;  // the template starts the float itself

    PLATFORM_FIELDS(LevelAvatar, platform::Component)

protected:
    void Awake() override { floating = floating || startOnAwake; }
    void Update() override;

private:
    bool floating = false;
    float phase = 0;
};

}  // namespace Pellora
