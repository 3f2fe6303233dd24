#pragma once
// The player's avatar marker on the level map: once started it bobs up and down.
#include "platform/core/Component.h"

namespace Pellora {

class LevelAvatar : public platform::Component {
public:
    LevelAvatar() = default;
    LevelAvatar(const LevelAvatar& o) : platform::Component(o), startOnAwake(o.startOnAwake) {}

    void StartFloatingAnimation() { floating = true; }
    bool isFloating() const { return floating; }

    bool startOnAwake = true;  // the template starts the float itself

    void Deserialize(const platform::Properties& props) override;

protected:
    void Awake() override { floating = floating || startOnAwake; }
    void Update() override;

private:
    bool floating = false;
    float phase = 0;
};

}  // namespace Pellora
