/*
 * Switches objects and fires keys at set moments. ObjectTimer counts down and walks its
 * ObjectTimerItems from the highest time to the lowest, switching one off as the next comes on,
 * and reports to the stage at zero. TimeTrigger watches the stage's countdown instead, and
 * TimingOnOffobject applies its list of changes at even intervals.
 */
#include "kit/timers/schedules.h"

#include "kit/keys/switches.h"
#include "stage/game_scene_manager.h"

namespace ww {

WW_COMPONENT(ObjectTimerItem);
WW_COMPONENT(ObjectTimer);
WW_COMPONENT(TimeTrigger);
WW_COMPONENT(TimingOnOffobject);

void ObjectTimerItem::Describe(Type<ObjectTimerItem>& type) {
  type.Field("time", &ObjectTimerItem::time);
  type.Field("keyID", &ObjectTimerItem::keyID);
  type.Field("isEndedSleep", &ObjectTimerItem::isEndedSleep);
  type.Message("SetActive", &ObjectTimerItem::SetActive);
}

void ObjectTimerItem::SetActive(bool isOn) {
  if (isEnded_) return;
  object().SetActive(isOn);
  if (isOn) {
    FireKey(object(), keyID);
    if (const auto paster = GetComponent<SpritePaster>()) paster->PasteSprite();
  }
  // With isEndedSleep the first call, on or off, is the last one obeyed.
  isEnded_ |= isEndedSleep;
}

void ObjectTimer::Describe(Type<ObjectTimer>& type) {
  type.Field("startTime", &ObjectTimer::startTime).Required();
  type.Field("gapTime", &ObjectTimer::gapTime);
  type.Field("timeLines", &ObjectTimer::timeLines);
  type.Field("isAwakeRefresh", &ObjectTimer::isAwakeRefresh);
  type.Check([](ObjectTimer& self) {
    if (self.timeLines.empty()) throw Error("timeLines needs an entry");
    CheckEntries("timeLines", self.timeLines);
  });
}

void ObjectTimer::OnEnable() {
  if (!isAwakeRefresh && coObjTimer_.Resume(*this)) return;
  if (!std::exchange(isSetUp_, true)) SetUp();
  time_ = startTime;
  coObjTimer_.Start(*this, StartObjectTimer());
}

void ObjectTimer::SetUp() {
  // A gap of 0 would leave time_ where it is, and the countdown would not end.
  if (gapTime <= 0) gapTime = kPollGap;
  if (!IsValidIndex(*this, 0, timeLines.size())) return;
  // The clock runs down, so the walk must begin at the highest time. Times of 10, 20, 30 start at
  // index 2 and step back; 30, 20, 10 start at index 0 and step forward.
  isDesc_ = timeLines.back()->time > timeLines.front()->time;
  curruntIdx_ = isDesc_ ? std::ssize(timeLines) - 1 : 0;
}

Routine ObjectTimer::StartObjectTimer() {
  while (time_ > 0) {
    co_await Seconds(gapTime);
    time_ -= gapTime;
    // Runs before the report, so an item due in the last gap still gets its turn.
    if (!timeLines.empty()) FollowTimeLine();
    if (time_ <= 0) CurrentGame()->ObjectTimerResult("");
  }
}

// Takes at most one step a poll. With times of 30, 20 and 10, the second item replaces the first
// at 30 and the third replaces the second at 20; at 10 there is no next, so the third stays on.
void ObjectTimer::FollowTimeLine() {
  const Ref<ObjectTimerItem> current = timeLines[curruntIdx_];
  if (!current || time_ > current->time) return;
  // A lone item has no successor, so its time is when it comes on itself.
  if (timeLines.size() == 1) return current->SetActive(true);
  const int next = curruntIdx_ + (isDesc_ ? -1 : 1);
  if (next < 0 || next >= std::ssize(timeLines)) return;
  current->SetActive(false);
  curruntIdx_ = next;
  if (timeLines[next]) timeLines[next]->SetActive(true);
}

void TimeTrigger::Describe(Type<TimeTrigger>& type) {
  type.Field("targetKey", &TimeTrigger::targetKey);
}

// Below zero counts too: the stage's countdown steps past zero by a frame's time, so a poll
// would almost never see it at exactly 0, and a timed stage's trigger would never fire.
Routine TimeTrigger::StartCheckTimer() {
  // Without a stage it goes on waiting. A countdown already at 0 lets the key fire after one gap.
  do {
    co_await Seconds(kPollGap);
  } while (!CurrentGame() || CurrentGame()->limitTime > 0);
  if (!targetKey.empty()) FireKey(object(), targetKey);
}

void ChangeObejcts::Describe(Type<ChangeObejcts>& type) {
  type.Field("OnObjects", &ChangeObejcts::OnObjects);
  type.Field("OffObject", &ChangeObejcts::OffObject);
}

void TimingOnOffobject::Describe(Type<TimingOnOffobject>& type) {
  type.Field("changeTime", &TimingOnOffobject::changeTime);
  type.Field("ChangeObjects", &TimingOnOffobject::ChangeObjects);
}

void TimingOnOffobject::OnUpdate() {
  if (index_ >= ChangeObjects.size()) return;
  // The frame that reaches changeTime still returns, and the step follows in the next update. With
  // a changeTime of 1 and frames of 0.4, that is the fourth; the extra 0.2 is dropped.
  if (timer_ < changeTime) {
    timer_ += Time::Delta();
    return;
  }
  const ChangeObejcts& step = ChangeObjects[index_++];
  timer_ = 0;
  SwitchAll(step.OnObjects, true);
  // Off comes second, so an object in both lists ends up off.
  SwitchAll(step.OffObject, false);
}

}  // namespace ww
