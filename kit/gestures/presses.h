// Gestures that are a matter of time.
#pragma once

#include <string>

#include "engine/input/handlers.h"
#include "kit/polling.h"
#include "kit/touch/companions.h"
#include "stage/answers/subjects.h"

namespace ww {

// Beside an ActionObj: fires a key when that is held still for long enough.
class LongPressAction final : public Component, public LongPressable {
 public:
  float triggerTime = 0;
  float triggerRange = 0;       // How far the finger may stray.
  bool isReleaseEvent = false;  // It waits for the release.
  std::string eventKey;
  bool isResult = false;  // It also reports its object as selected.

  static void Describe(Type<LongPressAction>& type);

  void Press(Vec2 pos) override;
  void Drag(Vec2 pos) override;
  void Release(Vec2 pos) override;
  void SetEventAction();

  void OnUpdate() override;

 private:
  bool IsDue() const { return isChecking_ && Time::Now() - startTime_ > triggerTime; }

  Vec2 checkPos_{0};
  double startTime_ = 0;
  bool isChecking_ = false;
};

// Beside an ActionObj: quick taps make a knock, which fires a key and is reported.
class KnockAction final : public Component, public Knockable {
 public:
  int knockLimit = 0;  // 0 stands for 2.
  float timeGap = 0;   // The longest wait between taps; 0 stands for half a second.
  std::string targetKeyID;
  bool isResultEnd = false;  // Only one knock ever counts.

  static void Describe(Type<KnockAction>& type);

  bool IsKnockable() const override { return !isResultEnd || !isOncePlay_; }
  void Knocking() override;
  void SetEventTargetAction(const std::string& key) { FireKey(object(), key); }

  void OnStart() override;
  void OnEnable() override { coResetKnock_.Resume(*this); }

 private:
  Routine ResetKnock();

  int knockCount_ = 0;
  bool isOncePlay_ = false;
  float resetTime_ = 0;
  RoutineSlot coResetKnock_;
};

// Fires a key once a finger that came down on its object has rested near a spot.
class HoldEventAction final : public Component,
                              public PressHandler,
                              public DragHandler,
                              public HoldDetector {
 public:
  Ref<Object> target;  // The spot; by default its own object.
  float targetTime = 0;
  std::string targetKey;
  float distanceLimit = 0;  // By default a little over the spot's radius.
  bool isBeginHoldTarget = false, isEndHoldTarget = false;
  std::string beginHoldTargetKey, endHoldTargetKey;

  static void Describe(Type<HoldEventAction>& type);

  void StopDetecting() override { SetEnabled(false); }

  void OnStart() override;
  void OnUpdate() override;
  void OnPress(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;

 private:
  bool IsNear(Vec2 pointer) const;

  bool isHold_ = false, isThisFocus_ = false;
  float holdTime_ = 0;
};

}  // namespace ww
