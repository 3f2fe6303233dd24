#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/DrawList.h"

namespace platform {

// A captured frame: rows from the top, 0xAARRGGBB pixels.
struct PixelBuffer {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    Color32 At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
        uint32_t p = pixels[static_cast<size_t>(y) * width + x];
        return {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 24)};
    }
};

}  // namespace platform
