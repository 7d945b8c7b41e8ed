/*
 * Counts the drinks that satan is served and delays their effects with frame timers. SatanDrink
 * queues a beer timer for each valid drink, and a toilet timer as well from the second on.
 * OnUpdate counts both kinds down, swaps the first beer for the glass and reports "Toilet" when a
 * toilet timer runs out. ClickBoy reports as well, and whichever report comes first shuts out the
 * others.
 */
#include "minigames/puzzle/stories/beer.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/type.h"
#include "kit/animation/play_action.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr float kToiletSeconds = 7, kBeerSeconds = 1;

bool IsShown(const Ref<Object>& object) { return object && object->IsActiveInTree(); }

void PlayAll(const Ref<Object>& figure, const std::string& key) {
  if (!figure) return;
  for (const Ref<PlayAction>& driver : figure->GetComponents<PlayAction>()) driver->Play(key);
}

}  // namespace

WW_COMPONENT(BeerGame);

void BeerGame::Describe(Type<BeerGame>& type) {
  using Self = BeerGame;
  type.Field("glasses", &Self::glasses).Required();
  type.Field("satan", &Self::satan).Required();
  type.Message("ClickSatan", &Self::ClickSatan);
  type.Message("SatanDrink", &Self::SatanDrink);
  type.Message("ClickBoy", &Self::ClickBoy);
  type.Check([](Self& self) {
    // OnStart takes children 0 and 2, so three is the least that will do.
    if (self.satan->childCount() < 3) throw Error("satan needs three children, the beers");
  });
}

void BeerGame::OnStart() {
  if (!satan) return;
  satanBeer1 = satan->Child(0);
  satanBeer3 = satan->Child(2);
}

void BeerGame::ClickSatan() {
  if (const Ref<GameSceneManager> game = CurrentGame()) game->ClickedMission();
}

void BeerGame::SatanDrink(const std::string& num) {
  const std::optional<int> glass = ParseInt(num);
  // A refused index does not count as a drink, and the check here is what lets OnUpdate index
  // glasses without one of its own.
  if (!glass || *glass < 0 || *glass >= static_cast<int>(glasses.size())) {
    LogError("{}: no glass \"{}\" among {}", Where(), num, glasses.size());
    return;
  }
  ++satanBeerCount;
  if (satanBeerCount >= 2) {
    PlayAll(satan, "Toilet");
    toiletTimers_.push_back(kToiletSeconds);
  }
  // The last value is true for the first drink alone: its timer frees the screen after a second,
  // and later timers leave the screen as it is.
  beerTimers_.push_back({kBeerSeconds, *glass, satanBeerCount < 2});
}

void BeerGame::ClickBoy() {
  if (isReported_) return;
  // Until the third beer is shown, a single click ends the game with "Angry". Once it is shown,
  // the first click only counts and the second reports this object's own name.
  if (!IsShown(satanBeer3)) {
    PlayAll(satan, "Angry");
    Report("Angry", false);
    return;
  }
  if (++clickBoyCount >= 2) Report(object().name(), true);
}

// Both kinds of timer count by the frame, paused or not, and end with the game.
void BeerGame::OnUpdate() {
  const Ref<GameSceneManager> game = CurrentGame();
  if (game && game->IsGameFinished()) {
    toiletTimers_.clear();
    beerTimers_.clear();
    return;
  }
  const float dt = Time::Delta();
  // Due timers are copied out and erased before they take effect, so a drink served from within
  // SetActive or ScreenFree would not upset a loop over beerTimers_.
  std::vector<BeerTimer> due;
  for (BeerTimer& timer : beerTimers_) {
    if ((timer.left -= dt) <= 0) due.push_back(timer);
  }
  std::erase_if(beerTimers_, [](const BeerTimer& timer) { return timer.left <= 0; });
  for (const BeerTimer& timer : due) {
    if (satanBeer1) satanBeer1->SetActive(false);
    if (glasses[timer.glass]) glasses[timer.glass]->SetActive(true);
    if (timer.isFree && game) game->ScreenFree();
  }
  // Several timers may run out in the same frame; they still make one report.
  int rung = 0;
  for (float& left : toiletTimers_) rung += (left -= dt) <= 0;
  std::erase_if(toiletTimers_, [](float left) { return left <= 0; });
  if (rung > 0 && !isReported_) Report("Toilet", true);
}

void BeerGame::Report(const std::string& name, bool isPausing) {
  isReported_ = true;
  const Ref<GameSceneManager> game = CurrentGame();
  if (!game) return;
  if (isPausing) game->SetGamePause(true);
  game->PlayActionResult(name);
}

}  // namespace ww
