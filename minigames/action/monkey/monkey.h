// The monkey's tree of games 84 and 10084: leaves that drift down and scatter, and a monkey that
// slips away from every tap. Neither reports anything; the stage's own clips decide the try.
#pragma once

#include <vector>

#include "engine/resources/sprite.h"
#include "kit/polling.h"

namespace ww {

class Animator;

// One leaf: it sinks `speed` units a frame and, somewhere in the 400 units below its line,
// plays its end clip and goes a second later.
class MonkeyLeavesItemSetter final : public Component {
 public:
  static constexpr float kScatterDepth = 400;
  static constexpr int kScatterChance = 5;  // In 100, each frame below the line.

  std::vector<Sprite> leafImgs;  // One for each kind.
  Ref<Animator> aniControl;
  std::string startAni, endAni;  // Empty start is none; the end is required.

  // Handed over by the spawner.
  float speed = 0;
  Ref<Object> endPos;

  static void Describe(Type<MonkeyLeavesItemSetter>& type);

  void Init(int type, float speed, Object* endPos);

  // A leaf switched on again sets out afresh from where it is.
  void OnEnable() override;

 private:
  Routine Move();

  RoutineSlot coMove_;
  bool isMoving_ = false;
};

// Leaves at random points of the area between `posTL` and `posBR`, under `itemRoot`, every
// `dropGapMin` to `dropGapMax` seconds.
class MonkeyLeavesSetter final : public Component {
 public:
  Ref<Object> posTL, posBR;  // Opposite corners, read as anchored positions.
  Objects fallings;
  Ref<Object> itemRoot;
  Ref<Object> endPos;                    // The scatter line.
  float dropGapMin = 0, dropGapMax = 0;  // Seconds; a minimum of 0 is 1.
  float speedMin = 0, speedMax = 0;      // Units a frame; a minimum of 0 is 1.

  // Run-time.
  float playTime = 0;  // The waits after which a leaf came.

  static void Describe(Type<MonkeyLeavesSetter>& type);

  void CreateItem();
  void StopGen();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine DropLeaves();

  RoutineSlot coDrop_;
};

// A monkey that leaves at a tap and comes back at a random point between `topLeft` and
// `botRight`. Its "MonkeyOut" clip calls `EndOut` at its end.
class CatchMonkeyGame final : public Component {
 public:
  Ref<Object> topLeft, botRight;

  static void Describe(Type<CatchMonkeyGame>& type);

  void ClickedMonkey();
  void EndOut();

  void OnStart() override;
};

}  // namespace ww
