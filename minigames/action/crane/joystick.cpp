/*
 * Drives a claw machine from a dragged stick, coins and a button. OnDrag turns the pointer's
 * position into a state that OnUpdate reads each frame, both to steer the claw and to look for a
 * quick left-right wiggle. A coin lets the claw move; PushButton then hands over to RunPrize, a
 * routine that lowers, lifts and delivers the current entry of Goods over many frames. Check
 * covers what these steps use untested, such as the number of pictures and the inventory entries.
 */
#include "minigames/action/crane/joystick.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "kit/animation/play_action.h"
#include "stage/game_scene_manager.h"
#include "stage/inventory.h"

namespace ww {
namespace {

constexpr float kRopeDown = 832;  // The rope's length at the bottom of the cabinet.
constexpr float kRopeUp = 486;
constexpr float kChuteX = -297;
constexpr float kLastPrizeWait = 0.8f;

}  // namespace

WW_COMPONENT(JoystickController);

void JoystickController::Describe(Type<JoystickController>& type) {
  using Self = JoystickController;
  type.Field("joystick", &Self::joystick).Required();
  type.Field("needDistance", &Self::needDistance);
  type.Field("JoystickImages", &Self::JoystickImages);
  type.Field("crane", &Self::crane).Required();
  type.Field("craneSpeed", &Self::craneSpeed);
  type.Field("craneLimit", &Self::craneLimit);
  type.Field("deltaTimeLimit", &Self::deltaTimeLimit);
  type.Field("targetTurnCount", &Self::targetTurnCount);
  type.Field("target", &Self::target);
  type.Field("targetMethod", &Self::targetMethod);
  type.Field("methodValue", &Self::methodValue);
  type.Field("isEventEnd", &Self::isEventEnd);
  type.Field("turnShown", &Self::turnShown);
  type.Field("RoofOn", &Self::RoofOn).Required();
  type.Field("Goods", &Self::Goods);
  type.Message("AddCoin", &Self::AddCoin);
  type.Message("PushButton", &Self::PushButton);
  type.TakesHits();
  type.Check(&Self::Check);
}

void JoystickController::Check() const {
  if (JoystickImages.size() != 3) throw Error("JoystickImages needs 3 pictures: idle, left, right");
  if (craneLimit.size() != 2 || craneLimit[0] > craneLimit[1]) {
    throw Error("craneLimit needs two entries, the left one first");
  }
  if (!joystick->GetComponent<Image>()) throw Error("joystick needs a picture");
  // A rope already at the bottom gives the claw no speed, and a run would never end.
  if (crane->transform().size().y >= kRopeDown)
    throw Error("crane's rope must be shorter than 832");
  CheckEntries("Goods", Goods, 1);
  // The loop stops one short: the last prize goes to PlayActionResult by name and not to the
  // inventory.
  for (size_t i = 0; i + 1 < Goods.size(); ++i) {
    if (!Goods[i]->GetComponent<InventoryAction>()) {
      throw Error("Goods entry {} needs an InventoryAction: only the last prize is reported", i);
    }
  }
  CheckValueMessage(target, targetMethod, methodValue);
  if (turnShown && !turnShown->GetComponent<PlayAction>()) {
    throw Error("turnShown needs a PlayAction to play");
  }
}

void JoystickController::OnStart() { JoystickImage_ = joystick->GetComponent<Image>(); }

void JoystickController::Show(JoystickState state) {
  state_ = state;
  JoystickImage_->sprite = JoystickImages[static_cast<size_t>(state)];
}

void JoystickController::OnDrag(const PointerEvent& event) {
  const float stick = joystick->transform().position().x, x = event.position.x;
  // With the stick at 100 and needDistance 20, x above 120 is right, below 80 is left, and 80 to
  // 120 is idle.
  const JoystickState state = x > stick + needDistance   ? JoystickState::right
                              : x < stick - needDistance ? JoystickState::left
                                                         : JoystickState::idle;
  if (state != state_) Show(state);
}

void JoystickController::OnEndDrag(const PointerEvent&) { Show(JoystickState::idle); }

void JoystickController::AddCoin() {
  ++coin_;
  isCraneMove_ = true;
  RoofOn->SetActive(true);
}

void JoystickController::PushButton() {
  // isRunning_ keeps a second press from starting another routine on the same rope.
  if (coin_ <= 0 || coinIndex_ >= static_cast<int>(Goods.size()) || isRunning_) return;
  isCraneMove_ = false;
  isRunning_ = true;
  StartRoutine(RunPrize());
}

void JoystickController::OnUpdate() {
  const float step = Time::Delta();
  if (isCraneMove_) Steer(step);
  if (!isEnded_) CountWiggle(step);
}

// The claw may pass a limit by one frame's step, and is put back on it in the next.
void JoystickController::Steer(float step) {
  float& x = crane->transform().anchoredPosition.x;
  if (state_ == JoystickState::right) {
    if (x > craneLimit[1]) {
      x = craneLimit[1];
    } else if (x < craneLimit[1]) {
      x += craneSpeed * step;
    }
  } else if (state_ == JoystickState::left) {
    if (x < craneLimit[0]) {
      x = craneLimit[0];
    } else if (x > craneLimit[0]) {
      x -= craneSpeed * step;
    }
  }
}

// Counts the changes of direction, and fires once the last few each followed the one before
// quickly enough. A return to the middle between them does not count.
void JoystickController::CountWiggle(float step) {
  // prevState_ holds the last direction other than idle and the time since it was taken, so left,
  // idle, left is no change.
  if (state_ != JoystickState::idle && state_ != prevState_.first) {
    prevState_.first = state_;
    commandTimes_.push_back(prevState_.second);
    prevState_.second = 0;
    if (turnShown && isCraneMove_) turnShown->GetComponent<PlayAction>()->Play();
  }
  prevState_.second += step;
  // At least one gap is needed even if targetTurnCount is 0, because the code below takes an entry
  // off the queue.
  if (commandTimes_.size() < static_cast<size_t>(std::max(targetTurnCount, 1))) return;
  // The queue is a sliding window. With targetTurnCount 3 and deltaTimeLimit 0.5, gaps of 0.9, 0.3
  // and 0.2 fail and lose the 0.9; a next gap of 0.4 leaves three that pass.
  if (std::ranges::any_of(commandTimes_, [&](float gap) { return gap > deltaTimeLimit; })) {
    commandTimes_.pop_front();
    return;
  }
  if (isCraneMove_) {
    // This locks the claw and keeps further wiggles from firing until AddCoin sets it again.
    isCraneMove_ = false;
    if (target && !targetMethod.empty()) {
      if (state_ == JoystickState::left)
        crane->transform().SetTurnY(crane->transform().turnY() + 180);
      SendValue(target.get(), targetMethod, methodValue);
      if (isEventEnd) isEnded_ = true;
    }
  }
  commandTimes_.pop_front();
}

float JoystickController::Rope() const { return crane->transform().size().y; }

void JoystickController::SetRope(float length) {
  crane->transform().SetSize({crane->transform().size().x, length});
}

bool JoystickController::Lower(float speed) {
  // Tested before the move, so the rope may end past the limit by up to one frame's step. False
  // ends the caller's loop.
  if (Rope() >= kRopeDown) return false;
  SetRope(Rope() + speed * Time::Delta());
  return true;
}

bool JoystickController::Raise(float speed) {
  if (Rope() <= kRopeUp) return false;
  SetRope(Rope() - speed * Time::Delta());
  return true;
}

Routine JoystickController::RunPrize() {
  --coin_;
  const Ref<Object> prize = Goods[coinIndex_];
  prize->SetActive(true);
  // Taken once, before the rope moves: recomputed on the way, it would shrink towards 0. From a
  // length of 486 it is 346 a second, so the way down takes about one second. The sideways trips
  // use it too.
  const float speed = kRopeDown - Rope();
  const float home = crane->transform().anchoredPosition.x;
  const bool isLast = coinIndex_ + 1 == static_cast<int>(Goods.size());

  while (Lower(speed)) co_await NextFrame();
  prize->transform().anchoredPosition = Vec2(0);
  while (Raise(speed)) co_await NextFrame();
  if (isLast) {
    co_await Seconds(kLastPrizeWait);
    isRunning_ = false;
    if (const auto game = CurrentGame()) game->PlayActionResult(prize->name());
    co_return;
  }
  // The reference is kept across frames, so crane must outlive the routine.
  float& x = crane->transform().anchoredPosition.x;
  // A claw that starts at the chute or left of it skips this trip, and the way back as well.
  while (x > kChuteX) {
    x -= speed * Time::Delta();
    co_await NextFrame();
  }
  while (Lower(speed)) co_await NextFrame();
  // Hidden while the rope is down at the chute; it is handed to the inventory only after the claw
  // is home again.
  prize->SetActive(false);
  while (Raise(speed)) co_await NextFrame();
  while (x < home) {
    x += speed * Time::Delta();
    co_await NextFrame();
  }
  PlayTouchSound();
  if (const auto game = CurrentGame()) game->AddIventory(prize->GetComponent<InventoryAction>());
  ++coinIndex_;
  RoofOn->SetActive(false);
  isRunning_ = false;
}

}  // namespace ww
