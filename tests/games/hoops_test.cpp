// The curving basketball of game 1003 and the turn-away basketball of game 10047, played through
// their own stages; and a player of each who reacts a quarter of a second late.
#include <gmock/gmock.h>

#include "base/utility.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/colliders.h"
#include "engine/ui/graphic.h"
#include "minigames/action/hoops/curve_shot.h"
#include "minigames/action/hoops/turn_away.h"
#include "stage/game_scene_manager.h"
#include "tests/support/late_sight.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

constexpr int kFps = 60;

// Also those that are switched off, under the stage's root.
Ref<Object> Any(std::string_view name) {
  for (const char* root : {"Game1003", "Game10047"}) {
    if (const Ref<Object> found = Find(root)) return Utility::FindGameObject(*found, name);
  }
  return nullptr;
}

class Hoops : public testing::Test {
 protected:
  void Do(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) playtest::Perform(player, line);
  }
  static Ending Outcome() { return CurrentGame()->ending(); }
  static Vec2 Anchored(std::string_view name) { return Any(name)->transform().anchoredPosition; }
  static float Alpha(std::string_view name) { return Any(name)->First<Graphic>()->color.a; }
  static Bastketball3ButtonGame2& Shot() {
    return *Find("Game1003")->GetComponent<Bastketball3ButtonGame2>();
  }
  // Steps until the throw has ended, and says after how many frames.
  int FramesOfThrow() {
    int frames = 0;
    while (Shot().IsThrowing() && frames < 10 * kFps) {
      player.Step();
      ++frames;
    }
    return frames;
  }

  playtest::Player player{{.seed = 1}, "hoops"};
};

TEST_F(Hoops, ASideThrowSteeredBackReachesItsHeightsOnTimeAndTheInHoopBallTakesOver) {
  Do({"game 1003", "drag SandBall to Nolla", "tap BtnLeft"});
  // The press itself took a few frames of the flight.
  const float start = Shot().coTime;
  player.Wait(1 - start);
  Do({"tap BtnRight"});
  EXPECT_EQ(Shot().input, Bastketball3ButtonGame2::ArrowDirection::right);
  while (Shot().coTime + 1e-4f < 2) player.Step();
  // The rest of the first segment ends when the whole would have, a little inside the side.
  EXPECT_NEAR(Anchored("Ball").y, 590, 1);
  EXPECT_GT(Anchored("Ball").x, -685);
  EXPECT_LT(Anchored("Ball").x, 0);
  while (Any("Ball")->IsActive() && Shot().coTime < 4) player.Step();
  EXPECT_FALSE(Any("Ball")->IsActive());
  EXPECT_TRUE(Any("InBall")->IsActive());
  EXPECT_EQ(Anchored("InBall").y, 270);
  EXPECT_NEAR(Shot().coTime, 2 + 1 / 0.9f, 0.05f);
  player.Wait(0.8f);
  // On its way to -400 it fades, and it is white while it shows.
  EXPECT_LT(Anchored("InBall").y, 0);
  EXPECT_GT(Alpha("InBall"), 0.05f);
  EXPECT_LT(Alpha("InBall"), 0.6f);
  FramesOfThrow();
  EXPECT_NEAR(Anchored("InBall").y, -400, 0.5f);
  EXPECT_EQ(Outcome(), Ending::Clear);
}

TEST_F(Hoops, SteeredToTheMiddleTheBallDriftsToHalfItsSideAndFadesOut) {
  Do({"game 1003", "drag SandBall to Nolla", "tap BtnRight"});
  player.Wait(1.2f - Shot().coTime);
  const float sideAtCurve = 685;
  Do({"tap BtnUp"});
  FramesOfThrow();
  // Its target was half of where it was heading: it ends a little short of that, faded away.
  EXPECT_NEAR(Anchored("Ball").x, sideAtCurve / 2, 40);
  EXPECT_NEAR(Anchored("Ball").y, -70, 0.5f);
  EXPECT_LT(Alpha("Ball"), 0.02f);
  // Game 1003 lets a false report pass: its own gag fails the try.
  Do({"expect shown Splashed", "expect fail OutToSea"});
}

TEST_F(Hoops, AThrowNeverCurvedEndsInTheBallsOwnClipAfterItsScaleTrack) {
  struct Case {
    const char* first;
    const char* later;  // Pressed after a second, or none.
  };
  for (const Case& c : {Case{"BtnUp", "BtnLeft"}, Case{"BtnUp", "BtnRight"},
                        Case{"BtnLeft", nullptr}, Case{"BtnRight", "BtnRight"}}) {
    SCOPED_TRACE(fmt::format("{} then {}", c.first, c.later ? c.later : "nothing"));
    Do({"game 1003", "drag SandBall to Nolla", fmt::format("tap {}", c.first)});
    if (c.later) {
      player.Wait(1 - Shot().coTime);
      Do({fmt::format("tap {}", c.later)});
    }
    FramesOfThrow();
    EXPECT_NEAR(Shot().coTime, 1 / 0.7f + 1 / 0.8f, 0.03f);
    EXPECT_NEAR(Find("Ball")->transform().scale.x, 0.55f, 1e-4f);
    EXPECT_FALSE(Any("InBall")->IsActive());
    // Nothing was reported: the try is lost only by the ball's clip.
    EXPECT_EQ(Outcome(), Ending::None);
    Do({"expect fail NoCurve"});
  }
}

TEST_F(Hoops, PressesTooEarlyOrTooLateInAThrowDoNotCurveIt) {
  struct Case {
    float at;    // Seconds into the throw.
    bool input;  // Whether the press is taken.
  };
  for (const Case& c : {Case{0.3f, false}, Case{0.55f, true}, Case{2.1f, true}}) {
    SCOPED_TRACE(c.at);
    Do({"game 1003", "drag SandBall to Nolla", "tap BtnLeft"});
    player.Wait(c.at - Shot().coTime);
    Do({"tap BtnRight"});
    const bool turned = Shot().input == Bastketball3ButtonGame2::ArrowDirection::right;
    EXPECT_EQ(turned, c.input);
    FramesOfThrow();
    Do({c.at > 0.5f && c.at < 2 ? "expect clear" : "expect fail NoCurve"});
  }
}

// A curved throw still in the air when the try was lost reports, and the game scene keeps the
// first outcome: no clear after the fail, and no second gag.
TEST_F(Hoops, ACurvedThrowThatEndsAfterTheTryWasDecidedChangesNothing) {
  for (const char* steer : {"BtnRight", "BtnUp"}) {
    SCOPED_TRACE(steer);
    Do({"game 1003", "drag SandBall to Nolla", "tap BtnLeft"});
    player.Wait(1 - Shot().coTime);
    Do({fmt::format("tap {}", steer)});
    player.Wait(0.2f);
    CurrentGame()->GameOver(0, "Elsewhere", false);
    FramesOfThrow();
    player.Wait(1);
    EXPECT_EQ(Outcome(), Ending::Fail);
    EXPECT_FALSE(Any("OutToSea")->IsActive());
  }
}

TEST(HoopsYaw, TheYawCountsEitherWayFromAHundredDegrees) {
  struct Case {
    float yaw;
    float signedYaw;
    bool isAway;
  };
  for (const Case& c :
       {Case{0, 0, false}, Case{1, 1, false}, Case{359, -1, false}, Case{99.9f, 99.9f, false},
        Case{100, 100, true}, Case{180, 180, true}, Case{260, -100, true},
        Case{260.5f, -99.5f, false}, Case{270, -90, false}}) {
    SCOPED_TRACE(c.yaw);
    EXPECT_NEAR(std::abs(CustomBasketBallControll::SignedYaw(c.yaw)), std::abs(c.signedYaw), 1e-3f);
    EXPECT_EQ(CustomBasketBallControll::IsTurnedAway(c.yaw), c.isAway);
  }
}

TEST_F(Hoops, ASwipeMustRiseMoreThanTenUnitsToBeAThrow) {
  struct Case {
    const char* turn;
    float rise;
    const char* outcome;
  };
  for (const Case& c :
       {Case{"turn left 1", 11, "expect fail NoGoal"},
        Case{"turn left 1", 10, "expect fail NotReach"}, Case{"turn left 100", 11, "expect clear"},
        Case{"turn right 100", -200, "expect fail NotReach"}}) {
    SCOPED_TRACE(fmt::format("{}, {}", c.turn, c.rise));
    Do({"game 10047", c.turn});
    const Vec2 ball = Find("Ball")->transform().position();
    player.Press(ball);
    player.Move(ball + Vec2{0, c.rise}, 0.1f);
    player.Release();
    if (c.rise <= 10) {
      // Dropped, it falls before the try is lost.
      player.Wait(0.5f);
      EXPECT_LT(Find("Ball")->transform().position().y, ball.y - 20);
      EXPECT_EQ(Outcome(), Ending::None);
    }
    Do({c.outcome});
  }
}

TEST_F(Hoops, TheLetGoBallMovesOnlySidewaysAndStandsStillWhileThePhoneLiesLevel) {
  Do({"game 10047"});
  const Ref<Object> clear = Any("ClearAni");
  clear->SetActive(true);
  Any("Shot")->Send("DisableAnimator");
  EXPECT_TRUE(Any("CheckAirBall")->IsActive());
  auto& body = *Any("Shot")->GetComponent<Rigidbody2D>();
  Do({"tilt right 30"});
  player.Step();
  EXPECT_GT(body.velocity.x, 0);
  EXPECT_EQ(body.velocity.y, 0);
  Do({"tilt upright", "tilt back 90"});
  player.Step();
  EXPECT_NEAR(body.velocity.x, 0, 1e-3f);
  EXPECT_EQ(body.velocity.y, 0);
}

TEST_F(Hoops, TheViewSlidesWhatLiesToTheLeftIntoSightAsThePhoneTurnsLeft) {
  Do({"game 10047"});
  const auto x = [](std::string_view panel) { return Find(panel)->transform().position().x; };
  EXPECT_NEAR(x("Ahead"), 720, 1);
  EXPECT_LT(x("Left"), 720);
  Do({"turn left 90"});
  EXPECT_NEAR(x("Left"), 720, 1);
  EXPECT_GT(x("Ahead"), 1400);
  Do({"turn left 90"});
  EXPECT_NEAR(x("Behind"), 720, 1);
  EXPECT_NEAR(Find("View")->GetComponent<TurningView>()->eulerY(), 180, 0.01f);
}

// The late players: they see the screen as it stood 15 frames before, and act through input.

// Throws to a side at random, and steers back once the ball is seen to have gone a little way.
bool WinsTheBananaShot(std::uint64_t seed) {
  playtest::Player player({.seed = seed}, "late");
  playtest::Perform(player, "game 1003");
  playtest::Perform(player, "drag SandBall to Nolla");
  const bool isLeft = Random::Int(0, 2) == 0;
  const Vec2 side = Find(isLeft ? "BtnLeft" : "BtnRight")->transform().position();
  const Vec2 other = Find(isLeft ? "BtnRight" : "BtnLeft")->transform().position();
  player.Tap(side);
  const float wantedDrift = Random::Float(150, 350);
  LateSight<float> eyes;
  for (int frame = 0; frame < 5 * kFps; ++frame) {
    const std::optional<float> then = eyes.Watch(Find("Ball")->transform().position().x);
    player.Step();
    if (then && std::abs(*then - 720) > wantedDrift) {
      player.Tap(other);
      break;
    }
  }
  player.Wait(4);
  return CurrentGame()->ending() == Ending::Clear;
}

// Holds a turn key until the imp is seen to have left the screen, then swipes the ball up.
bool WinsPastTheImp(std::uint64_t seed) {
  playtest::Player player({.seed = seed}, "late");
  playtest::Perform(player, "game 10047");
  const float way = Random::Int(0, 2) == 0 ? 1.0f : -1.0f;
  const float perFrame = Random::Float(1, 2);  // 60 to 120 degrees a second.
  LateSight<bool> eyes;
  for (int frame = 0; frame < 10 * kFps; ++frame) {
    const Rect boss = Find("Boss")->transform().WorldBounds();
    const std::optional<bool> wasInSight = eyes.Watch(boss.max.x > 0 && boss.min.x < 1440);
    player.device().handset().TurnBy({.yaw = way * perFrame});
    player.Step();
    if (wasInSight == false) break;
  }
  const Vec2 ball = Find("Ball")->transform().position();
  player.Press(ball);
  player.Move(ball + Vec2{0, 400}, 0.2f);
  player.Release();
  player.Wait(4);
  return CurrentGame()->ending() == Ending::Clear;
}

TEST(HoopsLatePlayer, WinsBothMostOfTheTimeAndDoingNothingWinsNeither) {
  EXPECT_GE(WinsOfTwenty("game 1003", WinsTheBananaShot), 16);
  EXPECT_GE(WinsOfTwenty("game 10047", WinsPastTheImp), 16);
  for (const char* game : {"game 1003", "game 10047"}) {
    playtest::Player idle({.seed = 3}, "idle");
    playtest::Perform(idle, game);
    idle.Wait(30);
    EXPECT_EQ(CurrentGame()->ending(), Ending::None) << game;
  }
}

}  // namespace
}  // namespace ww
