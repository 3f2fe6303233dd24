#pragma once
#include "platform/core/Component.h"
#include "platform/resources/Fields.h"

namespace platform {

// Clips the children to this object's rectangle (rectangular clipping; the shape of the
// mask graphic is not used). With showMaskGraphic off the object's own graphic is hidden.
class Mask : public Component {
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool on) { showMaskGraphic_ = on; }
    void Awake() override;
    PLATFORM_FIELDS(Mask, Component)

private:
    bool showMaskGraphic_ = true;
};

// Clips the children to this object's rectangle; needs no graphic.
class RectMask2D : public Component {
public:
    void Awake() override;
};

}  // namespace platform
