#pragma once
// A label whose text is a text id of the texts table, shown in the player's language.
#include "platform/core/Component.h"

namespace Pellora {

class LocalizedText : public platform::Component {
public:
    LocalizedText() = default;
    LocalizedText(const LocalizedText& o) : platform::Component(o), textId(o.textId) {}

    int textId = 0;

    void Deserialize(const platform::Properties& props) override;

protected:
    void Start() override;
};

}  // namespace Pellora
