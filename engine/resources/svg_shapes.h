#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace ww {

// A shape of a picture's content: where its element is in the text, and a box in the picture's
// units that holds all it can paint, but for its stroke. `reach` is how far the stroke can go
// beyond the box for each unit of the scale at which the picture is made; the filter's fringe
// is not in it.
struct SvgShape {
  size_t begin = 0, end = 0;
  Rect box;
  float reach = 0;
};

// The shapes of `content`, the inside of `svg`'s root, whose place can be known: paths,
// rectangles, circles and ellipses of plain numbers and transforms. Any other element is none, and
// an element that is not understood fully is left out, as is all of a picture whose strokes are.
// Left out of a document, a shape that lies wholly beyond what is made changes no pixel.
std::vector<SvgShape> FindSvgShapes(std::string_view svg, std::string_view content);

}  // namespace ww
