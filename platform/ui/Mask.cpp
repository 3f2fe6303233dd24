#include "platform/ui/Mask.h"

#include "platform/resources/Properties.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Mask::Awake() { EnsureRectTransform(this); }
void RectMask2D::Awake() { EnsureRectTransform(this); }

void Mask::Deserialize(const Properties& p) {
    Component::Deserialize(p);
    showMaskGraphic_ = p.GetBool("showMaskGraphic", showMaskGraphic_);
}

}  // namespace platform
