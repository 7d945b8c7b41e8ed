#pragma once

#include "engine/core/data.h"

namespace ww {

// Turns an expanded object's `tap`, `drag`, `drop`, `collect`, `takes`, `gag` and `ending` into the
// kit's components. The object's own `components` then set further fields on those.
void Wire(Data& object);

}  // namespace ww
