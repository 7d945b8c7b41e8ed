// The campfire shout of games 42 and 10042, played through their own stages.
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "minigames/action/campfire/shout_campfire.h"
#include "stage/game_scene_manager.h"
#include "tests/support/late_sight.h"
#include "tools/playtest/player/screen.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

class Campfire : public testing::Test {
 protected:
  void Do(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) playtest::Perform(player, line);
  }
  // The room's loudness, as the game's meter reads it: a hundred times the level.
  void Shout(float loudness) { player.device().microphone().roomLevel = loudness / 100; }

  static ShoutCampfireGame& Game(int id) {
    return *Find(fmt::format("Game{}", id))->GetComponent<ShoutCampfireGame>();
  }
  // Of the stage of game 42, on or off.
  static bool Shows(std::string_view path) { return Find("Game42")->Child(path)->IsActive(); }

  playtest::Player player{{.seed = 1}, "campfire"};
};

TEST_F(Campfire, AShoutCountsOnlyAboveTenAndTheMeterShowsEachPoll) {
  struct Case {
    float loudness;
    int counted;
  };
  for (const Case c : {Case{0, 0}, Case{10, 0}, Case{10.5f, 1}, Case{50, 1}}) {
    SCOPED_TRACE(c.loudness);
    Do({"game 42"});
    Shout(c.loudness);
    player.Wait(0.15f);
    Shout(0);
    player.Wait(0.15f);
    EXPECT_EQ(Game(42).gameSequence(), c.counted);
    EXPECT_EQ(Shows("Cheer1"), c.counted == 1);
    EXPECT_EQ(Find("Game42")->Child("Board/Volume")->GetComponent<Label>()->text, "Vol : 0");
    Shout(c.loudness);
    player.Wait(0.15f);
    EXPECT_EQ(Find("Game42")->Child("Board/Volume")->GetComponent<Label>()->text,
              "Vol : " + ToText(player.device().microphone().roomLevel * 100));
  }
}

// The cooldown of 0.3 s falls by 0.1 s a poll and is left just above 0 after three, so a shout
// that goes on counts at every fourth poll.
TEST_F(Campfire, AHeldShoutCountsEveryFourthPollAndTheThirdWins) {
  Do({"game 42"});
  Shout(50);
  std::vector<int> counted;
  for (int frame = 0, last = 0; frame < 70; ++frame) {
    player.Step();
    const int sequence = Game(42).gameSequence();
    if (sequence != last) counted.push_back(frame);
    last = sequence;
  }
  ASSERT_EQ(counted.size(), 3u);
  EXPECT_NEAR(counted[1] - counted[0], 24, 1);
  EXPECT_NEAR(counted[2] - counted[1], 24, 1);
  EXPECT_TRUE(Shows("Cheer3"));
  EXPECT_FALSE(Shows("Cheer0") || Shows("Cheer1") || Shows("Cheer2"));
  Do({"expect clear"});
}

TEST(CampfireHard, EachCamperNearTheFireTumblesAtAShout) {
  struct Case {
    const char* slid;
    bool isZeroDown, isOneDown;
  };
  for (const Case c : {Case{"", true, true}, Case{"drag Seat0 by 500,0", false, true},
                       Case{"drag Seat1 by -500,0", true, false}}) {
    SCOPED_TRACE(c.slid);
    playtest::Player player({.seed = 1}, "campfire");
    playtest::Perform(player, "game 10042");
    if (*c.slid) playtest::Perform(player, c.slid);
    player.device().microphone().roomLevel = 0.5f;
    player.Wait(0.9f);
    const Ref<Object> stage = Find("Game10042");
    EXPECT_EQ(stage->Child("Ash0")->IsActive(), c.isZeroDown);
    EXPECT_EQ(stage->Child("Ash1")->IsActive(), c.isOneDown);
    const auto& game = *stage->GetComponent<ShoutCampfireGame>();
    EXPECT_EQ(game.gameSequence(), 0);
    player.Wait(0.5f);
    EXPECT_EQ(game.gameSequence(), 0) << "the poll has ended";
    playtest::Perform(player, "expect fail ChildDown");
  }
}

TEST_F(Campfire, ASliderMovedBackBringsItsCamperNearTheFire) {
  Do({"game 10042", "drag Seat0 by 500,0", "drag Seat1 by -500,0"});
  EXPECT_TRUE(Game(10042).IsChildAway(0) && Game(10042).IsChildAway(1));
  Do({"drag Seat0 by -100,0"});
  EXPECT_FALSE(Game(10042).IsChildAway(0));
  EXPECT_TRUE(Game(10042).IsChildAway(1));
}

// Only after the third shout does the last picture take touches, and the touch lights the fire.
TEST_F(Campfire, TheHardGameEndsOnlyWhenTheLastPictureIsTouched) {
  Do({"game 10042", "drag Seat0 by 500,0", "drag Seat1 by -500,0"});
  Shout(50);
  player.Wait(1);
  Shout(0);
  EXPECT_EQ(Game(10042).gameSequence(), 3);
  EXPECT_FALSE(Game(10042).fire->GetComponent<Animator>()->IsEnabled());
  Do({"expect playing", "tap Cheer3", "expect clear"});
  EXPECT_TRUE(Game(10042).fire->GetComponent<Animator>()->IsEnabled());
  EXPECT_EQ(Game(10042).fire->color, (Color{1, 1, 1, 1}));
}

TEST_F(Campfire, TheTemplateCanTakeTheSequenceBack) {
  Do({"game 42", "blow 0.2", "wait 0.5", "blow 0.2", "expect shown Cheer2"});
  Find("Game42")->Send("GameResult", 0);
  EXPECT_EQ(Game(42).gameSequence(), 0);
  EXPECT_TRUE(Shows("Cheer0"));
  EXPECT_FALSE(Shows("Cheer2"));
  Do({"blow 0.2", "expect hidden Cheer1 within 0", "wait 0.4", "blow 0.2",
      "expect shown Cheer1 within 0"});
}

// Without the microphone the game hears shakes, which have a cooldown of their own and never
// look at the campers.
TEST_F(Campfire, WithoutTheMicrophoneShakesCountAndTheCampersDoNotMatter) {
  Do({"device permission refused", "game 10042", "shake"});
  EXPECT_EQ(Game(10042).gameSequence(), 1);
  Shout(50);
  player.Wait(1);
  EXPECT_EQ(Game(10042).gameSequence(), 1) << "the microphone is not heard";
  Do({"wait 0.5", "shake", "wait 0.5", "shake", "expect shown Cheer3", "tap Cheer3",
      "expect clear"});
}

// What someone who sees the screen a quarter of a second late watches: the stars lit on the
// board, where the benches stand and whether the kitten holds out its lantern.
struct Seen {
  int stars = 0;
  Rect seats[2];
  std::optional<Rect> lantern;
};

Seen Look() {
  Seen seen;
  for (const std::string& picture : playtest::SeenPictures())
    seen.stars += picture == "glowing-star";
  for (int i = 0; i < 2; ++i) {
    if (const Ref<Object> seat = Find(fmt::format("Seat{}", i)))
      seen.seats[i] = playtest::BoxOf(*seat);
  }
  if (const Ref<Object> lantern = Find("Cheer3")) seen.lantern = playtest::BoxOf(*lantern);
  return seen;
}

bool IsDecided() { return CurrentGame()->ending() != Ending::None; }

// Shouts while fewer than three stars are seen lit; in the hard game it first drags each bench
// that it sees near the fire out to the end of its rail, and taps the lantern once it sees it.
bool PlaysLate(int game, std::uint64_t seed, bool isIdle = false) {
  playtest::Player player({.seed = seed}, "late");
  playtest::Perform(player, fmt::format("game {}", game));
  LateSight<Seen> eyes;
  for (int frame = 0; frame < 60 * 40 && !IsDecided(); ++frame) {
    const std::optional<Seen> seen = eyes.Watch(Look());
    if (isIdle || !seen) {
      player.Step();
      continue;
    }
    const Seen& then = *seen;
    player.device().handset().isBlowing = false;
    if (game == 10042) {
      const bool isZeroNear = then.seats[0].centre().x < 1200;
      const bool isOneNear = then.seats[1].centre().x > 240;
      if (isZeroNear || isOneNear) {
        const Rect seat = then.seats[isZeroNear ? 0 : 1];
        player.Press(seat.centre());
        player.Move(seat.centre() + Vec2(isZeroNear ? 600 : -600, 0), 0.4f);
        player.Release();
        continue;
      }
      if (then.lantern) {
        player.Tap(then.lantern->centre());
        continue;
      }
    }
    player.device().handset().isBlowing = then.stars < 3;
    player.Step();
  }
  player.device().handset().isBlowing = false;
  player.Wait(1.5f);
  return CurrentGame()->ending() == Ending::Clear;
}

TEST(CampfireLate, APlayerWhoSeesLateUsuallyWinsAndOneWhoDoesNothingNever) {
  for (const int game : {42, 10042}) {
    EXPECT_GE(WinsOfTwenty(fmt::format("game {}", game),
                           [&](std::uint64_t seed) { return PlaysLate(game, seed); }),
              16);
    EXPECT_FALSE(PlaysLate(game, 1, true)) << game;
  }
}

}  // namespace
}  // namespace ww
