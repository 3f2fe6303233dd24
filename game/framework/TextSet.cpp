/*
 * Adapts a label to the saved language once, at Start. It first finds the label's material in
 * materials_EN and remembers the slot, then checks the language, and for CN or HK sets the second
 * font and the material at the same slot of materials_CN. Any other language leaves the label as
 * it was.
 */
#include "game/framework/TextSet.h"

#include "game/base/LanguageCode.h"
#include "game/data/LocalSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/resources/Properties.h"
#include "platform/ui/Text.h"

namespace Pellora {

const platform::FieldTable<TextSet>& TextSet::Fields() {
    static const platform::FieldTable<TextSet> table{"TextSet", {
        platform::Field<&TextSet::fonts>("fonts"),
        platform::Field<&TextSet::materials_EN>("materials_EN"),
        platform::Field<&TextSet::materials_CN>("materials_CN"),
    }};
    return table;
}

void TextSet::Start() {
    auto* text = GetComponent<platform::Text>();
    LocalSettingsData* settings = LocalSettings::Data();
    if (!text || !settings) {
        if (!text) platform::Log::Warning("TextSet on '" + gameObject()->name + "': no text on the object");
        return;
    }
    const std::string& language = settings->language;
    int slot = -1;
    if (language != "EN") {
        std::string current = text->material();
        // The suffix marks a run-time copy of a material. Cutting it off lets "Title (Instance)"
        // match a list entry "Title".
        const std::string suffix = " (Instance)";
        if (current.size() >= suffix.size() && current.compare(current.size() - suffix.size(), suffix.size(), suffix) == 0)
            current.resize(current.size() - suffix.size());
        // The first match wins if a name is listed twice; no match leaves the slot at -1.
        for (size_t i = 0; i < materials_EN.size(); ++i)
            if (materials_EN[i] == current) {
                slot = static_cast<int>(i);
                break;
            }
    }
    LanguageCode code = LanguageCode::EN;
    // A language text that does not parse is logged and the label stays untouched.
    if (!TryParseEnum(language, code)) {
        platform::Log::WarningOnce("TextSet language", language, "TextSet: '" + platform::Log::Cut(language) + "' is no language code");
        return;
    }
    if (code != LanguageCode::CN && code != LanguageCode::HK) return;
    if (fonts.size() < 2) {
        platform::Log::Warning("TextSet on '" + gameObject()->name + "': no Chinese font (fonts[1])");
        return;
    }
    text->SetFont(fonts[1]);
    if (slot < 0) return;  // a material of its own: only the font changes
    // The two material lists may differ in length: slot 2 with only two Chinese entries ends here,
    // with the font already changed and the material kept.
    if (slot >= static_cast<int>(materials_CN.size())) {
        platform::Log::Warning("TextSet on '" + gameObject()->name + "': materials_CN has no slot " + std::to_string(slot));
        return;
    }
    text->SetMaterial(materials_CN[static_cast<size_t>(slot)]);
}

}  // namespace Pellora
