/*
 * Blends, tints and fills rows of ARGB pixels with integer arithmetic. Blend and Modulate define
 * the result for one pixel; the row functions do four at a time through Lanes where SSE2 is
 * available, then finish the remaining pixels, or the whole row without SSE2, with the scalar
 * code. Both ways must round alike, or a pixel's colour would depend on its place in the row. A
 * change to the rounding in one therefore has to be made in the other.
 */
#include "platform/render/PixelBlend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::PixelBlend {
namespace {

// x / 255 rounded, for x up to 255 * 255: red and blue as a pair of lanes in one word (so they
// round their own way), green and alpha exactly.
uint32_t Div255Pair(uint32_t x) { return ((x + 0x00800080u + ((x >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu; }
// 127 gives 0 and 128 gives 1, the nearest whole numbers to x / 255.
uint32_t Div255(uint32_t x) { return (x + 128u + ((x + 128u) >> 8)) >> 8; }

#if defined(__SSE2__)
// Two pixels as eight 16-bit lanes: blue, green, red, alpha, blue, ...
struct Lanes {
    __m128i k128 = _mm_set1_epi16(128);
    __m128i k255 = _mm_set1_epi16(255);
    // Alpha is the top lane of each pixel. ORed into the source it turns that lane into 255, as a
    // channel never exceeds 255.
    __m128i alpha255 = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    // Picks the lanes that Divide rounds in the way of Div255Pair.
    __m128i redBlue = _mm_set_epi16(0, -1, 0, -1, 0, -1, 0, -1);
    __m128i zero = _mm_setzero_si128();

    // Blend on lanes: the source's alpha times its colour (and 255 for the target's alpha),
    // plus the rest of the target, over 255 as the scalar code rounds each channel.
    __m128i Over(__m128i s, __m128i d) const {
        // Copies each pixel's alpha lane over all four of its lanes.
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff);
        // The two weights add up to 255, so a sum is at most 255 * 255 = 65025 and fits an
        // unsigned 16-bit lane, with room for the rounding terms added in Divide.
        const __m128i v = _mm_add_epi16(_mm_mullo_epi16(_mm_or_si128(s, alpha255), a), _mm_mullo_epi16(d, _mm_sub_epi16(k255, a)));
        return Divide(v);
    }
    __m128i Divide(__m128i v) const {
        const __m128i t = _mm_add_epi16(v, k128);
        // Red and blue add the high byte of v, green and alpha that of v + 128. It shows at v =
        // 33023: red or blue gives 129, green or alpha 130.
        const __m128i q = _mm_or_si128(_mm_and_si128(redBlue, _mm_srli_epi16(v, 8)), _mm_andnot_si128(redBlue, _mm_srli_epi16(t, 8)));
        return _mm_srli_epi16(_mm_add_epi16(t, q), 8);
    }
    // Every channel times the tint's, over 255 exactly.
    __m128i Tint(__m128i s, __m128i m) const {
        // All four channels round as Div255 does here, to match Modulate.
        const __m128i t = _mm_add_epi16(_mm_mullo_epi16(s, m), k128);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    }
    // Lo widens the first two pixels to 16-bit lanes and Hi the last two; _mm_packus_epi16(lo, hi)
    // puts them back in the same order.
    __m128i Lo(__m128i p) const { return _mm_unpacklo_epi8(p, zero); }
    __m128i Hi(__m128i p) const { return _mm_unpackhi_epi8(p, zero); }
};
#endif

}  // namespace

// Half-covering white 0x80ffffff over opaque black 0xff000000 gives 0xff808080: each colour is 255
// * 128 / 255 = 128, and an opaque target stays opaque.
uint32_t Blend(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24, ia = 255 - a;
    // Red and blue sit 16 bits apart, so one multiplication serves both without a carry from blue
    // into red.
    const uint32_t rb = Div255Pair((s & 0x00ff00ffu) * a + (d & 0x00ff00ffu) * ia);
    const uint32_t g = Div255(((s >> 8) & 255u) * a + ((d >> 8) & 255u) * ia);
    const uint32_t da = Div255(a * 255u + (d >> 24) * ia);
    return (da << 24) | rb | (g << 8);
}

uint32_t Modulate(uint32_t s, Color32 m) {
    return (Div255((s >> 24) * m.a) << 24) | (Div255(((s >> 16) & 255u) * m.r) << 16) | (Div255(((s >> 8) & 255u) * m.g) << 8) |
           Div255((s & 255u) * m.b);
}

// x indexes both rows, so s must be offset by the caller to line up with d. An empty range writes
// nothing.
void Run(uint32_t* d, const uint32_t* s, int x0, int x1) {
    int x = x0;
#if defined(__SSE2__)
    const Lanes k;
    const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xff000000u));
    for (; x + 4 <= x1; x += 4) {
        const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
        const __m128i a = _mm_and_si128(sp, alphas);
        // Four clear texels leave the target as it is, four opaque ones replace it (as the
        // formula does at alpha 0 and 255).
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, k.zero)) == 0xffff) continue;
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alphas)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), sp);
            continue;
        }
        // Only a group with mixed or partial alpha needs the target read.
        const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x),
                         _mm_packus_epi16(k.Over(k.Lo(sp), k.Lo(dp)), k.Over(k.Hi(sp), k.Hi(dp))));
    }
#endif
    for (; x < x1; ++x) d[x] = Blend(s[x], d[x]);
}

void Run(uint32_t* d, const uint32_t* s, int x0, int x1, Color32 m) {
    int x = x0;
#if defined(__SSE2__)
    const Lanes k;
    // _mm_set_epi16 takes the highest lane first, so this lies in memory as blue, green, red,
    // alpha, like the widened pixels.
    const __m128i tint = _mm_set_epi16(m.a, m.r, m.g, m.b, m.a, m.r, m.g, m.b);
    for (; x + 4 <= x1; x += 4) {
        const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
        const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
        // The tint comes before Over because its alpha also scales how much the source covers.
        const __m128i lo = k.Over(k.Tint(k.Lo(sp), tint), k.Lo(dp));
        const __m128i hi = k.Over(k.Tint(k.Hi(sp), tint), k.Hi(dp));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < x1; ++x) d[x] = Blend(Modulate(s[x], m), d[x]);
}

// The target is never read, so a translucent result would be stored as it is instead of blended.
void Tint(uint32_t* d, const uint32_t* s, int x0, int x1, Color32 m) {
    int x = x0;
#if defined(__SSE2__)
    const Lanes k;
    const __m128i tint = _mm_set_epi16(m.a, m.r, m.g, m.b, m.a, m.r, m.g, m.b);
    for (; x + 4 <= x1; x += 4) {
        const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_packus_epi16(k.Tint(k.Lo(sp), tint), k.Tint(k.Hi(sp), tint)));
    }
#endif
    for (; x < x1; ++x) d[x] = Modulate(s[x], m);
}

void Fill(uint32_t* d, int x0, int x1, Color32 c) {
    const uint32_t s = (static_cast<uint32_t>(c.a) << 24) | (static_cast<uint32_t>(c.r) << 16) | (static_cast<uint32_t>(c.g) << 8) | c.b;
    // Blending at alpha 0 would give the target back, so the row is left untouched.
    if (c.a == 0) return;
    int x = x0;
    // An opaque colour replaces what is there, with no need to read it.
    if (c.a == 255) {
        for (; x < x1; ++x) d[x] = s;
        return;
    }
#if defined(__SSE2__)
    const Lanes k;
    const __m128i sp = _mm_set1_epi32(static_cast<int>(s));
    // The source is the same for each pixel, so it is widened once and used for both halves.
    const __m128i s16 = k.Lo(sp);
    for (; x + 4 <= x1; x += 4) {
        const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_packus_epi16(k.Over(s16, k.Lo(dp)), k.Over(s16, k.Hi(dp))));
    }
#endif
    for (; x < x1; ++x) d[x] = Blend(s, d[x]);
}

}  // namespace platform::PixelBlend
