// The mouse run of games 40 and 10040: a mouse runs along one floor after another. Tilting the
// phone to the left slows it; in the hard game the phone must also be turned a quarter turn.
#pragma once

#include <vector>

#include "kit/polling.h"
#include "kit/wiring.h"

namespace ww {

class PitchAction;
class MouseRunGame;

// One floor the mouse runs along, from its start to its end.
class SetMouseMoveFloor final : public Component {
 public:
  Ref<Object> startPos, endPos;

  static void Describe(Type<SetMouseMoveFloor>& type);

  Object* GetStartPos() const { return startPos.get(); }
  Object* GetEndPos() const { return endPos.get(); }
};

// Sums the gyroscope's rotation rates, once a frame and without the frame time, so that the same
// turn adds more at a higher frame rate.
class CustomCheckgradient final : public Component {
 public:
  Ref<MouseRunGame> game;  // Looked up in the hard game.
  Vec3 vec{0};

  static void Describe(Type<CustomCheckgradient>& type);

  Vec3 GetVector() const { return vec; }

  void OnEnable() override;
  void OnUpdate() override;
};

class MouseRunGame final : public Component {
 public:
  static constexpr float kArrival = 10;    // Units short of the end that count as arrived.
  static constexpr float kSlowShare = 50;  // The left tilt divides the speed by this.
  static constexpr float kEnoughTurn = 80;
  static constexpr float kWallDelay = 0.3f;

  Ref<PitchAction> sensorLeft, sensorRight;
  Ref<Object> successSyncer;
  Ref<Object> startPos, endPos;
  std::vector<Ref<SetMouseMoveFloor>> floor;
  Ref<Object> mouse;
  float speed = 12;
  Ref<Object> wall;
  Ref<CustomCheckgradient> checkGradient;
  bool isMouse = false;
  bool isReverse = false;
  bool isSlowLeft = false, isSlowRight = false;
  float timeGap = 0;
  // The scene's answers in the hard game, where a fail shows no text: `lost` shows when the turn
  // was made without the left tilt, `escape` once the countdown has `escapeTime` seconds left.
  Ref<Object> lost, escape;
  float escapeTime = 2;

  static void Describe(Type<MouseRunGame>& type);

  void StartSensorChecker();
  void CheckGradient();
  void SetFloor();
  void ReverseMove() { isReverse = !isReverse; }

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Check() const;
  void CheckEscape();
  Routine SensorChecker();
  Routine ReportWall();

  RoutineHandle checker_;
  RoutineSlot report_;
  bool isEscaped_ = false;
};

}  // namespace ww
