#pragma once
#include <string>

#include "game/base/LanguageCode.h"

namespace Pellora {

// A plain utility object whose one live operation answers the text components' language.
class PlainUtils {
public:
    static inline const std::string DefTag = "DefTag";

    static PlainUtils& GetInstance();
    // Always EN: the text components then use their narrow character spacing everywhere.
    LanguageCode GetLanguage() const;
};

}  // namespace Pellora
