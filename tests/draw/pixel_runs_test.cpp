/*
 * Checks the functions that paint whole runs of pixels against the same work done one pixel at a
 * time. Each test makes random pixels, paints a run over a copy of what lies below, and compares
 * every pixel exactly with Over, Tint, Blend or Filtered. Lengths from 0 to 13 take in the empty
 * run, runs shorter than four, and up to three fours with each possible remainder. One pixel more
 * than the run is kept below it, to show that nothing is written past the end.
 */
#include "engine/draw/pixel_runs.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace ww {
namespace {

// Runs are painted four pixels at a time and finished one at a time; whatever the length and
// wherever the clear and opaque pixels fall, they must give what the one-pixel functions give.
class PixelRunsTest : public testing::Test {
 protected:
  // Premultiplied, as all pixels are: a quarter clear, a quarter opaque, and blocks of four alike.
  std::vector<Pixel> Pixels(int count) {
    // Kinds are drawn per block of four, so whole blocks come out clear, opaque or of a single
    // colour, beside blocks whose pixels all differ. No channel exceeds its alpha, as
    // premultiplied pixels require. The generator has a fixed seed, so a failure comes back on the
    // next run.
    std::vector<Pixel> pixels(count);
    for (int i = 0; i < count; i += 4) {
      const int kind = Draw(0, 5);
      for (int j = i; j < std::min(count, i + 4); ++j) {
        const int alpha = kind == 0 ? 0 : kind == 1 ? 255 : kind == 2 ? Draw(0, 255) : Draw(1, 254);
        const auto channel = [&] { return static_cast<Pixel>(Draw(0, alpha)); };
        pixels[j] = static_cast<Pixel>(alpha) << 24 | channel() << 16 | channel() << 8 | channel();
        if (kind == 3 && j > i) pixels[j] = pixels[i];
      }
    }
    return pixels;
  }

  int Draw(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

  // White leaves pixels as they are; the others fade evenly, fade and colour, or colour alone.
  static constexpr Pixel kTints[] = {kWhite, 0x80808080, 0xC0604020, 0xFFFF8000};
  std::mt19937 random_{11};
};

TEST_F(PixelRunsTest, FillsAreTheOverOfEachPixel) {
  for (const Pixel color : {0xFF336699u, 0x80402010u, 0x01010101u, 0u}) {
    for (int length = 0; length <= 13; ++length) {
      const std::vector<Pixel> below = Pixels(length + 1);
      std::vector<Pixel> painted = below;
      FillRun(painted.data(), length, color);
      for (int i = 0; i < length; ++i) {
        // Alpha is the top byte, so comparing the whole number tells whether the colour is opaque.
        // Such a colour replaces what is below; the others, down to fully clear, are laid over it.
        ASSERT_EQ(painted[i], color >= kOpaque ? color : Over(color, below[i]))
            << "colour " << std::hex << color << std::dec << ", pixel " << i << " of " << length;
      }
      EXPECT_EQ(painted[length], below[length]) << "past the run";
    }
  }
}

TEST_F(PixelRunsTest, CopiesForwardAndReversedAreTintedAndBlendedAsEachPixel) {
  for (const Pixel tint : kTints) {
    for (int length = 0; length <= 13; ++length) {
      const std::vector<Pixel> below = Pixels(length + 1), source = Pixels(length);
      std::vector<Pixel> forward = below, reversed = below;
      BlendRun(forward.data(), source.data(), length, tint);
      // The reversed run is given the last source pixel and reads backwards from it: of five, the
      // first painted comes from source[4]. An empty vector has no last pixel, so length 0 is left
      // out.
      if (length > 0) BlendRunReversed(reversed.data(), &source.back(), length, tint);
      for (int i = 0; i < length; ++i) {
        Pixel expected = below[i], expectedReversed = below[i];
        Blend(expected, tint == kWhite ? source[i] : Tint(source[i], tint));
        Blend(expectedReversed,
              tint == kWhite ? source[length - 1 - i] : Tint(source[length - 1 - i], tint));
        ASSERT_EQ(forward[i], expected) << "tint " << std::hex << tint << std::dec << " at " << i;
        ASSERT_EQ(reversed[i], expectedReversed) << "tint " << std::hex << tint << std::dec;
      }
      EXPECT_EQ(forward[length], below[length]);
      EXPECT_EQ(reversed[length], below[length]);
    }
  }
}

TEST_F(PixelRunsTest, FilteredRunsMixAsEachPixelUprightOrTurned) {
  constexpr int kSide = 40;
  constexpr double kOne = 1 << kFilterFraction;
  const std::vector<Pixel> bitmap = Pixels(kSide * kSide);
  // Shrinking, growing and near one to one; level, and turned either way.
  const struct {
    double across, down;
  } steps[] = {{0.37, 0}, {1, 0}, {1.01, 0}, {2.6, 0}, {0.9, 0.45}, {-0.3, 1.2}, {1.4, -0.7}};
  for (const Pixel tint : kTints) {
    for (int length = 0; length <= 13; ++length) {
      for (const auto& [across, down] : steps) {
        // From anywhere in a pixel, near the middle so that no walk leaves the bitmap.
        const auto place = [&](double step) {
          // Half the walk is taken off the middle, so it lies evenly about it. The longest, 13
          // steps of 2.6, starts at 20 - 16.9 = 3.1 and takes its last pixel at 35.3 at most, even
          // with the random fraction, so the neighbour one further on is still within 40.
          return static_cast<std::int64_t>(
              (kSide / 2.0 - step * length / 2 + Draw(0, 999) / 1000.0) * kOne);
        };
        const FilterWalk walk{bitmap.data(), kSide,
                              place(across), static_cast<std::int64_t>(across * kOne),
                              place(down),   static_cast<std::int64_t>(down * kOne)};
        const std::vector<Pixel> below = Pixels(length + 1);
        std::vector<Pixel> painted = below;
        BlendFilteredRun(painted.data(), length, walk, tint);
        for (int i = 0; i < length; ++i) {
          // The place is worked out afresh from the start for each pixel; in whole numbers this
          // equals adding the step i times, so no drift is allowed for.
          const std::int64_t u = walk.u + walk.du * i, v = walk.v + walk.dv * i;
          const Pixel* upper =
              bitmap.data() + (v >> kFilterFraction) * kSide + (u >> kFilterFraction);
          // The whole part of u and v picks the upper left of the four pixels that are mixed, and
          // the row below is one bitmap width further. Of v's fraction the top eight bits are the
          // weight, so half way down gives 128.
          Pixel pixel = Filtered(upper, upper + kSide, u, v >> (kFilterFraction - 8) & 255);
          if (tint != kWhite) pixel = Tint(pixel, tint);
          Pixel expected = below[i];
          Blend(expected, pixel);
          ASSERT_EQ(painted[i], expected) << "tint " << std::hex << tint << std::dec << ", steps "
                                          << across << ", " << down << ", pixel " << i;
        }
        EXPECT_EQ(painted[length], below[length]);
      }
    }
  }
}

}  // namespace
}  // namespace ww
