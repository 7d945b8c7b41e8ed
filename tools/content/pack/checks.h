// What the content must meet beyond what the engine refuses to build. All need a running engine,
// and throw DataErrors.
#pragma once

#include <string>

#include "engine/core/data.h"
#include "engine/core/object.h"
#include "tools/content/sources.h"

namespace ww {

// Every character of every text in the data is in some font.
void CheckGlyphs(const Data& data);

// Every game of the game data has its template.
void CheckGamesHaveStages(Sources& sources);

// A template as it is about to be written, and as the engine built it.
struct BuiltTemplate {
  const std::string& path;
  const Data& compiled;
  Object& root;
};

// The game's own rules. Whatever they read through Resources counts as the template's input.
void CheckAgainstGame(const BuiltTemplate& built);

}  // namespace ww
