#include "mainscene/map/road.h"

#include <cmath>

namespace ww::Road {
namespace {

// The same in every land, so that a land's scenery can be arranged around it.
constexpr Vec2 kStops[kStagesPerLand] = {{560, 130},   {930, 330},  {1130, 640}, {880, 930},
                                         {500, 1110},  {290, 1430}, {540, 1740}, {900, 1920},
                                         {1160, 2210}, {950, 2530}, {590, 2700}, {310, 3010}};

// From the first stage back to the cottage's door.
constexpr Vec2 kDrive[kDriveLength] = {{340, -170}, {520, -460}, {900, -420}};

Vec2 Stop(int place) {
  if (place < 0) return kDrive[std::min(-place, kDriveLength) - 1] + Vec2(0, kFootHeight);
  const int land = place / kStagesPerLand;
  return kStops[place % kStagesPerLand] + Vec2(0, BottomOfLand(land));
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
