// The road of game 10090, stretched by two fingers until the ambulance can drive to the vet.
#include <gmock/gmock.h>

#include "base/utility.h"
#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "minigames/action/road/expand_road.h"
#include "stage/game_scene_manager.h"
#include "tests/support/late_sight.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

// Points of the road that the ambulance, once it has come in, leaves free.
constexpr Vec2 kLow{720, 700}, kHigh{720, 1000};

class Road : public testing::Test {
 protected:
  void SetUp() override {
    playtest::Perform(player, "game 10090");
    player.Wait(1.5f);  // The ambulance comes in.
  }
  static Ref<Object> Any(std::string_view name) {
    return Utility::FindGameObject(*Find("Game10090"), name);
  }
  static ExpandRoadGame& Game() { return *Any("Road")->GetComponent<ExpandRoadGame>(); }
  static float Height() { return Any("Road")->transform().size().y; }
  static Animator& Ambulance() { return *Any("Ambulance")->GetComponent<Animator>(); }
  // Two fingers down, and each moved by its own way in turn.
  void Spread(Vec2 lowerBy, Vec2 upperBy, Vec2 lower = kLow, Vec2 upper = kHigh) {
    player.Press(lower, 1);
    player.Press(upper, 2);
    player.Step();
    if (upperBy != Vec2(0)) player.Move(upper + upperBy, 0.3f, 2);
    if (lowerBy != Vec2(0)) player.Move(lower + lowerBy, 0.3f, 1);
    player.Step();
    player.ReleaseAll();
    player.Step();
  }

  playtest::Player player{{.seed = 1}, "road"};
};

TEST_F(Road, TheRoadGrowsByHowFarTheFingersMoveApartUpAndDownAndNeverBelowItsLeast) {
  struct Case {
    const char* what;
    Vec2 lowerBy, upperBy;
    float growth;
  };
  const Case cases[] = {
      {"the upper finger up", {0, 0}, {0, 200}, 200},
      {"the lower finger down", {0, -150}, {0, 0}, 150},
      {"sideways", {-300, 0}, {300, 0}, 0},
      {"together", {0, 0}, {0, -120}, -120},
  };
  for (const Case& c : cases) {
    const float before = Height();
    Spread(c.lowerBy, c.upperBy);
    // Less the first step of each finger, which the drag threshold takes.
    EXPECT_NEAR(Height() - before, c.growth, 20) << c.what;
  }
  Spread({0, 100}, {0, -150});
  EXPECT_EQ(Height(), Game().heightMin) << "together by more than it grew";
  EXPECT_EQ(CurrentGame()->ending(), Ending::None);
  EXPECT_FALSE(Ambulance().IsPlaying("RunEnd"));
}

TEST_F(Road, OneFingerAloneStretchesNothing) {
  player.Press(kHigh);
  player.Move(kHigh + Vec2(0, 600), 0.3f);
  player.Release();
  player.Step();
  EXPECT_EQ(Height(), Game().heightMin);
}

TEST_F(Road, AtItsMostTheRoadStopsTheAmbulanceDrivesOffOnceAndLaterDragsAreIgnored) {
  Spread({0, 0}, {0, 700});
  EXPECT_EQ(Height(), Game().heightMax);
  EXPECT_TRUE(Ambulance().IsPlaying("RunEnd"));
  EXPECT_TRUE(CurrentGame()->IsScreenBlocked());
  EXPECT_TRUE(CurrentGame()->isGamePause);

  player.Wait(0.5f);
  const float played = Ambulance().CurrentState().normalizedTime;
  Spread({0, 0}, {0, -300});
  // Nor does a screen freed by something else start the drive again.
  CurrentGame()->ScreenFree();
  Spread({0, 0}, {0, 300});
  EXPECT_EQ(Height(), Game().heightMax);
  EXPECT_GT(Ambulance().CurrentState().normalizedTime, played) << "RunEnd was started again";
  player.Wait(4);
  EXPECT_EQ(CurrentGame()->ending(), Ending::Clear);
}

TEST_F(Road, ADragBegunWithAFingerOnTheAmbulanceStretchesNothingEvenOnceThatFingerMovesOff) {
  const Vec2 ambulance = Utility::FindGameObject(*Any("Ambulance"), "Body")->transform().position();
  player.Press(ambulance, 1);
  player.Press(kHigh, 2);
  player.Move(kHigh + Vec2(0, 100), 0.2f, 2);
  player.Move(kLow, 0.3f, 1);
  player.Move(kHigh + Vec2(0, 600), 0.3f, 2);
  EXPECT_TRUE(Game().isBlock);
  EXPECT_EQ(Height(), Game().heightMin);

  // With the finger now off the ambulance, the next drag is free.
  player.Release(2);
  player.Press(kHigh, 2);
  player.Move(kHigh + Vec2(0, 200), 0.3f, 2);
  EXPECT_FALSE(Game().isBlock);
  EXPECT_NEAR(Height(), Game().heightMin + 200, 20);
}

// Pins a finger low on the road and pulls another up it at a person's pace, until it sees the road
// meet the vet's or the ambulance set off, which it notices a quarter of a second late.
bool WinsTheStretch(std::uint64_t seed) {
  playtest::Player player({.seed = seed}, "late");
  playtest::Perform(player, "game 10090");
  std::mt19937 random(seed);
  const auto uniform = [&](float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  };
  struct Sight {
    Rect road, vet, ambulance;
  };
  const auto look = [] {
    return Sight{Find("Road")->transform().WorldBounds(), Find("Vet")->transform().WorldBounds(),
                 Utility::FindGameObject(*Find("Ambulance"), "Body")->transform().WorldBounds()};
  };
  LateSight<Sight> eyes;
  std::optional<Sight> seen;
  // It reads the screen until the ambulance has been seen to stand still.
  float lastTop = -1e9f;
  for (int frame = 0; frame < 600; ++frame) {
    seen = eyes.Watch(look());
    player.Step();
    if (seen && seen->ambulance.max.y == lastTop) break;
    if (seen) lastTop = seen->ambulance.max.y;
  }
  player.Wait(uniform(0.3f, 1.5f));
  for (int frame = 0; frame < 15; ++frame) seen = eyes.Watch(look()), player.Step();

  // Both fingers on the road, above the ambulance, the lower in its bottom third.
  const Rect road = seen->road;
  const float floor = std::max(road.min.y, seen->ambulance.max.y) + 60;
  const Vec2 lower{uniform(600, 840), floor + uniform(0, 120)};
  const Vec2 upper{uniform(600, 840), lower.y + uniform(160, 300)};
  player.Press(lower, 1);
  player.Wait(uniform(0.2f, 0.5f));
  player.Press(upper, 2);
  const float speed = uniform(6, 14);  // Units a frame: 360 to 840 a second.
  Vec2 at = upper;
  for (int frame = 0; frame < 30 * 60 && CurrentGame()->ending() == Ending::None; ++frame) {
    seen = eyes.Watch(look());
    const bool looksDone = seen && seen->road.max.y >= seen->vet.min.y;
    if (!looksDone && at.y < 2250) {
      at.y += speed;
      player.Move(at, 0, 2);
    }
    player.Step();
    if (looksDone) break;
  }
  player.ReleaseAll();
  player.Wait(5);
  return CurrentGame()->ending() == Ending::Clear;
}

TEST(RoadLatePlayer, UsuallyStretchesItInTimeAndDoingNothingRunsOutOfTime) {
  EXPECT_GE(WinsOfTwenty("game 10090", WinsTheStretch), 16);
  playtest::Player idle({.seed = 3}, "idle");
  playtest::Perform(idle, "game 10090");
  idle.Wait(32);
  EXPECT_EQ(CurrentGame()->ending(), Ending::Fail);
}

}  // namespace
}  // namespace ww
