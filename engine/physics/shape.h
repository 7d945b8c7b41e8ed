// Geometry in Box2D's terms. Only this folder includes it.
#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace ww {

// Box2D is tuned for things that measure between a tenth of a metre and ten.
inline constexpr float kUnitsPerMetre = 100;

inline b2Vec2 ToMetres(Vec2 units) { return {units.x / kUnitsPerMetre, units.y / kUnitsPerMetre}; }
inline Vec2 ToUnits(b2Vec2 metres) { return Vec2(metres.x, metres.y) * kUnitsPerMetre; }

// At least three points, and no two edges that cross.
bool IsSimplePolygon(std::span<const Vec2> points);

// An area of the screen, as convex pieces. Arguments and results are in screen units. What has no
// area has no pieces, and touches nothing.
class Shape {
 public:
  using Piece = std::variant<b2CircleShape, b2PolygonShape>;

  static Shape Circle(Vec2 centre, float radius);
  // `right` and `up` lead from the centre to the middles of two sides.
  static Shape Box(Vec2 centre, Vec2 right, Vec2 up);
  static Shape Capsule(Vec2 centre, Vec2 right, Vec2 up);
  static Shape Polygon(std::vector<Vec2> points, const Affine& toWorld);

  const std::vector<Piece>& pieces() const { return pieces_; }
  static const b2Shape& Of(const Piece& piece);

  // The gap between them; while they overlap, minus the depth of their deepest pieces.
  float DistanceTo(const Shape& other) const;
  bool IsWithin(float gap, const Shape& other) const;
  // The share of the way at which the line first meets it: 0 if it starts inside.
  std::optional<float> Cast(Vec2 from, Vec2 to) const;

 private:
  void AddCircle(Vec2 centre, float radius);
  void AddConvex(std::initializer_list<Vec2> corners);
  void Enclose(Vec2 point);

  std::vector<Piece> pieces_;
  Rect bounds_{Vec2(INFINITY), Vec2(-INFINITY)};
};

}  // namespace ww
