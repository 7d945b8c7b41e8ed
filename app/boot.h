#pragma once

#include "base/global.h"
#include "engine/core/engine.h"

namespace ww {

// Starts the game on a new engine: resets Global, with the settings' links, and loads the title.
void Boot(Engine& engine, BuildFlags flags);

}  // namespace ww
