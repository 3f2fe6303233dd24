/*
 * Finds an object by a path written relative to another one.
 */
#include "platform/ui/UiPaths.h"

#include "platform/core/GameObject.h"

namespace platform {

GameObject* ResolveObjectPath(GameObject* from, std::string_view path) {
    if (!from || path.empty()) return nullptr;
    if (path == ".") return from;
    if (path.front() == '/') return GameObject::Find(path.substr(1));
    GameObject* cur = from;
    while (path.substr(0, 3) == "../" || path == "..") {
        cur = cur->parentObject();
        if (!cur) return nullptr;
        // A bare ".." is two characters, so substr(3) would throw; the empty path makes the
        // ancestor itself the result.
        path = path.size() > 3 ? path.substr(3) : std::string_view();
    }
    if (path.empty()) return cur;
    Transform* t = cur->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

}  // namespace platform
