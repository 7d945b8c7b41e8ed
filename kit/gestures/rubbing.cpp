/*
 * Measures how far a finger rubs or how often an object is shaken, and reports when it is enough.
 * Rubbing adds up the pointer's steps, with sounds on the way, and sends a message past a set
 * length. Shaking is shared out: drags move the object and note its distance from the last place
 * read, while a routine looks once a frame, counts changes of direction and fires an action at the
 * end.
 */
#include "kit/gestures/rubbing.h"

#include "engine/input/input.h"
#include "kit/checkers/contact_checkers.h"
#include "kit/keys/keyed_actions.h"
#include "kit/polling.h"

namespace ww {
namespace {

constexpr float kShakeWindow = 0.5f;  // For the next change of direction.

}  // namespace

WW_COMPONENT(RubAction);
WW_COMPONENT(ContactColiderRubAction);
WW_COMPONENT(ShakeObject);

void RubCounter::Describe(Type<RubCounter>& type) {
  type.Field("needDistance", &RubCounter::needDistance).Required();
  type.Field("target", &RubCounter::target);
  type.Field("methodName", &RubCounter::methodName);
  type.Field("methodValue", &RubCounter::methodValue);
  type.Field("isEventEnd", &RubCounter::isEventEnd);
  type.Check(
      [](RubCounter& self) { CheckValueMessage(self.target, self.methodName, self.methodValue); });
}

// nextSound_ is left alone, so the sounds keep their rhythm from one rub to the next.
void RubCounter::BeginRub(Vec2 pointer) {
  moveDistance_ = 0;
  memoPos_ = pointer;
}

bool RubCounter::Rub(Vec2 pointer) {
  const float step = glm::distance(std::exchange(memoPos_, pointer), pointer);
  moveDistance_ += step;
  nextSound_ += step;
  // One sound for each quarter of needDistance, but at most one in a call: at 400, a first step of
  // 250 plays one and leaves 150 for the next call.
  if (const float soundGap = needDistance / 4; nextSound_ > soundGap) {
    nextSound_ -= soundGap;
    PlayTouchSound();
  }
  // The distance stays above the goal, so further calls send again until BeginRub sets it to 0.
  if (moveDistance_ <= needDistance) return false;
  SendValue(target, methodName, methodValue);
  return true;
}

void RubAction::Describe(Type<RubAction>& type) {
  type.Base<RubCounter>();
  type.TakesHits();
}

void ContactColiderRubAction::Describe(Type<ContactColiderRubAction>& type) {
  using Self = ContactColiderRubAction;
  type.Base<RubCounter>();
  type.Field("checkTarget", &Self::checkTarget).Required();
  type.Field("isCompleteReset", &Self::isCompleteReset);
  type.Field("isContactedDirectSendMsg", &Self::isContactedDirectSendMsg);
  type.Message("ContactCheck", &Self::ContactCheck);
  type.Message("ContactCheckName", &Self::ContactCheckName);
  type.Check([](Self& self) { CheckBeside<Collider2D>(self, "a collider"); });
}

void ContactColiderRubAction::OnContactEnter(const Contact& contact) {
  if (&contact.other.object() == checkTarget.get()) {
    isContact_ = true;
    BeginRub(Input::PointerPosition());
  }
  contactName_ = contact.other.name();
}

void ContactColiderRubAction::OnContactStay(const Contact& contact) {
  const Vec2 pointer = Input::PointerPosition();
  // Rub stands first in the condition, so that movement is counted whatever the flags after it
  // say.
  if (Rub(pointer) && isCompleteReset && contact.isTrigger) BeginRub(pointer);
}

void ContactColiderRubAction::OnContactExit(const Contact& contact) {
  if (&contact.other.object() == checkTarget.get()) isContact_ = false;
  contactName_.clear();
}

void ContactColiderRubAction::Tell(const Argument& answer) const {
  if (!isEventEnd) SwitchOffBoxAndPolygon(object());
  Callback{target, methodName}.Send(answer);
}

void ShakeObject::Describe(Type<ShakeObject>& type) {
  type.Base<Fenced>();
  type.TakesHits();
  type.Field("isBindPos", &ShakeObject::isBindPos);
  type.Field("NeedshakeCount", &ShakeObject::NeedshakeCount).Required();
  type.Field("NeedStartDistance", &ShakeObject::NeedStartDistance).Required();
  type.Field("effectObj", &ShakeObject::effectObj);
  type.Field("init", &ShakeObject::init);
  type.Check([](ShakeObject& self) {
    CheckBeside<EventTargetAction>(self, "a keyed action");
    if (self.isBindPos) self.CheckFence();
  });
}

void ShakeObject::OnUpdate() {
  // The flag is taken back as it is read, so one setting gives one reset. After a success shaking_
  // stays true, and clearing it here lets a new shake start.
  if (!std::exchange(init, false)) return;
  lastDir_ = Vec2(0);
  shakeCount_ = 0;
  shaking_ = false;
}

void ShakeObject::OnPress(const PointerEvent& event) {
  held_ = true;
  lastPos_ = transform().position();
  offsetPos_ = lastPos_ - event.position;
}

void ShakeObject::OnDrag(const PointerEvent& event) {
  transform().SetPosition(event.position + offsetPos_);
  // HasTurned moves lastPos_ on, so this is the way since the last step it took in, not since the
  // press.
  distance_ = glm::distance(lastPos_, transform().position());
  if (distance_ >= NeedStartDistance && !std::exchange(shaking_, true)) StartRoutine(Shake());
}

void ShakeObject::OnRelease(const PointerEvent&) {
  held_ = false;
  if (isBindPos && !std::exchange(pulling_, true)) StartRoutine(PullBack());
}

Routine ShakeObject::Shake() {
  // Two turns make one shake, there and back. With a NeedshakeCount of 3, 6 turns are enough, but
  // the loop waits for a seventh or until half a second passes without one.
  const int needed = 2 * NeedshakeCount;
  for (float saftyTime = kShakeWindow; saftyTime > 0 && shakeCount_ != needed + 1;) {
    saftyTime -= Time::Delta();
    if (HasTurned()) {
      saftyTime = kShakeWindow;
      ++shakeCount_;
    }
    co_await EndOfFrame();
  }
  if (shakeCount_ < needed) {
    shaking_ = false;
    co_return;
  }
  if (effectObj) effectObj->transform().SetWorldTurn(RotateObject());
  FireFirstAction(object());
}

bool ShakeObject::HasTurned() {
  const Vec2 place = transform().position();
  // distance_ keeps the value of the last drag, so an object at rest has to be told by its place.
  if (distance_ < NeedStartDistance || place == lastPos_) return false;
  const Vec2 move = place - std::exchange(lastPos_, place);
  for (const int axis : {0, 1}) {
    // An axis that moved too little keeps its old sign, so a wobble across the shake is no turn.
    // With a NeedStartDistance of 30, a move of (40, -5) sets x to 1 and leaves y alone, and (-50,
    // 10) then turns x to -1.
    if (std::abs(move[axis]) >= NeedStartDistance) dragDir_[axis] = std::copysign(1.0f, move[axis]);
  }
  return std::exchange(lastDir_, dragDir_) != dragDir_;
}

// One pull serves every release, and it rests while the object is held again. A pull that went on
// under the finger would drag the object out of it between two moves, and so spoil the reading of
// the next shake: a fan let go once could no longer be waved. A pull more at every release would
// only pile up routines that never end.
Routine ShakeObject::PullBack() {
  while (true) {
    const Wait rest = held_ ? Seconds(kPollGap) : Pull();
    co_await rest;
  }
}

float ShakeObject::RotateObject() const {
  // Points from the object back to the last place read; without movement since then the angle is
  // 0.
  const Vec2 back = lastPos_ - transform().position();
  return Atan2(back.y, back.x) / kRadiansPerDegree;
}

// Approximates the arc tangent in radians. The short formula suits slopes below 1, so steeper ones
// go through the reciprocal, and PI is added or taken off to reach the other half of the circle.
// For y = 1 and x = 1 it gives 1.571 - 1 / 1.28 = 0.790, where the exact value is 0.785.
float ShakeObject::Atan2(float y, float x) {
  if (x == 0) return y > 0 ? 1.57f : y < 0 ? -PI / 2 : 0;
  const float z = y / x;
  if (std::abs(z) >= 1) return PI / 2 - z / (z * z + 0.28f) - (y < 0 ? PI : 0);
  const float angle = z / (1 + 0.28f * z * z);
  return x > 0 ? angle : angle + (y < 0 ? -PI : PI);
}

}  // namespace ww
