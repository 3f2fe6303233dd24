#pragma once
// A label whose text is a text id of the texts table, shown in the player's language.
#include "platform/core/Component.h"
#include "platform/resources/Fields.h"

namespace Pellora {

class LocalizedText : public platform::Component {
public:
    LocalizedText() = default;

    int textId = 0;

    PLATFORM_FIELDS(LocalizedText, platform::Component)

protected:
    void Start() override;
};

}  // namespace Pellora
