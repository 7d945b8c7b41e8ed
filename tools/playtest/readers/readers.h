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
std::vector<int> GamesWithReaders();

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
void ReadCandleSniffs(Player& player);
void ReadDevilsCandle(Player& player);
void ReadNameTag(Player& player);
// The house, from 1, whose plate shows the name on the turned tag.
int TaggedHouse();
void ReadLadder(Player& player);
void ReadChairCats(Player& player);
void ReadMeows(Player& player);
void ReadTrashToss(Player& player);
void ReadShutTheLid(Player& player);

// The ladder lottery: what the screen shows of its rungs (each joins the two poles nearest its
// ends, at its height), the rungs followed up from the foot of a pole to its token or down from a
// token as the figure walks, and the lines whose claw marks show with their planks swung aside.
struct Rung {
  int left = 0;
  float y = 0;
};
std::vector<Rung> SeenRungs();
int TraceUp(int line, std::vector<Rung> rungs);
int TraceDown(int line, std::vector<Rung> rungs, int* crossed = nullptr);
std::vector<int> MarkedLines();

void ReadNumberBubbles(Player& player);
void ReadHoopWheels(Player& player);
void ReadHintedWire(Player& player);
// The tiles of the road puzzle that show a hole over their middle.
std::set<int> HoledTiles();
// The taps that lay the short road home, or the long one round the edge.
std::span<const char* const> RoadHomeLines(bool isAround);

}  // namespace ww::playtest
