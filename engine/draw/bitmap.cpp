/*
 * Stores pixel grids and the rectangle and colour arithmetic that goes with them. A Bitmap starts
 * out wholly transparent, is filled through row(), Paste or Copy, and is then scanned by FindRuns,
 * whose result goes stale with later writes, since none of these refresh it. Float rectangles
 * become pixel ones through FromCorners, and large pixel stores are mapped from the system
 * directly.
 */
#include "engine/draw/bitmap.h"

#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <new>

namespace ww {
namespace {

// Far beyond any window, yet sums of two still fit an int.
constexpr float kFar = 1 << 28;

// NaN becomes 0 and huge values are clamped before the cast, which would otherwise be undefined.
// Corners in the wrong order give a negative size, which counts as empty.
PixelRect FromCorners(Vec2 min, Vec2 max) {
  const auto whole = [](float value) {
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -kFar, kFar));
  };
  return {whole(min.x), whole(min.y), whole(max.x) - whole(min.x), whole(max.y) - whole(min.y)};
}

// Resizes the rows to `length` and makes them columns, so that doing it twice resizes both ways.
Bitmap ResizeRowsIntoColumns(const Bitmap& source, int length) {
  Bitmap result(source.height(), length);
  const double span = static_cast<double>(source.width()) / length;
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < length; ++x) {
      const double from = x * span, to = std::min<double>(from + span, source.width());
      double sums[4] = {};
      for (int i = static_cast<int>(from); i < to; ++i) {
        // The share of the new pixel that source pixel i fills. From 5 pixels to 2 the span is
        // 2.5, so the second new pixel takes 0.2 of pixel 2 and 0.4 each of pixels 3 and 4.
        const double weight = (std::min<double>(i + 1, to) - std::max<double>(i, from)) / span;
        for (int c = 0; c < 4; ++c) sums[c] += (source.row(y)[i] >> 8 * c & 255) * weight;
      }
      // Or-ing works because a new bitmap is all zero.
      for (int c = 0; c < 4; ++c) result.row(x)[y] |= static_cast<Pixel>(sums[c] + 0.5) << 8 * c;
    }
  }
  return result;
}

// Below this, the heap's own pools serve well and are quicker.
constexpr size_t kLeastPaged = 256 << 10;

}  // namespace

void* AllocatePaged(size_t bytes) {
  if (bytes < kLeastPaged) return ::operator new(bytes);
  void* pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pages == MAP_FAILED) throw std::bad_alloc();
  return pages;
}

void FreePaged(void* pointer, size_t bytes) {
  // The size must be the one allocated with, as it alone tells heap memory from mapped pages.
  if (bytes < kLeastPaged) {
    ::operator delete(pointer);
  } else {
    munmap(pointer, bytes);
  }
}

Pixel ToPixel(const Color& color) {
  const auto byte = [](float share) { return static_cast<Pixel>(Clamp01(share) * 255 + 0.5f); };
  return Premultiply(byte(color.a) << 24 | byte(color.r) << 16 | byte(color.g) << 8 |
                     byte(color.b));
}

// Alpha is set to full first, so that fading by the old alpha gives back that alpha: 128 with red
// 255 becomes 128 and 128.
Pixel Premultiply(std::uint32_t argb) { return Fade(argb | kOpaque, argb >> 24); }

std::uint32_t Unpremultiply(Pixel pixel) {
  const unsigned alpha = pixel >> 24;
  if (alpha == 0 || alpha == 255) return pixel;
  const auto channel = [&](int shift) {
    // Rounds to nearest: 64 at alpha 128 gives 128. The cap keeps a channel larger than its alpha
    // from spilling into the next.
    return std::min(255u, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
  };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
  const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  return {x, y, std::min(a.x + a.width, b.x + b.width) - x,
          std::min(a.y + a.height, b.y + b.height) - y};
}

PixelRect Enclose(const Rect& rect) {
  return FromCorners(glm::floor(rect.min), glm::ceil(rect.max));
}

PixelRect Snap(const Rect& rect) {
  // A little off the half, where edges that meet would round apart for the smallest error.
  constexpr float kBias = 0.49f;
  // An edge at 2.5 gives 2 either as min or as max, so rectangles that share it neither overlap
  // nor leave a gap.
  return FromCorners(glm::floor(rect.min + kBias), glm::floor(rect.max + kBias));
}

Rect ToRect(const PixelRect& rect) {
  return {Vec2(rect.x, rect.y), Vec2(rect.x + rect.width, rect.y + rect.height)};
}

Bitmap::Bitmap(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width + 2) * (height + 2)) {}

void Bitmap::FindRuns() {
  runs_.assign(height_, {});
  isOpaque_ = true;
  for (int y = 0; y < height_; ++y) {
    const Pixel* pixels = row(y);
    Runs& runs = runs_[y];
    runs.end = width_;
    while (runs.end > 0 && pixels[runs.end - 1] == 0) --runs.end;
    while (runs.first < runs.end && pixels[runs.first] == 0) ++runs.first;
    runs.opaqueFirst = runs.opaqueEnd = runs.first;
    for (int x = runs.first; x < runs.end; ++x) {
      // The inner loop needs no bound, because the transparent frame pixel after the row stops it.
      const int start = x;
      while (pixels[x] >= kOpaque) ++x;
      if (x - start > runs.opaqueEnd - runs.opaqueFirst) {
        runs.opaqueFirst = start;
        runs.opaqueEnd = x;
      }
    }
    isOpaque_ &= runs.opaqueEnd - runs.opaqueFirst == width_;
  }
}

Bitmap Bitmap::Resized(int width, int height) const {
  return ResizeRowsIntoColumns(ResizeRowsIntoColumns(*this, width), height);
}

void Bitmap::Paste(const Bitmap& other, int left, int top) {
  const PixelRect area =
      Intersect({left, top, other.width(), other.height()}, {0, 0, width_, height_});
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      row(y)[x] = Over(other.row(y - top)[x - left], row(y)[x]);
    }
  }
}

void Bitmap::Copy(const Bitmap& other, int left, int top) {
  const PixelRect area =
      Intersect({left, top, other.width(), other.height()}, {0, 0, width_, height_});
  for (int y = area.y; y < area.y + area.height; ++y) {
    std::copy_n(other.row(y - top) + area.x - left, area.width, row(y) + area.x);
  }
}

}  // namespace ww
