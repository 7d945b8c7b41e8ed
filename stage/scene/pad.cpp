#include "engine/animation/animator.h"
#include "stage/game_scene_manager.h"

namespace ww {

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
  const Vec2 wanted = padTarget->transform().position() + move * padSpeed_;
  padTarget->transform().SetPosition(
      glm::clamp(wanted, Vec2(topLeft.x, botRight.y), Vec2(botRight.x, topLeft.y)));

  if (const auto animator = padTarget->GetComponent<Animator>()) {
    const Ref<Watcher> watcher = padTarget->GetComponent<Watcher>();
    const bool looksBack = (gameID == 4 || gameID == 10004) && watcher && watcher->IsLookingBack();
    const bool moves = move != Vec2(0);
    const char* state =
        looksBack ? (moves ? "ThiefBackSight_Move" : "ThiefBackSight") : (moves ? "Move" : "Stop");
    if (animator->CurrentState().name != state) animator->Play(state);
  }
  if (const auto facing = padTarget->GetComponent<PadFacing>()) facing->SetPadForce(move);
}

}  // namespace ww
