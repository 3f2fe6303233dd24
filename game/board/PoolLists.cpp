/*
 * Keeps the pool paths a template gives under each key, then turns them into pool references once
 * there is a live owner to search from. Resolving changes nothing when the owner is null or the
 * key was never read.
 */
#include "game/board/PoolLists.h"

#include "platform/core/Transform.h"

namespace Pellora::PoolLists {

void NamedLists::Read(const platform::Properties& props, std::string_view key) {
    if (!props.Has(key)) return;
    std::vector<std::string> paths = props.GetStringList(key);
    std::string single = props.GetString(key);
    if (paths.empty() && !single.empty()) paths.push_back(single);  // a single pool
    // A key that is present but empty is recorded too, so resolving it empties a list, while an
    // absent key leaves the list alone.
    lists.emplace_back(std::string(key), std::move(paths));
}

const std::vector<std::string>* NamedLists::Find(std::string_view key) const {
    for (const auto& [k, paths] : lists)
        if (k == key) return &paths;
    return nullptr;
}

namespace {
ObjectPool* PoolAt(platform::GameObject* owner, std::string_view key, const std::string& path) {
    platform::Transform* t = owner->transform()->Find(path);
    ObjectPool* pool = t ? t->gameObject()->GetComponent<ObjectPool>() : nullptr;
    if (!pool)
        platform::Log::Warning(std::string(key) + ": no ObjectPool at '" + path + "' under '" + owner->name + "'");
    return pool;
}
}  // namespace

void Resolve(platform::GameObject* owner, const NamedLists& names, std::string_view key, PoolList& list) {
    const auto* paths = owner ? names.Find(key) : nullptr;
    if (!paths) return;
    list.clear();
    // Skipped paths leave no gap: if the second of three fails, the third pool lands at index 1.
    for (const std::string& path : *paths)
        if (ObjectPool* pool = PoolAt(owner, key, path)) list.emplace_back(pool);
}

void Resolve(platform::GameObject* owner, const NamedLists& names, std::string_view key,
             platform::Ref<ObjectPool>& pool) {
    const auto* paths = owner ? names.Find(key) : nullptr;
    if (!paths || paths->empty()) return;
    // Only the first path counts, and a failed look-up keeps the pool already set.
    if (ObjectPool* p = PoolAt(owner, key, paths->front())) pool = platform::Ref<ObjectPool>(p);
}

}  // namespace Pellora::PoolLists
