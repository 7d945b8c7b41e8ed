#pragma once

#include "engine/core/object.h"

namespace ww {

// Stamps the mark for right or wrong, with its sound, in front of the parent's other children.
// With `isEndObj` it is the small mark of a move in play, which removes itself.
Ref<Object> ShowResultEffect(bool isCorrect, bool isEndObj, Object& parent, Vec2 position);

}  // namespace ww
