#pragma once

#include <span>
#include <vector>

#include "engine/core/object.h"

namespace ww {

// The objects whose graphics take hits at a point of the screen, front first. Blockers hide
// nothing, and alpha does not count; masks and groups do. `within` keeps only that subtree.
std::vector<Ref<Object>> Pick(Vec2 point, const Object* within = nullptr);
// The same for each of many points, found in one walk over the objects.
std::vector<std::vector<Ref<Object>>> PickEach(std::span<const Vec2> points,
                                               const Object* within = nullptr);
// The first of those, or none.
Ref<Object> PickFront(Vec2 point);

}  // namespace ww
