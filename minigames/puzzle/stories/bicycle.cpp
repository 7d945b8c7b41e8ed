/*
 * Plays the calls as the stage clock runs down and waits for the earphone to be pulled away.
 * Countdown polls the clock, OnUpdate puts an earphone that is not held back at its rest, and
 * CheckClear measures the pull and either shows restoreOn or switches to the good group.
 * CheckClear has to run before the first OnUpdate after the release, which would already have
 * moved the earphone home. Once isClear is set, all three do nothing more.
 */
#include "minigames/puzzle/stories/bicycle.h"

#include "engine/animation/animator.h"
#include "kit/touch/action_obj.h"
#include "minigames/puzzle/stories/countdown.h"
#include "stage/game_scene_manager.h"

namespace ww {

WW_COMPONENT(CarefullyBicycleGame);

void CarefullyBicycleGame::Describe(Type<CarefullyBicycleGame>& type) {
  using Self = CarefullyBicycleGame;
  type.Field("earPhone", &Self::earPhone).Required();
  type.Field("earPhonePos", &Self::earPhonePos).Required();
  type.Field("clearDistance", &Self::clearDistance).Required();
  type.Field("restoreOn", &Self::restoreOn);
  type.Field("scaler", &Self::scaler);
  type.Field("caller", &Self::caller).Required();
  type.Field("normalGroup", &Self::normalGroup).Required();
  type.Field("goodGroup", &Self::goodGroup).Required();
  type.Message("CheckClear", &Self::CheckClear);
  type.Check([](Self& self) {
    if (self.clearDistance <= 0) throw Error("clearDistance must be above 0");
    if (!self.earPhone->GetComponent<ActionObj>()) throw Error("earPhone needs an ActionObj");
    for (const char* state : {"Call1", "Call2", "Call3"}) {
      if (!self.caller->HasState(state)) throw Error("caller needs a state {}", state);
    }
  });
}

Routine CarefullyBicycleGame::Countdown() {
  const Ref<GameSceneManager> game = CurrentGame();
  if (!game) co_return;
  const float max = game->GetMaxLimitTime();
  static constexpr const char* kCalls[] = {"Call1", "Call2", "Call3"};
  while (!isClear && game->limitTime > 0) {
    const int step = CountdownStep(game->limitTime, max);
    // With a limit of 30 s, step 1 holds below 30, step 2 below 20 and step 3 below 10; at exactly
    // 30 the step is -1 and nothing plays. The comparison with sequence starts each call once
    // instead of at every poll.
    if (step > 0 && step != sequence) {
      sequence = step;
      caller->Play(kCalls[step - 1], 0, 0);
    }
    co_await Seconds(kCountdownGap);
  }
}

bool CarefullyBicycleGame::IsHeld() const {
  const auto touch = earPhone->GetComponent<ActionObj>();
  return touch && touch->isClicked;
}

void CarefullyBicycleGame::OnUpdate() {
  if (isClear || IsHeld()) return;
  const Vec2 home = earPhonePos->transform().position();
  if (earPhone->transform().position() != home) earPhone->transform().SetPosition(home);
}

void CarefullyBicycleGame::CheckClear(const std::string&) {
  const Ref<GameSceneManager> game = CurrentGame();
  // One ending only: a release after the clear, or after another ending, changes nothing.
  if (isClear || (game && game->ending() != Ending::None)) return;
  const Vec2 pulled =
      earPhone->transform().anchoredPosition - earPhonePos->transform().anchoredPosition;
  // The limit itself is still too short: with clearDistance 100, a pull of (60, 80) is exactly 100
  // long and does not clear.
  if (glm::length(pulled) <= clearDistance) {
    if (restoreOn) restoreOn->SetActive(true);
    return;
  }
  // From here OnUpdate leaves the earphone where it was pulled, and Stop ends the calls at once
  // rather than at the next poll.
  isClear = true;
  coChecker.Stop();
  if (game) {
    game->ScreenBlock();
    game->isGamePause = true;
  }
  if (scaler) scaler->transform().scale = Vec2(1);
  normalGroup->SetActive(false);
  goodGroup->SetActive(true);
  if (const auto animator = goodGroup->GetComponent<Animator>()) animator->Play("Start", 0, 0);
}

}  // namespace ww
