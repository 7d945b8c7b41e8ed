// What the player is told when the installed game lacks a file that it cannot go on without.
#pragma once

#include <string>
#include <string_view>

namespace ww {

// Logs the line as an error and shows it over everything, where it takes every touch: the game
// cannot go on. The first cause stays. The notice is made in code and in English, since the
// pictures, the scenes or the texts may be what is missing.
void TellBrokenInstall(std::string_view cause);

// The line that tells the cause.
std::string BrokenInstallLine(std::string_view cause);

}  // namespace ww
