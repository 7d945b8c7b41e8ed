// The course of the map's road. A place on it is counted in stages, from 0 for the first.
#pragma once

#include "engine/core/math.h"

namespace ww::Road {

inline constexpr int kStagesPerLand = 12;
inline constexpr float kLandHeight = 3240;
// The road begins this many places before the first stage, in the room below the first land.
inline constexpr int kDriveLength = 3;
inline constexpr float kFootHeight = 760;

// From the map's bottom left.
Vec2 PointAt(float place);
inline float BottomOfLand(int land) { return kFootHeight + land * kLandHeight; }

}  // namespace ww::Road
