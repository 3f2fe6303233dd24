#pragma once
// The game's language codes. The player's language is stored as the member name ("CN"); the
// text table has columns for ten of them, and KO, EL and IN read the English column.
#include <array>
#include <cstdint>

#include "game/base/EnumNames.h"

namespace Pellora {

enum class LanguageCode : int32_t {
    CN = 0, HK = 1, JP = 2, RU = 3, PT = 4, ES = 5, KO = 6, DE = 7, FR = 8, EL = 9, IN = 10, EN = 11, ID = 12
};

#define PELLORA_LANGUAGE(name) EnumMember<LanguageCode>{LanguageCode::name, #name}
template <>
struct EnumTable<LanguageCode> {
    static constexpr std::array members{
        PELLORA_LANGUAGE(CN), PELLORA_LANGUAGE(HK), PELLORA_LANGUAGE(JP), PELLORA_LANGUAGE(RU), PELLORA_LANGUAGE(PT),
        PELLORA_LANGUAGE(ES), PELLORA_LANGUAGE(KO), PELLORA_LANGUAGE(DE), PELLORA_LANGUAGE(FR), PELLORA_LANGUAGE(EL),
        PELLORA_LANGUAGE(IN), PELLORA_LANGUAGE(EN), PELLORA_LANGUAGE(ID)};
};
#undef PELLORA_LANGUAGE

}  // namespace Pellora
