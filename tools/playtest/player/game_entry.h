// The way into one game without the title and the map.
#pragma once

#include <optional>
#include <string>

#include "base/global.h"
#include "engine/core/engine.h"

namespace ww::playtest {

// Boots, and runs the start-up to its end with no scene.
void StartUp(Engine& engine, const BuildFlags& flags);

struct GameSetUp {
  int gameId = 0;
  bool isFull = false;  // The full build's flags, which a hard game always has.
  bool isWon = false;
  std::optional<int> catfood;
};

// Starts up on the engine's fresh save, opens the game's stage in it, and hands over as the map
// does. A game that is not on the map gets a stage of its own.
void PrepareGame(Engine& engine, const GameSetUp& setUp);
// Loads the game that was handed over, at the cost of a try. Its stage is built a step later.
void EnterGame();

// "clear", "fail" with its id, or why the try has neither.
std::string Outcome();

}  // namespace ww::playtest
