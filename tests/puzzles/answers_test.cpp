// The small answer games through their own stages: the painted peafowl, the two portraits, the
// cards turned the other way, the cats on the armchair and the typed answer. The boards drawn at
// random are won under many seeds by lines that read only the screen.
#include "minigames/puzzle/answers/answers.h"

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "stage/game_scene_manager.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

// Keeps the logged errors, which would otherwise fail the test.
class Errors {
 public:
  // Declared before capture_, so it is built first and destroyed last, and the callback always
  // finds it alive.
  std::vector<std::string> lines;

 private:
  LogCapture capture_{[this](LogLevel level, const std::string& line) {
    if (level == LogLevel::Error) lines.push_back(line);
  }};
};

TEST(PlaceAmong, TakesOnlyTheDigitsOfAPlaceInRange) {
  const struct {
    const char* text;
    std::optional<int> place;
  } cases[] = {{"0", 0},
               {"2", 2},
               {"3", std::nullopt},
               {"-1", std::nullopt},
               {"", std::nullopt},
               {" 1", std::nullopt},
               {"1x", std::nullopt},
               {"1.0", std::nullopt}};
  for (const auto& c : cases) {
    Errors errors;
    // With three places the valid ones are 0 to 2, so "3" is just past the end. A blank, a sign or
    // a trailing character is refused, not skipped.
    EXPECT_EQ(PlaceAmong(c.text, 3, "here"), c.place) << c.text;
    // A refusal logs exactly one error, and a valid place logs none.
    EXPECT_EQ(errors.lines.size(), c.place ? 0u : 1u) << c.text;
  }
}

// Plays stages through playtest lines and reaches into their boards where a line cannot. A `game`
// line starts a stage afresh, so the tests fetch the board again after it.
class Answers : public testing::Test {
 protected:
  void Do(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) playtest::Perform(player, line);
  }
  template <class T>
  static T& Board(std::string_view root) {
    // Nothing is checked for null here: the stage must be open and its root must carry a T.
    return *Find(root)->GetComponent<T>();
  }

  playtest::Player player;
};

// The typed text must be the answer's own digits, nothing more and nothing less.
TEST_F(Answers, OnlyTheAnswersOwnDigitsAreRight) {
  const struct {
    const char* typed;
    const char* outcome;
  } cases[] = {{"4", "clear"},           {"04", "fail RabbitWin"}, {" 4", "fail RabbitWin"},
               {"4 ", "fail RabbitWin"}, {"", "fail RabbitWin"},   {"+4", "fail RabbitWin"}};
  for (const auto& c : cases) {
    // An answer ends the game, so each case needs a new one.
    Do({"game 1004"});
    auto& game = Board<ShortAnswerQuestionGame>("Game1004");
    game.inputField->SetText(c.typed);
    // The button's handler is called directly, so the text is judged exactly as set, blanks
    // included.
    game.OnclickCheckCorrect();
    Do({fmt::format("expect {}", c.outcome)});
  }
}

TEST_F(Answers, TheCardsIgnoreABadIndexAndTheRightOneShowsTheCatOnlyTurnedTheOtherWay) {
  Do({"game 10073"});
  auto& game = Board<CatCardGame>("Game10073");
  EXPECT_FALSE(CurrentGame()->GetResetIcon()->IsActive());
  {
    Errors errors;
    // Four bad indexes through two methods make the eight errors. The capture ends with the block,
    // so errors logged later fail the test again.
    for (const char* bad : {"4", "-1", "one", ""}) {
      game.ClickCard(bad);
      game.Reverse(bad);
    }
    EXPECT_EQ(errors.lines.size(), 8u);
  }
  // A refused index must not have started a turn on any card.
  for (const Ref<Animator>& card : game.cards) {
    EXPECT_FALSE(card->IsPlaying("Start") || card->IsPlaying("Reverse")) << card->name();
  }
  // Reversing card 0 here, and clicking card 1 in the next game, both lose, and the cat stays
  // hidden under each.
  game.Reverse("0");
  EXPECT_FALSE(game.cards[0]->object().Child("Answer/Correct")->IsActive());
  Do({"expect fail IsThisCat"});

  Do({"game 10073"});
  auto& again = Board<CatCardGame>("Game10073");
  again.ClickCard("1");
  EXPECT_FALSE(again.cards[1]->object().Child("Answer/Correct")->IsActive());
  Do({"expect fail IsThisCat"});
}

TEST_F(Answers, TheChairSlidesOnlyUnderTheTargetCatAndBadArgumentsDoNothing) {
  Do({"game 10012"});
  auto& game = Board<CatBotherGame>("Game10012");
  const int sitting = game.currentCat;
  ASSERT_NE(sitting, game.targetCat);
  {
    // There are three cats, 0 to 2, and two directions, 0 and 1. Each call here is just outside
    // its range or no number, and logs one error.
    Errors errors;
    game.ClickCat("3");
    game.ClickCat("x");
    game.SlideChair("2");
    game.SlideChair("-1");
    EXPECT_EQ(errors.lines.size(), 4u);
  }
  EXPECT_EQ(game.currentCat, sitting);
  // The direction is valid but the wrong cat is sitting, so the slide is ignored: the chair stays
  // and the game is neither won nor lost.
  game.SlideChair("0");
  EXPECT_FALSE(game.chair->IsPlaying("Left"));
  Do({"expect playing"});

  // Whoever is shooed, one of the two others takes the chair, and only it is on.
  for (int shoo = 0; shoo < 6; ++shoo) {
    const int before = game.currentCat;
    // The click is on the sitting cat, whose place another must take. Six rounds give the random
    // choice several chances to pick the same cat again or leave two on.
    game.ClickCat(ToText(before));
    EXPECT_NE(game.currentCat, before);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(game.cats[i]->IsActive(), i == game.currentCat) << i;
  }
  while (game.currentCat != game.targetCat) game.ClickCat(ToText(game.currentCat));
  // Repeated shooing has brought the target cat to the chair, so the slide now counts. "1" is the
  // right and "0" the left.
  game.SlideChair("1");
  EXPECT_TRUE(game.chair->IsPlaying("Right"));
  Do({"expect clear"});
}

TEST_F(Answers, APeafowlOfTheWrongNumberReportsNothingAndATailMarkerHidesItsTail) {
  Do({"game 10075"});
  auto& game = Board<PeafowlGame>("Game10075");
  ASSERT_EQ(game.peafowlPos.size(), 3u);
  int painted = 0;
  for (int i = 0; i < 3; ++i) {
    // peafowlPos must hold the resting places from the start, because a landing bird is sent back
    // to them.
    EXPECT_EQ(game.peafowlPos[i], game.wings[i]->transform().anchoredPosition);
    painted += game.wings[i]->sprite.name() == "FlyPaint";
  }
  // Exactly one bird is painted, and the next check makes sure that it is the one counted as
  // correct.
  EXPECT_EQ(painted, 1);
  EXPECT_EQ(game.wings[game.correctIdx]->sprite.name(), "FlyPaint");

  const Ref<Image> tail = game.tailOn[0]->parent()->GetComponent<Image>();
  game.tailOn[0]->SetActive(true);
  // The tail follows its marker in an update and not at the moment of SetActive, so a little time
  // has to pass.
  Do({"wait 0.1"});
  EXPECT_EQ(tail->color.a, 0);
  game.tailOn[0]->SetActive(false);
  Do({"wait 0.1"});
  EXPECT_EQ(tail->color.a, 1);

  {
    Errors errors;
    // Adding 1 modulo 3 always names an existing bird other than the right one. That pick is no
    // error and does not end the game; the index 3 and the unknown name are the two errors.
    game.ClickPeafowlFly(ToText((game.correctIdx + 1) % 3));
    game.ClickPeafowlFly("3");
    game.PlayEndFlyingAnimation("Nobody");
    EXPECT_EQ(errors.lines.size(), 2u);
  }
  Do({"wait 1", "expect playing"});

  // A bird that lands goes back to where it rested, with its wings folded.
  const Ref<Image>& bird = game.wings[0];
  // Activating the bird sets it flying, so it has left its place before the landing is called.
  bird->object().SetActive(true);
  Do({"wait 1.5"});
  EXPECT_NE(bird->transform().anchoredPosition, game.peafowlPos[0]);
  game.PlayEndFlyingAnimation(std::string(bird->name()));
  Do({"wait 0.2"});
  EXPECT_EQ(bird->transform().anchoredPosition, game.peafowlPos[0]);
  EXPECT_EQ(bird->sprite.name(), "Folded");

  game.ClickPeafowlFly(ToText(game.correctIdx));
  Do({"expect clear"});
}

TEST_F(Answers, TheRightPortraitShowsItselfAsTheCountdownTurnsToTwoAndTheOtherIsThenAWrongPick) {
  Do({"game 10091"});
  auto& game = Board<RandomPictureGame>("Game10091");
  Do({"wait 9"});
  // The time left is checked beside the text because the two differ: the text turns to 2 while
  // more than two seconds remain, and the portrait appears with the text.
  EXPECT_GT(CurrentGame()->GetLimitTime(), 2.5f);
  EXPECT_EQ(CurrentGame()->limitCountTxt->text, "3");
  EXPECT_FALSE(game.correctPictures[0]->IsActive() || game.correctPictures[1]->IsActive());
  Do({"wait 0.6"});
  EXPECT_EQ(CurrentGame()->limitCountTxt->text, "2");
  EXPECT_GT(CurrentGame()->GetLimitTime(), 2);
  EXPECT_TRUE(game.correctPictures[game.picture]->IsActive());
  EXPECT_FALSE(game.correctPictures[1 - game.picture]->IsActive());
  // There are two portraits, so 1 - picture is the other one: 0 gives 1 and 1 gives 0.
  Do({fmt::format("tap Frame{}", 1 - game.picture), "expect fail WrongPicture"});
}

// Each board drawn at random, won by what the screen shows.
class DrawnAnswer : public testing::TestWithParam<std::tuple<int, std::uint64_t>> {
 protected:
  // This player hides the fixture's habit of a default seed: the board drawn depends on the test's
  // parameter, and the seed is named in the second argument.
  playtest::Player player{{.seed = std::get<1>(GetParam())},
                          fmt::format("seed {}", std::get<1>(GetParam()))};
};

TEST_P(DrawnAnswer, IsWonByReadingTheScreen) {
  playtest::Perform(player, fmt::format("game {}", std::get<0>(GetParam())));
  if (std::get<0>(GetParam()) == 10012) {
    auto& game = *Find("Game10012")->GetComponent<CatBotherGame>();
    EXPECT_NE(game.currentCat, game.targetCat) << "the wanted cat is never on the chair at first";
  }
  // Neither the seed nor the right answer is handed to `win`, so the same lines must cope with
  // whatever board was drawn.
  playtest::Perform(player, "win");
  playtest::Perform(player, "expect clear");
}

// The range leaves out its end, so three games under seeds 1 to 20 make 60 tests.
INSTANTIATE_TEST_SUITE_P(Seeds, DrawnAnswer,
                         testing::Combine(testing::Values(10075, 10091, 10012),
                                          testing::Range<std::uint64_t>(1, 21)));

}  // namespace
}  // namespace ww
