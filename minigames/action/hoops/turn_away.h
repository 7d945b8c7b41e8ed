// The hard basketball of game 10047. A defender stands in front of the player; the view turns with
// the phone, and an upward swipe on the ball throws it where the view faces. Facing the defender,
// he blocks it; turned 100 degrees or more away, the ball flies into the open hoop behind.
#pragma once

#include "engine/input/handlers.h"
#include "engine/physics/physics.h"
#include "kit/wiring.h"

namespace ww {

class Animator;
class Rigidbody2D;

// The turning camera: it faces where the phone does, and slides the panorama's panels past, each
// at its own bearing, so that what lies to the left comes into view as the phone turns left.
class TurningView final : public Component {
 public:
  Objects panels;             // Equal shares of the circle, the first straight ahead.
  float unitsPerDegree = 16;  // 90 degrees to a screen's width.

  static void Describe(Type<TurningView>& type);

  // Degrees about the vertical, 0 to 360, counter-clockwise from above, as the engine reports it.
  float eulerY() const { return yaw_; }

  void OnStart() override { OnUpdate(); }
  void OnUpdate() override;

 private:
  float yaw_ = 0;
};

class CustomH47Stage final : public Component {
 public:
  Ref<Object> gameContent;  // The first child of "Canvas", where there is one.
  Ref<Object> mainCamera;   // The still view, hidden once the turning one is set.
  Ref<TurningView> arCamera;
  Ref<Object> basketBall;
  Ref<Animator> playerAnim;  // The defender, with "Block".
  Ref<Animator> clearAnim;   // Hidden at first.
  bool isEnded = false, isGoal = false;

  static void Describe(Type<CustomH47Stage>& type);

  void OnCreate() override;

  void PlayClearAnimation();
  void PlayPlayerAnimation();
  TurningView* GetARCamera() const { return arCamera.get(); }
  void SetGame() {}
  void CheckIsEndGame() {}
};

// On the ball: a swipe up throws it, anything else drops it.
class CustomBasketBallControll final : public Component, public PressHandler {
 public:
  Ref<TurningView> camera;  // The stage's turning camera, taken when it starts.
  Ref<CustomH47Stage> game;
  Vec3 startTouchPos{0}, endTouchPos{0};
  Ref<Rigidbody2D> rigid;
  float dropReportTime = 1.2f;  // Seconds a dropped ball falls before the try is lost.

  static void Describe(Type<CustomBasketBallControll>& type);

  // Brings a yaw of 0 to 360 into -180 to 180, so that a little to the left is a little.
  static float SignedYaw(float yaw);
  // Whether a throw at this yaw goes past the defender.
  static bool IsTurnedAway(float yaw);

  void OnStart() override;
  void OnPress(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;
  bool TakesPresses() const override;

 private:
  Routine ReportDrop();

  bool isUsed_ = false;
};

// The ball of the clear animation. Once its clip lets go of it, the phone's tilt steers it sideways
// until it meets the "GoalPost".
class CustomH47Ball final : public Component, public ContactHandler {
 public:
  Ref<CustomH47Stage> stage;
  Ref<Animator> ballAnim;
  Ref<Object> checkAirball;
  float speed = 0;
  Ref<Rigidbody2D> ballRigid;

  static void Describe(Type<CustomH47Ball>& type);

  void DisableAnimator();
  void SetActiveFalseAirBall();
  void PlayGoalAnimation() {}

  void OnStart() override;
  void OnUpdate() override;
  void OnContactEnter(const Contact& contact) override;
};

class CustomCheckAnimationEvent final : public Component {
 public:
  Ref<Object> stage;

  static void Describe(Type<CustomCheckAnimationEvent>& type);

  void Stage47SetAnimationEvent();
};

}  // namespace ww
