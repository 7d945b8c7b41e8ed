// Every shape is drawn as convex polygons, which are easy to clip, to scan and to triangulate.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace ww {

using Polygon = std::vector<Vec2>;

// These all wind the same way. `density` is in pixels per unit, and decides how fine curves are.
Polygon Corners(const Rect& rect);
Polygon RoundedRect(const Rect& rect, Vec2 radii, float density);
// A line with round ends and joints, in pieces that hardly overlap.
std::vector<Polygon> Stroke(std::vector<Vec2> points, float width, float density);

Polygon operator*(const Affine& map, Polygon polygon);
// Its sign tells which way the polygon winds.
float SignedArea(const Polygon& polygon);
Rect BoundsOf(const Polygon& polygon);

// The part on the side of the line through `point` that `inward` points to.
Polygon ClipToHalfPlane(const Polygon& polygon, Vec2 point, Vec2 inward);
Polygon ClipToPolygon(Polygon polygon, const Polygon& window);

}  // namespace ww
