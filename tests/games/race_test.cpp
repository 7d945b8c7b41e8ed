// The rabbit and turtle race of games 23 and 10023: the shade poll on a small stage of its own,
// then the two stages as they are played.
#include "minigames/action/race/race.h"

#include <gmock/gmock.h>

#include <deque>

#include "base/global.h"
#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "tests/kit/kit_fixture.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

// A bare race: one cloud over the turtle, and a rabbit that takes a minute.
std::string RaceStage(float gap, float limit) {
  return fmt::format(R"(
  - name: Race
    clips: {{TurtleDown: {{length: 9}}, Flood: {{length: 9}}}}
    components:
      - RabbitTurtleRunGame: {{timeLimit: 60, moveRange: 600, rabbit: Rabbit, rain: Rain, gameAni: self,
          rabbitAni: Rabbit, turtleAni: Turtle, clouds: Cloud, actionClouds: Cloud, cloudCheckGap: {},
          downTimeLimit: {}, turtleBtn: Button}}
  - {{name: Rabbit, at: [100, 900], size: 100, clips: {{Start: {{length: 9}}}}}}
  - {{name: Rain, active: false}}
  - {{name: Turtle, at: [300, 600], size: 100, clips: {{TurtleDown: {{length: 9}}}},
     components: [BoxCollider2D, Rigidbody2D]}}
  - {{name: Cloud, at: [300, 900], size: 200,
     components: [CircleCollider2D: {{isTrigger: true, radius: 400}}, ContactColiderChecker: {{checkTarget: Turtle}}]}}
  - {{name: Button, size: [380, 390]}})",
                     gap, limit);
}

class ShadePoll : public KitFixture {
 protected:
  RabbitTurtleRunGame& Race() { return *At("Race")->GetComponent<RabbitTurtleRunGame>(); }
  void BuildRace(float gap, float limit) {
    Build(RaceStage(gap, limit), RabbitTurtleRunGame::kGame);
    Global.currentGameID = RabbitTurtleRunGame::kGame;
    RunFor(0.2f);
  }
};

// The turtle burns at the first poll at which it has been out of the shade for the limit,
// counted in whole gaps: ceil(limit / gap) polls in a row.
TEST_F(ShadePoll, TheTurtleBurnsAfterSoManyUnshadedPollsInARow) {
  const struct {
    float gap, limit;
    int polls;
  } cases[] = {{0.5f, 1.2f, 3}, {0.5f, 1.0f, 2}, {0.25f, 0.1f, 1}, {0.3f, 1.5f, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("every {} s, for {} s", c.gap, c.limit));
    BuildRace(c.gap, c.limit);
    EXPECT_EQ(Outcome(), "");
    At("Cloud")->SetActive(false);
    // The first unshaded poll comes within a gap; the burn then comes polls - 1 gaps later.
    RunFor(c.gap * (c.polls - 1) - 0.02f);
    EXPECT_EQ(Outcome(), "") << "too soon";
    RunFor(c.gap + 0.5f);
    EXPECT_EQ(Outcome(), "fail BurnTurtle");
    EXPECT_TRUE(At("Turtle")->GetComponent<Animator>()->IsPlaying("TurtleDown"));
    EXPECT_TRUE(At("Race")->GetComponent<Animator>()->IsPlaying("TurtleDown"));
  }
}

TEST_F(ShadePoll, OneShadedPollForgivesAnyTimeInTheSun) {
  BuildRace(0.5f, 1.5f);
  At("Cloud")->SetActive(false);
  RunFor(0.95f);
  EXPECT_GT(Race().cloudCheckTime, 0);
  At("Cloud")->SetActive(true);
  RunFor(0.6f);
  EXPECT_EQ(Race().cloudCheckTime, 0);
  At("Cloud")->SetActive(false);
  RunFor(0.95f);
  EXPECT_EQ(Outcome(), "") << "the count started again from nothing";
}

// A cloud that is on but no longer over the turtle shades nothing either.
TEST_F(ShadePoll, ACloudMovedAwayNoLongerShades) {
  BuildRace(0.5f, 1.0f);
  At("Cloud")->transform().SetPosition({1200, 2000});
  RunFor(1.6f);
  EXPECT_EQ(Outcome(), "fail BurnTurtle");
}

// Switched off and on again, the race goes on where it stood, with both of its routines.
TEST_F(ShadePoll, ASwitchOffHoldsTheRaceAndASwitchOnTakesItUpAgain) {
  BuildRace(0.5f, 1.5f);
  RunFor(1);
  At("Race")->SetActive(false);
  const float ran = Race().moveTime;
  At("Cloud")->SetActive(false);
  RunFor(2);
  EXPECT_EQ(Race().moveTime, ran);
  EXPECT_EQ(Outcome(), "");
  At("Race")->SetActive(true);
  RunFor(1);
  EXPECT_NEAR(Race().moveTime, ran + 1, 0.05f);
  RunFor(0.6f);
  EXPECT_EQ(Outcome(), "fail BurnTurtle");
}

// Once the try is decided, the poll no longer burns the turtle.
TEST_F(ShadePoll, NoBurnOnceTheTryIsDecided) {
  BuildRace(0.5f, 1.0f);
  game().GameClear(false);
  At("Cloud")->SetActive(false);
  RunFor(2);
  EXPECT_EQ(Outcome(), "clear");
  EXPECT_FALSE(At("Turtle")->GetComponent<Animator>()->IsPlaying("TurtleDown"));
  EXPECT_FALSE(At("Race")->GetComponent<Animator>()->IsPlaying("TurtleDown"));
}

class Race : public testing::Test {
 protected:
  void Do(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) playtest::Perform(player, line);
  }
  static RabbitTurtleRunGame& Game(int id) {
    return *Find(fmt::format("Game{}", id))->GetComponent<RabbitTurtleRunGame>();
  }
  static float RabbitX() { return Find("Rabbit")->transform().anchoredPosition.x; }
  static float TurtleX() { return Find("Turtle")->transform().anchoredPosition.x; }

  playtest::Player player{{.seed = 1}, "race"};
};

TEST_F(Race, TheRabbitCoversItsTrackInTheTimeLimitAndRushedTwentyTimesFaster) {
  Do({"game 23"});
  auto& race = Game(23);
  const float start = race.startRabbitPos.x;
  Do({"wait 3"});
  const float speed = race.moveRange / race.timeLimit;
  EXPECT_NEAR(RabbitX() - start, speed * race.moveTime, 1);
  const float before = RabbitX();
  Do({"tap Rabbit", "wait 1"});
  EXPECT_EQ(race.rabbitAccel, RabbitTurtleRunGame::kRushRate);
  EXPECT_NEAR(RabbitX(), start + race.moveRange * std::min(race.moveTime / race.timeLimit, 1.0f),
              1);
  EXPECT_GT(RabbitX() - before, speed * 10);
  Do({"expect fail RabbitWin"});
}

// In game 23 the rabbit waits out a pause; in 10023 it runs on. After the flood of 10023 it
// keeps its one routine at its own rate.
TEST_F(Race, OnlyTheHardRabbitRunsThroughAPauseAndItKeepsItsRateAfterTheFlood) {
  for (const int id : {23, 10023}) {
    SCOPED_TRACE(id);
    Do({fmt::format("game {}", id)});
    const float before = Game(id).moveTime;
    CurrentGame()->SetGamePause(true);
    Do({"wait 1"});
    CurrentGame()->SetGamePause(false);
    EXPECT_NEAR(Game(id).moveTime - before, id == 23 ? 0 : 1, 0.05f);
  }
  Do({"drag GreyCloud to WhiteCloud", "wait 2.5"});
  const auto& race = Game(10023);
  ASSERT_TRUE(race.isFlood);
  const float x = RabbitX();
  Do({"wait 1"});
  EXPECT_NEAR(RabbitX() - x, race.moveRange / race.timeLimit, 2);
  Do({"wait 45", "expect fail RabbitWin"});
}

// The rabbit's win does not end the shade poll's watch in the Part's reading, but a burn after it
// would play over the fail: it must not.
TEST_F(Race, NoBurnAfterTheRabbitHasWon) {
  Do({"game 23", "tap Rabbit", "wait 2.5"});
  ASSERT_EQ(CurrentGame()->failID(), "RabbitWin");
  Find("WhiteCloud")->SetActive(false);
  Find("GreyCloud")->SetActive(false);
  Do({"wait 3"});
  EXPECT_FALSE(Find("Turtle")->GetComponent<Animator>()->IsPlaying("TurtleDown"));
  EXPECT_EQ(CurrentGame()->failID(), "RabbitWin");
}

// Held, the turtle walks 25 x speed a second; pressed again within 0.1 s of a release, a tenth of
// that until the 0.1 s are over, so tapping fast is slow.
TEST_F(Race, HoldingWalksAndTappingFastCrawls) {
  Do({"game 23"});
  const float speed = Find("TurtleBtn")->GetComponent<TurtleMover>()->speed;
  float x = TurtleX();
  Do({"hold TurtleBtn 2"});
  EXPECT_NEAR(TurtleX() - x, 2 * 25 * speed, 25 * speed * 0.1f);
  EXPECT_EQ(Find("TurtleBtn")->transform().size(), Vec2(380, 390));
  Do({"press TurtleBtn"});
  EXPECT_EQ(Find("TurtleBtn")->transform().size(), Vec2(342, 351));
  auto& mover = *Find("TurtleBtn")->GetComponent<TurtleMover>();
  // Straight from the release to the next press, quicker than a pointer can be moved there.
  mover.OnRelease({});
  mover.OnPress({});
  EXPECT_TRUE(mover.isMoveBraked);
  x = TurtleX();
  Do({"wait 0.05"});
  EXPECT_NEAR(TurtleX() - x, 0.05f * 2.5f * speed, 0.05f);
  Do({"wait 0.1"});
  EXPECT_FALSE(mover.isMoveBraked);
  x = TurtleX();
  Do({"wait 0.5", "release"});
  EXPECT_NEAR(TurtleX() - x, 0.5f * 25 * speed, 25 * speed * 0.05f);
}

// After the flood of game 23 the first press is the dash, once; releases no longer stop it.
TEST_F(Race, AfterTheFloodTheFirstPressDashesAndLaterOnesOnlyPressTheButton) {
  Do({"game 23", "drag GreyCloud to WhiteCloud", "wait 2.6"});
  auto& turtle = *Find("Turtle")->GetComponent<Animator>();
  Do({"press TurtleBtn", "wait 0.2"});
  EXPECT_TRUE(turtle.IsPlaying("TurtleDash"));
  Do({"release", "wait 0.1"});
  EXPECT_TRUE(turtle.IsPlaying("TurtleDash")) << "a release no longer plays Stop";
  Do({"press TurtleBtn", "wait 0.1"});
  EXPECT_TRUE(turtle.IsPlaying("TurtleDash")) << "the dash is not started again";
  EXPECT_EQ(Find("TurtleBtn")->transform().size(), Vec2(342, 351));
  Do({"release", "wait 2", "expect clear"});
}

// A player who sees the screen a quarter of a second late: it reads where the clouds and the
// turtle were 15 frames ago and acts on that by input alone.
struct Seen {
  Vec2 grey, white, turtle;
  bool isRaining = false;
  bool isWaterUp = false;
};

Seen Look() {
  const Ref<Object> stage = CurrentGame()->gameContent;
  const auto at = [&](std::string_view name) { return stage->Child(name)->transform().position(); };
  return {at("GreyCloud"), at("WhiteCloud"), at("Turtle"), stage->Child("Rain")->IsActive(),
          at("Water").y > -200};
}

std::string Point(Vec2 at) { return fmt::format("{},{}", at.x, at.y); }

std::string Decided() {
  const auto game = CurrentGame();
  if (game->ending() == Ending::None) return "";
  return game->ending() == Ending::Clear ? "clear" : "fail " + game->failID();
}

class LatePlayer : public testing::TestWithParam<std::uint64_t> {
 protected:
  void Do(std::string_view line) { playtest::Perform(player, line); }
  // Lets the world run a frame at a time and keeps what it showed.
  void Watch(int frames) {
    for (int i = 0; i < frames; ++i) {
      Do("wait 0.0167");
      seen.push_back(Look());
      if (seen.size() > kLag + 1) seen.pop_front();
    }
  }
  const Seen& Late() const { return seen.front(); }
  static bool IsDecided() { return CurrentGame()->ending() != Ending::None; }

  static constexpr size_t kLag = 15;
  playtest::Player player{{.seed = GetParam()}, "late player"};
  std::deque<Seen> seen;
};

TEST_P(LatePlayer, RainsOnTheTrackThenSwimsIt) {
  Do("game 23");
  Watch(20 + static_cast<int>(GetParam() % 30));
  Do(fmt::format("drag {} to {}", Point(Late().grey), Point(Late().white)));
  for (int tries = 0; tries < 200 && !IsDecided(); ++tries) {
    Watch(10);
    if (Late().isRaining && Late().isWaterUp) Do("hold TurtleBtn 0.3");
  }
  Watch(60);
  EXPECT_EQ(Decided(), "clear");
}

TEST_P(LatePlayer, PutsTheTurtleOnTheLowCloud) {
  Do("game 10023");
  Watch(20 + static_cast<int>(GetParam() % 30));
  Do(fmt::format("drag {} to {}", Point(Late().white), Point(Late().turtle + Vec2(0, 90))));
  Watch(30);
  EXPECT_EQ(Find("Game10023")->GetComponent<RabbitTurtleRunGame>()->rabbitAccel, 0)
      << "the rabbit stops to stare";
  Watch(210);
  EXPECT_EQ(Decided(), "clear");
}

TEST(Idle, APlayerWhoDoesNothingLosesBoth) {
  playtest::Player player{{.seed = 1}, "idle"};
  for (const char* outcome : {"fail RabbitWin", "fail Flood"}) {
    playtest::Perform(player, std::string_view(outcome) == "fail Flood" ? "game 10023" : "game 23");
    playtest::Perform(player, "wait 40");
    playtest::Perform(player, fmt::format("expect {}", outcome));
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, LatePlayer, testing::Range<std::uint64_t>(1, 21));

}  // namespace
}  // namespace ww
