#pragma once

#include "kit/wiring.h"

namespace ww {

// Tells what takes hits at a point of the screen. It looks beyond its own canvas, since some
// stages are built beside that, and so needs no instance.
class ObjPickController final : public Component {
 public:
  // Front first.
  static Objects ShotRaycast_All(Vec2 pos);
  static bool ShotRaycast_Find(Vec2 pos, const Object* findTarget);
};

}  // namespace ww
