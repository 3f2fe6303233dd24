#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/resources/Fields.h"

namespace platform {

enum class Light2DType { Point, Global, Sprite, Freeform };

// A 2D light's settings; game code tweens them. A scene with an enabled global light below full
// intensity is drawn dark except where its point lights shine (LightingSource); a scene without
// a global light is drawn as it is.
class Light2D : public Component {
public:
    Light2D() = default;
    Light2D(const Light2D& o) = default;
    ~Light2D() override;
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

    // The lights that are active and enabled, in the order they were enabled.
    static const std::vector<Light2D*>& Enabled();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
