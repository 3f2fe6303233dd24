#pragma once
// Scales its object so that another element's width (or height) fits a reference size, within
// limits: the ratio size / reference, clamped to ScaleClamp, times baseScale. Applied once at
// the end of the frame it is enabled in, when layouts have settled.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/resources/Fields.h"

namespace platform {
class RectTransform;
}

namespace Pellora {

class UIScaleConstraint : public platform::Component {
public:
    UIScaleConstraint() = default;

    platform::Ref<platform::RectTransform> target;  // "target": an object path from this object
    platform::Vector3 baseScale{1, 1, 1};
    platform::Vector2 targetSize{1, 1};
    bool IsConstraintW = false;
    platform::Vector2 ScaleClamp{0.5f, 1};

    // Measures the target and sets the scale now.
    void Apply();

    PLATFORM_FIELDS(UIScaleConstraint, platform::Component)

protected:
    void Awake() override;
    void OnEnable() override;

private:
    platform::Routine ApplyAtEndOfFrame();
    std::string targetPath_;
};

}  // namespace Pellora
