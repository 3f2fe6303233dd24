#include "platform/ui/LayoutElement.h"

#include "platform/resources/Properties.h"

namespace platform {

void LayoutElement::Deserialize(const Properties& p) {
    Component::Deserialize(p);
    minWidthValue = p.GetFloat("minWidth", minWidthValue);
    minHeightValue = p.GetFloat("minHeight", minHeightValue);
    preferredWidthValue = p.GetFloat("preferredWidth", preferredWidthValue);
    preferredHeightValue = p.GetFloat("preferredHeight", preferredHeightValue);
    flexibleWidthValue = p.GetFloat("flexibleWidth", flexibleWidthValue);
    flexibleHeightValue = p.GetFloat("flexibleHeight", flexibleHeightValue);
    ignoreLayoutValue = p.GetBool("ignoreLayout", ignoreLayoutValue);
    priority = p.GetInt("layoutPriority", priority);
}

}  // namespace platform
