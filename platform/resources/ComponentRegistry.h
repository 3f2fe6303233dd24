#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace platform {

// Component types that templates can name. Each module registers its own types once at start
// (explicit calls, not static initialisers, so nothing is lost to the linker).
class ComponentRegistry {
public:
    using AddFn = std::function<Component*(GameObject*)>;
    using GetFn = std::function<Component*(GameObject*)>;
    static void Register(const std::string& type, AddFn add, GetFn get);
    template <class T>
    static void Register(const std::string& type) {
        Register(
            type, [](GameObject* g) -> Component* { return g->AddComponent<T>(); },
            [](GameObject* g) -> Component* { return g->GetComponent<T>(); });
    }
    static bool Has(const std::string& type);
    static Component* Add(GameObject* go, const std::string& type);  // null when unknown
    static Component* Get(GameObject* go, const std::string& type);
    static std::vector<std::string> Types();
};

}  // namespace platform
