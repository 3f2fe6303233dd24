#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

// Keeps its rectangle on the device's safe area (notches, rounded corners) by anchoring to it.
class SafeArea : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void Apply();

private:
    Rect applied_{-1, -1, -1, -1};
    Vector2 screen_{};
};

}  // namespace platform
