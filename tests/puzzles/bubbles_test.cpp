// The bath's numbered bubbles and the hoop on wheels, played by input: what the board shows after
// each pop, the wheels of every draw, and the fail that each wrong throw brings.
#include "minigames/puzzle/bubbles/bubbles.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "stage/game_scene_manager.h"
#include "tools/playtest/readers/readers.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

// One fixture for both games of this file. Each alias below gives it another suite name, so that
// each game can have its own list of seeds. A new player is made for every test.
class Played : public testing::TestWithParam<std::uint64_t> {
 protected:
  void Do(const std::string& line) { playtest::Perform(player, line); }

  static std::string Outcome() {
    const auto game = CurrentGame();
    if (game->ending() == Ending::None) return "";
    return game->ending() == Ending::Clear ? "clear" : "fail " + game->failID();
  }

  playtest::Player player{{.seed = GetParam()}, fmt::format("seed {}", GetParam())};
};

using NumberBubbles = Played;

// The numbers on the board, and whether any two bubbles lie on each other.
std::set<int> Numbers(const NumberCountGame& game) {
  // A bubble whose label cannot be read counts as 0, which lies outside every span the tests
  // expect, so it makes the comparison fail.
  std::set<int> numbers;
  for (const Ref<Object>& item : game.GetItems())
    numbers.insert(item->GetComponent<NumberCountGameItemSetter>()->GetNumber());
  return numbers;
}

// Each bubble asked about is itself on the board, so this works only as long as IsOverlapPosition
// does not count a bubble as lying on itself.
bool AnyOverlap(const NumberCountGame& game) {
  return std::ranges::any_of(
      game.GetItems(), [&](const Ref<Object>& item) { return game.IsOverlapPosition(*item); });
}

// Both ends belong to the span: Span(5, 14) holds ten numbers and Span(20, 20) holds one.
std::set<int> Span(int from, int to) {
  std::set<int> numbers;
  for (int n = from; n <= to; ++n) numbers.insert(n);
  return numbers;
}

TEST_P(NumberBubbles, TenApartAtATimeAndEachNumberUpToTwentyComesOnce) {
  Do("game 56");
  Do("wait 1");
  const Ref<NumberCountGame> game = Find("Game56")->GetComponent<NumberCountGame>();
  for (int popped = 0; popped < 20; ++popped) {
    // The board keeps ten numbers until the supply runs out: after 3 pops it shows 4 to 13, after
    // 12 pops only the eight from 13 to 20.
    ASSERT_EQ(Numbers(*game), Span(popped + 1, std::min(popped + 10, 20))) << popped;
    ASSERT_FALSE(AnyOverlap(*game)) << "after " << popped << " pops";
    ASSERT_EQ(Outcome(), "") << popped;
    Do(fmt::format("tap \"{}\"", popped + 1));
    // Gives the pop and the refill time to finish before the next round compares the board.
    Do("wait 0.6");
  }
  EXPECT_EQ(Outcome(), "clear");
  EXPECT_TRUE(game->GetItems().empty());
}

TEST_P(NumberBubbles, TheNextNumberCountsAtTheTapAndTheBoardRefillsAfterThePops) {
  Do("game 56");
  Do("wait 1");
  // Four taps with no wait between them: each must be accepted as the next number although the
  // earlier bubbles may still be popping.
  for (int n = 1; n <= 4; ++n) Do(fmt::format("tap \"{}\"", n));
  EXPECT_EQ(Outcome(), "");
  const Ref<NumberCountGame> game = Find("Game56")->GetComponent<NumberCountGame>();
  // The expected number has already moved on to 5 at the taps; the new bubbles are checked only
  // after the wait.
  EXPECT_EQ(game->sequence, 5);
  Do("wait 1");
  EXPECT_EQ(Numbers(*game), Span(5, 14));
  EXPECT_EQ(Outcome(), "");
}

TEST_P(NumberBubbles, ALabelThatShowsNoNumberReadsAsNone) {
  Do("game 56");
  const Ref<NumberCountGame> game = Find("Game56")->GetComponent<NumberCountGame>();
  const Ref<NumberCountGameItemSetter> bubble =
      game->GetItems().at(0)->GetComponent<NumberCountGameItemSetter>();
  const struct {
    // The text must be a number from end to end, so "3a" is 0 and not 3. The last case is too
    // large for an int and also gives 0.
    const char* text;
    int number;
  } cases[] = {{"17", 17}, {"", 0}, {"x", 0}, {"3a", 0}, {"99999999999", 0}};
  for (const auto& c : cases) {
    // Changing the label alone changes the answer, which shows that the number is read from the
    // text each time.
    bubble->numberTxt->text = c.text;
    EXPECT_EQ(bubble->GetNumber(), c.number) << c.text;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, NumberBubbles, testing::Values(1, 2, 3));

using HoopWheels = Played;

std::string Wheels(const Bastketball3ButtonGame& game) {
  return game.leftWheel->sprite.name() + " " + game.rightWheel->sprite.name();
}

TEST_P(HoopWheels, EachDrawChangesTheAnswerAndTheWheelsShowIt) {
  Do("game 47");
  const Ref<Bastketball3ButtonGame> game = Find("Game47")->GetComponent<Bastketball3ButtonGame>();
  // Wheel pairs that stand for the centre. Two equal side wheels mean that side, so they are
  // missing here, and "WheelStop WheelRight" or a double stop would fail the test.
  const std::set<std::string> centres{"WheelLeft WheelRight", "WheelLeft WheelStop",
                                      "WheelRight WheelLeft", "WheelRight WheelStop",
                                      "WheelStop WheelLeft"};
  std::set<std::string> seen;
  for (int draw = 0; draw < 300; ++draw) {
    // Runs through the sequence values 0 to 4; 5 has a picture of its own and is checked after the
    // loop.
    game->gameSequence = draw % 5;
    const int before = game->correctBtn;
    game->RandomGoal();
    // No answer comes twice in a row, so a player cannot just press the same button again.
    ASSERT_NE(game->correctBtn, before);
    const std::string shown = Wheels(*game);
    switch (game->correctBtn) {
      case 0:
        ASSERT_EQ(shown, "WheelLeft WheelLeft");
        break;
      case 2:
        ASSERT_EQ(shown, "WheelRight WheelRight");
        break;
      default:
        ASSERT_TRUE(centres.contains(shown)) << shown;
        seen.insert(shown);
    }
  }
  EXPECT_EQ(seen, centres) << "every mixed picture comes up";
  game->gameSequence = 5;
  game->RandomGoal();
  EXPECT_EQ(game->correctBtn, 1);
  EXPECT_EQ(Wheels(*game), "WheelBrake WheelBrake");
}

// The order must follow correctBtn: 0 is left, 1 is centre and 2 is right.
constexpr const char* kButtons[] = {"BtnLeft", "BtnCenter", "BtnRight"};

// Waits for the hoop to stand ready in the middle.
void AwaitShot(playtest::Player& player) {
  // Gives up after 50 waits of 0.1 seconds, so a hoop that never gets ready leads to a failed
  // check and not to an endless loop.
  for (int step = 0; step < 50 && !Find("BtnCenter")->IsActiveInTree(); ++step)
    playtest::Perform(player, "wait 0.1");
  playtest::Perform(player, "wait 1");
}

TEST_P(HoopWheels, AWrongThrowFailsByItsShotAndTheHoopsWay) {
  // Seeds 1 to 5 throw wrong at shots 1 to 5, and seeds 6 to 10 again with the other wrong side.
  const int wrongShot = static_cast<int>((GetParam() - 1) % 5) + 1;
  Do("game 47");
  const Ref<Bastketball3ButtonGame> game = Find("Game47")->GetComponent<Bastketball3ButtonGame>();
  for (int shot = 1; shot < wrongShot; ++shot) {
    AwaitShot(player);
    Do(std::string("tap ") + kButtons[game->correctBtn]);
    Do("wait 0.3");
    // This is a wrong button, pressed 0.3 seconds after a right throw. If it counted, the game
    // would fail and the Outcome check below would catch it.
    Do(std::string("tap ") + kButtons[(game->correctBtn + 1) % 3]);  // Not until it is set again.
  }
  AwaitShot(player);
  ASSERT_EQ(Outcome(), "");
  for (int i = 0; i < 5; ++i) {
    // A full white ball marks a shot made: before shot 3, balls 0 and 1 are lit and the other
    // three are not.
    const bool isLit = game->ballCounts[i]->color == Color{1, 1, 1, 1};
    EXPECT_EQ(isLit, i < wrongShot - 1) << i;
  }
  const int answer = game->correctBtn;
  if (wrongShot == 1) {
    EXPECT_NE(answer, 1) << "the first shot always goes to a side";
  }
  if (wrongShot == 5) {
    EXPECT_EQ(Wheels(*game), "WheelBrake WheelBrake");
  }
  // Adding 1 or 2 modulo 3 never lands on the answer itself. With the centre as answer, seeds up
  // to 5 press the right button, (1 + 1) % 3 = 2, and later seeds the left one, (1 + 2) % 3 = 0.
  Do(std::string("tap ") + kButtons[(answer + (GetParam() > 5 ? 2 : 1)) % 3]);
  Do("wait 0.5");
  EXPECT_EQ(Outcome(), "") << "the hoop rolls first";
  Do("wait 2");
  // The condition covers the whole "or": a miss at shot 4 or 5, or at any shot whose answer was
  // the centre, ends in BrakeOut, and the remaining misses end in WhereToGo.
  EXPECT_EQ(Outcome(), wrongShot >= 4 || answer == 1 ? "fail BrakeOut" : "fail WhereToGo");
}

// Ten seeds are needed to pair each of the five shots with both wrong buttons.
INSTANTIATE_TEST_SUITE_P(Seeds, HoopWheels, testing::Range<std::uint64_t>(1, 11));

}  // namespace
}  // namespace ww
