#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/resources/Fields.h"

namespace platform {

enum class Light2DType { Point, Global, Sprite, Freeform };

// A 2D light's settings, for a renderer (or nothing) to honour; game code tweens them.
class Light2D : public Component {
public:
    Light2DType lightType = Light2DType::Point;
    Color color = Color::white();
    float intensity = 1;
    float pointLightInnerRadius = 0;
    float pointLightOuterRadius = 1;
    float falloffIntensity = 0.5f;
    int lightOrder = 0;

    float radius() const { return pointLightOuterRadius; }
    void SetRadius(float r) { pointLightOuterRadius = r < 0 ? 0 : r; }

    PLATFORM_FIELDS(Light2D, Component)
};

}  // namespace platform
