#pragma once
// A text field whose character limit is weighed: an ideograph counts two, a Latin-1 character
// one and anything else nothing (lengths are in UTF-16 units, as the limit was set for them).
#include <string>

namespace platform {
class InputField;
}

namespace Pellora {

namespace InputFieldUtilitie {

// Weight of a text: 2 per unit in U+4E00..U+9FA5, 1 per unit below U+0100, 0 for the rest.
int WeightedLength(const std::string& utf8);
// Number of UTF-16 units of the text.
int Utf16Length(const std::string& utf8);
// The text cut to its first `units` UTF-16 units (never inside a surrogate pair).
std::string CutToUtf16(const std::string& utf8, int units);
// True when a typed character may join `current` under `limit` (0 = no limit): the weight
// before the character must be below the limit, so an ideograph typed at limit - 1 still fits.
bool AcceptsNext(const std::string& current, int limit);
// A whole text is valid when it is not empty, weighs no more than `limit` and holds only
// ideographs, ASCII letters and digits, '_' and '.'.
bool IsCompliance(const std::string& text, int limit);
// Makes `field` refuse typed characters by the weighted limit (its own plain limit stays).
void Install(platform::InputField* field);

}  // namespace InputFieldUtilitie

}  // namespace Pellora
