/*
 * Builds areas out of convex Box2D pieces and measures gaps, overlaps and ray hits between them.
 * The factories take screen units and end in AddCircle or AddConvex, which store the pieces in
 * metres, already in world position, and widen bounds_ in screen units. Queries go over the pieces
 * and give their results in units or as shares. A shape without pieces is infinitely far from
 * everything.
 */
#include "engine/physics/shape.h"

#include <box2d/b2_distance.h>

#include <utility>

namespace ww {
namespace {

// Pieces are stored where they stand in the world, so Box2D gets no further placement.
const b2Transform kIdentity(b2Vec2(0, 0), b2Rot(0));
// Pieces smaller than this, in square units, have no reliable normals.
constexpr float kLeastArea = 0.01f;

// Positive when a, b, c run counter-clockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

float SignedArea(std::span<const Vec2> points) {
  float twice = 0;
  for (size_t i = 2; i < points.size(); ++i) twice += Turn(points[0], points[i - 1], points[i]);
  return twice / 2;
}

// Whether the corner can be cut off a counter-clockwise outline.
bool IsEar(Vec2 a, Vec2 b, Vec2 c, std::span<const Vec2> outline) {
  const auto isInside = [&](Vec2 p) {
    return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 &&
           Turn(c, a, p) >= 0;
  };
  const float turn = Turn(a, b, c);
  // A flat or repeated corner is cut off as well, which lets the outline shrink; AddConvex drops
  // the empty triangle.
  return turn == 0 || (turn > 0 && std::ranges::none_of(outline, isInside));
}

// Without the skin that Box2D keeps around polygons.
b2DistanceProxy ProxyOf(const Shape::Piece& piece) {
  b2DistanceProxy proxy;
  proxy.Set(&Shape::Of(piece), 0);
  if (std::holds_alternative<b2PolygonShape>(piece)) proxy.m_radius = 0;
  return proxy;
}

// How far the other's corners are beyond the face that parts them best.
float FaceSeparation(const Shape::Piece& piece, const b2DistanceProxy& other) {
  const auto* polygon = std::get_if<b2PolygonShape>(&piece);
  float best = -INFINITY;
  for (int i = 0; polygon && i < polygon->m_count; ++i) {
    const b2Vec2 normal = polygon->m_normals[i];
    // The corner deepest behind this face decides: with the face at x = 1 and that corner at x =
    // 0.75 the result is -0.25. The largest result over the faces is the shallowest way out.
    best = std::max(best, b2Dot(normal, other.GetSupportVertex(-normal) - polygon->m_vertices[i]));
  }
  return best;
}

float Distance(const Shape::Piece& a, const Shape::Piece& b) {
  const b2DistanceInput input{ProxyOf(a), ProxyOf(b), kIdentity, kIdentity, false};
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);

  // Box2D measures only gaps, so the depth of an overlap comes from the faces.
  const float faces = std::max(FaceSeparation(a, input.proxyB), FaceSeparation(b, input.proxyA));
  // Two circles have no faces and leave faces infinite, so the distance of their centres serves:
  // 0.5 m apart with radii of 0.3 m gives -0.1 m, or -10 units.
  const bool isSunk = std::isfinite(faces) && faces < 0;
  const float radii = input.proxyA.m_radius + input.proxyB.m_radius;
  return ((isSunk ? faces : output.distance) - radii) * kUnitsPerMetre;
}

}  // namespace

bool IsSimplePolygon(std::span<const Vec2> points) {
  const size_t count = points.size();
  for (size_t i = 0; i < count; ++i) {
    for (size_t j = i + 2; j < count; ++j) {
      const Vec2 a = points[i], b = points[i + 1], c = points[j], d = points[(j + 1) % count];
      // Strict signs let edges that merely touch pass, which includes the last and first edge with
      // their shared corner.
      if (Turn(a, b, c) * Turn(a, b, d) < 0 && Turn(c, d, a) * Turn(c, d, b) < 0) return false;
    }
  }
  return count >= 3;
}

Shape Shape::Circle(Vec2 centre, float radius) {
  Shape shape;
  shape.AddCircle(centre, radius);
  return shape;
}

Shape Shape::Box(Vec2 centre, Vec2 right, Vec2 up) {
  // AddConvex drops clockwise corners, so a mirrored box is turned round here.
  if (Turn(Vec2(0), right, up) < 0) right = -right;
  Shape shape;
  shape.AddConvex(
      {centre - right - up, centre + right - up, centre + right + up, centre - right + up});
  return shape;
}

Shape Shape::Capsule(Vec2 centre, Vec2 right, Vec2 up) {
  if (glm::length(right) > glm::length(up)) std::swap(right, up);
  const float radius = glm::length(right);
  if (radius == 0) return {};
  // Half lengths 3 and 1 give radius 1 and caps 2 from the centre, so the whole reaches 3. With
  // equal lengths the box has no area and just the circles remain.
  const Vec2 toCap = up * (1 - radius / glm::length(up));
  Shape shape = Box(centre, right, toCap);
  shape.AddCircle(centre - toCap, radius);
  shape.AddCircle(centre + toCap, radius);
  return shape;
}

// Cuts off one triangle after another.
Shape Shape::Polygon(std::vector<Vec2> points, const Affine& toWorld) {
  if (SignedArea(points) < 0) std::ranges::reverse(points);
  const bool isMirrored = toWorld.determinant() < 0;
  Shape shape;
  for (size_t i = 0; points.size() >= 3 && i < points.size();) {
    const size_t count = points.size();
    Vec2 a = points[(i + count - 1) % count], b = points[i], c = points[(i + 1) % count];
    if (!IsEar(a, b, c, points)) {
      ++i;
      continue;
    }
    // Ears are judged before toWorld is applied, and a mirroring one would turn the corners
    // clockwise.
    if (isMirrored) std::swap(a, c);
    shape.AddConvex({toWorld * a, toWorld * b, toWorld * c});
    // Cutting a corner changes its neighbours, so the search starts again at 0. It ends when fewer
    // than three points are left or none can be cut.
    points.erase(points.begin() + std::exchange(i, 0));
  }
  return shape;
}

const b2Shape& Shape::Of(const Piece& piece) {
  return std::visit([](const b2Shape& shape) -> const b2Shape& { return shape; }, piece);
}

float Shape::DistanceTo(const Shape& other) const {
  float least = INFINITY;
  for (const Piece& a : pieces_) {
    for (const Piece& b : other.pieces_) least = std::min(least, Distance(a, b));
  }
  return least;
}

bool Shape::IsWithin(float gap, const Shape& other) const {
  return Rect{bounds_.min - gap, bounds_.max + gap}.Overlaps(other.bounds_) &&
         DistanceTo(other) < gap;
}

std::optional<float> Shape::Cast(Vec2 from, Vec2 to) const {
  const b2RayCastInput ray{ToMetres(from), ToMetres(to), 1};
  std::optional<float> first;
  for (const Piece& piece : pieces_) {
    // Box2D reports no ray hit from inside a shape, so the start is tested first.
    if (Of(piece).TestPoint(kIdentity, ray.p1)) return 0;
    b2RayCastOutput hit;
    if (Of(piece).RayCast(&hit, ray, kIdentity, 0)) {
      first = std::min(first.value_or(1), hit.fraction);
    }
  }
  return first;
}

void Shape::AddCircle(Vec2 centre, float radius) {
  if (radius <= 0) return;
  b2CircleShape circle;
  circle.m_p = ToMetres(centre);
  circle.m_radius = radius / kUnitsPerMetre;
  pieces_.push_back(circle);
  Enclose(centre - radius);
  Enclose(centre + radius);
}

// Counter-clockwise. Filled in by hand, because b2PolygonShape::Set aborts on a sliver.
void Shape::AddConvex(std::initializer_list<Vec2> corners) {
  if (SignedArea(corners) < kLeastArea) return;
  b2PolygonShape polygon{};
  for (const Vec2& corner : corners) {
    const int i = polygon.m_count++;
    const Vec2 along = glm::normalize(std::data(corners)[(i + 1) % corners.size()] - corner);
    polygon.m_vertices[i] = ToMetres(corner);
    // Points outward for counter-clockwise corners: an edge along (1, 0) gets (0, -1).
    polygon.m_normals[i].Set(along.y, -along.x);
    polygon.m_centroid += ToMetres(corner / static_cast<float>(corners.size()));
    Enclose(corner);
  }
  pieces_.push_back(polygon);
}

void Shape::Enclose(Vec2 point) {
  bounds_ = {glm::min(bounds_.min, point), glm::max(bounds_.max, point)};
}

}  // namespace ww
