// Game 101: rain floods a valley and the man swims it as the phone is tilted, along the bottom and
// then up a gorge. Game 10101: the stage draws the level's title itself, so that it can be moved.
#pragma once

#include "engine/animation/tween.h"
#include "engine/core/component.h"

namespace ww {

class Animator;
class Label;

// On a stage object. The flood is started by the stage's wiring through `ActiveRain`; from then on
// the swim is steered by the accelerometer, and the clear waits for the phone to stand upright.
class BridgeValleyGame final : public Component {
 public:
  static constexpr float kRightTilt = 0.2f;
  static constexpr float kUprightSide = 0.25f, kUprightDown = -0.8f;
  static constexpr float kXTurn = 540, kXLimit = 580;
  static constexpr float kYTurn = -1290, kYLimit = 1300;
  static constexpr float kXAir = 14, kYAir = 16.5f;

  Ref<Object> rain;
  Ref<Object> ropeArea;
  Ref<Object> cloudGroup;
  Ref<Object> leftTree, rightTree;
  Ref<Object> manObj;
  Ref<Object> fallingWaterAni;
  Ref<Object> xWater, yWater;
  Ref<Object> xSwimmer, ySwimmer;
  Ref<Animator> xSwimmerAnim, ySwimmerAnim;
  Ref<Object> goalChecker;
  Ref<Animator> clearAnim;
  Ref<Label> ClearText;
  float moveSpeed = 3;  // Interface units a frame.
  // Filled to show the air that is left, if set.
  Ref<Object> airGauge;

  // Set by the game.
  bool isXwater = false, isYwater = false;
  bool isRight = false, isLeft = false;
  // Run-time.
  Vec3 dir{0};
  bool isGoal = false, isClear = false, gameover = false;
  float airTimer = 0;
  float temp = 0;

  // Read by no step: the stage may set them.
  float gyroStrength = 0, gyroZ = 0;
  bool leftOn = false, rightOn = false, showclearanim = false;
  Ref<Object> leftRoadImg, rightRoadImg, valleyArea, clearAni, waterArea;
  Ref<Object> SensorChecker, SensorLimiter, GyroChecker;
  Vec2 leftPos{-191, 0}, rightPos{191, 0};

  static void Describe(Type<BridgeValleyGame>& type);

  void OnStart() override;
  void OnUpdate() override;

  void ActiveRain(const std::string& pos);
  void UpWater();
  void ActiveFalseRain();
  void HideClearText();

  // One frame of the swim for the reading `reading` and the frame time `delta`.
  void StepFrame(Vec3 reading, float delta);

  void CheckGyro(Vec3 reading);
  void SetXYWater();
  void MoveSwimmer();
  void ActiveXWaterAni();
  void ActiveYWaterAni();
  void PlayClearAnimation();
  void DontDragObject();

 private:
  enum class Phase { None, Sideways, Vertical };

  void TestAir(float limit);
  void Crossfade(Object& shown, Object& hidden);

  Phase fadedTo_ = Phase::None;
};

// On a stage object: the stage's own `titleNumber` takes over the top bar's title.
class BridgeValleyGame2 final : public Component {
 public:
  Ref<Label> titleNumber;

  static void Describe(Type<BridgeValleyGame2>& type);

  void OnStart() override;
};

}  // namespace ww
