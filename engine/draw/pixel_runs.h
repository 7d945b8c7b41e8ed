#pragma once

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

// A bitmap filtered between two of its rows: target[i] gets Filtered(upper + c, lower + c, u,
// down), tinted, where u = start + i * step and c is its whole part.
void BlendFilteredRun(Pixel* target, int length, const Pixel* upper, const Pixel* lower,
                      std::int64_t start, std::int64_t step, unsigned down, Pixel tint);

}  // namespace ww
