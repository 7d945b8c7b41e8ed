/*
 * Turns a blow, a shake or a hold into an outcome, with the current game's id choosing the branch.
 * Outside game 10052, GameResult plays the scare and finishes the game at once. In game 10052 it
 * starts a routine that moves the girl frame by frame until she is within reach of the ghost, and
 * StopGhostAni is what finishes the game. Holds pause the ghost's mover and later set it to the
 * time of the girl's. TorchRelay works apart from all this, passing changes of the phone's torch
 * to a button.
 */
#include "minigames/action/ghost/ghost_coming.h"

#include "base/global.h"
#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "kit/animation/play_action.h"
#include "kit/polling.h"
#include "kit/scripts/flashlight.h"
#include "kit/timers/gauges.h"
#include "services/android_manager.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr float kReach = 800;    // How near the girl is pushed before she bumps into the ghost.
constexpr float kLowestY = 500;  // She is never put below this.

bool IsHardGame() { return Global.currentGameID == GhostComingGame::kHardGame; }

}  // namespace

WW_COMPONENT(GhostComingGame);
WW_COMPONENT(TorchRelay);

void GhostComingGame::Describe(Type<GhostComingGame>& type) {
  using Self = GhostComingGame;
  type.Base<BlowOrShakeGame>();
  type.Field("normalGhost", &Self::normalGhost).Required();
  type.Field("clearAniObj", &Self::clearAniObj);
  type.Field("timeMover", &Self::timeMover).Required();
  type.Field("loudnessText", &Self::loudnessText);
  type.Field("girl", &Self::girl);
  type.Field("girlTimeMover", &Self::girlTimeMover);
  type.Field("girlOff", &Self::girlOff);
  type.Field("ghostOff", &Self::ghostOff);
  type.Field("isTest", &Self::isTest);
  type.Message("GameResult", &Self::GameResult);
  type.Message("StopGhostAni", &Self::StopGhostAni);
  type.Message("OnBeginHold", &Self::OnBeginHold);
  type.Message("OnEndHold", &Self::OnEndHold);
  type.Message("OnHoldHead", &Self::OnHoldHead);
  type.Check([](const Self& self) {
    if (self.clearAniObj && !self.clearAniObj->GetComponent<PlayAction>())
      throw Error("clearAniObj needs a PlayAction");
    // All four or none, because later code tests one and relies on another: OnHoldHead looks at
    // girlOff and then plays ghostOff too.
    const bool hasGirl = self.girl || self.girlTimeMover || self.girlOff || self.ghostOff;
    if (hasGirl && !(self.girl && self.girlTimeMover && self.girlOff && self.ghostOff))
      throw Error("the girl needs girl, girlTimeMover, girlOff and ghostOff together");
    if (self.girl && !self.girl->GetComponent<PlayAction>()) throw Error("girl needs a PlayAction");
    if (self.girlTimeMover && &self.girlTimeMover->object() == self.girl.get())
      throw Error("girlTimeMover would hold the girl in place while she is pushed");
  });
}

void GhostComingGame::OnStart() {
  if (!CurrentGame()) return;  // Only looked at, outside a stage.
  // Which objects are needed depends on the game being played, so this is tested at the start and
  // not in the type's check.
  if (IsHardGame() && !girl)
    throw Error("{}: game {} needs the girl and her movers", object().name(), kHardGame);
  if (!IsHardGame() && !clearAniObj) throw Error("{} needs clearAniObj", object().name());
  ListenByPermission();
}

void GhostComingGame::OnBlow() {
  // The exchange sets the latch and returns its old value. ShakeResult shares it, so whichever of
  // the two comes first uses it up; a GameResult message does not pass through it.
  if (!std::exchange(isOnce_, true)) GameResult();
}

void GhostComingGame::ShakeResult() {
  if (!std::exchange(isOnce_, true)) GameResult();
}

void GhostComingGame::GameResult() {
  const auto game = CurrentGame();
  if (!IsHardGame()) {
    clearAniObj->SetActive(true);
    clearAniObj->GetComponent<PlayAction>()->Play();
    normalGhost->SetActive(false);
    timeMover->isPause = true;
    game->isGameFinished = true;
  } else if (!timeMover->IsPause()) {
    // No push starts while the ghost's mover reports a pause.
    StartRoutine(StartPushGirl());
  }
  game->ScreenBlock();
}

Routine GhostComingGame::StartPushGirl() {
  const auto game = CurrentGame();
  game->isGamePause = true;
  Transform& ghost = timeMover->transform();
  Transform& pushed = girl->transform();
  co_await NextFrame();
  // The ghost's place is read anew each frame, so the girl follows it if it moves. A game finished
  // elsewhere ends the push.
  while (!game->isGameFinished) {
    pushed.anchoredPosition =
        Approach(pushed.anchoredPosition, ghost.anchoredPosition, std::min(1.0f, Time::Delta()));
    if (glm::distance(pushed.anchoredPosition, ghost.anchoredPosition) <= kReach) {
      // She keeps her x and is set 800 below the ghost, but not under 500: with the ghost at 1500
      // she is put at 700, and with it at 1200 at 500 instead of 400.
      pushed.anchoredPosition = {pushed.anchoredPosition.x,
                                 std::max(ghost.anchoredPosition.y - kReach, kLowestY)};
      girl->GetComponent<PlayAction>()->Play();
      co_return;
    }
    co_await NextFrame();
  }
}

void GhostComingGame::StopGhostAni() {
  // The animator is optional; a ghost without one still ends game 10052 below.
  if (const auto animator = normalGhost->GetComponent<Animator>()) animator->SetEnabled(false);
  if (IsHardGame()) CurrentGame()->isGameFinished = true;
}

void GhostComingGame::OnBeginHold() { timeMover->isPause = true; }

void GhostComingGame::OnEndHold() {
  // OnBeginHold leaves the girl's mover alone, so its time can run ahead during a hold. If the
  // ghost stopped at 2 and her clock reads 5, the ghost goes on from 5. Without a girl it resumes
  // where it stopped.
  if (girlTimeMover) timeMover->time = girlTimeMover->time;
  timeMover->isPause = false;
}

void GhostComingGame::OnHoldHead() {
  const auto game = CurrentGame();
  if (game->isGameFinished || game->limitTime == 0 || !girlOff) return;
  girlOff->Play();
  ghostOff->Play();
  game->isGamePause = true;
}

void TorchRelay::Describe(Type<TorchRelay>& type) {
  type.Field("button", &TorchRelay::button).Required();
}

void TorchRelay::OnUpdate() {
  const bool isLit = AndroidManager::Instance().isFlashLight;
  // Stores the new state and compares the old one, so the button is told once per change, whether
  // on or off. As isLit_ begins false, a torch already lit counts as a change on the first update.
  if (std::exchange(isLit_, isLit) != isLit) button->OnOffFlashLight();
}

}  // namespace ww
