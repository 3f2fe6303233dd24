#pragma once
// Look-ups shared by the bubble and effect pools: by position in a list, or by the enumeration
// member a pool object is named after.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/base/EnumNames.h"
#include "game/base/ObjectPool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/resources/Properties.h"

namespace Pellora::PoolLists {

using PoolList = std::vector<platform::Ref<ObjectPool>>;

// The pool at a position; null with a diagnostic when the list is too short (a scene set-up
// error), silently null for a negative index.
inline ObjectPool* At(const PoolList& list, int index, std::string_view listName) {
    if (index < 0) return nullptr;
    if (index >= static_cast<int>(list.size())) {
        platform::Log::Warning(std::string(listName) + ": no pool at index " + std::to_string(index));
        return nullptr;
    }
    return list[static_cast<size_t>(index)].get();
}

// The first pool whose object name parses as `value`. A name that is no member of the
// enumeration cannot match (and is reported once per look-up).
template <NamedEnum E>
ObjectPool* ByName(const PoolList& list, E value, std::string_view listName) {
    for (const auto& r : list) {
        ObjectPool* pool = r.get();
        if (!pool) continue;
        E parsed{};
        if (!TryParseEnum(pool->gameObject()->name, parsed)) {
            platform::Log::Warning(std::string(listName) + ": pool '" + pool->gameObject()->name +
                                   "' is not named after a member");
            continue;
        }
        if (parsed == value) return pool;
    }
    return nullptr;
}

// One pool field of an owner, a list or a single pool, spelled once: the template key is the
// field's name. An owner keeps one table of its fields, so reading, resolving and listing them
// cannot miss one.
template <class Owner>
struct Field {
    std::string_view name;
    PoolList Owner::*list = nullptr;
    platform::Ref<ObjectPool> Owner::*pool = nullptr;
    constexpr Field(std::string_view n, PoolList Owner::*l) : name(n), list(l) {}
    constexpr Field(std::string_view n, platform::Ref<ObjectPool> Owner::*p) : name(n), pool(p) {}
};

// Pool lists as templates write them: for each field, the paths (from the owner) of the pool
// objects in list order, e.g. "ColorBubblePools": ["Red", "Yellow", ...].
struct NamedLists {
    std::vector<std::pair<std::string, std::vector<std::string>>> lists;
    void Read(const platform::Properties& props, std::string_view key);
    template <class Owner, size_t N>
    void Read(const platform::Properties& props, const Field<Owner> (&fields)[N]) {
        for (const auto& f : fields) Read(props, f.name);
    }
    // The paths given for a key; null when the template named none.
    const std::vector<std::string>* Find(std::string_view key) const;
};

// Resolves the paths into `list` (replacing it). A path without an ObjectPool is reported and
// skipped; with no paths given the list is left as it is.
void Resolve(platform::GameObject* owner, const NamedLists& names, std::string_view key, PoolList& list);
void Resolve(platform::GameObject* owner, const NamedLists& names, std::string_view key,
             platform::Ref<ObjectPool>& pool);

template <class Owner, size_t N>
void ResolveAll(Owner& owner, const NamedLists& names, const Field<Owner> (&fields)[N]) {
    for (const auto& f : fields) {
        if (f.list) Resolve(owner.gameObject(), names, f.name, owner.*f.list);
        else Resolve(owner.gameObject(), names, f.name, owner.*f.pool);
    }
}

}  // namespace Pellora::PoolLists
