#pragma once
// Sets a label's font and, for Latin texts and numbers, its narrow letter spacing. The language
// comes from PlainUtils, which answers EN, so every such label gets fontAssets[0] and the narrow
// spacing.
#include <string>
#include <vector>

#include "game/base/LanguageCode.h"
#include "platform/core/Component.h"
#include "platform/resources/Fields.h"

namespace Pellora {

class TextMesthProSet : public platform::Component {
public:
    std::vector<std::string> fontAssets;  // element 0 is the font that is set
    bool isEn = false;
    bool isNumber = false;
    float characterSpacing_Wide = 0;  // kept for the templates; never applied
    float characterSpacing_Narrow = 0;  // in hundredths of the font size, as text tools count it
    LanguageCode languageCode = LanguageCode::EN;

    PLATFORM_FIELDS(TextMesthProSet, platform::Component)

protected:
    void Start() override;
};

}  // namespace Pellora
