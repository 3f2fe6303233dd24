/*
 * Both clipping components make sure on Awake that their object has a RectTransform, whose
 * rectangle is the clip area, and Mask also exposes its one flag by name.
 */
#include "platform/ui/Mask.h"

#include "platform/resources/Properties.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Mask::Awake() { EnsureRectTransform(this); }
void RectMask2D::Awake() { EnsureRectTransform(this); }

const FieldTable<Mask>& Mask::Fields() {
    static const FieldTable<Mask> table{"Mask", {
        Field<&Mask::showMaskGraphic_>("showMaskGraphic"),
    }};
    return table;
}

}  // namespace platform
