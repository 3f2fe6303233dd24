/*
 * Ties each property key of a layout element to the public field it fills, so that stored settings
 * can supply the sizes the element reports.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/resources/Properties.h"

namespace platform {

const FieldTable<LayoutElement>& LayoutElement::Fields() {
    // Built once, on the first call. The keys differ from the member names: `priority`, for one,
    // goes by "layoutPriority".
    static const FieldTable<LayoutElement> table{"LayoutElement", {
        Field<&LayoutElement::minWidthValue>("minWidth"),
        Field<&LayoutElement::minHeightValue>("minHeight"),
        Field<&LayoutElement::preferredWidthValue>("preferredWidth"),
        Field<&LayoutElement::preferredHeightValue>("preferredHeight"),
        Field<&LayoutElement::flexibleWidthValue>("flexibleWidth"),
        Field<&LayoutElement::flexibleHeightValue>("flexibleHeight"),
        Field<&LayoutElement::ignoreLayoutValue>("ignoreLayout"),
        Field<&LayoutElement::priority>("layoutPriority"),
    }};
    return table;
}

}  // namespace platform
