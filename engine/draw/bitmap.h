#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "platform/device.h"

namespace ww {

// ARGB with the colours already multiplied by the alpha, so that filtering leaves no dark fringes.
using Pixel = std::uint32_t;

inline constexpr Pixel kOpaque = 0xFF000000;
inline constexpr Pixel kWhite = 0xFFFFFFFF;

Pixel ToPixel(const Color& color);
Pixel Premultiply(std::uint32_t argb);
std::uint32_t Unpremultiply(Pixel pixel);

// `weight` is in 256ths.
inline Pixel Mix(Pixel from, Pixel to, unsigned weight) {
  constexpr Pixel kEven = 0x00FF00FF, kHalf = 0x00800080;
  const Pixel even = (from & kEven) * (256 - weight) + (to & kEven) * weight + kHalf;
  const Pixel odd = (from >> 8 & kEven) * (256 - weight) + (to >> 8 & kEven) * weight + kHalf;
  return (even >> 8 & kEven) | (odd & ~kEven);
}

// `alpha` is in 255ths.
inline Pixel Fade(Pixel pixel, unsigned alpha) {
  constexpr Pixel kEven = 0x00FF00FF, kHalf = 0x00800080;
  const Pixel even = (pixel & kEven) * alpha + kHalf, odd = (pixel >> 8 & kEven) * alpha + kHalf;
  return ((even + (even >> 8 & kEven)) >> 8 & kEven) | ((odd + (odd >> 8 & kEven)) & ~kEven);
}

inline Pixel Over(Pixel top, Pixel bottom) { return top + Fade(bottom, 255 - (top >> 24)); }

inline bool IsEmpty(const PixelRect& rect) { return rect.width <= 0 || rect.height <= 0; }
PixelRect Intersect(const PixelRect& a, const PixelRect& b);
// The pixels that the rectangle touches.
PixelRect Enclose(const Rect& rect);
// The pixels whose centres are in it.
PixelRect Snap(const Rect& rect);
Rect ToRect(const PixelRect& rect);

// Gives the pixels of a large bitmap pages of their own, which go back to the system as soon as
// the bitmap goes: made on several threads, they would otherwise stay in each thread's pool, and
// the memory that a zoom once took would stay taken.
// Smaller ones come from the heap as usual.
void* AllocatePaged(size_t bytes);
void FreePaged(void* pointer, size_t bytes);

template <typename T>
struct PagedAllocator {
  using value_type = T;

  PagedAllocator() = default;
  template <typename U>
  PagedAllocator(const PagedAllocator<U>&) {}

  T* allocate(size_t count) { return static_cast<T*>(AllocatePaged(count * sizeof(T))); }
  void deallocate(T* pointer, size_t count) { FreePaged(pointer, count * sizeof(T)); }
  template <typename U>
  bool operator==(const PagedAllocator<U>&) const {
    return true;
  }
};

// Pixels, top row first, inside a transparent frame one pixel wide. The frame can be read, so a
// filter needs no special case at the edges.
class Bitmap {
 public:
  // The part of a row that shows, and the longest opaque stretch within it.
  struct Runs {
    int first = 0, opaqueFirst = 0, opaqueEnd = 0, end = 0;
  };

  Bitmap(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  int stride() const { return width_ + 2; }
  size_t bytes() const { return pixels_.size() * sizeof(Pixel); }
  Pixel* row(int y) { return pixels_.data() + (y + 1) * stride() + 1; }
  const Pixel* row(int y) const { return pixels_.data() + (y + 1) * stride() + 1; }

  // Call it once the pixels are written; the next two depend on it.
  void FindRuns();
  const Runs& runs(int y) const { return runs_[y]; }
  bool hasRuns() const { return static_cast<int>(runs_.size()) == height_; }
  bool isOpaque() const { return isOpaque_; }

  // Each new pixel is the average of what it covers.
  Bitmap Resized(int width, int height) const;
  // Lays another over this one, as far as it fits.
  void Paste(const Bitmap& other, int left, int top);
  // Puts another's pixels in place of these, as far as it fits.
  void Copy(const Bitmap& other, int left, int top);

 private:
  int width_, height_;
  std::vector<Pixel, PagedAllocator<Pixel>> pixels_;
  std::vector<Runs> runs_;
  bool isOpaque_ = false;
};

}  // namespace ww
