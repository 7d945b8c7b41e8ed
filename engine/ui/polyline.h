#pragma once

#include <vector>

#include "engine/draw/polygon.h"
#include "engine/ui/graphic.h"

namespace ww {

// A line with round ends and joints through points that are measured from the object's pivot.
class Polyline final : public Graphic {
 public:
  std::vector<Vec2> points;
  float width = 10;

  // What Stroke makes of it for `density`, in the object's units. It is made again only when the
  // points, the width or the density change, not in every picture the line stands still in.
  const std::vector<Polygon>& Outline(float density) const;

  static void Describe(Type<Polyline>& type);

 private:
  struct Memo {
    std::vector<Vec2> points;
    float width = 0, density = 0;
    std::vector<Polygon> outline;
  };
  mutable Memo outline_;
};

}  // namespace ww
