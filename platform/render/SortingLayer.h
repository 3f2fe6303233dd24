#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Named sorting layers, drawn in list order. "Default" always exists. A name nobody declared
// is added at the end (with one diagnostic) so that a typo still draws.
class SortingLayer {
public:
    static void SetLayers(const std::vector<std::string>& namesInOrder);
    static const std::vector<std::string>& layers();
    static int GetLayerValueFromName(std::string_view name);
    static std::string NameFromValue(int value);
};

}  // namespace platform
