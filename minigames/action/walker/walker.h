// Game 10039: a man walks steadily towards a cliff edge at the right of his parent's rectangle.
// A tree laid before him in time carries him over; without it he walks off the edge.
#pragma once

#include "engine/resources/sprite.h"
#include "kit/wiring.h"
#include "stage/answers/subjects.h"

namespace ww {

class PlayAction;

// On the man's own figure. Positions are anchored, in his parent's rectangle; the edge is at half
// its width. While the game scene is paused he walks on but cannot fall.
class ManWalker final : public Component, public Walker {
 public:
  static constexpr int kFallPictures = 5;  // The child of ManFall that holds the fall pictures.
  static constexpr float kWalkSeconds = 30;
  static constexpr float kWalkMargin = 196;
  static constexpr float kLayReach = 620;  // The tree needs more room than this before the edge.
  static constexpr Vec2 kTreeOffset{480, 80};
  static constexpr Vec2 kCrossMiddle{480, -80};
  static constexpr Vec2 kCrossEnd{840, 0};

  Ref<Object> tree;  // Carries an ActionObj.
  Ref<PlayAction> ManFall;
  Ref<Object> ManGuard, ManHide;
  Sprite SpriteManFall2;
  Ref<PlayAction> tooLate;  // Optional: played when a tree comes with too little room left.

  // Run-time.
  Ref<Object> man;
  float width = 0;
  float speedX = 0;
  bool isMove = true;
  bool isForward = true;

  static void Describe(Type<ManWalker>& type);

  void TreeAction();
  void ChangeMove() { isMove = !isMove; }
  void WalkBackAction();
  void PlayShowCliff();
  bool IsMove() const { return isMove; }
  void IsMove(bool isBool) { isMove = isBool; }
  bool IsCrossing() const { return crossing_.IsRunning(); }
  void StopWalking() override { isMove = false; }

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override { crossing_.Stop(); }

  // One frame of the walk, `seconds` long.
  void Walk(float seconds);

 private:
  void Check() const;
  void Fall();
  Routine Crossing(Vec2 orgPos);

  RoutineHandle crossing_;
  bool isLaid_ = false;
};

// Beside the man's ManWalker, whose walk goes on through any pause: while a popup pauses the game
// (the briefing, the hints, the mission) it stands him still, and lets him walk on once it closes,
// so that his walk and the countdown keep the same time. The stage's own pause is left alone: he
// walks on under it after the crossing.
class ManPauseHold final : public Component {
 public:
  static void Describe(Type<ManPauseHold>& type);

  bool IsHolding() const { return isHeld_; }

  void OnUpdate() override;

 private:
  bool isHeld_ = false;  // He was stopped here, and walks on when the popup closes.
};

}  // namespace ww
