// A game that draws its board at random is not won by fixed lines. Its reader looks at what the
// screen shows, as a player would, and plays it by input; `win` uses a game's reader when it has
// one.
#pragma once

#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "tools/playtest/player/player.h"

namespace ww::playtest {

using Reader = void (*)(Player& player);

// None for a game that its play's first case wins.
Reader ReaderOf(int gameId);

// What the readers see.
std::vector<Ref<Label>> ShownLabels(std::string_view name, std::string_view text);
std::string ShownText(std::string_view label);
// The middle of an object on the screen, as a target of a play line.
std::string PointOf(const Object& object);

// The readers, by puzzle.
void ReadOrderOfOperations(Player& player);
void ReadHinge(Player& player);
void ReadDigitTakenAway(Player& player);
void ReadHoledRoads(Player& player);
void ReadHintedWire(Player& player);
// The tiles of the road puzzle that show a hole over their middle.
std::set<int> HoledTiles();
// The taps that lay the short road home, or the long one round the edge.
std::span<const char* const> RoadHomeLines(bool isAround);

}  // namespace ww::playtest
