// The three kinds of drop. Each happens only if the dragged object and the one under the finger
// both carry that kind's component.
#pragma once

#include <string>

#include "kit/wiring.h"
#include "stage/content.h"

namespace ww {

// Fires the name of a dropped object as a key, into its object's keyed actions and bridges.
class MatchAction final : public Component {
 public:
  bool isEventEnd = false;    // It takes one drop, whether or not that fires anything.
  bool isMatchBreak = false;  // Targets behind it get nothing.

  static void Describe(Type<MatchAction>& type);

  // Whether anything fired.
  bool SetAction(Object* dropped);
  bool IsEnded() const { return isEnded_; }
  bool IsMatchBreak() const { return isMatchBreak; }
  void CloseTouch() { StopTakingHits(object()); }

 private:
  void Check();

  bool isEnded_ = false;
};

// Switches objects on both sides of a drop, and fires the dragged side's path key into the other.
class CombineAction final : public Switcher {
 public:
  bool isCombinedResult = false;  // Only such an object starts a drop.
  std::string pathKey;
  bool isUseInputPathKey = false;  // As a target, it also takes the dragged object's name.
  Objects combinableKeys;          // If any, it switches only when dropped on one of these.
  bool isCombinedEnd = false;      // After one step, other steps no longer switch its object.

  static void Describe(Type<CombineAction>& type);

  // One step: the dragged side's with the names under the finger, a target's with none.
  void SetAction(const NameMap* results);
  void PathKeyEventAction(const std::string& key);
  const std::string& GetPathKey() const { return pathKey; }
  bool IsReportResult() const { return isCombinedResult; }
  bool IsUseInputPath() const { return isUseInputPathKey; }
  bool IsEnded() const { return isEnded_; }
  void CloseTouch() { StopTakingHits(object()); }

 private:
  bool isEnded_ = false;
};

// Sends a dropped object on to a method of another object.
class EventRelayAction final : public Component {
 public:
  Ref<Object> target;
  std::string targetMethod;
  bool isEventEnd = false;
  bool isNeedOnlySelf = false;  // It stands back when the drop also hits another relay.

  static void Describe(Type<EventRelayAction>& type);

  void SetAction(Object* dropped);
  bool IsEnded() const { return isEnded_; }
  bool IsNeedOnlySelf() const { return isNeedOnlySelf; }
  void CloseTouch() { StopTakingHits(object()); }

 private:
  bool isEnded_ = false;
};

// Each serves the targets under the point, front first.
void DropOnMatchTargets(Object& dragged, Vec2 point);
void DropOnCombineTargets(Object& dragged, Vec2 point);
void DropOnRelays(Object& dragged, Vec2 point);

}  // namespace ww
