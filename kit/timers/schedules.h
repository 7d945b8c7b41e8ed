// Clocks that switch objects and fire keys as time passes. The stage's pause stops none of them.
#pragma once

#include <string>
#include <vector>

#include "kit/polling.h"

namespace ww {

// An entry of an ObjectTimer's time line.
class ObjectTimerItem final : public Component {
 public:
  float time = 0;  // The time left at which the timer moves on from this entry.
  std::string keyID;
  bool isEndedSleep = false;  // It obeys one switch only.

  static void Describe(Type<ObjectTimerItem>& type);

  void SetActive(bool isOn);

 private:
  bool isEnded_ = false;
};

// Counts down while its object is on, shows one entry of a time line at a time, and reports at 0.
class ObjectTimer final : public Component {
 public:
  float startTime = 0;
  float gapTime = 0;
  std::vector<Ref<ObjectTimerItem>> timeLines;  // Walked from the end with the greater time.
  bool isAwakeRefresh = false;                  // Each switch-on starts the count afresh.

  static void Describe(Type<ObjectTimer>& type);

  void OnEnable() override;

 private:
  void SetUp();
  Routine StartObjectTimer();
  void FollowTimeLine();

  RoutineSlot coObjTimer_;
  float time_ = 0;
  int curruntIdx_ = 0;
  bool isSetUp_ = false, isDesc_ = false;
};

// Fires a key when the stage's own countdown has run out, or at once if there is none.
class TimeTrigger final : public Component {
 public:
  std::string targetKey;

  static void Describe(Type<TimeTrigger>& type);

  void OnStart() override { StartRoutine(StartCheckTimer()); }

 private:
  Routine StartCheckTimer();
};

// A step of a TimingOnOffobject.
struct ChangeObejcts {
  Objects OnObjects, OffObject;

  static void Describe(Type<ChangeObejcts>& type);
};

// Switches groups of objects, one step after another.
class TimingOnOffobject final : public Component {
 public:
  float changeTime = 0;
  std::vector<ChangeObejcts> ChangeObjects;

  static void Describe(Type<TimingOnOffobject>& type);

  void OnUpdate() override;

 private:
  float timer_ = 0;
  size_t index_ = 0;
};

}  // namespace ww
