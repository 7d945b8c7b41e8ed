/*
 * Judges a finished drag by its start and end points, with OnDrag remembering a second finger even
 * if it lifts before the end.
 */
#include "minigames/action/water/lift_cue.h"

#include <cmath>

#include "engine/input/input.h"

namespace ww {

WW_COMPONENT(LiftCue);

void LiftCue::Describe(Type<LiftCue>& type) {
  type.TakesHits();
  type.Field("cue", &LiftCue::cue).Required();
  type.Field("needRise", &LiftCue::needRise);
}

void LiftCue::OnBeginDrag(const PointerEvent& event) {
  start_ = event.position;
  isPinch_ = Input::Touches().size() > 1;
}

void LiftCue::OnDrag(const PointerEvent&) { isPinch_ = isPinch_ || Input::Touches().size() > 1; }

void LiftCue::OnEndDrag(const PointerEvent& event) {
  const Vec2 moved = event.position - start_;
  if (isPinch_ || IsStagePaused() || IsStageFinished()) return;
  // With needRise 120, a move of (130, 125) fails as too sideways.
  if (moved.y < needRise || std::abs(moved.x) > moved.y) return;
  // Switching off first restarts a cue that is still showing.
  cue->SetActive(false);
  cue->SetActive(true);
}

}  // namespace ww
