// Tilting, shaking and blowing, turned into keys.
#pragma once

#include <array>
#include <string>

#include "kit/polling.h"

namespace ww {

class GyroSensor;
class MicrophoneListener;

// How the phone is held: upright, upside down, face up, face down, or on that edge.
enum class DeviceDirection { Up, Down, Front, Back, Left, Right };
constexpr auto EnumNames(DeviceDirection) {
  return std::array{"Up", "Down", "Front", "Back", "Left", "Right"};
}

// Fires its key at every poll while the phone is held one way, and sends a message when that ends.
class PitchAction final : public Component {
 public:
  static constexpr float CHECK_TIME = 0.1f;  // Between two readings.

  DeviceDirection direction = DeviceDirection::Up;
  std::string targetKeyID;
  float sensorRate = 0.3f;  // The share of gravity that may be missing along that way.
  float sensorResultDelay = 0;
  bool isActionEnd = false;
  Objects needObjects;
  bool isGameObjActiveTarget = false;
  Ref<Object> target;
  std::string targetMethod, targetParam;

  static void Describe(Type<PitchAction>& type);

  bool IsPitchOK() const { return isPitchOK_; }
  void SetIsPitchOK(bool isPitchOK) { isPitchOK_ = isPitchOK; }
  bool IsNeedTargetDone() const { return AllAre(needObjects, isGameObjActiveTarget); }

  void OnStart() override { coAccel_.Start(*this, Poll()); }
  void OnEnable() override { coAccel_.Resume(*this); }

 private:
  Routine Poll();
  bool IsTilted() const;
  // Counts one poll, and tells whether the tilt has held for long enough.
  bool CountTilt();
  void Fire();

  RoutineSlot coAccel_;
  float sensorTime_ = 0;
  bool isPitchOK_ = false, isEnded_ = false;
};

// At the first shake, fires every keyed action of its object, and may end the stage.
class CustomGyroSenorAction final : public Component {
 public:
  float Accel_range = 120;
  Ref<GyroSensor> gyroSensor;
  bool isShakeResult = false;
  bool isClear = false;  // Reports the custom result `endEffect`, rather than a fail.
  bool endEffect = false;
  std::string worng_text_id;

  static void Describe(Type<CustomGyroSenorAction>& type);

  void Shake();

  void OnStart() override;

 private:
  bool isSetAction_ = false;
};

// Fires its key at the first blow into the microphone.
class MicBlowActon final : public Component {
 public:
  Ref<MicrophoneListener> microphoneListener;
  std::string targetKeyID;

  static void Describe(Type<MicBlowActon>& type);

  void OnStart() override { StartRoutine(StartGame()); }

 private:
  Routine StartGame();
};

}  // namespace ww
