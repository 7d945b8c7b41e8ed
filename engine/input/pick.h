#pragma once

#include <vector>

#include "engine/core/object.h"

namespace ww {

// The objects whose graphics take hits at a point of the screen, front first. Blockers hide
// nothing, and alpha does not count; masks and groups do. `within` keeps only that subtree.
std::vector<Ref<Object>> Pick(Vec2 point, const Object* within = nullptr);
// The first of those, or none.
Ref<Object> PickFront(Vec2 point);

}  // namespace ww
