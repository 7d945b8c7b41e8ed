#include "mainscene/map/road.h"

#include <cmath>

namespace ww::Road {
namespace {

// The same in every land, so that a land's scenery can be arranged around it.
constexpr Vec2 kStops[kStagesPerLand] = {{560, 130},   {930, 330},  {1130, 640}, {880, 930},
                                         {500, 1110},  {290, 1430}, {540, 1740}, {900, 1920},
                                         {1160, 2210}, {950, 2530}, {590, 2700}, {310, 3010}};

Vec2 Stop(int place) {
  const int land = static_cast<int>(std::floor(place / static_cast<float>(kStagesPerLand)));
  return kStops[place - land * kStagesPerLand] + Vec2(0, BottomOfLand(land));
}

}  // namespace

// A Catmull-Rom curve through the stops.
Vec2 PointAt(float place) {
  const int stop = static_cast<int>(std::floor(place));
  const float t = place - stop;
  const Vec2 from = Stop(stop), span = Stop(stop + 1) - from;
  const Vec2 leaving = (Stop(stop + 1) - Stop(stop - 1)) / 2.0f;
  const Vec2 arriving = (Stop(stop + 2) - from) / 2.0f;
  return from + t * (leaving + t * (3.0f * span - 2.0f * leaving - arriving +
                                    t * (leaving + arriving - 2.0f * span)));
}

}  // namespace ww::Road
