#include "kit/pad/joypad.h"

namespace ww {
namespace {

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

void JoypadController::Press(Vec2 way) {
  PlayTouchSound();
  padVector_ += way;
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
