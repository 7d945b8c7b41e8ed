// The wall walk of game 102, on its own stage: the sequence of walls, the corners' stronger turn,
// the walker taking the standing man's place, and the door.
#include <gmock/gmock.h>

#include "base/utility.h"
#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "minigames/action/wallwalk/wall_walk.h"
#include "stage/game_scene_manager.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

class WallWalk : public testing::Test {
 protected:
  void SetUp() override { playtest::Perform(player, "game 102"); }
  // Looks below the stage's root and also finds what is switched off, which the tests need: the
  // walker is hidden at first and the standing man afterwards.
  static Ref<Object> Any(std::string_view name) {
    return Utility::FindGameObject(*Find("Game102"), name);
  }
  static WallWalkGame& Game() { return *Any("Walls")->GetComponent<WallWalkGame>(); }
  static Vec2 At(std::string_view name) { return Any(name)->transform().position(); }
  // Walks from the floor onto the left wall and up to the top-left corner.
  static void ToTopLeft() {
    // The first step leaves the floor for the left wall. The loop then climbs at 0.5, too weak to
    // turn the corner, so he arrives with the sequence still at 1. The limit of 400 ends the loop
    // if he never gets there.
    Game().StepFrame(-1, 0);
    for (int i = 0; i < 400 && At("Walker").y < At("TopLeft").y; ++i) Game().StepFrame(0, 0.5f);
  }

  playtest::Player player{{.seed = 1}, "wallwalk"};
};

TEST_F(WallWalk, TheStepIsARoomHeightShareOfTheCaptureRateAndTheRatesAreClamped) {
  // The room is 1420 high.
  ASSERT_EQ(At("TopLeft").y - At("BotRight").y, 1420);
  // OnStart derives the step from the rate and the speed, so both must be set before it is called:
  // 1420 * 0.5 / 60 is about 11.83 units a frame.
  Time::SetCaptureRate(60);
  Game().moveSpeed = 0.5f;
  Game().OnStart();
  EXPECT_NEAR(Game().moveTick, 1420 * 0.5f / 60, 1e-3f);

  // One rate above the range and one below it; OnStart brings them to the ends of 0 to 1.
  Game().diectionRate = 1.5f;
  Game().moveRate = -0.2f;
  Game().OnStart();
  EXPECT_EQ(Game().diectionRate, 1);
  EXPECT_EQ(Game().moveRate, 0);
}

TEST_F(WallWalk, LeavingTheFloorPutsTheWalkerWhereTheStandingManWas) {
  // Moved far off first, so that standing where StartMan stood can only come from the change of
  // places.
  Any("Walker")->transform().SetPosition({900, 900});
  Game().StepFrame(-0.5f, -1);
  EXPECT_EQ(Game().gameSequence, 0) << "a slight tilt keeps him on the floor";
  Game().StepFrame(-0.8f, 0);
  EXPECT_EQ(Game().gameSequence, 1);
  EXPECT_TRUE(Any("Walker")->IsActive());
  EXPECT_FALSE(Any("StartMan")->IsActive());
  EXPECT_FALSE(Any("ManArea")->IsActive());
  EXPECT_EQ(At("Walker"), At("StartMan"));
  EXPECT_TRUE(Any("PropsTumble")->IsActive())
      << "what he left on the floor tumbles away, not blinks out";
  EXPECT_TRUE(Any("Ladder")->IsActive());
}

// The hard game's oiled left wall: short of the steep tilt that walks him up, he slides back to the
// floor corner, showing his startled picture; the dry walls of 102 hold him where he stopped.
TEST_F(WallWalk, OnTheOiledWallAHalfHeartedTiltSlidesHimBackDown) {
  // The same steps run on a dry wall and an oiled one, so that slideSpeed is the sole difference
  // between holding and sliding.
  for (const float slide : {0.0f, 0.4f}) {
    SCOPED_TRACE(slide);
    SetUp();
    Time::SetCaptureRate(60);
    Game().slideSpeed = slide;
    Game().OnStart();
    Game().StepFrame(-1, 0);
    for (int i = 0; i < 150; ++i) Game().StepFrame(0, 0.8f);
    const float high = At("Walker").y;
    // He needs height to lose: near the floor a slide and a hold would look alike.
    ASSERT_GT(high, At("BotRight").y + 300);
    for (int i = 0; i < 240; ++i) Game().StepFrame(-0.9f, 0.2f);
    if (slide == 0) {
      // Exact equality, as a tilt this slight must not move him at all on a dry wall.
      EXPECT_EQ(At("Walker").y, high);
    } else {
      // He stops exactly at the corner, neither above nor through it. The sequence stays at 1, so
      // sliding down does not put him back on the floor.
      EXPECT_EQ(At("Walker").y, At("BotRight").y);
      EXPECT_TRUE(Game().playerStop->IsActive());
    }
    EXPECT_EQ(Game().gameSequence, 1);
  }
}

TEST_F(WallWalk, ACornerNeedsTheStrongerTurnAndTheTurnHalvesItsWay) {
  ToTopLeft();
  ASSERT_EQ(Game().gameSequence, 1);
  // 0.5 was enough to walk here, but the turn asks for more: 0.6 leaves him on the wall and 0.75
  // takes him round.
  Game().StepFrame(0, 0.6f);
  EXPECT_EQ(Game().gameSequence, 1) << "with diectionRate 0.3, 0.6 is not far enough";
  Game().StepFrame(0, 0.75f);
  EXPECT_EQ(Game().gameSequence, 2);
  EXPECT_EQ(Game().targetAngle, -180);

  for (int i = 0; i < 400 && At("Walker").x < At("BotRight").x; ++i) Game().StepFrame(0.5f, 0);
  // Level readings let the turn finish, so the next one is measured from exactly -180.
  for (int i = 0; i < 20; ++i) Game().StepFrame(0, 0);
  ASSERT_EQ(Game().angle, -180);
  Game().StepFrame(0.8f, 0);
  ASSERT_EQ(Game().gameSequence, 3);
  // The target is -270, so 90 degrees remain and each frame takes half: -180 - 45 = -225, then
  // 22.5 more, then 11.25.
  const float expected[] = {-225, -247.5f, -258.75f};
  for (const float angle : expected) {
    EXPECT_FLOAT_EQ(Game().angle, angle);
    Game().StepFrame(0, 0);
  }
  // By now 5.625 degrees are left, then 2.81, 1.41 and 0.70, which is under the degree that snaps;
  // ten frames are ample.
  for (int i = 0; i < 10; ++i) Game().StepFrame(0, 0);
  EXPECT_EQ(Game().angle, -270) << "snapped once less than a degree was left";
}

TEST_F(WallWalk, TheDoorCornerWaitsForAFullTurnThenOpensTheDoor) {
  ToTopLeft();
  Game().StepFrame(0, 0.8f);
  for (int i = 0; i < 400 && At("Walker").x < At("BotRight").x; ++i) Game().StepFrame(0.5f, 0);
  Game().StepFrame(0.8f, 0);
  ASSERT_EQ(Game().gameSequence, 3);
  for (int i = 0; i < 400 && At("Walker").y > At("BotRight").y; ++i) Game().StepFrame(0, -0.5f);
  EXPECT_EQ(Game().gameSequence, 3) << "half upright is not far enough at the door";
  EXPECT_FALSE(Game().isEnded);
  // The last corner is stricter than the walking: -0.5 brought him down to it, and this fuller
  // turn ends the sequence.
  Game().StepFrame(0, -0.9f);
  EXPECT_EQ(Game().gameSequence, 4);
  EXPECT_TRUE(Game().isEnded);
  EXPECT_TRUE(Any("OpenDoor")->IsActive());
  EXPECT_FALSE(Any("Door")->IsActive());
  // isEnded is set at once, but the ending itself is read after the door has had its time.
  player.Wait(3);
  EXPECT_EQ(CurrentGame()->ending(), Ending::Clear);
}

TEST_F(WallWalk, WithMoveRateZeroALevelReadingWalksBackOnTheLeftWallAndOnElsewhere) {
  Game().moveRate = 0;
  Game().StepFrame(-1, 0);
  // One step up first, so that the level reading has room to take him down again.
  Game().StepFrame(0, 0.5f);
  const float y = At("Walker").y;
  Game().StepFrame(0, 0);
  EXPECT_LT(At("Walker").y, y);
  EXPECT_EQ(Game().playerMove->transform().scale, Game().minusScale);
}

TEST_F(WallWalk, NothingMovesWhileTheGameIsPaused) {
  CurrentGame()->SetGamePause(true);
  // The tilt goes through the device instead of StepFrame, so it is the game's own frame that must
  // hold still.
  playtest::Perform(player, "tilt left 90");
  player.Wait(1);
  EXPECT_EQ(Game().gameSequence, 0);
  CurrentGame()->SetGamePause(false);
  // No new tilt is given: the device still lies on its side, and the first frames after the pause
  // act on it.
  player.Wait(0.5);
  EXPECT_EQ(Game().gameSequence, 1);
}

}  // namespace
}  // namespace ww
