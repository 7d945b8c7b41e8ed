// What the lines of a play do. To add a verb, add a function and a row in one of the files
// beside this one, and a line in docs/plays.md.
#pragma once

#include <span>
#include <string_view>

#include "tools/playtest/player/player.h"

namespace ww::playtest {

struct Verb {
  std::string_view name;  // May be several words. The longest name that fits a line is chosen.
  void (*perform)(Player& player, Words& words);
  bool needsEngine = true;
};

std::span<const Verb> GameVerbs();
std::span<const Verb> StageVerbs();
std::span<const Verb> MapVerbs();
std::span<const Verb> InputVerbs();
std::span<const Verb> CheckVerbs();

// Throws an Error if the line makes no sense, cannot be done or expects what is not so.
void Perform(Player& player, std::string_view line);

}  // namespace ww::playtest
