#pragma once
// Sprite arrays that screens carry in their templates ("Golds": ["Icons/coin", ...]).
#include <string_view>
#include <vector>

#include "platform/render/RenderFwd.h"

namespace platform {
class Properties;
}  // namespace platform

namespace Pellora {

// The sprites named by a string list; a missing key keeps `current`.
std::vector<platform::Sprite*> ReadSpriteList(const platform::Properties& props, std::string_view key,
                                              std::vector<platform::Sprite*> current);
// Element `index`, or null when the list is shorter.
platform::Sprite* SpriteAt(const std::vector<platform::Sprite*>& list, int index);

}  // namespace Pellora
