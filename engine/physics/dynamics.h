// The motion of dynamic bodies. Only this folder includes it.
#pragma once

#include <span>

#include "engine/physics/colliders.h"
#include "engine/physics/shape.h"

namespace ww {

// Bodies come to rest a little short of what stops them. Within this gap they touch it.
inline constexpr float kRestingGap = 2.5f * b2_polygonRadius * kUnitsPerMetre;

// A live collider as it stands at one moment.
struct PlacedCollider {
  Collider2D* collider;
  Rigidbody2D* body;  // The nearest live one upward, or null.
  Shape shape;

  bool IsDynamic() const { return body && body->isDynamic; }
};

// Moves the bodies' objects on by one step, against the solid ones among the colliders.
void Simulate(std::span<Rigidbody2D* const> bodies, std::span<const PlacedCollider> colliders);

}  // namespace ww
