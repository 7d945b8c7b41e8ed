/*
 * Keeps one stroked outline per line, so two densities asked for in turn are stroked each time,
 * and a reference returned earlier then shows the newer outline.
 */
#include "engine/ui/polyline.h"

#include "engine/core/type.h"

namespace ww {

WW_COMPONENT(Polyline);

const std::vector<Polygon>& Polyline::Outline(float density) const {
  Memo& memo = outline_;
  if (memo.points != points || memo.width != width || memo.density != density) {
    memo = {points, width, density, Stroke(points, width, density)};
  }
  return memo.outline;
}

void Polyline::Describe(Type<Polyline>& type) {
  type.Base<Graphic>();
  type.Field("points", &Polyline::points);
  type.Field("width", &Polyline::width);
}

}  // namespace ww
