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
#include <vector>

#include "platform/render/PixelBuffer.h"
#include "platform/render/SdlBackend.h"

namespace Pellora::test {

inline std::filesystem::path ReferenceDir() {
    return std::filesystem::path(PELLORA_RESOURCE_DIR).parent_path() / "tests" / "reference";
}

struct PictureDifference {
    double meanChannel = 0;  // mean absolute difference over every channel of every pixel
    double farFraction = 0;  // share of pixels off by more than kFar from each reference pixel around them
    int worst = 0;           // largest such difference anywhere
    int blobs = 0;           // far pixels whose whole 3x3 block is far: more than an edge moved
    static constexpr int kFar = 24;
};

inline int ChannelDistance(uint32_t p, uint32_t q) {
    int m = 0;
    for (int shift = 0; shift < 24; shift += 8)
        m = std::max(m, std::abs(static_cast<int>((p >> shift) & 255) - static_cast<int>((q >> shift) & 255)));
    return m;
}

// An anti-aliased edge may land a pixel over where a sprite is rasterised at a slightly different
// size: each pixel is held against the reference pixels within one pixel of it.
inline PictureDifference Difference(const platform::PixelBuffer& ref, const platform::PixelBuffer& now, platform::PixelBuffer* map) {
    PictureDifference d;
    const int w = ref.width, h = ref.height;
    size_t far = 0;
    double sum = 0;
    std::vector<uint8_t> farMask(static_cast<size_t>(w) * h, 0);
    if (map) *map = now;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            size_t i = static_cast<size_t>(y) * w + x;
            uint32_t p = now.pixels[i], q = ref.pixels[i];
            for (int shift = 0; shift < 24; shift += 8)
                sum += std::abs(static_cast<int>((p >> shift) & 255) - static_cast<int>((q >> shift) & 255));
            int best = ChannelDistance(p, q);
            for (int dy = -1; dy <= 1 && best > PictureDifference::kFar; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int xx = x + dx, yy = y + dy;
                    if (xx < 0 || yy < 0 || xx >= w || yy >= h) continue;
                    best = std::min(best, ChannelDistance(p, ref.pixels[static_cast<size_t>(yy) * w + xx]));
                }
            d.worst = std::max(d.worst, best);
            if (best > PictureDifference::kFar) ++far, farMask[i] = 1;
            if (map) map->pixels[i] = best > PictureDifference::kFar ? 0xffff0000u : ChannelDistance(p, q) > 4 ? 0xffffff00u : 0xff000000u | ((p >> 2) & 0x3f3f3fu);
        }
    for (int y = 1; y + 1 < h; ++y)
        for (int x = 1; x + 1 < w; ++x) {
            bool all = true;
            for (int dy = -1; dy <= 1 && all; ++dy)
                for (int dx = -1; dx <= 1 && all; ++dx) all = farMask[static_cast<size_t>(y + dy) * w + x + dx] != 0;
            if (all) ++d.blobs;
        }
    const size_t n = static_cast<size_t>(w) * h;
    d.meanChannel = n ? sum / (3.0 * n) : 0;
    d.farFraction = n ? static_cast<double>(far) / n : 0;
    return d;
}

// Edges may move by a pixel (a thin line of far pixels, a small share of the picture); a patch
// of far pixels three wide, or a shift in colour overall, is a changed picture.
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
    std::printf("%s: mean %.3f, far %.4f%%, worst %d, blobs %d\n", name.c_str(), d.meanChannel, d.farFraction * 100, d.worst, d.blobs);
    bool same = d.meanChannel <= 2.0 && d.farFraction <= 0.01 && d.blobs == 0;
    EXPECT_TRUE(same) << name << ": mean channel difference " << d.meanChannel << ", " << d.farFraction * 100
                      << "% of pixels off by more than " << PictureDifference::kFar << ", worst " << d.worst << ", "
                      << d.blobs << " pixels in far patches";
    if (!same) {
        auto dir = std::filesystem::path(testing::TempDir());
        platform::WritePng((dir / (name + "_now.png")).string(), now);
        platform::WritePng((dir / (name + "_diff.png")).string(), map);
        ADD_FAILURE() << "written to " << dir / (name + "_now.png") << " and " << dir / (name + "_diff.png");
    }
}

}  // namespace Pellora::test
