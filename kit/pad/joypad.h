#pragma once

#include "kit/wiring.h"
#include "stage/content.h"

namespace ww {

// The on-screen pad: the sum of its held buttons, and the corners of where its figure may go.
class JoypadController final : public Component, public DirectionPad {
 public:
  Ref<Object> topLeft, botRight;

  static void Describe(Type<JoypadController>& type);

  void PressedLeft() { Press(kLeft); }
  void PressedRight() { Press(-kLeft); }
  void PressedUp() { Press(kUp); }
  void PressedDown() { Press(-kUp); }
  void ReleasedLeft() { padVector_ -= kLeft; }
  void ReleasedRight() { padVector_ += kLeft; }
  void ReleasedUp() { padVector_ -= kUp; }
  void ReleasedDown() { padVector_ += kUp; }

  Vec2 GetPadVector() const override { return padVector_; }
  Vec2 GetTopLeftPosition() const override { return topLeft->transform().position(); }
  Vec2 GetBotRightPosition() const override { return botRight->transform().position(); }

 private:
  static constexpr Vec2 kLeft{-1, 0}, kUp{0, 1};

  void Press(Vec2 way);

  Vec2 padVector_{0};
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
