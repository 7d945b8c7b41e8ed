// Outlines that follow their object. Their fields are read afresh at every step and query, so they
// can be changed at any time.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace ww {

class Shape;

// Gives its object an outline for contacts and queries while it is live.
class Collider2D : public Component {
 public:
  // A trigger reports what touches it, and stops nothing.
  bool isTrigger = false;
  Vec2 offset{0};

  static void Describe(Type<Collider2D>& type);

  // Where it is on the screen now.
  Shape WorldShape() const;

  void OnCreate() final;
  void OnDestroy() final;

 private:
  virtual Shape ShapeIn(const Rect& rect, const Affine& toWorld) const = 0;
};

// A rectangle around the centre of the object's.
class BoxCollider2D final : public Collider2D {
 public:
  Vec2 size{0};  // A side of 0 is as long as the object's.

  static void Describe(Type<BoxCollider2D>& type);

 private:
  Shape ShapeIn(const Rect& rect, const Affine& toWorld) const override;
};

// A circle. Under an uneven scale it stays round, and follows the larger one.
class CircleCollider2D final : public Collider2D {
 public:
  float radius = 0;  // 0 fits the object's rectangle.

  static void Describe(Type<CircleCollider2D>& type);

 private:
  Shape ShapeIn(const Rect& rect, const Affine& toWorld) const override;
};

// A rectangle whose two shorter sides are fully rounded.
class CapsuleCollider2D final : public Collider2D {
 public:
  Vec2 size{0};  // A side of 0 is as long as the object's.

  static void Describe(Type<CapsuleCollider2D>& type);

 private:
  Shape ShapeIn(const Rect& rect, const Affine& toWorld) const override;
};

// Any outline that does not cross itself, concave or not, in either direction.
class PolygonCollider2D final : public Collider2D {
 public:
  std::vector<Vec2> points;  // From the pivot. With none, the object's rectangle.

  static void Describe(Type<PolygonCollider2D>& type);

 private:
  Shape ShapeIn(const Rect& rect, const Affine& toWorld) const override;
};

// Makes the colliders on and below its object one body, whose contacts are reported. It is frozen,
// and so goes only where its object is put, unless it is dynamic.
class Rigidbody2D final : public Component {
 public:
  // Falls, keeps its velocity and is stopped by solid colliders. It never turns.
  bool isDynamic = false;
  float gravityScale = 1;
  Vec2 velocity{0};  // Screen units a second.

  static void Describe(Type<Rigidbody2D>& type);

  void OnCreate() override;
};

}  // namespace ww
