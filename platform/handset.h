#pragma once

#include <chrono>
#include <vector>

#include "platform/device.h"

namespace ww {

// How the phone is held, in degrees. All zero is upright.
struct Attitude {
  float roll = 0;   // Positive lowers the right edge; 180 is upside down.
  float pitch = 0;  // Positive lays it on its back; 90 is flat, -90 face down.
  float yaw = 0;    // About the vertical, counter-clockwise seen from above.
  bool operator==(const Attitude&) const = default;
};

// The phone that the puzzles believe they run on. A device's controls move it, and its sensors are
// read from it.
class Handset {
 public:
  // Slow enough that no turn can be mistaken for a shake.
  static constexpr float kMaxDegreesPerStep = 6;
  static constexpr int kShakeSteps = 18;
  static constexpr int kFirstPinchFinger = 100;
  static constexpr float kPinchPerNotch = 1.25f;

  // Moves on by one step, and adds the touches of a running pinch to `events`.
  void Step(std::vector<DeviceEvent>& events);

  // Turns smoothly, the short way round, and stays there.
  void TurnTo(Attitude target);
  void TurnBy(Attitude change);
  // Upright at once, so that a new scene never sees the last one's tilt.
  void StandUpright();
  bool IsTurning() const { return attitude_ != target_; }
  const Attitude& attitude() const { return attitude_; }
  const Attitude& target() const { return target_; }

  void Shake();
  bool IsShaking() const { return shakeStepsLeft_ > 0; }
  const Motion& motion() const { return motion_; }

  // One finger lands on `centre` and another beside it, and they spread (notches above 0) or close.
  // Further turns of the wheel move the same fingers, which lift soon after the last. An upright
  // pinch puts the second finger above or below the first.
  void Pinch(Vec2 centre, float notches, bool isUpright = false);
  bool IsPinching() const { return pinch_.isActive; }

  bool isBlowing = false;
  bool isTorchOn = false;
  std::chrono::minutes clockOffset{0};

 private:
  struct PinchGesture {
    bool isActive = false;
    bool isDown = false;
    bool isUpright = false;
    Vec2 pointer{0};
    float reach = 0;    // Half the distance between the fingers.
    float pending = 0;  // Notches.
    int idleSteps = 0;
  };

  void StepAttitude();
  void StepShake();
  void StepPinch(std::vector<DeviceEvent>& events);

  Attitude attitude_, target_;
  Motion motion_;
  Vec3 settling_{0};  // What is left of the jump that StandUpright hides from the shake detector.
  int shakeStepsLeft_ = 0;
  PinchGesture pinch_;
};

}  // namespace ww
