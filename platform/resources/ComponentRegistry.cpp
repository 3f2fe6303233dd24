/*
 * Maps type names to a pair of functions that add a component to an object or fetch it, so that
 * components can be handled by name; all methods share one table.
 */
#include "platform/resources/ComponentRegistry.h"

#include <map>

namespace platform {
namespace {
struct Entry {
    ComponentRegistry::AddFn add;
    ComponentRegistry::GetFn get;
};
// Created on first use, so registration works however early it runs.
std::map<std::string, Entry>& Table() {
    static std::map<std::string, Entry> t;
    return t;
}
}  // namespace

void ComponentRegistry::Register(const std::string& type, AddFn add, GetFn get) {
    // Registering a name again replaces its earlier pair.
    Table()[type] = {std::move(add), std::move(get)};
}

bool ComponentRegistry::Has(const std::string& type) { return Table().count(type) > 0; }

Component* ComponentRegistry::Add(GameObject* go, const std::string& type) {
    auto it = Table().find(type);
    return it == Table().end() ? nullptr : it->second.add(go);
}

Component* ComponentRegistry::Get(GameObject* go, const std::string& type) {
    auto it = Table().find(type);
    return it == Table().end() ? nullptr : it->second.get(go);
}

std::vector<std::string> ComponentRegistry::Types() {
    std::vector<std::string> out;
    // The map is ordered, so names come out sorted.
    for (auto& [k, v] : Table()) out.push_back(k);
    return out;
}

}  // namespace platform
