#pragma once

#include <string>

#include "kit/wiring.h"

namespace ww {

// Covers `speed` times the remaining way in a second, and ends exactly on the goal.
Routine GlideTo(Ref<Object> moved, Vec2 goal, float speed);

// Glides an object to where another is at the call, slowing down, then sends a message.
class Glider : public Component {
 public:
  Ref<Object> moveTarget, toPos;
  float speed = 5;  // Times the remaining way, in a second.
  Ref<Object> target;
  std::string stringCallback;

  static void Describe(Type<Glider>& type);

  void Init(Object* moveTarget, Object* toPos);
  void SetCallback(Object* target, std::string stringCallback);
  bool IsMoving() const { return glide_.IsRunning(); }
  virtual void Move();

 private:
  Routine MoveAni(Ref<Object> moved, Vec2 goal);

  RoutineHandle glide_;
};

// A silent glide.
class FocusHelper final : public Glider {
 public:
  static void Describe(Type<FocusHelper>& type) { type.Base<Glider>(); }
};

// A glide with a sound, which a clip or a used item can start too.
class MoveHelper final : public Glider {
 public:
  bool isAnimationMoveTrigger = false;  // Set by a clip; the next frame clears it and moves.

  static void Describe(Type<MoveHelper>& type);

  void Move() override;
  // From where the player last let go of an inventory item.
  void MoveFromLastInvenItemPos();

  void OnUpdate() override;
};

// Puts a glider where another object is, and starts it.
class MoveHelperPosSetter final : public Component {
 public:
  Ref<Object> copyPos;
  Ref<MoveHelper> linkedMoveHelper;

  static void Describe(Type<MoveHelperPosSetter>& type);

  void SetPos() { transform().SetPosition(copyPos->transform().position()); }
  void StartMoveHelper();
  void StartMoveHelper_UseLink();
};

}  // namespace ww
