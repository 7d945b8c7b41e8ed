#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace ww {

// A tag of a picture's text, with its attributes as they are written.
struct SvgTag {
  std::string_view name;
  std::vector<std::pair<std::string_view, std::string_view>> attributes;
  size_t end = std::string_view::npos;  // Just past its '>'.
  bool isClosed = false;                // It ends itself: <path/>.

  // Empty when it has none.
  std::string_view operator[](std::string_view key) const;
  bool Has(std::string_view key) const;
};

// The tag that opens at `at`, or one without an end.
SvgTag ReadSvgTag(std::string_view text, size_t at);

// A length in plain units, or with "px"; nothing else is known. Missing, it is 0.
std::optional<float> ReadSvgLength(std::string_view text);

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
