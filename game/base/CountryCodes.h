#pragma once
#include <string>
#include <string_view>

namespace Pellora {

// ISO 3166 country codes: the three-letter code of a two-letter one ("US" -> "USA"), upper case;
// "" for a code that is not a country.
std::string CountryThreeLetterCode(std::string_view twoLetter);

}  // namespace Pellora
