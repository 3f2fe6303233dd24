/*
 * Splits and joins text on one character; joining a split with the same separator restores the
 * text.
 */
#include "game/base/TextLists.h"

namespace Pellora {

std::vector<std::string> SplitText(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        // For "a;" this sets start to 2, the text's length, where find fails and substr gives the
        // last, empty piece.
        start = at + 1;
    }
}

std::string JoinText(const std::vector<std::string>& parts, char separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += separator;
        out += parts[i];
    }
    return out;
}

}  // namespace Pellora
