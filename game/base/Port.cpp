/*
 * Port constructors enter themselves in one shared list, which Uninstalled() filters by
 * IsInstalled() at the moment of the call.
 */
#include "game/base/Port.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace Pellora {

PortBase::PortBase(const char* name) : name_(name) { PortRegistry::Mutable().push_back(this); }

void PortBase::ReportNullUse() {
    if (reported_) return;
    reported_ = true;
    platform::Log::Warning(std::string(name_) + ": not installed; its null implementation answers");
}

// Being a local static, the list exists before the first port joins, whatever order the .cpp files
// initialize in. Entries are never removed, so ports must outlive its use.
std::vector<PortBase*>& PortRegistry::Mutable() {
    static std::vector<PortBase*> ports;
    return ports;
}

const std::vector<PortBase*>& PortRegistry::All() { return Mutable(); }

std::vector<std::string> PortRegistry::Uninstalled() {
    std::vector<std::string> names;
    for (const PortBase* port : All())
        if (!port->IsInstalled()) names.emplace_back(port->Name());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace Pellora
