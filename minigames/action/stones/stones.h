// The river crossing of games 17 and 10017: stones drift between two bounds, and a cat jumps
// from one to the next at each press of a button. A stone may sink under it, a missed stone drops
// it in the water; a stone dropped into the river stops all drifting.
#pragma once

#include "engine/physics/physics.h"
#include "kit/wiring.h"

namespace ww {

class ActionObj;
class Animator;

// A drifting stone. Held, or after SetIsPlay, it stands still; a release springs it back to
// where it was taken, at its starting height.
class FlowStone final : public Component {
 public:
  static constexpr float kDrawGap = 3;  // Seconds between direction draws in random mode.

  Ref<Object> leftPos, rightPos;
  Ref<ActionObj> actionObjTarget;
  float defualtMove = 1;
  float speed = 1;  // World units per frame.
  Ref<Animator> sinkAni;
  bool isRandomMove = false;
  bool isTransDir = false;
  Ref<Object> imageObj;
  bool isReverseActionObj = false;
  bool isPlay = false;

  float move = 0;
  bool isStopFlow = false;
  float movetime = 0;
  RoutineHandle coMove;
  bool isMemo = false;
  Vec2 pickedPos{0};

  static void Describe(Type<FlowStone>& type);

  void StopFlow();
  void SetSinkStone();
  void SetIsPlay() { isPlay = true; }

  void OnEnable() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void Check() const;
  Routine Drift();
  void Step();
  void SetImageScale(float x);
};

// The jumping cat. Each jump goes straight up and down onto the next stone of `stones`: whether it
// lands depends on where that stone has drifted meanwhile.
class FlowStone_JumpCat final : public Component {
 public:
  static constexpr float kContactShare = 0.8f;
  static constexpr int kSinkChance = 30;  // In hundredths, on each of the first two stones.

  std::vector<Ref<FlowStone>> stones;
  Ref<Object> stoneWChecker;
  Ref<Object> jumpUpBase;
  Ref<Object> catObj;
  Ref<Animator> missCat;
  Ref<Object> fallDownBase;
  Ref<Object> jumpCat, waterCat, normalCat;
  Ref<Object> jumpButton;
  Objects jumpedLayerDepths;
  Ref<Object> changeDepthTarget;
  int crashCount = 0;

  Vec2 startPos{0}, upPos{0}, endPos{0}, fallPos{0};
  float move = 0;
  float speed = 10;
  int myIdx = -1;
  bool isFallWater = false;
  float stoneContactW = 0;
  RoutineHandle coJump;
  bool isSinkStone = false;
  bool isJumping = false;

  static void Describe(Type<FlowStone_JumpCat>& type);

  void Jump();

  void OnStart() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Check() const;
  Routine JumpRoutine();
  // False once the routine is over.
  bool JumpStep();
  void Land(FlowStone& stone);
  void StopAll();
  void SetButtonTakesHits(bool isOn) const;

  bool isStarted_ = false;
};

// The stone the player drags: let go over a target, it fires the target's key, hides and stops
// every drifting stone. The ray takes the second nearest of its hits, the first being the stone's
// own collider.
class CustomDropStone final : public Component {
 public:
  Ref<ActionObj> actionObj;
  std::vector<Ref<FlowStone>> flowStones;
  float rayLength = 0;
  Ref<Object> stoneObject;
  Vec2 rayPos{0};
  std::optional<std::vector<RayHit>> hit;
  RayHit nearest;

  static void Describe(Type<CustomDropStone>& type);

  void OnStart() override;
  void OnFixedUpdate() override;

 private:
  void Check() const;
};

// The clear check: when every object of `checkObjects` is on, it shows `onTarget` and reports
// the win, once for the try.
class FlowStoneEndChecker final : public Component {
 public:
  Objects checkObjects;
  Ref<Object> onTarget;

  static void Describe(Type<FlowStoneEndChecker>& type);

  void Check();

 private:
  void CheckFields() const;
};

// A fish that makes room beside its partner when the two touch, keeping on the screen.
class FlowStonePartnerFish final : public Component {
 public:
  Ref<Object> target;
  Ref<Object> rectTransform;
  float distance = 0;
  float checkdis = 0;

  static void Describe(Type<FlowStonePartnerFish>& type);

  void ResetPosition();

  void OnStart() override;
};

}  // namespace ww
