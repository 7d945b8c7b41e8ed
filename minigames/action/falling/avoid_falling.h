// Games 22 and 10022: things drop from a line toward another while the pad steers a cat between
// them. The game scene's contact rows end the try; these only make the things fall.
#pragma once

#include <string>

#include "kit/polling.h"
#include "stage/answers/subjects.h"
#include "stage/direction.h"

namespace ww {

class Animator;

// One falling thing. It goes `speed` units a frame toward its end line, and there plays its end
// clip or is destroyed.
class AvoidFallingItem final : public Component {
 public:
  Direction moveTo = Direction::None;  // Only Left, Right, Up and Down move.
  Ref<Animator> aniControl;
  std::string startAni, endAni;  // Empty is none.

  // Handed over by the spawner.
  float speed = 0;
  Ref<Object> endPos;
  bool isTimeGame = false;  // It stops for good once the try is decided.

  static void Describe(Type<AvoidFallingItem>& type);

  void Init(float speed, Object* endPos, bool isTimeGame);
  void MoveItem();

  // A thing switched on again sets out afresh from where it stands.
  void OnEnable() override;

 private:
  Routine Move();

  RoutineSlot coMove_;
  bool isMoving_ = false;
};

// The spawner, on the stage's root: a thing at a random point of the line from `posTL` to `posBR`
// every `dropGapMin` to `dropGapMax` seconds, each at its own speed.
class AvoidFallingGame final : public Component, public FallingGame {
 public:
  Ref<Object> posTL, posBR;  // Children of this object; the left one's height is the spawn line's.
  Objects fallings;
  Ref<Object> endPos;
  float dropGapMin = 0, dropGapMax = 0;  // Seconds; a minimum of 0 is 1.
  float speedMin = 0, speedMax = 0;      // Units a frame; a minimum of 0 is 1.
  bool isTimeGame = false;               // All stops for good once the try is decided.
  bool isGenAccelation = false;          // The waits shrink by a frame's time at every spawn.
  float forcedGameOverTime =
      0;                  // With the above: past so many seconds of spawns, a thing a 0.05 s.
  float padSpeed = 8.5f;  // The pad's step, in units a frame.
  Ref<Animator> gameOverCat;

  // Run-time.
  float accelTime = 0;
  float playTime = 0;  // The waits after which a thing came.

  static void Describe(Type<AvoidFallingGame>& type);

  // Plays "Start" on the cat that was hit.
  void PlayGameOverAni() override;
  void CreateItem();
  void StartDropItems();

  void OnEnable() override;
  void OnStart() override;

 private:
  Routine DropItems();

  RoutineSlot coDrop_;
};

// Keeps its object from rising above `limitPos` in game 22, and from sinking below it elsewhere.
class AvoidCatPusher final : public Component {
 public:
  Ref<Object> limitPos;

  static void Describe(Type<AvoidCatPusher>& type);

  void OnLateUpdate() override;
};

}  // namespace ww
