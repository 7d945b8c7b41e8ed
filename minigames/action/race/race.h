// The rabbit and turtle race of games 23 and 10023.
#pragma once

#include "engine/input/handlers.h"
#include "kit/wiring.h"

namespace ww {

class Animator;

// The rabbit runs the track by itself in `timeLimit`, while a sun burns the turtle unless one of
// `clouds` shades it. `SetGameWin` brings the rain and the flood: in game 23 the rabbit freezes
// and the turtle dashes on its next press; in game 10023 the sea rises and the rabbit runs on.
class RabbitTurtleRunGame final : public Component {
 public:
  static constexpr int kGame = 23;
  static constexpr int kHardGame = 10023;
  static constexpr float kRushRate = 20;
  static constexpr float kFloodMark = 2;

  float timeLimit = 0;  // Seconds of the rabbit's run at the normal rate.
  float moveRange = 0;  // Its whole way across.
  Ref<Object> rabbit;
  Ref<Object> turtle;  // The figure; the race does not move it.
  Ref<Object> rain;    // On at the flood.
  Ref<Animator> gameAni;
  Ref<Animator> rabbitAni;
  Ref<Animator> turtleAni;
  Ref<Animator> sunshineAni;  // May be empty.
  Objects clouds;             // Polled for shade.
  Objects actionClouds;       // Their pictures stop taking touches at the flood.
  float cloudCheckGap = 0.5f;
  float downTimeLimit = 3;
  Ref<Object> turtleBtn;

  Vec2 startRabbitPos{0};
  float moveTime = 0;
  float rabbitAccel = 1;
  float cloudCheckTime = 0;  // Unshaded, in whole poll gaps.
  bool isRabbitStart = false;
  bool isFlood = false;

  static void Describe(Type<RabbitTurtleRunGame>& type);

  void SetGameWin() { SetGameState(true); }
  // True is the flood, false the burn.
  void SetGameState(bool isBool);
  void Goal();
  void AniResult();
  void AccelateRabbit() { rabbitAccel = kRushRate; }
  void OnClickButtonDownScale();
  void OnClickButtonUpScale();
  bool IsFlood() const { return isFlood; }

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Check() const;
  Routine MoveRabbit();
  void PlaceRabbit();
  void StartMoveRabbit();
  void StopMoveRabbit();
  // One poll of the shade; false ends the poll.
  bool CheckClouds(bool isShaded);
  void StartCheckClouds();
  void StopCheckClouds();
  Routine MarkFlood();

  RoutineHandle coMove_, coClouds_;
  // Each routine that a switch-off cut short, and only those, starts afresh on the switch-on.
  bool isMoving_ = false, isPolling_ = false;
};

// The hold-to-run button: while it is held the turtle walks, a tenth as fast for 0.1 s after a
// release, so that tapping is slow. In game 23, after the flood, the first press is the dash.
class TurtleMover final : public Component, public PressHandler {
 public:
  static constexpr float kPace = 25;
  static constexpr float kBrakeTime = 0.1f;

  Ref<Object> target;
  Ref<Animator> turtleAni;
  float speed = 1;
  Ref<RabbitTurtleRunGame> game;

  bool isOnce = false;  // The dash was played.
  bool isMove = false;
  bool isClicked = false;
  bool isMoveBraked = false;

  static void Describe(Type<TurtleMover>& type);

  void OnPress(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;

  void OnStart() override;
  void OnDestroy() override;

 private:
  Routine StartMove();
  Routine Brake();

  RoutineHandle coMove_, coTouchDelay_;
};

// For the other objects of the race's stage, whose clips and keys call into it.
class RabbitTurtleAccelator final : public Component {
 public:
  Ref<RabbitTurtleRunGame> body;  // May be empty; then both do nothing.

  static void Describe(Type<RabbitTurtleAccelator>& type);

  void AccelateRabbit();
  void AniResult();
};

}  // namespace ww
