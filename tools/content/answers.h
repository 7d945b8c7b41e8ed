// The answer tables as the makers of games meet them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/object.h"

namespace ww {

// A game's rows, one to a line under their tables' titles.
std::string DescribeRows(int gameId);

// The fail ids that its rows can end a game with, each once, in the order of the rows.
std::vector<std::string> FailIDsOf(int gameId);

// Throws one DataError that lists all that the rows need and the stage or its game data lacks.
void CheckStage(int gameId, const Data& compiled, Object& root);

}  // namespace ww
