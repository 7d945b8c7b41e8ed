#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/draw/bitmap.h"

namespace ww {

// The painter's inner loops over a run of a row, four pixels at a time where the processor has
// the instructions for it. Each gives exactly what the one-pixel functions of bitmap.h give.

// Each channel of the pixel times the tint's, in 255ths, rounded as `Fade` rounds.
inline Pixel Tint(Pixel pixel, Pixel tint) {
  const auto channel = [&](int shift) {
    return ((pixel >> shift & 255) * (tint >> shift & 255) + 127) / 255 << shift;
  };
  return channel(24) | channel(16) | channel(8) | channel(0);
}

// `Over`, but for a clear pixel, which leaves the target, and an opaque one, which replaces it.
inline void Blend(Pixel& target, Pixel pixel) {
  if (pixel != 0) target = pixel >= kOpaque ? pixel : Over(pixel, target);
}

// Bitmaps are filtered at 24 bits of fraction.
inline constexpr int kFilterFraction = 24;

// Bilinear: the pixel at u between upper[0] and upper[1], and lower[0] and lower[1], by the 8 bits
// of u's fraction across and by `down` (in 256ths) between the rows.
inline Pixel Filtered(const Pixel* upper, const Pixel* lower, std::int64_t u, unsigned down) {
  Pixel pixel = upper[0];
  // Flat art is mostly one colour for all four.
  if ((pixel ^ upper[1]) | (pixel ^ lower[0]) | (pixel ^ lower[1])) {
    const unsigned across = u >> (kFilterFraction - 8) & 255;
    pixel = Mix(Mix(pixel, upper[1], across), Mix(lower[0], lower[1], across), down);
  }
  return pixel;
}

// target[i] = color over target[i].
void FillRun(Pixel* target, int length, Pixel color);

// target[i] = Tint(source[i], tint) over target[i]; reversed, source[-i] instead.
void BlendRun(Pixel* target, const Pixel* source, int length, Pixel tint);
void BlendRunReversed(Pixel* target, const Pixel* source, int length, Pixel tint);

// Where a run reads a bitmap: pixel i is filtered about (u + i * du, v + i * dv), from the row
// of its whole part and the one below, of a bitmap whose pixel (0, 0) is at `corner`.
struct FilterWalk {
  const Pixel* corner;
  ptrdiff_t stride;
  std::int64_t u, du, v, dv;
};

// target[i] = Filtered(...) at the walk's pixel i, tinted, laid over target[i].
void BlendFilteredRun(Pixel* target, int length, const FilterWalk& walk, Pixel tint);

}  // namespace ww
