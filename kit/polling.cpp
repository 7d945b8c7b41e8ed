/*
 * Answers whether the stage is paused or over, checks animator states, and keeps the routine of a
 * component that may be switched off and on.
 */
#include "kit/polling.h"

#include "engine/animation/animator.h"
#include "stage/game_scene_manager.h"

namespace ww {

bool IsStagePaused() {
  const auto game = CurrentGame();
  return game && game->IsGamePause();
}

bool IsStageFinished() {
  const auto game = CurrentGame();
  return game && game->isGameFinished;
}

void CheckStates(const Object& object, std::initializer_list<std::string_view> states) {
  const auto* animator = object.First<Animator>();
  for (const std::string_view state : states) {
    // An object without an animator fails at the first state.
    if (!animator || !animator->HasState(state)) throw Error("it needs a clip {}", state);
  }
}

void RoutineSlot::Start(Component& owner, Routine routine) {
  handle_.Stop();
  isUsed_ = true;
  handle_ = owner.StartRoutine(std::move(routine));
}

bool RoutineSlot::Resume(Component& owner) {
  owner.StartRoutine(handle_);
  // Still true when the routine has run to its end, so a caller does not start a finished one
  // anew.
  return isUsed_;
}

}  // namespace ww
