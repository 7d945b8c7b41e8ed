// The mouse run of games 40 and 10040, played through their own stages; and a player who sees the
// screen a quarter of a second late.
#include <gmock/gmock.h>

#include "engine/core/world.h"
#include "minigames/action/mouse/mouse_run.h"
#include "stage/game_scene_manager.h"
#include "tests/support/late_sight.h"
#include "tools/playtest/player/screen.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

class MouseRun : public testing::Test {
 protected:
  void Do(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) playtest::Perform(player, line);
  }
  static MouseRunGame& Game(int id) {
    return *Find(fmt::format("Game{}", id))->GetComponent<MouseRunGame>();
  }
  static Ending Outcome() { return CurrentGame()->ending(); }

  playtest::Player player{{.seed = 1}, "mouse"};
};

TEST_F(MouseRun, TheLeftTiltSlowsTheMouseToAFiftiethAndEitherTiltSwitchesTheChecker) {
  struct Case {
    const char* tilt;
    float perFrame;
    bool isChecked;
  };
  for (const Case c : {Case{"tilt upright", 12, false}, Case{"tilt left 60", 0.24f, true},
                       Case{"tilt right 60", 12, true}}) {
    SCOPED_TRACE(c.tilt);
    Do({"game 40", c.tilt, "wait 0.3"});
    MouseRunGame& game = Game(40);
    EXPECT_EQ(game.successSyncer->IsActive(), c.isChecked);
    EXPECT_EQ(game.isSlowLeft, c.perFrame < 1);
    // Put back at the start of its floor, so that no floor change falls into the frame.
    game.mouse->transform().SetPosition(game.startPos->transform().position());
    const Vec2 before = game.mouse->transform().position();
    player.Step();
    EXPECT_NEAR(glm::length(game.mouse->transform().position() - before), c.perFrame, 1e-3f);
  }
}

TEST_F(MouseRun, TenUnitsShortOfTheEndTheMouseJumpsToAFloorStart) {
  Do({"game 40"});
  MouseRunGame& game = Game(40);
  const auto arrive = [&](float shortBy) {
    const Vec2 end = game.endPos->transform().position();
    const Vec2 start = game.startPos->transform().position();
    game.mouse->transform().SetPosition(end + glm::normalize(start - end) * (shortBy + 12));
    player.Step();
  };
  arrive(10.1f);
  // Still on its way: it has neither arrived nor gone back to a start.
  EXPECT_GT(glm::length(game.mouse->transform().position() - game.startPos->transform().position()),
            900);
  arrive(9.9f);
  EXPECT_EQ(game.mouse->transform().position(), game.startPos->transform().position());
  // One floor only: the same floor again.
  game.floor.resize(1);
  arrive(0);
  EXPECT_EQ(game.startPos.get(), game.floor[0]->startPos.get());
  EXPECT_EQ(game.mouse->transform().position(), game.startPos->transform().position());
}

TEST_F(MouseRun, UprightTheCheckerStaysOffTheTapWinsNothingAndTheCountdownFails) {
  Do({"game 40", "tap Mouse", "expect playing", "wait 31", "expect fail AvoidMouse"});
}

TEST_F(MouseRun, TheHardGameWinsOnlyOnceTheTurnReaches80WithTheLeftTiltHeld) {
  Do({"game 10040"});
  MouseRunGame& game = Game(10040);
  ASSERT_TRUE(game.successSyncer->IsActive());
  ASSERT_TRUE(game.checkGradient->IsEnabled());
  game.checkGradient->vec.z = 79.9f;
  player.Wait(0.5f);
  EXPECT_FALSE(game.isMouse);
  EXPECT_TRUE(game.mouse->IsActive());
  EXPECT_FALSE(game.lost->IsActive());
  // Enough turn while upright: the mouse is lost, no wall shows and nothing is reported, but the
  // scene shows him gone, since a hard game's fail has no text.
  game.checkGradient->vec.z = 80;
  player.Step(2);
  EXPECT_TRUE(game.isMouse);
  EXPECT_FALSE(game.mouse->IsActive());
  EXPECT_FALSE(game.wall->IsActive());
  EXPECT_TRUE(game.lost->IsActive());
  Do({"tilt left 90", "wait 2"});
  EXPECT_FALSE(game.wall->IsActive());
  EXPECT_EQ(Outcome(), Ending::None);
  // Lost already: the run-out does not tell a second story.
  Do({"wait 30", "expect fail AvoidMouse"});
  EXPECT_FALSE(game.escape->IsActive());
}

TEST_F(MouseRun, AsTheTimeRunsOutHeMakesOffAndALateTurnWinsNothing) {
  Do({"game 10040", "tilt right 90"});
  MouseRunGame& game = Game(10040);
  const float left = CurrentGame()->GetLimitTime();
  player.Wait(left - game.escapeTime - 0.2f);
  EXPECT_FALSE(game.escape->IsActive());
  player.Wait(0.4f);
  EXPECT_TRUE(game.escape->IsActive());
  // Too late: the turn onto the left side no longer traps him.
  Do({"tilt upright", "tilt left 90", "wait 0.5"});
  EXPECT_FALSE(game.wall->IsActive());
  EXPECT_FALSE(game.lost->IsActive());
  Do({"wait 3", "expect fail AvoidMouse"});
}

TEST_F(MouseRun, AWonTryNeverShowsTheEscape) {
  Do({"game 10040", "tilt left 90", "wait 1", "expect clear", "wait 40"});
  EXPECT_FALSE(Game(10040).escape->IsActive());
  EXPECT_FALSE(Game(10040).lost->IsActive());
}

TEST_F(MouseRun, AtEightyWithTheLeftTiltTheWallShowsAndTheStageIsWonPointThreeLater) {
  Do({"game 10040", "tilt left 60", "wait 0.3"});
  MouseRunGame& game = Game(10040);
  EXPECT_EQ(Outcome(), Ending::None);
  game.checkGradient->vec.z = 80;
  player.Step(2);
  EXPECT_TRUE(game.wall->IsActive());
  EXPECT_FALSE(game.mouse->IsActive());
  // The report comes 0.3 s after the wall; the clear's effect then takes its 0.5 s.
  player.Wait(0.2f);
  EXPECT_EQ(Outcome(), Ending::None);
  player.Wait(0.2f);
  EXPECT_EQ(Outcome(), Ending::Clear);
}

TEST_F(MouseRun, TheTurnIsSummedOncePerFrameWithoutTheFrameTime) {
  // Sixty degrees at 60 frames a second: a third of pi radians a second, sixty times over.
  Do({"game 10040", "tilt left 60", "wait 0.5"});
  EXPECT_NEAR(Game(10040).checkGradient->vec.z, 60 * (3.14159265f / 3), 1);
  EXPECT_FALSE(Game(10040).isMouse);
  // Turned back, the sum falls again.
  Do({"tilt upright", "wait 0.5"});
  EXPECT_NEAR(Game(10040).checkGradient->vec.z, 0, 1);
}

// What the player makes out: where the mouse was drawn.
struct Seen {
  Rect mouse;
};

std::optional<Seen> Look() {
  const Ref<Object> mouse = Find("Mouse");
  if (!mouse) return std::nullopt;
  const std::optional<Rect> box = playtest::SeenBoxOf(*mouse);
  if (!box) return std::nullopt;
  return Seen{*box};
}

bool IsDecided() { return CurrentGame()->ending() != Ending::None; }

// Tilts the phone to the left, then waits until the mouse it saw a quarter of a second ago stood
// still from one frame to the next, and taps it there.
bool PlaysLate(std::uint64_t seed, bool isIdle = false) {
  playtest::Player player({.seed = seed}, "late");
  playtest::Perform(player, "game 40");
  if (!isIdle) playtest::Perform(player, "tilt left 60");
  LateSight<std::optional<Seen>> eyes;
  std::optional<Seen> before;
  for (int frame = 0; frame < 60 * 35 && !IsDecided(); ++frame) {
    const auto seen = eyes.Watch(Look());
    player.Step();
    if (isIdle || !seen || !*seen) continue;
    const Rect then = (*seen)->mouse;
    if (before && glm::length(then.centre() - before->mouse.centre()) < 2)
      player.Tap(then.centre());
    before = *seen;
  }
  player.Wait(1);
  return CurrentGame()->ending() == Ending::Clear;
}

TEST(MouseRunLate, APlayerWhoSeesLateUsuallyWinsAndOneWhoDoesNothingNever) {
  EXPECT_GE(WinsOfTwenty("game 40", [](std::uint64_t seed) { return PlaysLate(seed); }), 16);
  EXPECT_FALSE(PlaysLate(1, true));
}

}  // namespace
}  // namespace ww
