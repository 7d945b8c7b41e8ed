#pragma once

#include <cstddef>
#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/draw/scanner.h"

namespace ww {

// Paints into the viewport's pixels. What lies beneath a large opaque picture or box is not
// painted.
class SoftwarePainter {
 public:
  // Repaints one rectangle, and gives the number of items that it drew.
  int Paint(const DrawList& list, const Viewport& viewport, const PixelRect& rect);

 private:
  void FindHidden(const DrawList& list, const Viewport& viewport, const PixelRect& rect,
                  ptrdiff_t bottom);

  Scanner scanner_;
  // For each item, by the row of the rectangle, what is covered above it; empty if nothing.
  std::vector<std::vector<Stretch>> hidden_;
  std::vector<Stretch> covered_;
};

}  // namespace ww
