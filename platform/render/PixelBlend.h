#pragma once
#include <cstdint>

#include "platform/render/DrawList.h"

namespace platform {

// The offscreen path's blend loops over rows of ARGB8888 pixels (straight alpha, "over"), run on
// four pixels at a time. Each gives exactly what Blend gives pixel by pixel.
namespace PixelBlend {

// One source pixel over one target pixel.
uint32_t Blend(uint32_t s, uint32_t d);
// A source pixel under a tint (every channel, alpha too, times the tint's over 255).
uint32_t Modulate(uint32_t s, Color32 m);

// d[x] = Blend(s[x], d[x]) for x in [x0, x1).
void Run(uint32_t* d, const uint32_t* s, int x0, int x1);
// d[x] = Blend(Modulate(s[x], m), d[x]).
void Run(uint32_t* d, const uint32_t* s, int x0, int x1, Color32 m);
// d[x] = Modulate(s[x], m) for opaque texels under an opaque tint (what Blend of such a pixel
// gives whatever is under it).
void Tint(uint32_t* d, const uint32_t* s, int x0, int x1, Color32 m);
// d[x] = Blend(c, d[x]): a plain colour (a dim, a filled rectangle).
void Fill(uint32_t* d, int x0, int x1, Color32 c);

}  // namespace PixelBlend
}  // namespace platform
