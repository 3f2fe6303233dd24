#pragma once
// Switches a label to the Chinese font (and the Chinese twin of its material) when the game's
// language is CN or HK. Fonts and materials are named in the template.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/resources/Fields.h"

namespace Pellora {

class TextSet : public platform::Component {
public:
    std::vector<std::string> fonts;         // element 1 is the font for CN and HK
    std::vector<std::string> materials_EN;  // matched by name against the label's material
    std::vector<std::string> materials_CN;  // set slot by slot with materials_EN

    PLATFORM_FIELDS(TextSet, platform::Component)

protected:
    void Start() override;
};

}  // namespace Pellora
