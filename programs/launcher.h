#pragma once

#include "base/global.h"

namespace ww {

// Plays the game in a window until the quit, and gives the program's exit status.
int Launch(const BuildFlags& flags, int argc, char** argv);

// A window shows what it has rather than wait for a large picture to be made. (Apart from `Launch`,
// whose platform headers and the engine's drawing ones name the same colours.)
void DrawAsAWindowDoes();

}  // namespace ww
