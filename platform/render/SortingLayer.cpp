/*
 * Keeps one process-wide list of layer names in which a name's index is its sorting value.
 * SetLayers replaces the whole list, so a value obtained earlier may stand for another name
 * afterwards.
 */
#include "platform/render/SortingLayer.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {
namespace {
std::vector<std::string>& Names() {
    static std::vector<std::string> v{"Default"};
    return v;
}
}  // namespace

void SortingLayer::SetLayers(const std::vector<std::string>& names) {
    auto& v = Names();
    v = names;
    // {"Back", "Front"} becomes Default 0, Back 1, Front 2; a list that already names Default
    // keeps it in its place.
    if (std::find(v.begin(), v.end(), "Default") == v.end()) v.insert(v.begin(), "Default");
}

const std::vector<std::string>& SortingLayer::layers() { return Names(); }

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    auto& v = Names();
    if (name.empty()) name = "Default";
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i] == name) return static_cast<int>(i);
    Log::Info("sorting layer '" + std::string(name) + "' was not declared; adding it on top");
    v.emplace_back(name);
    return static_cast<int>(v.size()) - 1;
}

std::string SortingLayer::NameFromValue(int value) {
    auto& v = Names();
    return value >= 0 && value < static_cast<int>(v.size()) ? v[value] : std::string();
}

}  // namespace platform
