#pragma once

#include "engine/core/data.h"
#include "tools/content/sources.h"

namespace ww {

// Turns an expanded object's `image`, `stretch`, `clips` and the like into the placement and the
// components of the compiled form.
Data SpellOut(Data object, Sources& sources);

}  // namespace ww
