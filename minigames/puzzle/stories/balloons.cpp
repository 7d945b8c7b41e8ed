/*
 * One delayed check decides the result: the first StartDelayCheck message starts it, and SetResult
 * can fail the game before the check is due. Both paths end in Report, which lets a single result
 * through and none once the stage has an ending.
 */
#include "minigames/puzzle/stories/balloons.h"

#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr float kCheckDelay = 2;

}  // namespace

WW_COMPONENT(BalloonPangGame);

void BalloonPangGame::Describe(Type<BalloonPangGame>& type) {
  using Self = BalloonPangGame;
  type.Field("checkObjs", &Self::checkObjs).Required();
  type.Field("normalMan", &Self::normalMan);
  type.Field("sadMan", &Self::sadMan);
  type.Message("StartDelayCheck", &Self::StartDelayCheck);
  type.Message("SetResult", &Self::SetResult);
  type.Check([](Self& self) { CheckEntries("checkObjs", self.checkObjs, 1); });
}

void BalloonPangGame::StartDelayCheck() {
  if (isStarted_) return;
  isStarted_ = true;
  coChecker = StartRoutine(DelayCheck());
}

Routine BalloonPangGame::DelayCheck() {
  co_await Seconds(kCheckDelay);
  if (AllAre(checkObjs, true)) {
    Report(true);
    co_return;
  }
  if (normalMan) normalMan->SetActive(false);
  if (sadMan) sadMan->SetActive(true);
  Report(false);
}

void BalloonPangGame::SetResult() { Report(false); }

void BalloonPangGame::Report(bool isCorrect) {
  const auto game = CurrentGame();
  // Without a game the call returns before isReported_ is set, so a later one can still get
  // through.
  if (isReported_ || !game || game->ending() != Ending::None) return;
  isReported_ = true;
  game->CustomResult(isCorrect);
}

}  // namespace ww
