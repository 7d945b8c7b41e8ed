// The road home that no hole lies on, read off the tiles.
#include <set>

#include "engine/core/world.h"
#include "tools/playtest/readers/readers.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww::playtest {
namespace {

constexpr const char* kRightRoad[] = {"tap Tile7 times 2", "tap Tile8 times 3", "tap Tile5"};
constexpr const char* kAroundRoad[] = {"tap Tile0 times 2", "tap Tile1", "tap Tile2 times 3",
                                       "tap Tile3",         "tap Tile6", "tap Tile7 times 3"};

}  // namespace

std::span<const char* const> RoadHomeLines(bool isAround) {
  if (isAround) return kAroundRoad;
  return kRightRoad;
}

std::set<int> HoledTiles() {
  std::set<int> holed;
  for (const auto& hole : Find("Holes")->Children()) {
    if (!hole->IsActiveInTree()) continue;
    const Vec2 at = hole->transform().WorldBounds().centre();
    for (int i = 0; i < 9; ++i) {
      if (Find(fmt::format("Tile{}", i))->transform().WorldBounds().Contains(at)) holed.insert(i);
    }
  }
  return holed;
}

void ReadHoledRoads(Player& player) {
  // Tile 8 is the short road's own; the long road round the edge does without it.
  const bool isShortHoled = HoledTiles().contains(8);
  for (const char* line : RoadHomeLines(isShortHoled)) Perform(player, line);
  Perform(player, "tap Go");
}

}  // namespace ww::playtest
