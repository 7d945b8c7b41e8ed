/*
 * Runs clocks that show the time left by a pose, a label or two fill amounts. Each timer's routine
 * waits one gap, lowers the shared `time` unless paused, and acts once that reaches zero.
 * ObjectLimitTimeMover counts by itself or trails the stage's countdown; SandglassTimer counts by
 * itself and can be turned over. SandglassSetter keeps no time of its own and reads its timer at
 * each update.
 */
#include "kit/timers/gauges.h"

#include "app/sound/sound_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/keys/keyed_actions.h"

namespace ww {

WW_COMPONENT(ObjectLimitTimeMover);
WW_COMPONENT(SandglassTimer);
WW_COMPONENT(SandglassSetter);

void ObjectLimitTimeMover::Describe(Type<ObjectLimitTimeMover>& type) {
  using Self = ObjectLimitTimeMover;
  type.Field("isSyncTime", &Self::isSyncTime);
  type.Field("limitTime", &Self::limitTime);
  type.Field("targetScale", &Self::targetScale);
  type.Field("targetPos", &Self::targetPos).Required();
  type.Field("refreshGap", &Self::refreshGap);
  type.Field("isTimerResult", &Self::isTimerResult);
  type.Field("failState", &Self::failState);
  type.Field("targetKey", &Self::targetKey);
  type.Field("stopOnObject", &Self::stopOnObject);
  type.Field("waterCat", &Self::waterCat);
  type.Field("wrongCat", &Self::wrongCat);
  type.Field("isSelect", &Self::isSelect);
  type.Field("isPause", &Self::isPause);
  type.Message("PauseTime", &Self::PauseTime);
  type.Message("SetPause", &Self::SetPause);
  type.Message("SetFailState", &Self::SetFailState);
  type.Message("SetIsSelect", &Self::SetIsSelect);
  type.Message("SetIsTimerResult", &Self::SetIsTimerResult);
  type.Message("SetTime", &Self::SetTime);
  type.Message("SelectAnswerResult", &Self::SelectAnswerResult);
  type.Check([](Self& self) {
    if (!self.isSyncTime && self.limitTime <= 0) throw Error("it needs limitTime or isSyncTime");
  });
}

void ObjectLimitTimeMover::PauseTime() {
  isPause = true;
  CurrentGame()->isGameFinished = true;
}

void ObjectLimitTimeMover::SelectAnswerResult() {
  (isSelect ? wrongCat : waterCat)->SetActive(true);
  if (isSelect) CurrentGame()->CustomResult(false);
}

void ObjectLimitTimeMover::OnStart() {
  const auto game = CurrentGame();
  if (!game) return;
  // A gap of 0 would never change `time`: the plain count would subtract nothing, and the synced
  // one would move no part of the way.
  if (refreshGap == 0) refreshGap = kPollGap;
  startTime_ = isSyncTime ? game->GetMaxLimitTime() : limitTime;
  // A synced gauge may start partway. With a maximum of 60 and 45 left on the stage, its first
  // pose is already a quarter of the way.
  time = isSyncTime ? game->limitTime : limitTime;
  startPos_ = transform().anchoredPosition;
  startScale_ = transform().scale;
  // A gauge that starts with no time left neither moves nor reports.
  if (time > 0) StartRoutine(StartObjectTimer());
}

Routine ObjectLimitTimeMover::StartObjectTimer() {
  do {
    // With startTime_ 20 and 15 left, passed is 0.25, so a scale going from 1 to 3 stands at 1.5.
    const float passed = (startTime_ - time) / startTime_;
    transform().scale = Lerp(startScale_, Vec2(targetScale), passed);
    transform().anchoredPosition = Lerp(startPos_, targetPos, passed);
    co_await Seconds(refreshGap);
    Advance();
  } while (time > 0 && !IsOn(stopOnObject));
  // Leaving the loop through stopOnObject with time left skips the ending. If both happen in the
  // same step, running out wins.
  if (time <= 0) RunOut();
}

void ObjectLimitTimeMover::Advance() {
  const float stageTime = CurrentGame()->limitTime;
  // When synced, refreshGap is the share of the difference covered in one step: at 0.1, a time of
  // 30 moves to 29 if the stage has 20 left. A gap of 1 or more takes over the stage's time at
  // once.
  if (!IsPause())
    time = isSyncTime ? Lerp(time, stageTime, Clamp01(refreshGap)) : time - refreshGap;
  // The trailing time only draws nearer to zero, so it is set there once the stage's countdown is
  // over. This happens during a pause too.
  if (isSyncTime && stageTime <= 0) time = 0;
}

void ObjectLimitTimeMover::RunOut() {
  // The report and the key do not exclude each other; the report goes first.
  if (isTimerResult) CurrentGame()->ObjectTimerResult(failState);
  const auto action = GetComponent<EventTargetAction>();
  if (action && !targetKey.empty()) action->SetAction(targetKey);
}

void SandglassTimer::Describe(Type<SandglassTimer>& type) {
  type.Field("timeTxt", &SandglassTimer::timeTxt);
  type.Field("startTime", &SandglassTimer::startTime).Required();
  type.Field("gapTime", &SandglassTimer::gapTime);
  type.Field("isCustomResult", &SandglassTimer::isCustomResult);
  type.Message("ReverseTime", &SandglassTimer::ReverseTime);
  type.Message("PauseTime", &SandglassTimer::PauseTime);
  type.Check([](SandglassTimer& self) {
    // startTime is the divisor in SandglassSetter, and with a gapTime of 0 the count would never
    // fall.
    if (self.startTime <= 0 || self.gapTime <= 0) throw Error("its times must be above 0");
  });
}

void SandglassTimer::OnEnable() {
  // A countdown that can be resumed keeps its time; otherwise the glass is filled and started.
  if (coObjTimer_.Resume(*this)) return;
  time = startTime;
  coObjTimer_.Start(*this, StartObjectTimer());
}

void SandglassTimer::ReverseTime() {
  // With a startTime of 60 and 20 left, the first turn gives 60 and a later one 40.
  time = std::exchange(isClickedTimer_, true) ? startTime - time : startTime;
  coObjTimer_.Start(*this, StartObjectTimer());
}

Routine SandglassTimer::StartObjectTimer() {
  for (int steps = 0; time > 0;) {
    co_await Seconds(gapTime);
    if (!IsPause()) {
      time -= gapTime;
      // Sounds at each second unpaused gap, but not at the end: from 3 seconds in gaps of 0.5, it
      // is heard at 2 and at 1.
      if (++steps % 2 == 0 && time > 0) PlaySfx(SoundCode::SFX_19);
    }
    if (time <= 0 && isCustomResult) CurrentGame()->CustomResult(false);
    if (timeTxt) timeTxt->text = ToFixed(time);
  }
}

void SandglassSetter::Describe(Type<SandglassSetter>& type) {
  type.Field("timer", &SandglassSetter::timer).Required();
  type.Field("sandUp", &SandglassSetter::sandUp).Required();
  type.Field("sandDown", &SandglassSetter::sandDown).Required();
  type.Field("isReverse", &SandglassSetter::isReverse);
}

void SandglassSetter::OnUpdate() {
  // The last gap can take the time below zero, hence the clamp. With 15 of 60 left, one half is
  // filled to 0.25 and the other to 0.75.
  const float left = Clamp01(timer->time / timer->startTime);
  (isReverse ? sandDown : sandUp)->fillAmount = left;
  (isReverse ? sandUp : sandDown)->fillAmount = 1 - left;
}

}  // namespace ww
