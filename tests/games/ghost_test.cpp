// The ghost of games 52 and 10052, played through their stages.
#include <gmock/gmock.h>

#include "engine/core/world.h"
#include "kit/timers/gauges.h"
#include "minigames/action/ghost/ghost_coming.h"
#include "stage/game_scene_manager.h"
#include "tests/support/late_sight.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

class Ghost : public testing::Test {
 protected:
  void Do(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) playtest::Perform(player, line);
  }

  static ObjectLimitTimeMover& Mover(std::string_view name) {
    return *Find(name)->GetComponent<ObjectLimitTimeMover>();
  }

  playtest::Player player{{.seed = 1}, "ghost"};
};

TEST_F(Ghost, AShoutWhileTheBriefingShowsIsNotHeard) {
  Do({"game 52 briefing", "wait 0.5", "blow 1", "tap QuizPop/Next", "tap QuizPop/Next",
      "expect playing"});
  EXPECT_FALSE(Find("Game52")->GetComponent<GhostComingGame>()->isOnce());
  Do({"blow 0.3", "expect clear"});
}

// Letting go too soon gives the ghost back all the time it was held for.
TEST_F(Ghost, AHoldLetGoTooSoonLetsTheGhostCatchUp) {
  Do({"game 10052", "press GirlAni/Head", "wait 2"});
  const Vec2 held = Find("GhostMover")->transform().anchoredPosition;
  EXPECT_TRUE(Mover("GhostMover").isPause);
  EXPECT_GT(Mover("GhostMover").time - Mover("GirlClock").time, 1.8f);
  Do({"release", "wait 0.3"});
  EXPECT_FALSE(Mover("GhostMover").isPause);
  EXPECT_NEAR(Mover("GhostMover").time, Mover("GirlClock").time, 0.15f);
  EXPECT_GT(glm::distance(Find("GhostMover")->transform().anchoredPosition, held), 60)
      << "it jumps on to where it would be";
}

// However low the ghost has come, the girl is never put below 500 when she bumps into it.
TEST_F(Ghost, APushedGirlEndsEightHundredBelowTheGhostButNeverBelow500) {
  struct Case {
    float waited;
    bool isOnTheFloor;  // The ghost has come down below 1300.
  };
  for (const Case& c : {Case{1, false}, Case{18, true}}) {
    SCOPED_TRACE(c.waited);
    Do({"game 10052", fmt::format("wait {}", c.waited), "blow 0.2"});
    for (int frame = 0; frame < 120 && !Find("Scream"); ++frame) player.Step();
    const Vec2 girl = Find("GirlAni")->transform().anchoredPosition;
    const float ghostY = Find("GhostMover")->transform().anchoredPosition.y;
    EXPECT_EQ(ghostY < 1300, c.isOnTheFloor);
    EXPECT_FLOAT_EQ(girl.y, std::max(ghostY - 800, 500.0f));
    Do({"expect fail ItsAGhost"});
  }
}

// The ghost's own animation must not end the hard stage before an outcome: that would freeze the
// countdown and leave the stage undecided for good.
TEST_F(Ghost, TheHardStageStaysOpenUntilTheCountdownEnds) {
  Do({"game 10052", "wait 19"});
  EXPECT_FALSE(CurrentGame()->isGameFinished);
  EXPECT_LT(CurrentGame()->limitTime, 1.5f);
  Do({"expect fail ItsAGhost"});
}

// A shake while her head is held only startles; one after the hand has left must not push her.
TEST_F(Ghost, OnlyTheFirstShakeCounts) {
  Do({"device permission refused", "game 10052", "press GirlAni/Head", "shake", "wait 1"});
  const Vec2 start = Find("GirlAni")->transform().anchoredPosition;
  Do({"release", "shake", "wait 1.5", "expect hidden Scream"});
  EXPECT_EQ(Find("GirlAni")->transform().anchoredPosition, start);
  EXPECT_EQ(CurrentGame()->ending(), Ending::None);
}

// Someone who sees the screen a quarter of a second late: once the ghost has been on the screen
// that long, they do what the game asks. Doing nothing always loses.
TEST_F(Ghost, ALatePlayerUsuallyWinsAndAnIdleOneNever) {
  struct Case {
    int game;
    const char* answer;
  };
  for (const Case& c : {Case{52, "blow 0.5"}, Case{10052, "hold GirlAni/Head 3.5"}}) {
    SCOPED_TRACE(c.game);
    const int wins = WinsOfTwenty(fmt::format("game {}", c.game), [&](std::uint64_t seed) {
      playtest::Player late({.seed = seed}, "late");
      playtest::Perform(late, fmt::format("game {}", c.game));
      LateSight<bool> eyes;
      while (eyes.Watch(Find("Ghost")->IsActiveInTree()) != true) late.Step();
      playtest::Perform(late, c.answer);
      late.Wait(3);
      return CurrentGame()->ending() == Ending::Clear;
    });
    EXPECT_GE(wins, 15);

    playtest::Player idle({.seed = 1}, "idle");
    playtest::Perform(idle, fmt::format("game {}", c.game));
    playtest::Perform(idle, "wait 22");
    EXPECT_EQ(CurrentGame()->ending(), Ending::Fail);
  }
}

}  // namespace
}  // namespace ww
