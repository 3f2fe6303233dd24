#pragma once
// Lists kept inside single stored values: "a;b;c" and the like.
#include <string>
#include <vector>

namespace Pellora {

// Every piece between separators, empty ones included ("" gives one empty piece).
std::vector<std::string> SplitText(const std::string& text, char separator);
std::string JoinText(const std::vector<std::string>& parts, char separator);

}  // namespace Pellora
