#include "engine/draw/pixel_runs.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ww {
namespace {

Pixel Tinted(Pixel pixel, Pixel tint) { return tint == kWhite ? pixel : Tint(pixel, tint); }

#if defined(__SSE2__)

// Pixels spread to a channel in each 16-bit lane: two pixels to a register.
__m128i Low(__m128i pixels) { return _mm_unpacklo_epi8(pixels, _mm_setzero_si128()); }
__m128i High(__m128i pixels) { return _mm_unpackhi_epi8(pixels, _mm_setzero_si128()); }

// Every channel times its factor in 255ths, rounded as `Fade` rounds; nothing passes 16 bits.
__m128i Scale(__m128i channels, __m128i factors) {
  const __m128i product = _mm_add_epi16(_mm_mullo_epi16(channels, factors), _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
}

// `Mix` of each channel, with weights in 256ths.
__m128i Mixed(__m128i from, __m128i to, __m128i weights) {
  const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(256), weights);
  const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(from, rest), _mm_mullo_epi16(to, weights));
  return _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(128)), 8);
}

// 255 less each pixel's alpha, in all four of its lanes.
__m128i Clearness(__m128i channels) {
  const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(channels, 0xFF), 0xFF);
  return _mm_sub_epi16(_mm_set1_epi16(255), alpha);
}

// `Over` for four pixels; the sum is of whole pixels, as there.
__m128i Over4(__m128i top, __m128i bottom) {
  const __m128i faded = _mm_packus_epi16(Scale(Low(bottom), Clearness(Low(top))),
                                         Scale(High(bottom), Clearness(High(top))));
  return _mm_add_epi32(top, faded);
}

__m128i Tint4(__m128i pixels, __m128i tint) {
  return _mm_packus_epi16(Scale(Low(pixels), tint), Scale(High(pixels), tint));
}

__m128i Load(const Pixel* from) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)); }
void Store(Pixel* to, __m128i pixels) { _mm_storeu_si128(reinterpret_cast<__m128i*>(to), pixels); }

// Lays four pixels over the target's, skipping clear ones and storing opaque ones as they are.
void Blend4(Pixel* target, __m128i pixels) {
  const __m128i zero = _mm_setzero_si128();
  if (_mm_movemask_epi8(_mm_cmpeq_epi32(pixels, zero)) == 0xFFFF) return;
  const __m128i opaque = _mm_cmpeq_epi32(_mm_srli_epi32(pixels, 24), _mm_set1_epi32(255));
  Store(target, _mm_movemask_epi8(opaque) == 0xFFFF ? pixels : Over4(pixels, Load(target)));
}

// The tint's channels, one to a lane, twice.
__m128i Factors(Pixel tint) { return Low(_mm_set1_epi32(static_cast<int>(tint))); }

// The parts below do the first multiple of four (of two for filtering) and say how far they got.
int FillRunWide(Pixel* target, int length, Pixel color) {
  const __m128i top = _mm_set1_epi32(static_cast<int>(color));
  const __m128i clearness = Clearness(Low(top));
  int i = 0;
  if (color >= kOpaque) {
    for (; i + 4 <= length; i += 4) Store(target + i, top);
    return i;
  }
  for (; i + 4 <= length; i += 4) {
    const __m128i bottom = Load(target + i);
    const __m128i faded =
        _mm_packus_epi16(Scale(Low(bottom), clearness), Scale(High(bottom), clearness));
    Store(target + i, _mm_add_epi32(top, faded));
  }
  return i;
}

template <bool kIsReversed>
int BlendRunWide(Pixel* target, const Pixel* source, int length, Pixel tint) {
  const __m128i factors = Factors(tint);
  int i = 0;
  for (; i + 4 <= length; i += 4) {
    // Reversed, source[-i - 3] to source[-i], turned round.
    __m128i pixels = kIsReversed ? _mm_shuffle_epi32(Load(source - i - 3), 0x1B) : Load(source + i);
    if (tint != kWhite) pixels = Tint4(pixels, factors);
    Blend4(target + i, pixels);
  }
  return i;
}

// Level, when dv is 0, the rows and the weight between them stay the same along the run.
template <bool kIsLevel>
int BlendFilteredRunWide(Pixel* target, int length, FilterWalk walk, Pixel tint) {
  const __m128i factors = Factors(tint);
  const auto pair = [](const Pixel* a, const Pixel* b) {
    return _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a)),
                              _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b)));
  };
  // The 8 bits of fraction that weigh two pixels, for each of the two, in all four lanes.
  const auto weights = [](std::int64_t first, std::int64_t second) {
    const auto weight = [](std::int64_t place) {
      return _mm_set1_epi16(static_cast<short>(place >> (kFilterFraction - 8) & 255));
    };
    return _mm_unpacklo_epi64(weight(first), weight(second));
  };
  auto& [corner, stride, u, du, v, dv] = walk;
  const Pixel* const levelRow = kIsLevel ? corner + (v >> kFilterFraction) * stride : nullptr;
  const __m128i levelDown = weights(v, v);
  int i = 0;
  for (; i + 2 <= length; i += 2, u += 2 * du, v += 2 * dv) {
    const std::int64_t nextU = u + du, nextV = v + dv;
    const Pixel* first =
        (kIsLevel ? levelRow : corner + (v >> kFilterFraction) * stride) + (u >> kFilterFraction);
    const Pixel* second = (kIsLevel ? levelRow : corner + (nextV >> kFilterFraction) * stride) +
                          (nextU >> kFilterFraction);
    // The left and right pixels of both, each row: [a b] and [a+1 b+1].
    const __m128i above = _mm_shuffle_epi32(pair(first, second), 0xD8);
    const __m128i below = _mm_shuffle_epi32(pair(first + stride, second + stride), 0xD8);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_or_si128(above, below), _mm_setzero_si128())) ==
        0xFFFF) {
      continue;
    }
    const __m128i across = weights(u, nextU);
    const __m128i mixed =
        Mixed(Mixed(Low(above), High(above), across), Mixed(Low(below), High(below), across),
              kIsLevel ? levelDown : weights(v, nextV));
    __m128i pixels = _mm_packus_epi16(tint == kWhite ? mixed : Scale(mixed, factors), mixed);
    // Laid over the two target pixels, unless both are opaque; the upper half is unused.
    const __m128i opaque = _mm_cmpeq_epi32(_mm_srli_epi32(pixels, 24), _mm_set1_epi32(255));
    if ((_mm_movemask_epi8(opaque) & 0xFF) != 0xFF) {
      pixels = Over4(pixels, _mm_loadl_epi64(reinterpret_cast<const __m128i*>(target + i)));
    }
    _mm_storel_epi64(reinterpret_cast<__m128i*>(target + i), pixels);
  }
  return i;
}

int BlendFilteredRunWide(Pixel* target, int length, const FilterWalk& walk, Pixel tint) {
  return walk.dv == 0 ? BlendFilteredRunWide<true>(target, length, walk, tint)
                      : BlendFilteredRunWide<false>(target, length, walk, tint);
}

#else

int FillRunWide(Pixel*, int, Pixel) { return 0; }
template <bool kIsReversed>
int BlendRunWide(Pixel*, const Pixel*, int, Pixel) {
  return 0;
}
int BlendFilteredRunWide(Pixel*, int, const FilterWalk&, Pixel) { return 0; }

#endif

}  // namespace

void FillRun(Pixel* target, int length, Pixel color) {
  for (int i = FillRunWide(target, length, color); i < length; ++i) {
    target[i] = color >= kOpaque ? color : Over(color, target[i]);
  }
}

void BlendRun(Pixel* target, const Pixel* source, int length, Pixel tint) {
  for (int i = BlendRunWide<false>(target, source, length, tint); i < length; ++i) {
    Blend(target[i], Tinted(source[i], tint));
  }
}

void BlendRunReversed(Pixel* target, const Pixel* source, int length, Pixel tint) {
  for (int i = BlendRunWide<true>(target, source, length, tint); i < length; ++i) {
    Blend(target[i], Tinted(source[-i], tint));
  }
}

void BlendFilteredRun(Pixel* target, int length, const FilterWalk& walk, Pixel tint) {
  const int done = BlendFilteredRunWide(target, length, walk, tint);
  std::int64_t u = walk.u + walk.du * done, v = walk.v + walk.dv * done;
  for (int i = done; i < length; ++i, u += walk.du, v += walk.dv) {
    const Pixel* upper =
        walk.corner + (v >> kFilterFraction) * walk.stride + (u >> kFilterFraction);
    const unsigned down = v >> (kFilterFraction - 8) & 255;
    Blend(target[i], Tinted(Filtered(upper, upper + walk.stride, u, down), tint));
  }
}

}  // namespace ww
