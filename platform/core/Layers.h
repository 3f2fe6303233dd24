#pragma once
#include <string>
#include <string_view>

namespace platform {

// Named object layers (0..31) and masks over them.
class Layers {
public:
    static int NameToLayer(std::string_view name);  // -1 when unknown
    static std::string LayerToName(int layer);      // "" when unnamed
    static void SetName(int layer, std::string_view name);
    static int GetMask(std::initializer_list<std::string_view> names);
    static constexpr int Default = 0;
    static constexpr int UI = 5;
};

}  // namespace platform
