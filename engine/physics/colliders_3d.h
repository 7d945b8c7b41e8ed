// Solids that tools describe. They are plain data: nothing collides with them.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace ww {

// A box with its own pose, since an object's has no depth.
class BoxCollider3D final : public Component {
 public:
  Vec3 centre{0};
  Vec3 size{1};
  Vec3 forward{0, 0, 1};  // The direction of the side that `size.z` measures.

  static void Describe(Type<BoxCollider3D>& type);
};

// An upright capsule.
class CapsuleCollider3D final : public Component {
 public:
  Vec3 centre{0};
  float height = 1;
  float radius = 0.5f;

  static void Describe(Type<CapsuleCollider3D>& type);
};

}  // namespace ww
