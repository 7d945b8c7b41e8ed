/*
 * Turns the timing of a finger into keyed events: a press held still, a run of quick taps, or a
 * rest near a spot. The two kinds of holding measure their wait in OnUpdate and lose it when the
 * finger strays. Taps are counted as they come in, while a routine running alongside forgets them
 * after too long a gap.
 */
#include "kit/gestures/presses.h"

#include "kit/touch/action_obj.h"
#include "stage/game_scene_manager.h"

namespace ww {

WW_COMPONENT(LongPressAction);
WW_COMPONENT(KnockAction);
WW_COMPONENT(HoldEventAction);

void LongPressAction::Describe(Type<LongPressAction>& type) {
  using Self = LongPressAction;
  type.Field("triggerTime", &Self::triggerTime);
  type.Field("triggerRange", &Self::triggerRange);
  type.Field("isReleaseEvent", &Self::isReleaseEvent);
  type.Field("eventKey", &Self::eventKey);
  type.Field("isResult", &Self::isResult);
  type.Message("SetEventAction", &Self::SetEventAction);
  type.Check([](Self& self) {
    CheckBeside<ActionObj>(self, "an ActionObj");
    if (self.triggerRange <= 0) throw Error("without triggerRange no hand is steady enough");
  });
}

void LongPressAction::Press(Vec2 pos) {
  checkPos_ = pos;
  isChecking_ = true;
  startTime_ = Time::Now();
  PlayTouchSound();
}

void LongPressAction::Drag(Vec2 pos) {
  // A finger that strays once loses this press for good; coming back does not help, since only
  // Press sets isChecking_.
  if (glm::distance(pos, checkPos_) > triggerRange) isChecking_ = false;
}

void LongPressAction::Release(Vec2 pos) {
  // The place of the release counts as a last move, so lifting the finger too far away cancels the
  // press before IsDue is asked.
  Drag(pos);
  if (isReleaseEvent && IsDue()) SetEventAction();
  isChecking_ = false;
}

void LongPressAction::OnUpdate() {
  if (isReleaseEvent || !IsDue()) return;
  // Cleared before firing, or the next frame would find the press still due and fire again.
  isChecking_ = false;
  PlayTouchSound();
  SetEventAction();
}

void LongPressAction::SetEventAction() {
  FireKey(object(), eventKey);
  if (isResult) CurrentGame()->SelectObjectResult(&object());
}

void KnockAction::Describe(Type<KnockAction>& type) {
  type.Field("knockLimit", &KnockAction::knockLimit);
  type.Field("timeGap", &KnockAction::timeGap);
  type.Field("targetKeyID", &KnockAction::targetKeyID);
  type.Field("isResultEnd", &KnockAction::isResultEnd);
  type.Message("Knocking", &KnockAction::Knocking);
  type.Message("SetEventTargetAction", &KnockAction::SetEventTargetAction);
  type.Check([](KnockAction& self) { CheckBeside<ActionObj>(self, "an ActionObj"); });
}

void KnockAction::OnStart() {
  if (knockLimit == 0) knockLimit = 2;
  if (timeGap == 0) timeGap = 0.5f;
  coResetKnock_.Start(*this, ResetKnock());
}

void KnockAction::Knocking() {
  PlayTouchSound();
  resetTime_ = 0;
  // With a knockLimit of 3 and a timeGap of 0.5, taps at 0, 0.4 and 0.8 seconds make a knock. If
  // the last comes at 1.0, ResetKnock has set the count to 0 and that tap begins a new run.
  if (++knockCount_ < knockLimit) return;
  knockCount_ = 0;
  // Ends the loop in ResetKnock and makes IsKnockable false.
  if (isResultEnd) isOncePlay_ = true;
  SetEventTargetAction(targetKeyID);
  CurrentGame()->KnockingResult(&object());
}

Routine KnockAction::ResetKnock() {
  while (!isOncePlay_) {
    co_await EndOfFrame();
    resetTime_ += Time::Delta();
    if (resetTime_ > timeGap) knockCount_ = 0;
  }
}

void HoldEventAction::Describe(Type<HoldEventAction>& type) {
  using Self = HoldEventAction;
  type.TakesHits();
  type.Field("target", &Self::target);
  type.Field("targetTime", &Self::targetTime);
  type.Field("targetKey", &Self::targetKey);
  type.Field("distanceLimit", &Self::distanceLimit);
  type.Field("isBeginHoldTarget", &Self::isBeginHoldTarget);
  type.Field("beginHoldTargetKey", &Self::beginHoldTargetKey);
  type.Field("isEndHoldTarget", &Self::isEndHoldTarget);
  type.Field("endHoldTargetKey", &Self::endHoldTargetKey);
}

void HoldEventAction::OnStart() {
  if (!target) target = &object();
  const Vec2 size = target->transform().size();
  // Half the average side and 10 more: a spot of 100 by 100 gives 60.
  if (distanceLimit == 0) distanceLimit = (size.x + size.y) * 0.25f + 10;
}

bool HoldEventAction::IsNear(Vec2 pointer) const {
  return target && glm::distance(target->transform().position(), pointer) <= distanceLimit;
}

void HoldEventAction::OnPress(const PointerEvent& event) {
  isThisFocus_ = true;
  if (IsNear(event.position)) {
    isHold_ = true;
    holdTime_ = 0;
  }
  // Fired even if the press is too far from the spot to start the wait.
  if (isBeginHoldTarget) FireKey(object(), beginHoldTargetKey);
}

void HoldEventAction::OnDrag(const PointerEvent& event) {
  if (!isThisFocus_) return;
  // A finger that left the spot waits from 0 again when it returns. isHold_ is also false after a
  // firing, so a further move near the spot begins a new wait within the same press.
  if (!isHold_) holdTime_ = 0;
  isHold_ = IsNear(event.position);
}

void HoldEventAction::OnRelease(const PointerEvent&) {
  isHold_ = isThisFocus_ = false;
  holdTime_ = 0;
  if (isEndHoldTarget) FireKey(object(), endHoldTargetKey);
}

void HoldEventAction::OnUpdate() {
  // A pause stops the clock but keeps the time gathered so far.
  if (!isHold_ || IsStagePaused() || IsStageFinished()) return;
  holdTime_ += Time::Delta();
  if (holdTime_ <= targetTime) return;
  isHold_ = false;
  FireKey(object(), targetKey);
}

}  // namespace ww
