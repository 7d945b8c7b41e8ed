// Tiles, holes and pieces that a puzzle lays out while it runs.
#pragma once

#include "engine/core/object.h"

namespace ww {

// A copy of a template object under the stage's content root (under the original's parent when no
// stage runs), at an anchored position, switched on once it stands there.
Ref<Object> PlaceCopy(const Object& original, Vec2 anchoredPosition);

}  // namespace ww
