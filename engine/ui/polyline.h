#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace ww {

// A line with round ends and joints through points that are measured from the object's pivot.
class Polyline final : public Graphic {
 public:
  std::vector<Vec2> points;
  float width = 10;

  static void Describe(Type<Polyline>& type);
};

}  // namespace ww
