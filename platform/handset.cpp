#include "platform/handset.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace ww {
namespace {

constexpr float kShakeStrength = 10;
// The detector samples every three steps, so each swing lasts that long and none is missed.
constexpr int kStepsPerSwing = 3;
constexpr float kSettlingPerStep = 0.1f;

// Distances from the middle of a pinch to each finger.
constexpr float kFirstReach = 160, kMinReach = 20, kMaxReach = 700;
constexpr float kNotchesPerStep = 0.25f;
constexpr int kPinchIdleSteps = 20;

// Into -180 to 180.
float Wrap(float degrees) { return std::remainder(degrees, 360.0f); }

// Moves `angle` towards `target` and gives the movement.
float Approach(float& angle, float target) {
  constexpr float kLimit = Handset::kMaxDegreesPerStep;
  const float left = Wrap(target - angle);
  const float movement = std::clamp(left, -kLimit, kLimit);
  angle = movement == left ? target : Wrap(angle + movement);
  return movement;
}

Vec3 GravityOf(const Attitude& attitude) {
  const float roll = glm::radians(attitude.roll), pitch = glm::radians(attitude.pitch);
  const Vec3 gravity{std::sin(roll), -std::cos(roll) * std::cos(pitch),
                     -std::cos(roll) * std::sin(pitch)};
  // Right angles read as exact zeros and ones.
  return glm::round(gravity * 1e5f) / 1e5f;
}

}  // namespace

void Handset::Step(std::vector<DeviceEvent>& events) {
  StepAttitude();
  StepShake();
  StepPinch(events);
}

void Handset::TurnTo(Attitude target) {
  target_ = {Wrap(target.roll), Wrap(target.pitch), Wrap(target.yaw)};
}

void Handset::TurnBy(Attitude change) {
  TurnTo({target_.roll + change.roll, target_.pitch + change.pitch, target_.yaw + change.yaw});
}

void Handset::StandUpright() {
  const Motion before = motion_;
  attitude_ = target_ = {};
  shakeStepsLeft_ = 0;
  motion_ = {};
  settling_ += before.gravity - motion_.gravity;
  motion_.shake = settling_;
}

void Handset::Shake() {
  if (!IsShaking()) shakeStepsLeft_ = kShakeSteps;
}

void Handset::Pinch(Vec2 centre, float notches, bool isUpright) {
  if (notches == 0) return;
  if (!pinch_.isActive) {
    pinch_ = {.isActive = true, .isUpright = isUpright, .pointer = centre};
    // A touchpad's tiny first movement would leave the fingers where they land, which is a tap.
    notches = std::copysign(std::max(std::abs(notches), 1.0f), notches);
  }
  pinch_.pending += notches;
  pinch_.idleSteps = 0;
}

void Handset::StepAttitude() {
  const float roll = Approach(attitude_.roll, target_.roll);
  const float pitch = Approach(attitude_.pitch, target_.pitch);
  const float yaw = Approach(attitude_.yaw, target_.yaw);
  motion_.gravity = GravityOf(attitude_);
  const Vec3 turn = Vec3{-pitch, 0, -roll} - yaw * motion_.gravity;
  motion_.rotationRate = glm::radians(turn) * float{kStepsPerSecond};
  motion_.yaw = attitude_.yaw < 0 ? attitude_.yaw + 360 : attitude_.yaw;
}

void Handset::StepShake() {
  const float length = glm::length(settling_);
  settling_ = length > kSettlingPerStep ? settling_ * (1 - kSettlingPerStep / length) : Vec3{0};
  motion_.shake = settling_;
  if (!IsShaking()) return;
  const int swing = --shakeStepsLeft_ / kStepsPerSwing;
  motion_.shake.x += swing % 2 == 1 ? kShakeStrength : -kShakeStrength;
}

void Handset::StepPinch(std::vector<DeviceEvent>& events) {
  if (!pinch_.isActive) return;
  const auto touch = [&](TouchEvent::Kind kind) {
    // Towards the middle of the screen, so that both fingers stay on it.
    const Vec2 inward = pinch_.isUpright ? Vec2{0, pinch_.pointer.y <= kScreenSize.y / 2 ? 1 : -1}
                                         : Vec2{pinch_.pointer.x <= kScreenSize.x / 2 ? 1 : -1, 0};
    int finger = kFirstPinchFinger;
    for (float distance : {kFirstReach - pinch_.reach, kFirstReach + pinch_.reach}) {
      const Vec2 position = glm::clamp(pinch_.pointer + inward * distance, Vec2{0}, kScreenSize);
      events.push_back(TouchEvent{kind, finger++, position});
    }
  };

  if (!pinch_.isDown) {
    pinch_.isDown = true;
    pinch_.reach = kFirstReach;
    touch(TouchEvent::Kind::Down);
  } else if (pinch_.pending != 0) {
    const float notches = std::clamp(pinch_.pending, -kNotchesPerStep, kNotchesPerStep);
    const float reach = pinch_.reach * std::pow(kPinchPerNotch, notches);
    if (reach < kMinReach || reach > kMaxReach) {
      // The fingers can go no further: they lift, and land afresh for the rest, which must be
      // enough to make a drag and not a tap.
      pinch_.isDown = false;
      pinch_.pending = std::copysign(std::max(std::abs(pinch_.pending), 1.0f), notches);
      touch(TouchEvent::Kind::Up);
      return;
    }
    pinch_.pending -= notches;
    pinch_.reach = reach;
    touch(TouchEvent::Kind::Move);
  } else if (++pinch_.idleSteps >= kPinchIdleSteps) {
    touch(TouchEvent::Kind::Up);
    pinch_ = {};
  }
}

}  // namespace ww
