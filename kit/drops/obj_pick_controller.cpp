/*
 * Both questions go to Pick; the second looks for the very object, at any depth of the hits.
 */
#include "kit/drops/obj_pick_controller.h"

#include "engine/input/pick.h"

namespace ww {

WW_COMPONENT(ObjPickController);

Objects ObjPickController::ShotRaycast_All(Vec2 pos) { return Pick(pos); }

bool ObjPickController::ShotRaycast_Find(Vec2 pos, const Object* findTarget) {
  return std::ranges::count(Pick(pos), findTarget, &Ref<Object>::get) > 0;
}

}  // namespace ww
