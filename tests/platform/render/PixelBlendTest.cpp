// The offscreen path's blend loops: four pixels at a time they give what the one-pixel blend
// gives, at every alpha and tint, in rows of any length and offset; and the one-pixel blend is
// straight-alpha "over" rounded to the nearest step (red and blue, paired in one word, within a hair of it).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/render/PixelBlend.h"

using namespace platform;

namespace {

// Rows of seeded random pixels, with runs of clear and opaque texels among them (the loops
// take those four at a time their own way).
std::vector<uint32_t> Row(std::mt19937& rng, int n) {
    std::vector<uint32_t> row(static_cast<size_t>(n));
    for (int x = 0; x < n; ++x) {
        uint32_t p = rng();
        const int kind = (x / 8) % 4;
        if (kind == 1) p &= 0x00ffffffu;
        if (kind == 2) p |= 0xff000000u;
        row[x] = p;
    }
    return row;
}

double Ideal(int s, int a, int d) { return (s * a + d * (255 - a)) / 255.0; }

TEST(PixelBlend, OnePixelIsOverRoundedToTheNearestStep) {
    std::mt19937 rng(7);
    for (int i = 0; i < 20000; ++i) {
        const uint32_t s = rng(), d = rng();
        const uint32_t out = PixelBlend::Blend(s, d);
        const int a = static_cast<int>(s >> 24);
        for (int shift : {0, 8, 16}) {
            const double want = Ideal(static_cast<int>((s >> shift) & 255), a, static_cast<int>((d >> shift) & 255));
            EXPECT_LE(std::fabs(static_cast<double>((out >> shift) & 255) - want), 0.51) << std::hex << s << " over " << d;
        }
        const double alpha = Ideal(255, a, static_cast<int>(d >> 24));
        EXPECT_LE(std::fabs(static_cast<double>(out >> 24) - alpha), 0.5 + 1e-9);
    }
    EXPECT_EQ(PixelBlend::Blend(0x00123456u, 0x80abcdefu), 0x80abcdefu) << "clear leaves the target";
    EXPECT_EQ(PixelBlend::Blend(0xff123456u, 0x80abcdefu), 0xff123456u) << "opaque replaces it";
}

TEST(PixelBlend, RowsGiveWhatEachPixelGives) {
    std::mt19937 rng(11);
    const Color32 tints[] = {{255, 255, 255, 255}, {255, 255, 255, 128}, {200, 40, 90, 255}, {13, 250, 7, 3}, {0, 0, 0, 0}};
    for (int n : {1, 3, 4, 7, 64, 333}) {
        for (int x0 : {0, 1, 3}) {
            if (x0 >= n) continue;
            const std::vector<uint32_t> s = Row(rng, n), d = Row(rng, n);
            std::vector<uint32_t> got = d, want = d;
            PixelBlend::Run(got.data(), s.data(), x0, n);
            for (int x = x0; x < n; ++x) want[x] = PixelBlend::Blend(s[x], d[x]);
            EXPECT_EQ(got, want) << "row of " << n << " from " << x0;
            for (const Color32& m : tints) {
                got = want = d;
                PixelBlend::Run(got.data(), s.data(), x0, n, m);
                for (int x = x0; x < n; ++x) want[x] = PixelBlend::Blend(PixelBlend::Modulate(s[x], m), d[x]);
                EXPECT_EQ(got, want) << "tinted row of " << n << " from " << x0 << ", tint alpha " << int(m.a);
                if (m.a == 255) {
                    // Opaque texels under an opaque tint: tinted without looking at the target.
                    std::vector<uint32_t> opaque = s;
                    for (uint32_t& p : opaque) p |= 0xff000000u;
                    got = want = d;
                    PixelBlend::Tint(got.data(), opaque.data(), x0, n, m);
                    for (int x = x0; x < n; ++x) want[x] = PixelBlend::Blend(PixelBlend::Modulate(opaque[x], m), d[x]);
                    EXPECT_EQ(got, want) << "tinted opaque row of " << n << " from " << x0;
                }
                got = want = d;
                PixelBlend::Fill(got.data(), x0, n, m);
                const uint32_t c = (uint32_t(m.a) << 24) | (uint32_t(m.r) << 16) | (uint32_t(m.g) << 8) | m.b;
                for (int x = x0; x < n; ++x) want[x] = PixelBlend::Blend(c, d[x]);
                EXPECT_EQ(got, want) << "filled row of " << n << " from " << x0 << ", alpha " << int(m.a);
            }
        }
    }
}

}  // namespace
