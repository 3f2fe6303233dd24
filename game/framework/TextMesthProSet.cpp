#include "game/framework/TextMesthProSet.h"

#include "game/base/PlainUtils.h"
#include "game/framework/TextSpacing.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/resources/Properties.h"
#include "platform/ui/Text.h"

namespace Pellora {

void TextMesthProSet::Deserialize(const platform::Properties& props) {
    platform::Component::Deserialize(props);
    if (props.Has("fontAssets")) fontAssets = props.GetStringList("fontAssets");
    isEn = props.GetBool("isEn", isEn);
    isNumber = props.GetBool("isNumber", isNumber);
    characterSpacing_Wide = props.GetFloat("characterSpacing_Wide", characterSpacing_Wide);
    characterSpacing_Narrow = props.GetFloat("characterSpacing_Narrow", characterSpacing_Narrow);
}

void TextMesthProSet::Start() {
    languageCode = PlainUtils::GetInstance().GetLanguage();
    auto* text = GetComponent<platform::Text>();
    if (!text) {
        platform::Log::Warning("TextMesthProSet on '" + gameObject()->name + "': no text on the object");
        return;
    }
    if (fontAssets.empty()) {
        platform::Log::Warning("TextMesthProSet on '" + gameObject()->name + "': no font (fontAssets[0])");
        return;
    }
    text->SetFont(fontAssets[0]);
    if (!(isNumber || isEn || languageCode == LanguageCode::EN)) return;
    // Our labels space their glyphs through TextSpacing, in canvas units.
    auto* spacing = GetComponent<TextSpacing>();
    if (!spacing) spacing = gameObject()->AddComponent<TextSpacing>();
    spacing->_textSpacing = characterSpacing_Narrow * static_cast<float>(text->fontSize()) / 100.0f;
}

}  // namespace Pellora
