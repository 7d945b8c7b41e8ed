#pragma once

#include <array>

#include "kit/wiring.h"
#include "stage/content.h"

namespace ww {

// The on-screen pad: the sum of its held buttons, and the corners of where its figure may go. A
// quick tap on a button is a step: it counts as held for a moment after its press, however soon
// it is let go, so that a click of the mouse moves the figure too. Another press ends that step.
class JoypadController final : public Component, public DirectionPad {
 public:
  // How long a tap on a button moves the figure.
  static constexpr float kStepSeconds = 0.1f;

  Ref<Object> topLeft, botRight;

  static void Describe(Type<JoypadController>& type);

  void PressedLeft() { Press(kLeft); }
  void PressedRight() { Press(kRight); }
  void PressedUp() { Press(kUp); }
  void PressedDown() { Press(kDown); }
  void ReleasedLeft() { Release(kLeft); }
  void ReleasedRight() { Release(kRight); }
  void ReleasedUp() { Release(kUp); }
  void ReleasedDown() { Release(kDown); }

  Vec2 GetPadVector() const override;
  Vec2 GetTopLeftPosition() const override { return topLeft->transform().position(); }
  Vec2 GetBotRightPosition() const override { return botRight->transform().position(); }

 private:
  enum Way { kLeft, kRight, kUp, kDown, kWays };

  void Press(Way way);
  void Release(Way way);

  // A button can be held by more than one finger.
  std::array<int, kWays> fingers_{};
  std::array<float, kWays> stepEnds_{};
};

// Mirrors a figure that the pad moves, so that it faces its way.
class PadLocationSetter final : public Component, public PadFacing {
 public:
  bool isUseHorizontal = false, isUseVertical = false;
  bool isLeftIsFlip = false;  // It is mirrored going left, rather than right.
  bool isUpIsFlip = false;    // It is mirrored going down, rather than up.

  static void Describe(Type<PadLocationSetter>& type);

  void SetPadForce(Vec2 force) override;
};

}  // namespace ww
