/*
 * Puts out one fire and decides, from how many in the shared list are out, whether the scene moves
 * on. No central counter exists: each checker keeps its own flag, and TurnOff counts the flags of
 * all the fires listed. In the last-flame game nothing follows until every fire is out; then the
 * fire reports its own name or passes the event to a keyed action. In other games the fire that
 * reaches checkCount starts the burning house.
 */
#include "minigames/puzzle/stories/fire.h"

#include <algorithm>

#include "base/global.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "kit/keys/keyed_actions.h"
#include "kit/polling.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr int kLastFlameGame = 10027;
constexpr const char* kStart = "Start";
constexpr const char* kFireOff = "FireOff";

}  // namespace

WW_COMPONENT(FireExtChecker);

void FireExtChecker::Describe(Type<FireExtChecker>& type) {
  using Self = FireExtChecker;
  type.Field("checkFires", &Self::checkFires).Required();
  type.Field("checkCount", &Self::checkCount);
  type.Field("isGameEnd", &Self::isGameEnd);
  type.Field("myFire", &Self::myFire).Required();
  type.Field("burnHouseAniObj", &Self::burnHouseAniObj);
  type.Message("TurnOff", &Self::TurnOff);
  type.Check([](Self& self) {
    CheckEntries("checkFires", self.checkFires, 1);
    for (const auto& fire : self.checkFires) {
      if (!fire->GetComponent<FireExtChecker>()) {
        throw Error("checkFires: {} has no FireExtChecker", fire->name());
      }
    }
    CheckStates(self.myFire->object(), {kStart});
    if (self.burnHouseAniObj) CheckStates(*self.burnHouseAniObj, {kStart});
  });
}

// Reads the flags and not whether the objects are active. An empty slot or an object without a
// checker does not count.
int FireExtChecker::TurnedOffCount() const {
  int count = 0;
  for (const auto& fire : checkFires) {
    const auto checker = fire ? fire->GetComponent<FireExtChecker>() : nullptr;
    if (checker && checker->IsTurnedOff()) ++count;
  }
  return count;
}

void FireExtChecker::TurnOff() {
  // A fire that is out stays out: a second spray must not count or report again.
  if (isTurnedOff) return;
  if (myFire) myFire->Play(kStart, 0, 0.0f);
  // Set before the count because the list holds this fire too: the last of three must count 3, not
  // 2.
  isTurnedOff = true;
  // Outside the last-flame game a checkCount of 0 is treated as 1, so the first fire out burns the
  // house; with 2, the second does and the third, counting 3, does not.
  const int count = TurnedOffCount();
  const auto game = CurrentGame();
  if (Global.currentGameID == kLastFlameGame) {
    if (count == static_cast<int>(checkFires.size())) {
      if (isGameEnd) {
        if (game) {
          game->SetGamePause(true);
          game->ScreenBlock();
          game->PlayActionResult(object().name());
        }
      } else {
        bool isFired = false;
        // The first action that accepts the key ends the search, so at most one answers.
        for (const auto& action : GetComponents<EventTargetAction>()) {
          if (action->SetAction(kFireOff)) {
            isFired = true;
            break;
          }
        }
        if (!isFired) Log("{}: no keyed action answered {}", Where(), kFireOff);
      }
    }
  } else if (count == std::max(checkCount, 1) && burnHouseAniObj) {
    // Only the fire that reaches the count burns the house: later ones must not start it over.
    burnHouseAniObj->SetActive(true);
    if (const auto house = burnHouseAniObj->GetComponent<Animator>()) house->Play(kStart, 0, 0.0f);
    if (game) game->ScreenBlock();
  }
  // Hidden last; the flag stays on the component, so the other fires still count this one.
  object().SetActive(false);
}

}  // namespace ww
