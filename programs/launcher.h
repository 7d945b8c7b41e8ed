#pragma once

#include "app/base/global.h"

namespace ww {

// Plays the game in a window until the quit, and gives the program's exit status.
int Launch(const BuildFlags& flags, int argc, char** argv);

}  // namespace ww
