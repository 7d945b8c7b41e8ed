#pragma once

#include "engine/draw/draw_list.h"
#include "engine/draw/scanner.h"

namespace ww {

// Paints into the viewport's pixels.
class SoftwarePainter {
 public:
  // Repaints one rectangle, and gives the number of items that it drew.
  int Paint(const DrawList& list, const Viewport& viewport, const PixelRect& rect);

 private:
  Scanner scanner_;
};

}  // namespace ww
