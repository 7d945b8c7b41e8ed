#pragma once

#include <string>

#include "engine/core/object.h"

namespace ww {

// One SVG of a template's rectangle as its first frame shows it, transparent where nothing is
// drawn. Throws for what an SVG of ours cannot hold, such as a text.
std::string FlattenPose(const Object& original);

}  // namespace ww
