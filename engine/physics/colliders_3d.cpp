/*
 * Registers two components and describes their fields under their own names; unlike the 2D
 * colliders they override no creation hook, so nothing here adds them to the physics service.
 */
#include "engine/physics/colliders_3d.h"

#include "engine/core/type.h"

namespace ww {

WW_COMPONENT(BoxCollider3D);
WW_COMPONENT(CapsuleCollider3D);

void BoxCollider3D::Describe(Type<BoxCollider3D>& type) {
  type.Field("centre", &BoxCollider3D::centre);
  type.Field("size", &BoxCollider3D::size);
  type.Field("forward", &BoxCollider3D::forward);
}

void CapsuleCollider3D::Describe(Type<CapsuleCollider3D>& type) {
  type.Field("centre", &CapsuleCollider3D::centre);
  type.Field("height", &CapsuleCollider3D::height);
  type.Field("radius", &CapsuleCollider3D::radius);
}

}  // namespace ww
