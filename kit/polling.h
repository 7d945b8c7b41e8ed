// What the kit's clocks, polls and movers share.
#pragma once

#include <initializer_list>
#include <string_view>

#include "kit/wiring.h"

namespace ww {

inline constexpr float kPollGap = 0.1f;

// Both are false outside the game scene, where a stage is only being looked at.
bool IsStagePaused();
bool IsStageFinished();

// Moves a share of the way to the goal, and at most all of it.
inline Vec2 Approach(Vec2 from, Vec2 goal, float share) { return Lerp(from, goal, Clamp01(share)); }

// For a class's Check: the object's animator must have these states.
void CheckStates(const Object& object, std::initializer_list<std::string_view> states);

// The one routine of a component that a switch-off interrupts.
class RoutineSlot {
 public:
  // In place of the routine before.
  void Start(Component& owner, Routine routine);
  // Takes the routine up where it stood. False if none was ever started.
  bool Resume(Component& owner);
  void Stop() { handle_.Stop(); }

 private:
  RoutineHandle handle_;
  bool isUsed_ = false;
};

}  // namespace ww
