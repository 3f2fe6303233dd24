#pragma once
// Compares a drawn frame with a stored reference picture (tests/reference/<name>.png), within a
// small per-pixel tolerance: the renderer may change how it gets a picture, not what it shows.
// PELLORA_UPDATE_REFERENCES=1 writes the current frame as the new reference instead. On a
// mismatch the frame and a difference map go to the test's temp dir for looking at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/render/PixelBuffer.h"
#include "platform/render/SdlBackend.h"

namespace Pellora::test {

inline std::filesystem::path ReferenceDir() {
    return std::filesystem::path(PELLORA_RESOURCE_DIR).parent_path() / "tests" / "reference";
}

struct PictureDifference {
    double meanChannel = 0;   // mean absolute difference over every channel of every pixel
    double farFraction = 0;   // share of pixels with a channel off by more than kFar
    int worst = 0;            // largest channel difference anywhere
    static constexpr int kFar = 24;
};

inline PictureDifference Difference(const platform::PixelBuffer& a, const platform::PixelBuffer& b, platform::PixelBuffer* map) {
    PictureDifference d;
    size_t n = a.pixels.size(), far = 0;
    double sum = 0;
    if (map) *map = a;
    for (size_t i = 0; i < n; ++i) {
        uint32_t p = a.pixels[i], q = b.pixels[i];
        int m = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            int c = std::abs(static_cast<int>((p >> shift) & 255) - static_cast<int>((q >> shift) & 255));
            sum += c;
            m = std::max(m, c);
        }
        d.worst = std::max(d.worst, m);
        if (m > PictureDifference::kFar) ++far;
        if (map) map->pixels[i] = m > PictureDifference::kFar ? 0xffff0000u : m > 4 ? 0xffffff00u : 0xff000000u | ((p >> 2) & 0x3f3f3fu);
    }
    d.meanChannel = n ? sum / (3.0 * n) : 0;
    d.farFraction = n ? static_cast<double>(far) / n : 0;
    return d;
}

// Anti-aliased edges may move by a shade where a sprite is rasterised at a slightly different
// size; anything more than that is a changed picture.
inline void ExpectLooksLikeReference(const platform::PixelBuffer& now, const std::string& name) {
    const std::filesystem::path ref = ReferenceDir() / (name + ".png");
    if (const char* up = std::getenv("PELLORA_UPDATE_REFERENCES"); up && *up == '1') {
        std::filesystem::create_directories(ref.parent_path());
        EXPECT_TRUE(platform::WritePng(ref.string(), now));
        return;
    }
    platform::PixelBuffer before;
    ASSERT_TRUE(platform::ReadPng(ref.string(), before)) << ref;
    ASSERT_EQ(before.width, now.width);
    ASSERT_EQ(before.height, now.height);
    platform::PixelBuffer map;
    PictureDifference d = Difference(before, now, &map);
    std::printf("%s: mean %.3f, far %.4f%%, worst %d\n", name.c_str(), d.meanChannel, d.farFraction * 100, d.worst);
    bool same = d.meanChannel <= 1.0 && d.farFraction <= 0.004;
    EXPECT_TRUE(same) << name << ": mean channel difference " << d.meanChannel << ", " << d.farFraction * 100
                      << "% of pixels off by more than " << PictureDifference::kFar << ", worst " << d.worst;
    if (!same) {
        auto dir = std::filesystem::path(testing::TempDir());
        platform::WritePng((dir / (name + "_now.png")).string(), now);
        platform::WritePng((dir / (name + "_diff.png")).string(), map);
        ADD_FAILURE() << "written to " << dir / (name + "_now.png") << " and " << dir / (name + "_diff.png");
    }
}

}  // namespace Pellora::test
