/*
 * Turns button messages into a direction, and mirrors a figure to suit one. The messages go
 * through Press and Release, which keep a finger count and a step's end for each way. GetPadVector
 * only reads these two, so it can be asked at any time. PadLocationSetter holds no state of its
 * own beyond its settings and works on the scale's sign.
 */
#include "kit/pad/joypad.h"

namespace ww {
namespace {

// Replaces the sign of the scale and keeps its size. A scale of 0.5 with a force of 1 becomes
// -0.5, or stays 0.5 if mirrored backward. A force of 0 leaves the figure facing as it was.
void Face(float& scale, float force, bool isMirroredBackward) {
  if (force != 0) scale = std::copysign(scale, isMirroredBackward ? force : -force);
}

}  // namespace

WW_COMPONENT(JoypadController);
WW_COMPONENT(PadLocationSetter);

void JoypadController::Describe(Type<JoypadController>& type) {
  type.Field("topLeft", &JoypadController::topLeft).Required();
  type.Field("botRight", &JoypadController::botRight).Required();
  type.Message("PressedLeft", &JoypadController::PressedLeft);
  type.Message("PressedRight", &JoypadController::PressedRight);
  type.Message("PressedUp", &JoypadController::PressedUp);
  type.Message("PressedDown", &JoypadController::PressedDown);
  type.Message("ReleasedLeft", &JoypadController::ReleasedLeft);
  type.Message("ReleasedRight", &JoypadController::ReleasedRight);
  type.Message("ReleasedUp", &JoypadController::ReleasedUp);
  type.Message("ReleasedDown", &JoypadController::ReleasedDown);
}

void JoypadController::Press(Way way) {
  PlayTouchSound();
  // A count, not a flag, so that lifting one of two fingers does not let the button go.
  ++fingers_[way];
  // A new way ends the step of the one before, as the figure turns at once.
  stepEnds_.fill(0);
  stepEnds_[way] = Time::Now() + kStepSeconds;
}

// Stops at 0, since a release without its press would otherwise leave -1, and the next press would
// not count as held.
void JoypadController::Release(Way way) { fingers_[way] = std::max(fingers_[way] - 1, 0); }

Vec2 JoypadController::GetPadVector() const {
  // In the order of Way, which is the index here.
  static constexpr Vec2 kVectors[kWays] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
  Vec2 sum{0};
  for (int way = 0; way < kWays; ++way) {
    // A button that is held and still in its step counts once. Left and up give {-1, 1}, while
    // left and right cancel out. The sum is not brought to length 1.
    if (fingers_[way] > 0 || Time::Now() < stepEnds_[way]) sum += kVectors[way];
  }
  return sum;
}

void PadLocationSetter::Describe(Type<PadLocationSetter>& type) {
  type.Field("isUseHorizontal", &PadLocationSetter::isUseHorizontal);
  type.Field("isLeftIsFlip", &PadLocationSetter::isLeftIsFlip);
  type.Field("isUseVertical", &PadLocationSetter::isUseVertical);
  type.Field("isUpIsFlip", &PadLocationSetter::isUpIsFlip);
}

void PadLocationSetter::SetPadForce(Vec2 force) {
  if (isUseHorizontal) Face(transform().scale.x, force.x, isLeftIsFlip);
  if (isUseVertical) Face(transform().scale.y, force.y, isUpIsFlip);
}

}  // namespace ww
