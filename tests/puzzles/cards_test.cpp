// The card flipping board of games 30 and 10030, played through their own stages: the deal, the
// touches that run out, the imp's turns and the blown board.
#include "minigames/puzzle/cards/cards.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "services/sensors.h"
#include "stage/game_scene_manager.h"
#include "tests/stage/stage_fixture.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

// Card centres on the screen, row by row from the top left.
std::string CardPoint(int index) {
  return fmt::format("{},{}", 270 + index % 4 * 300, 1896 - index / 4 * 365);
}

class Cards : public testing::Test {
 protected:
  void Do(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) playtest::Perform(player, line);
  }
  void Tap(int index) { playtest::Perform(player, "tap " + CardPoint(index)); }

  static CardReverseGame& Board() { return *Find("Board")->GetComponent<CardReverseGame>(); }
  static int Rest() { return CurrentGame()->GetRestTouchCount(); }
  static std::vector<int> Aces() {
    std::vector<int> aces;
    for (int i = 0; i < static_cast<int>(Board().cards.size()); ++i) {
      if (Board().cards[i].second->isTrueCard) aces.push_back(i);
    }
    return aces;
  }
  static std::string Shows(int index) {
    const CardReverseItem& card = *Board().cards[index].second;
    return card.front->object().IsActiveInTree() ? card.front->sprite.name() : "back";
  }

  playtest::Player player;
};

TEST(CardFaces, ThirtyNineFacesWithoutTheAceOfClubs) {
  const std::vector<std::string> names = CardFaceNames();
  EXPECT_EQ(names.size(), 39u);
  EXPECT_EQ(std::set(names.begin(), names.end()).size(), 39u);
  EXPECT_THAT(names, testing::Not(testing::Contains("Clover_1")));
  EXPECT_THAT(names,
              testing::IsSupersetOf({"Clover_2", "Clover_10", "Dia_1", "Heart_10", "Spade_1"}));
}

// Several deals: distinct faces on a fixed grid, the odd back on the card of that running number.
TEST_F(Cards, EachDealLaysSixteenDistinctFacesOnTheGridWithTheOddBackApart) {
  bool sawOddBack = false;
  for (int deal = 0; deal < 12; ++deal) {
    Do({"game 30"});
    const CardReverseGame& board = Board();
    ASSERT_EQ(board.cards.size(), 16u);
    std::set<std::string> faces;
    for (int i = 0; i < 16; ++i) {
      const auto& [name, card] = board.cards[i];
      faces.insert(name);
      EXPECT_EQ(card->object().name(), name);
      EXPECT_EQ(card->front->sprite.name(), name);
      EXPECT_EQ(card->transform().localPosition(), Vec2(i % 4 * 300 - 450, i / 4 * -365 + 256));
      const bool isOdd = card->GetComponent<Image>()->sprite.name() == "FakeCard";
      EXPECT_EQ(isOdd, i + 1 == board.fakeindex)
          << "card " << i << ", odd back " << board.fakeindex;
      sawOddBack |= isOdd;
    }
    EXPECT_EQ(faces.size(), 16u);
    EXPECT_FALSE(faces.contains("Clover_1"));
    EXPECT_NE(board.fakeindex, board.trueindex);
    EXPECT_THAT(board.trueindex, testing::AllOf(testing::Ge(0), testing::Lt(16)));
    EXPECT_TRUE(Aces().empty());
  }
  EXPECT_TRUE(sawOddBack);
}

// Game 30: a touch for each flip, a card in mid-flip takes no tap, and the fail waits for the last
// card to turn back, once.
TEST_F(Cards, TheLastTouchFailsOnlyOnceItsCardHasTurnedBack) {
  Do({"game 30"});
  const int limit = Rest();
  ASSERT_GT(limit, 1);
  for (int i = 0; i < limit - 1; ++i) {
    Tap(i);
    Tap(i);
    EXPECT_EQ(Rest(), limit - i - 1) << "a second tap in mid-flip";
    Do({"wait 1"});
    EXPECT_EQ(Shows(i), "back");
  }
  Do({"expect playing"});
  Tap(15);
  player.Wait(0.35f);
  EXPECT_NE(Shows(15), "back");
  EXPECT_EQ(CurrentGame()->ending(), Ending::None) << "decided at the tap";
  Tap(14);
  EXPECT_EQ(Rest(), 0);
  Do({"expect fail WhyNotFound"});
  EXPECT_TRUE(Board().endTouch);
  EXPECT_TRUE(Aces().empty());
}

// Pulled out while the card of the last touch still shows, the ace wins: once it leaves his back
// the board is out of play and reports nothing more.
TEST_F(Cards, TheAceBehindTheImpsBackWinsGameThirtyEvenOnTheLastTouch) {
  Do({"game 30"});
  const int limit = Rest();
  for (int i = 0; i < limit - 1; ++i) {
    Tap(i);
    Do({"wait 1"});
  }
  Do({"press SleeveAce", "tap 1170,801 finger 2", "move to 720,1290", "release"});
  EXPECT_EQ(Rest(), 0);
  Do({"wait 2", "expect clear"});
}

// Game 10030: a quiet puff or one of exactly the threshold turns nothing, nor does a loud one while
// paused; above it the board turns up, and back at the next poll that hears it.
TEST_F(Cards, OnlyASoundAboveTwentyTurnsTheBoardAndNotWhilePaused) {
  Do({"game 10030"});
  MicrophoneListener& microphone = *Find("Board")->GetComponent<MicrophoneListener>();
  microphone.sensitivity = 40;  // A blow reads exactly 20.
  Do({"blow 0.5"});
  EXPECT_FALSE(Board().isFlipOn);
  EXPECT_EQ(Shows(0), "back");
  microphone.sensitivity = 41;
  CurrentGame()->isGamePause = true;
  Do({"blow 0.5"});
  EXPECT_FALSE(Board().isFlipOn);
  CurrentGame()->isGamePause = false;
  Do({"blow 0.1", "wait 0.5"});
  EXPECT_TRUE(Board().isFlipOn);
  ASSERT_EQ(Aces().size(), 1u);
  for (int i = 0; i < 16; ++i) EXPECT_NE(Shows(i), "back") << "card " << i;
  Do({"blow 0.1", "wait 0.5"});
  EXPECT_FALSE(Board().isFlipOn);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(Shows(i), "back") << "card " << i;
}

// The ace is drawn once among all sixteen cards, also while one is in mid-flip, and stays that card
// through each turn of the board.
TEST_F(Cards, ABlowDuringAFlipMakesTheOneAceAtItsStoredPlace) {
  Do({"game 10030"});
  Tap(0);
  Do({"blow 0.1"});
  ASSERT_TRUE(Board().isFlipOn);
  ASSERT_TRUE(Board().cards[0].second->isPlaying) << "the blow came after the flip";
  const int ace = Board().trueindex;
  EXPECT_EQ(Aces(), std::vector{ace});
  Do({"wait 0.5"});
  EXPECT_EQ(Shows(ace), "Clover_1");
  // Face down again, the flip ends and the imp takes his card at the stored place: the ace.
  Do({"blow 0.1"});
  ASSERT_FALSE(Board().isFlipOn);
  Do({"expect clear"});
  EXPECT_EQ(Aces(), std::vector{ace});
}

TEST_F(Cards, TheAceSeenOnTheBlownBoardIsStillItFaceDown) {
  Do({"game 10030", "blow 0.1", "wait 0.5"});
  ASSERT_TRUE(Board().isFlipOn);
  const std::vector<int> seen = Aces();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(Shows(seen[0]), "Clover_1");
  for (int i = 0; i < 3; ++i) {
    Do({"blow 0.1", "wait 0.5"});
    EXPECT_EQ(Aces(), seen);
  }
  ASSERT_FALSE(Board().isFlipOn);
  Do({"expect playing"});
  Tap(seen[0]);
  Do({"expect clear"});
}

// Each of the player's flips costs one touch; the imp's do not, and his flip after the last touch
// turns up the ace and loses the stage, without a clear.
TEST_F(Cards, TurnAboutTheImpsLastFlipIsTheAceAndFails) {
  Do({"game 10030"});
  const int limit = Rest();
  ASSERT_GT(limit, 0);
  int tapped = 0;
  for (int turn = 0; turn < limit; ++turn) {
    Do({"expect playing"});
    while (tapped == Board().trueindex) ++tapped;
    Tap(tapped);
    EXPECT_TRUE(CurrentGame()->IsScreenBlocked());
    EXPECT_EQ(Rest(), limit - turn - 1);
    Tap(tapped + 1 == Board().trueindex ? tapped + 2 : tapped + 1);
    EXPECT_EQ(Rest(), limit - turn - 1) << "a tap in the imp's turn";
    if (turn + 1 < limit) {
      Do({"wait 4"});
      EXPECT_EQ(Rest(), limit - turn - 1) << "the imp's turn costs nothing";
      EXPECT_TRUE(Aces().empty());
    }
    ++tapped;
  }
  Do({"expect fail WhyNotFound"});
  EXPECT_EQ(Aces(), std::vector{Board().trueindex});
  EXPECT_EQ(Shows(Board().trueindex), "Clover_1");
}

// Under many deals, a player who sees only the table puffs until every card lies face up, then
// taps the one that shows the ace.
class BlownDeals : public testing::TestWithParam<std::uint64_t> {
 protected:
  playtest::Player player{{.seed = GetParam()}, fmt::format("seed {}", GetParam())};
};

TEST_P(BlownDeals, ThePuffedUpAceIsFoundOnTheScreenAndWins) {
  playtest::Perform(player, "game 10030");
  for (int puff = 0; puff < 4; ++puff) {
    playtest::Perform(player, "blow 0.1");
    playtest::Perform(player, "wait 0.5");
    const auto& cards = Find("Cards")->Children();
    ASSERT_EQ(cards.size(), 16u);
    if (std::ranges::all_of(
            cards, [](const auto& card) { return card->Child("CardFace")->IsActiveInTree(); })) {
      break;
    }
  }
  playtest::Perform(player, "tap showing Clover_1");
  playtest::Perform(player, "expect clear");
}

INSTANTIATE_TEST_SUITE_P(Seeds, BlownDeals, testing::Range<std::uint64_t>(1, 25));

}  // namespace
}  // namespace ww
