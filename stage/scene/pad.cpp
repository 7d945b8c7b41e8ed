/*
 * Moves the figure that the direction pad steers, one step a frame. FollowPad decides whether a
 * step is due, and StepPadTarget moves the figure, holds it inside the bounds and picks its
 * animation and facing.
 */
#include "engine/animation/animator.h"
#include "platform/geometry.h"
#include "stage/game_scene_manager.h"

namespace ww {

// Runs until its routine is stopped. A pause or a lack of target skips the step but keeps the loop
// alive, and StepPadTarget relies on padTarget having been checked here.
Routine GameSceneManager::FollowPad() {
  while (true) {
    co_await EndOfFrame();
    if (padTarget && !IsGamePause()) StepPadTarget();
  }
}

void GameSceneManager::StepPadTarget() {
  const Vec2 move =
      (data->UsePad == 1 ? joypad : joypad2)->GetComponent<DirectionPad>()->GetPadVector();
  // The first pad's markers bound both.
  const Ref<DirectionPad> bounds = joypad->GetComponent<DirectionPad>();
  const Vec2 topLeft = bounds->GetTopLeftPosition(), botRight = bounds->GetBotRightPosition();
  Transform& place = padTarget->transform();
  const Vec2 wanted = place.position() + move * padSpeed_;
  // The y axis points up, so the lower corner of the range is made of the left x and the bottom y.
  place.SetPosition(glm::clamp(wanted, Vec2(topLeft.x, botRight.y), Vec2(botRight.x, topLeft.y)));
  // A figure whose rectangle is as wide as it looks stays whole on the screen.
  const Rect box = place.WorldBounds();
  // Positive when the box sticks out on the right, negative on the left. A box from -30 to 200
  // gives 0 - 30 = -30, and subtracting that moves the figure 30 to the right. One that is as wide
  // as the screen or wider is not shifted.
  const float over = std::max(box.max.x - kScreenSize.x, 0.0f) - std::max(-box.min.x, 0.0f);
  if (over != 0 && box.size().x < kScreenSize.x)
    place.SetPosition(place.position() - Vec2(over, 0));

  if (const auto animator = padTarget->GetComponent<Animator>()) {
    const Ref<Watcher> watcher = padTarget->GetComponent<Watcher>();
    const bool looksBack = (gameID == 4 || gameID == 10004) && watcher && watcher->IsLookingBack();
    const bool moves = move != Vec2(0);
    const char* state =
        looksBack ? (moves ? "ThiefBackSight_Move" : "ThiefBackSight") : (moves ? "Move" : "Stop");
    // This runs every frame, so a state that is already playing is not played again.
    if (animator->CurrentState().name != state) animator->Play(state);
  }
  if (const auto facing = padTarget->GetComponent<PadFacing>()) facing->SetPadForce(move);
}

}  // namespace ww
