/*
 * Turns objects by finger and sends a message when they reach a set angle. One component aims a
 * pointer at the finger; a drag or release then compares its turn with the wanted one, and an
 * optional routine eases it back between touches. The other adds up the small angle steps of a
 * drag and winds two clock hands in the ratio 12 to 1. Turns grow counter-clockwise, so clockwise
 * winding is subtracted.
 */
#include "kit/gestures/dials.h"

#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr float kTurnBackShare = 0.2f;
constexpr float kHandTolerance = 6;

// Clockwise degrees from twelve o'clock: a finger straight to the right has a GetAngle of 0 and
// gives 90, one straight up has 90 and gives 0.
float ClockAngle(Vec2 fromCentre) {
  return WrapDegrees(90 - PointViewer::GetAngle(Vec2(0), fromCentre));
}

// Clockwise winding makes the turn smaller, so the sum is near a multiple of 360 once the hand has
// gone that far, and the remainder drops whole rounds. For 540, a hand may stand at -540, -180 or
// 180.
bool IsWoundBy(const Object& hand, float clockwise) {
  return std::abs(std::remainder(hand.transform().turn() + clockwise, 360.0f)) < kHandTolerance;
}

}  // namespace

WW_COMPONENT(PointViewer);
WW_COMPONENT(ClockSlider);

void PointViewer::Describe(Type<PointViewer>& type) {
  type.TakesHits();
  type.Field("viewTarget", &PointViewer::viewTarget).Required();
  type.Field("viewer", &PointViewer::viewer).Required();
  type.Field("isRestoreAngle", &PointViewer::isRestoreAngle);
  type.Field("triggerAngle", &PointViewer::triggerAngle);
  type.Field("triggerRange", &PointViewer::triggerRange);
  type.Field("isDragedTrigger", &PointViewer::isDragedTrigger);
  type.Field("callbackTarget", &PointViewer::callbackTarget);
  type.Field("methodName", &PointViewer::methodName);
  type.Field("methodValue", &PointViewer::methodValue);
  type.Check(&PointViewer::Check);
}

void PointViewer::Check() const {
  if (triggerAngle < 0 || triggerAngle > 360) throw Error("triggerAngle runs from 0 to 360");
  CheckMessage(callbackTarget, methodName, Value());
}

Argument PointViewer::Value() const {
  return methodValue.empty() ? Argument() : Argument(Argument::Constant{methodValue});
}

float PointViewer::GetAngle(Vec2 start, Vec2 end) {
  return std::atan2(end.y - start.y, end.x - start.x) / kRadiansPerDegree;
}

void PointViewer::OnStart() {
  startAngle_ = aniAngle_ = viewer->transform().turn();
  if (isRestoreAngle) StartRoutine(TurnBack());
}

void PointViewer::OnPress(const PointerEvent& event) {
  isClicked_ = !CurrentGame()->IsScreenBlocked();
  if (isClicked_) TurnTo(event.position);
}

void PointViewer::OnDrag(const PointerEvent& event) {
  if (CurrentGame()->IsScreenBlocked()) return;
  TurnTo(event.position);
  if (isDragedTrigger) Trigger();
}

void PointViewer::OnRelease(const PointerEvent& event) {
  isClicked_ = false;
  aniAngle_ = viewer->transform().turn();
  // From a start of 0, a turn of 350 becomes -10, so that TurnBack eases through 10 degrees and
  // not through 350.
  if (aniAngle_ > 180 && startAngle_ == 0) aniAngle_ -= 360;
  TurnTo(event.position);
  if (!isDragedTrigger && !CurrentGame()->IsScreenBlocked()) Trigger();
}

void PointViewer::TurnTo(Vec2 pointer) {
  viewTarget->transform().SetPosition(pointer);
  // The unturned viewer points down, where GetAngle gives -90, and the 90 cancels that. A pointer
  // straight to the right gives 0, and so a quarter turn counter-clockwise.
  viewer->transform().SetTurn(startAngle_ + 90 + GetAngle(viewer->transform().position(), pointer));
}

void PointViewer::Trigger() const {
  if (std::abs(viewer->transform().turn() - triggerAngle) < triggerRange) {
    Callback{callbackTarget, methodName}.Send(Value());
  }
}

// The loop has no end of its own, and without a finger it rewrites the turn at each frame's end. A
// fifth of the gap goes in a frame: 50 degrees off becomes 40, then 32, and below 1 it snaps to
// the start.
Routine PointViewer::TurnBack() {
  while (true) {
    co_await EndOfFrame();
    if (isClicked_) continue;
    aniAngle_ = Lerp(aniAngle_, startAngle_, kTurnBackShare);
    if (std::abs(aniAngle_ - startAngle_) < 1) aniAngle_ = startAngle_;
    viewer->transform().SetTurn(aniAngle_);
  }
}

void ClockSlider::Describe(Type<ClockSlider>& type) {
  type.TakesHits();
  type.Field("hourRect", &ClockSlider::hourRect).Required();
  type.Field("minuteRect", &ClockSlider::minuteRect).Required();
  type.Field("initHour", &ClockSlider::initHour);
  type.Field("initMinute", &ClockSlider::initMinute);
  type.Field("targetHour", &ClockSlider::targetHour);
  type.Field("targetMinute", &ClockSlider::targetMinute);
  type.Field("isCanClockWise", &ClockSlider::isCanClockWise);
  type.Field("isCanAntiClockWise", &ClockSlider::isCanAntiClockWise);
  type.Field("target", &ClockSlider::target);
  type.Field("methodName", &ClockSlider::methodName);
  type.Field("methodValue", &ClockSlider::methodValue);
  type.Field("isEventEnd", &ClockSlider::isEventEnd);
  type.Check(&ClockSlider::Check);
}

void ClockSlider::Check() const {
  // ShowsTarget reads the winding straight from the hands' turns, which works only if they begin
  // at 0.
  if (hourRect->transform().turn() != 0 || minuteRect->transform().turn() != 0) {
    throw Error("the hands must start unturned: turn a picture inside each");
  }
  CheckValueMessage(target, methodName, methodValue);
}

void ClockSlider::OnDrag(const PointerEvent& event) {
  if (isEnded_) return;
  const Vec2 finger = event.position - transform().position();
  float wound = ClockAngle(finger) - ClockAngle(finger - event.movement);
  // Where the angle wraps round, a small step reads as almost a full turn: -358 becomes 2.
  if (std::abs(wound) > 300) wound -= std::copysign(360.0f, wound);
  if ((wound > 0 && !isCanClockWise) || (wound < 0 && !isCanAntiClockWise)) return;
  minuteRect->transform().SetTurn(minuteRect->transform().turn() - wound);
  hourRect->transform().SetTurn(hourRect->transform().turn() - wound / 12);
  if (!ShowsTarget()) return;
  // Without isEventEnd, a further drag step that still shows the target sends the message again.
  isEnded_ = isEventEnd;
  SendValue(target, methodName, methodValue);
}

// The hour hand's goal is the time between the two, as a real clock turns: a target minute
// below the starting one takes one hour fewer, or the hands would have to show an hour later.
bool ClockSlider::ShowsTarget() const {
  // From 1:50 to 3:10 this is 120 + 10 - 50 = 80 minutes: 480 degrees for the minute hand, which
  // look like 120, and 40 for the hour hand.
  const int minutes = (targetHour - initHour) * 60 + targetMinute % 60 - initMinute % 60;
  return IsWoundBy(*minuteRect, minutes * 6.0f) && IsWoundBy(*hourRect, minutes / 2.0f);
}

}  // namespace ww
