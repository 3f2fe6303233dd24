/*
 * Writes the PreData text for textId into the label on the same object once, at start; an object
 * without a label is left alone, and changing textId afterwards has no effect.
 */
#include "game/map/LocalizedText.h"

#include "game/data/PreData.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Properties.h"
#include "platform/ui/Text.h"

namespace Pellora {

const platform::FieldTable<LocalizedText>& LocalizedText::Fields() {
    static const platform::FieldTable<LocalizedText> table{"LocalizedText", {
        platform::Field<&LocalizedText::textId>("textId"),
    }};
    return table;
}

void LocalizedText::Start() {
    if (auto* label = GetComponent<platform::Text>()) label->SetText(PreData::Instance()->GetText(textId));
}

}  // namespace Pellora
