// A big wheel that the finger turns around its hub, clockwise only, until it stands half round.
#pragma once

#include <vector>

#include "engine/input/handlers.h"
#include "kit/wiring.h"

namespace ww {

class Animator;

// On the object that takes the drag.
class PlayGroundBigWheel final : public Component, public PressHandler, public DragHandler {
 public:
  // Degrees of world turn, inclusive, at which the wheel stops and its "Run" plays.
  static constexpr float kStopFrom = 175, kStopTo = 185;

  Ref<Object> parent;                 // The wheel.
  std::vector<Ref<Object>> children;  // Its cabins, taken when first updated.
  Ref<Animator> anim;                 // This object's own, taken when first updated.
  float startAngle = 0;               // Pointer direction that the turn counts from.
  float currentAngle = 0;             // The wheel's turn at the press.
  float targetAngle = 0, rotate = 0;  // The last turn.
  float mouseY = 0;
  Vec3 startPos{0};

  static void Describe(Type<PlayGroundBigWheel>& type);

  // Degrees, -180 to 180, of the direction from start to end.
  static float GetAngle(Vec3 start, Vec3 end);

  void OnUpdate() override { Prepare(); }
  void OnPress(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  void Prepare();
  float PointerAngle(Vec2 pointer) const;
  void KeepCabinsUpright();

  bool isPrepared_ = false;
};

}  // namespace ww
