// No button leads to the chance games, so these open them and hand over to a player. The pictures
// are left in the build folder, under shots/chance.
#include <gmock/gmock.h>

#include "base/utility.h"
#include "data/db_manager.h"
#include "engine/animation/animator.h"
#include "mainscene/chance/offers.h"
#include "mainscene/chance/prize_popups.h"
#include "mainscene/chance/rps_game.h"
#include "mainscene/chance/wheel.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

class ChanceLook : public testing::TestWithParam<const char*> {
 protected:
  // The member player is initialised before this body runs, so it can already take commands.
  ChanceLook() { Do({"game 90001 catfood 5"}); }

  template <class Setter, class... Arguments>
  Ref<Setter> Open(std::string_view name, Arguments... arguments) {
    const auto popup = CreatePopup<Setter>(Utility::GetPrefabs_GamePopup(name), Find("Popups"));
    popup->Init(arguments...);
    popup->Open();
    return popup;
  }

  void Do(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) playtest::Perform(player, line);
  }

  // The wait comes first so that the tidy check and the picture both see the popup after it has
  // had time to open. A popup that changes with time gets a longer wait.
  void Look(std::string_view caption, float seconds = 0.7f) {
    player.Wait(seconds);
    Do({"expect tidy"});
    player.Shot(caption);
  }

  // GetParam() can be used in a member initialiser because gtest sets the parameter before it
  // constructs the fixture.
  playtest::Player player{{.language = GetParam(), .shots = BuildFolder() / "shots/chance"},
                          GetParam()};
};

TEST_P(ChanceLook, EveryPopupIsTidyAndCanBeLeft) {
  for (const auto& [item, amount] :
       {std::pair("SPCat", 1), {"Catfood", 5}, {"Coin", 300}, {"RandomBox", 1}}) {
    Open<TryRPSGamePopSetter>("TryRPSGamePop", item, amount, "Leo");
    Look(item);
    Do({"tap TryRPSGamePop/Pay", "expect hidden TryRPSGamePop"});
  }

  // The result of a duel is left to chance, so duels are played until there has been at least one
  // win and one loss.
  for (bool hasWon = false, hasLost = false; !hasWon || !hasLost;) {
    const bool isFirst = !hasWon && !hasLost;
    const auto duel = Open<RPSGamePopSetter>("RPSGamePop", false);
    // Four of the five hands are played here, so the first duel is pictured before its last turn.
    Do({"tap Duel/Rock", "tap Duel/Paper", "tap Duel/Rock", "tap Duel/Scissors"});
    if (isFirst) Look("duel", 1.6f);
    Do({"tap Duel/Paper", "wait 3.8"});
    const bool isWon = duel->priceOK->object().IsActive();
    // exchange gives back whether this result had been seen before, so each gets one picture: in a
    // run of win, win, loss the first and third duels are shot.
    if (!std::exchange(isWon ? hasWon : hasLost, true)) Look(isWon ? "won" : "lost", 0.3f);
    // A lost duel waits for its button, while a won one must leave by itself.
    if (!isWon) Do({"tap RPSGamePop/Done"});
    Do({"expect hidden RPSGamePop"});
  }

  Open<RandomBoxPopSetter>("RandomBoxPop", true);
  Look("full box", 2.6f);
  // A full box offers no button and goes away unaided; the empty one below has to be dismissed.
  Do({"expect hidden RandomBoxPop/Done within 0", "expect hidden RandomBoxPop"});
  Open<RandomBoxPopSetter>("RandomBoxPop", false);
  Look("empty box", 4);
  Do({"tap RandomBoxPop/Done", "expect hidden RandomBoxPop"});

  for (const auto& [item, amount] : {std::pair("Catfood", 10), {"Coin", 500}}) {
    Open<NollaBonusPopSetter>("NollaBonusPop", item, amount);
    Look("bonus", 1.4f);
    Do({"tap NollaBonusPop/Done", "expect hidden NollaBonusPop"});
  }

  Open<TryRoulettePopSetter>("TryRoulettePop");
  Look("wheel offer");
  Do({"tap TryRoulettePop/Close", "expect hidden TryRoulettePop"});
  Open<RoulettePopSetter>("RoulettePop", 1, false);
  Look("wheel", 4);
  Do({"expect hidden RoulettePop"});
  Open<GiftLosePopSetter>("GiftLosePop");
  Look("no luck");
  Do({"tap GiftLosePop/Done", "expect hidden GiftLosePop"});
}

INSTANTIATE_TEST_SUITE_P(Languages, ChanceLook, testing::Values("en", "ko", "ja", "tw"));

}  // namespace
}  // namespace ww
