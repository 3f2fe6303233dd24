/*
 * Keeps one table of 32 layer names for the whole process, in which a layer's index is also its
 * bit in a mask.
 */
#include "platform/core/Layers.h"

#include <array>

namespace platform {
namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        n[8] = "Wall";
        n[9] = "Bubble";
        n[10] = "Air";
        n[11] = "Bound";
        return n;
    }();
    return names;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    auto& n = Names();
    for (int i = 0; i < 32; ++i)
        if (!n[i].empty() && n[i] == name) return i;
    // Unnamed slots are skipped above, so an empty name also ends here.
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return Names()[layer];
}

void Layers::SetName(int layer, std::string_view name) {
    if (layer >= 0 && layer < 32) Names()[layer] = std::string(name);
}

int Layers::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (auto n : names) {
        int l = NameToLayer(n);
        // "Water" and "UI" give 16 | 32 = 48; an unknown name adds no bit.
        if (l >= 0) mask |= 1 << l;
    }
    return mask;
}

}  // namespace platform
