/*
 * Turns each collider's fields and its object's current frame into an outline in screen space.
 * `WorldShape` does the shared part and leaves the outline to the subclass's `ShapeIn`; nothing is
 * cached here, so a changed field shows at the next call. Colliders enter the physics service on
 * creation and leave it on destruction.
 */
#include "engine/physics/colliders.h"

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/shape.h"

namespace ww {

WW_COMPONENT(BoxCollider2D);
WW_COMPONENT(CircleCollider2D);
WW_COMPONENT(CapsuleCollider2D);
WW_COMPONENT(PolygonCollider2D);
WW_COMPONENT(Rigidbody2D);

namespace {

// Each side falls back on its own, and a negative one counts by its length: size (0, -30) in an 80
// by 50 rectangle gives (40, 15).
Vec2 HalfSize(Vec2 size, const Rect& rect) {
  return glm::abs(
             Vec2(size.x != 0 ? size.x : rect.size().x, size.y != 0 ? size.y : rect.size().y)) /
         2.0f;
}

Shape Box(Vec2 size, const Rect& rect, const Affine& toWorld) {
  const Vec2 half = HalfSize(size, rect);
  // The half sides are passed as vectors along the object's axes, so its turn and scale carry
  // over.
  return Shape::Box(toWorld * rect.centre(), toWorld.x * half.x, toWorld.y * half.y);
}

}  // namespace

void Collider2D::Describe(Type<Collider2D>& type) {
  type.Field("isTrigger", &Collider2D::isTrigger);
  type.Field("offset", &Collider2D::offset);
}

Shape Collider2D::WorldShape() const {
  const Transform::Frame frame = transform().frame();
  if (frame.toWorld.determinant() == 0) return {};
  // The offset is applied inside the frame, so it turns and scales with the object.
  return ShapeIn(frame.rect, frame.toWorld * Affine{.origin = offset});
}

void Collider2D::OnCreate() { Service<Physics>().Add(*this); }

void Collider2D::OnDestroy() { Service<Physics>().Remove(*this); }

void BoxCollider2D::Describe(Type<BoxCollider2D>& type) {
  type.Base<Collider2D>();
  type.Field("size", &BoxCollider2D::size);
}

Shape BoxCollider2D::ShapeIn(const Rect& rect, const Affine& toWorld) const {
  return Box(size, rect, toWorld);
}

void CircleCollider2D::Describe(Type<CircleCollider2D>& type) {
  type.Base<Collider2D>();
  type.Field("radius", &CircleCollider2D::radius);
}

Shape CircleCollider2D::ShapeIn(const Rect& rect, const Affine& toWorld) const {
  const Vec2 half = HalfSize(Vec2(2 * radius), rect);
  // In an 80 by 50 rectangle under a scale of (2, 1), radius 0 gives 25 * 2 = 50.
  const float scale = std::max(glm::length(toWorld.x), glm::length(toWorld.y));
  return Shape::Circle(toWorld * rect.centre(), std::min(half.x, half.y) * scale);
}

void CapsuleCollider2D::Describe(Type<CapsuleCollider2D>& type) {
  type.Base<Collider2D>();
  type.Field("size", &CapsuleCollider2D::size);
}

Shape CapsuleCollider2D::ShapeIn(const Rect& rect, const Affine& toWorld) const {
  const Vec2 half = HalfSize(size, rect);
  return Shape::Capsule(toWorld * rect.centre(), toWorld.x * half.x, toWorld.y * half.y);
}

void PolygonCollider2D::Describe(Type<PolygonCollider2D>& type) {
  type.Base<Collider2D>();
  type.Field("points", &PolygonCollider2D::points);
  type.Check([](const PolygonCollider2D& polygon) {
    // Having no points at all is allowed, since `ShapeIn` then takes the object's rectangle.
    if (!polygon.points.empty() && !IsSimplePolygon(polygon.points)) {
      throw Error("a polygon needs three points or more, and must not cross itself");
    }
  });
}

Shape PolygonCollider2D::ShapeIn(const Rect& rect, const Affine& toWorld) const {
  if (points.empty()) return Box(Vec2(0), rect, toWorld);
  return Shape::Polygon(points, toWorld);
}

void Rigidbody2D::Describe(Type<Rigidbody2D>& type) {
  type.Field("isDynamic", &Rigidbody2D::isDynamic);
  type.Field("gravityScale", &Rigidbody2D::gravityScale);
  type.Field("velocity", &Rigidbody2D::velocity);
}

void Rigidbody2D::OnCreate() { Service<Physics>().Add(*this); }

}  // namespace ww
