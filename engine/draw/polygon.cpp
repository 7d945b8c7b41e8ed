/*
 * Builds shapes as lists of corners and cuts them down by straight lines. Curves become chords,
 * and RoundedRect also makes the disc from which Stroke cuts its ends and joints. Clipping to a
 * window repeats the cut against one line for each of its sides. Nothing is kept between calls,
 * and the shapes built here take their winding from Corners.
 */
#include "engine/draw/polygon.h"

#include <cmath>

namespace ww {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }

// A quarter of an ellipse, counter-clockwise from the unit vector `from`.
void AddQuarter(Polygon& polygon, Vec2 centre, Vec2 radii, Vec2 from, float density) {
  // Keeps every chord within a twentieth of a pixel of the curve.
  const float wanted = 2.5f * std::sqrt(std::max(radii.x, radii.y) * density);
  // A radius of 16 pixels gives 2.5 * 4 = 10 chords; past about 10,000 pixels the cap of 256 makes
  // them coarser.
  const int steps = static_cast<int>(std::clamp(wanted, 2.0f, 256.0f));
  const float cosine = std::cos(kQuarterTurn / steps), sine = std::sin(kQuarterTurn / steps);
  Vec2 direction = from;
  for (int i = 0; i < steps; ++i) {
    polygon.push_back(centre + direction * radii);
    direction = direction * cosine + LeftOf(direction) * sine;
  }
  // Worked out from `from`, since rounding errors add up in the turned direction.
  polygon.push_back(centre + LeftOf(from) * radii);
}

}  // namespace

Polygon Corners(const Rect& rect) {
  return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

Polygon RoundedRect(const Rect& rect, Vec2 radii, float density) {
  if (!(radii.x > 0 && radii.y > 0)) return Corners(rect);
  Polygon polygon;
  // Turns in step with the order of Corners: the quarter at min runs from (-1, 0) to (0, -1).
  Vec2 from(-1, 0);
  for (const Vec2 centre : Corners({rect.min + radii, rect.max - radii})) {
    AddQuarter(polygon, centre, radii, from, density);
    from = LeftOf(from);
  }
  return polygon;
}

std::vector<Polygon> Stroke(std::vector<Vec2> points, float width, float density) {
  // Equal neighbours would make a segment of no length, which normalize cannot give a direction.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  const Vec2 radii(width / 2);
  const Polygon disc = RoundedRect({-radii, radii}, radii, density);
  std::vector<Polygon> pieces;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2 point = points[i];
    // Of the disc around a point, only what the two segments leave open is needed.
    Polygon joint = i > 0 ? ClipToHalfPlane(disc, Vec2(0), point - points[i - 1]) : disc;
    if (i + 1 < points.size()) {
      const Vec2 next = points[i + 1], side = LeftOf(glm::normalize(next - point)) * radii;
      joint = ClipToHalfPlane(joint, Vec2(0), point - next);
      // Wound as the disc is: where pieces overlap, opposite windings would cancel in the
      // scanner's sum.
      pieces.push_back({point - side, next - side, next + side, point + side});
    }
    pieces.push_back(Affine{.origin = point} * std::move(joint));
  }
  return pieces;
}

Polygon operator*(const Affine& map, Polygon polygon) {
  for (Vec2& point : polygon) point = map * point;
  return polygon;
}

float SignedArea(const Polygon& polygon) {
  float doubled = 0;
  for (size_t i = 2; i < polygon.size(); ++i) {
    doubled += glm::dot(LeftOf(polygon[i - 1] - polygon[0]), polygon[i] - polygon[0]);
  }
  return doubled / 2;
}

Rect BoundsOf(const Polygon& polygon) {
  if (polygon.empty()) return {};
  Rect bounds{polygon[0], polygon[0]};
  for (const Vec2 point : polygon) {
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return bounds;
}

Polygon ClipToHalfPlane(const Polygon& polygon, Vec2 point, Vec2 inward) {
  Polygon kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
    const float depth = glm::dot(from - point, inward), nextDepth = glm::dot(to - point, inward);
    if (depth >= 0) kept.push_back(from);
    // Depths of 3 and -1 put the crossing 3 / (3 + 1) of the way along; as the signs differ, the
    // divisor is not 0.
    if ((depth < 0) != (nextDepth < 0)) kept.push_back(Lerp(from, to, depth / (depth - nextDepth)));
  }
  return kept;
}

Polygon ClipToPolygon(Polygon polygon, const Polygon& window) {
  const float winding = SignedArea(window);
  if (winding == 0) return {};
  for (size_t i = 0; i < window.size(); ++i) {
    const Vec2 left = LeftOf(window[(i + 1) % window.size()] - window[i]);
    // The inside lies left of each side if the winding is positive, else right, which holds for a
    // convex window.
    polygon = ClipToHalfPlane(polygon, window[i], winding > 0 ? left : -left);
  }
  return polygon;
}

}  // namespace ww
