#include "game/map/LocalizedText.h"

#include "game/data/PreData.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Properties.h"
#include "platform/ui/Text.h"

namespace Pellora {

void LocalizedText::Deserialize(const platform::Properties& props) {
    platform::Component::Deserialize(props);
    textId = props.GetInt("textId", textId);
}

void LocalizedText::Start() {
    if (auto* label = GetComponent<platform::Text>()) label->SetText(PreData::Instance()->GetText(textId));
}

}  // namespace Pellora
