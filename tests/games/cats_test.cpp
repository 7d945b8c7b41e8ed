// The kittens' bedtime of game 19 and the meow count of game 10019, played through their stages.
#include <gmock/gmock.h>

#include "engine/core/world.h"
#include "engine/ui/input_field.h"
#include "kit/timers/gauges.h"
#include "minigames/action/cats/avoid_cat.h"
#include "stage/game_scene_manager.h"
#include "tests/support/late_sight.h"
#include "tools/playtest/player/player.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

// Taps and waits go through a simulated player, while the cats' and the game's own components are
// read, and at times set, directly. Game and Cat look their objects up afresh at each call, so a
// game line must have opened the stage first. Several tests overwrite a cat's delayOff or
// checkVoice between opening the stage and tapping, which makes the result independent of what was
// drawn. The last two tests use players of their own, one that reacts late over many seeds and one
// that does nothing.
class Cats : public testing::Test {
 protected:
  void Do(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) playtest::Perform(player, line);
  }
  static AvoidCat& Game(int id) {
    return *Find(fmt::format("Game{}", id))->GetComponent<AvoidCat>();
  }
  static AvoidCatItem& Cat(int id, std::string_view name) {
    return *Find(fmt::format("Game{}", id))->Child(name)->GetComponent<AvoidCatItem>();
  }
  static Ending Outcome() { return CurrentGame()->ending(); }

  playtest::Player player{{.seed = 1}, "cats"};
};

TEST_F(Cats, TheLastKittenFleesToAPointOfTheAreaUntilTheGlassIsTurned) {
  Do({"game 19", "tap Kit1", "tap Kit2", "tap Kit3", "tap Kit4", "wait 1"});
  EXPECT_EQ(Game(19).pickCount, 4);
  EXPECT_TRUE(Game(19).IsLastCat());
  AvoidCatItem& mama = Cat(19, "Mama");
  // Each flight has to end exactly on its target before the next tap, and no number of catches may
  // end the game while the glass is unturned.
  for (int flight = 0; flight < 3; ++flight) {
    Do({"tap Mama"});
    const Vec2 target = mama.targetPos;
    EXPECT_THAT(target.x, testing::AllOf(testing::Ge(230), testing::Le(1210)));
    EXPECT_THAT(target.y, testing::AllOf(testing::Ge(420), testing::Le(900)));
    player.Wait(2);
    EXPECT_EQ(mama.object().transform().anchoredPosition, target);
    EXPECT_TRUE(mama.object().IsActive());
  }
  EXPECT_EQ(Outcome(), Ending::None);
  Do({"tap Glass", "tap Mama", "expect clear"});
}

// A cat without a delay is switched off at once and not counted, so the last-cat rule never comes.
TEST_F(Cats, ACatWithoutADelayVanishesUncounted) {
  Do({"game 19"});
  Cat(19, "Kit1").delayOff = 0;
  Do({"tap Kit1", "tap Kit2", "tap Kit3", "tap Kit4", "wait 1", "tap Mama", "wait 1"});
  // The four are Kit2, Kit3, Kit4 and Mama. With Kit1 uncounted, only three had been picked when
  // Mama was tapped, so she left like the others, and the game stays undecided with no cat on the
  // stage.
  EXPECT_EQ(Game(19).pickCount, 4);
  for (const Ref<AvoidCatItem>& cat : Game(19).catItems) EXPECT_FALSE(cat->object().IsActive());
  EXPECT_EQ(Outcome(), Ending::None);
}

// Every second tap on a cat that is on its way to the basket would count it again.
TEST_F(Cats, ACatOnItsWayOutCountsOnce) {
  Do({"game 19"});
  // Calling TouchedCat twice with no frame in between makes sure that the cat is still on its way
  // out at the second touch.
  Cat(19, "Kit1").TouchedCat();
  Cat(19, "Kit1").TouchedCat();
  EXPECT_EQ(Game(19).pickCount, 1);
}

TEST_F(Cats, TheMeowsDrawnAtTheStartAreAtMostTheDrawnCount) {
  for (const int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    SCOPED_TRACE(seed);
    // The fixture's player is fixed at seed 1, so each seed needs one of its own.
    playtest::Player seeded{{.seed = static_cast<std::uint64_t>(seed)}, "cats"};
    playtest::Perform(seeded, "game 10019");
    const AvoidCat& game = Game(10019);
    EXPECT_THAT(game.correctNum, testing::AllOf(testing::Ge(3), testing::Le(6)));
    // Fewer cats may meow than the number drawn: with correctNum 6, four meowing cats are accepted
    // as long as temp is 4 too.
    EXPECT_LE(game.MeowCount(), game.correctNum);
    EXPECT_EQ(game.MeowCount(), game.temp);
  }
}

TEST_F(Cats, ASingerMeowsAndShowsItAQuietCatShowsNothingAndNoneLeaves) {
  Do({"game 10019"});
  Cat(10019, "Cat0").checkVoice = 1;
  Cat(10019, "Cat1").checkVoice = 0;
  Do({"tap Cat0", "tap Cat1", "wait 0.1", "expect shown Song0", "expect hidden Song1"});
  Do({"wait 1.7", "expect hidden Song0", "expect shown Cat0", "expect shown Cat1"});
}

TEST_F(Cats, TheTypedCountMustBeExactlyTheNumber) {
  struct Case {
    const char* typed;
    Ending outcome;
  };
  for (const Case c : {Case{"5", Ending::Clear}, Case{"05", Ending::Fail}, Case{" 5", Ending::Fail},
                       Case{"", Ending::Fail}, Case{"4", Ending::Fail}}) {
    SCOPED_TRACE(c.typed);
    Do({"game 10019"});
    // Overwrites the draw so that Cat0 to Cat4 meow and Cat5 is quiet, which makes "5" the right
    // answer. "05" and " 5" are the same number but not the same text, and must fail.
    for (int cat = 0; cat < 6; ++cat) Cat(10019, fmt::format("Cat{}", cat)).checkVoice = cat < 5;
    Game(10019).inputer->SetText(c.typed);
    Do({"tap Answer"});
    EXPECT_EQ(Outcome(), c.outcome);
    if (c.outcome == Ending::Fail) {
      EXPECT_EQ(CurrentGame()->failID(), "WrongCount");
    }
  }
}

TEST_F(Cats, TheHardGameIgnoresTheSandRunningOut) {
  Do({"game 10019"});
  // Waits a second beyond the sandglass's full time, so that it has surely run out.
  player.Wait(Game(10019).sandglassTimer->GetMaxTime() + 1);
  EXPECT_EQ(Outcome(), Ending::None);
}

// Sees where the kittens stand a quarter of a second late, taps them into the basket, turns the
// glass and catches the last one wherever it was last seen.
TEST(CatsLate, ALatePlayerPutsTheKittensToBed) {
  const auto plays = [](std::uint64_t seed) {
    playtest::Player player{{.seed = seed}, "cats-late"};
    playtest::Perform(player, "game 19");
    // Holds names and positions by value, so a late sight still tells where the cats stood then,
    // not where they are now.
    struct Sight {
      std::vector<std::pair<std::string, Vec2>> cats;
    };
    LateSight<Sight> late;
    bool turned = false;
    for (int frame = 0; frame < 60 * 25 && CurrentGame()->ending() == Ending::None; ++frame) {
      Sight now;
      for (const Ref<AvoidCatItem>& cat : Find("Game19")->GetComponent<AvoidCat>()->catItems) {
        if (cat->object().IsActive()) {
          now.cats.emplace_back(cat->object().name(),
                                cat->object().transform().WorldBounds().centre());
        }
      }
      const std::optional<Sight> seen = late.Watch(now);
      // Until there is something to see, time just passes. After that the player acts at most once
      // in 20 rounds, about a third of a second at 60 frames a second.
      if (!seen || frame % 20 != 0 || seen->cats.empty()) {
        player.Step();
        continue;
      }
      // Turned once, when a single cat is left in the late view; without this the last one would
      // keep fleeing.
      if (seen->cats.size() == 1 && !turned) {
        playtest::Perform(player, "tap Glass");
        turned = true;
        continue;
      }
      // Taps a place and not a cat, so a cat that has moved on since can be missed and is tried
      // again later.
      const Vec2 at = seen->cats.front().second;
      playtest::Perform(player, fmt::format("tap {},{}", at.x, at.y));
    }
    return CurrentGame()->ending() == Ending::Clear;
  };
  // Two of the twenty seeds may be lost.
  EXPECT_GE(WinsOfTwenty("game 19", plays), 18);
}

TEST(CatsIdle, NobodyWhoWaitsWins) {
  playtest::Player player{{.seed = 1}, "cats-idle"};
  playtest::Perform(player, "game 19");
  player.Wait(25);
  EXPECT_EQ(CurrentGame()->ending(), Ending::Fail);
}

}  // namespace
}  // namespace ww
