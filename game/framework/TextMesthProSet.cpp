/*
 * Sets up a label once, at Start: first the font, then the letter spacing through a TextSpacing
 * component on the same object. A missing text or an empty font list is logged and ends the
 * set-up, so neither font nor spacing is touched.
 */
#include "game/framework/TextMesthProSet.h"

#include "game/base/PlainUtils.h"
#include "game/framework/TextSpacing.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/resources/Properties.h"
#include "platform/ui/Text.h"

namespace Pellora {

const platform::FieldTable<TextMesthProSet>& TextMesthProSet::Fields() {
    static const platform::FieldTable<TextMesthProSet> table{"TextMesthProSet", {
        platform::Field<&TextMesthProSet::fontAssets>("fontAssets"),
        platform::Field<&TextMesthProSet::isEn>("isEn"),
        platform::Field<&TextMesthProSet::isNumber>("isNumber"),
        platform::Field<&TextMesthProSet::characterSpacing_Wide>("characterSpacing_Wide"),
        platform::Field<&TextMesthProSet::characterSpacing_Narrow>("characterSpacing_Narrow"),
    }};
    return table;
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
    // Any one of the three conditions is enough; other labels keep the new font with their spacing
    // unchanged.
    if (!(isNumber || isEn || languageCode == LanguageCode::EN)) return;
    // Our labels space their glyphs through TextSpacing, in canvas units.
    auto* spacing = GetComponent<TextSpacing>();
    // An existing TextSpacing is reused, which keeps the label from being spread by two of them.
    if (!spacing) spacing = gameObject()->AddComponent<TextSpacing>();
    // Turns hundredths of the font size into canvas units: -5 at size 40 gives -2 per glyph. It is
    // worked out once, so a later change of font size does not alter it.
    spacing->_textSpacing = characterSpacing_Narrow * static_cast<float>(text->fontSize()) / 100.0f;
}

}  // namespace Pellora
