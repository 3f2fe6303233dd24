#pragma once
#include <string_view>

namespace platform {

class GameObject;

// Resolves an object reference written in a template, relative to `from`: "child/grandchild",
// "../sibling" (each "../" climbs one level), or "/root/path" from a scene root. Null when any
// step is missing.
GameObject* ResolveObjectPath(GameObject* from, std::string_view path);

}  // namespace platform
