/*
 * Turns string lists from properties into sprites and looks them up by index, giving null outside
 * the list.
 */
#include "game/base/SpriteList.h"

#include "platform/render/Sprite.h"
#include "platform/resources/Properties.h"

namespace Pellora {

std::vector<platform::Sprite*> ReadSpriteList(const platform::Properties& props, std::string_view key,
                                              std::vector<platform::Sprite*> current) {
    // A key that is present with an empty list empties the result; Has tells that apart from a
    // missing key.
    if (!props.Has(key)) return current;
    std::vector<platform::Sprite*> list;
    for (const std::string& path : props.GetStringList(key)) list.push_back(platform::Sprite::Load(path));
    return list;
}

platform::Sprite* SpriteAt(const std::vector<platform::Sprite*>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)];
}

}  // namespace Pellora
