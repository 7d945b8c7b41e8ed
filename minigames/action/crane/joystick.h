// A prize crane: a coin lets the claw be steered with the stick, the button sends it down for the
// next prize, and every prize but the last goes into the inventory. The last is reported by name.
// Wiggling the stick quickly while the claw can be steered sends the template's message.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/handlers.h"
#include "engine/ui/image.h"
#include "kit/wiring.h"

namespace ww {

class Image;

class JoystickController final : public Component, public DragHandler {
 public:
  enum class JoystickState { idle, left, right };

  Ref<Object> joystick;  // The stick; its picture shows where it leans.
  float needDistance = 20;
  std::vector<Sprite> JoystickImages;  // Idle, left, right.
  Ref<Object> crane;                   // The claw; its height is the rope's length.
  float craneSpeed = 300;
  std::vector<float> craneLimit{-300, 300};
  float deltaTimeLimit = 0.5f;
  int targetTurnCount = 3;
  Ref<Object> target;
  std::string targetMethod, methodValue;
  bool isEventEnd = false;
  // Played at each counted change of direction while a coin is in, so that the player sees the
  // wiggle count; none by default.
  Ref<Object> turnShown;
  Ref<Object> RoofOn;              // Lit while a coin waits.
  std::vector<Ref<Object>> Goods;  // The prizes, in the order they are won.

  static void Describe(Type<JoystickController>& type);

  void AddCoin();
  void PushButton();

  JoystickState state() const { return state_; }
  bool IsCraneMove() const { return isCraneMove_; }
  int coins() const { return coin_; }
  int coinIndex() const { return coinIndex_; }
  bool IsRunning() const { return isRunning_; }

  void OnStart() override;
  void OnUpdate() override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void Check() const;
  void Show(JoystickState state);
  void Steer(float step);
  void CountWiggle(float step);
  float Rope() const;
  void SetRope(float length);
  // One frame's step of the rope; false once it is there.
  bool Lower(float speed);
  bool Raise(float speed);
  Routine RunPrize();

  bool isCraneMove_ = false;
  bool isEnded_ = false;
  JoystickState state_ = JoystickState::idle;
  Image* JoystickImage_ = nullptr;
  int coin_ = 0;
  int coinIndex_ = 0;
  std::pair<JoystickState, float> prevState_{JoystickState::idle, 0.0f};
  std::deque<float> commandTimes_;
  bool isRunning_ = false;
};

}  // namespace ww
