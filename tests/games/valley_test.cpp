// The flooded valley of game 101 on its own stage: the flood, the steering and its phases, the air,
// the upright clear; game 10101's title; and a player who sees the screen a quarter of a second
// late.
#include <gmock/gmock.h>

#include <functional>
#include <random>

#include "base/utility.h"
#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "minigames/action/valley/bridge_valley.h"
#include "platform/handset.h"
#include "stage/game_scene_manager.h"
#include "tests/support/late_sight.h"
#include "tools/playtest/player/screen.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr Vec3 kLevel{0, -1, 0};  // Upright: neither steering nor the clear's test of the side.

Ref<Object> Any(std::string_view name) { return Utility::FindGameObject(*Find("Game101"), name); }
Ending Outcome() { return CurrentGame()->ending(); }

class Valley : public testing::Test {
 protected:
  void SetUp() override { playtest::Perform(player, "game 101"); }
  static BridgeValleyGame& Game() { return *Any("Valley")->GetComponent<BridgeValleyGame>(); }
  static float& X() { return Game().xSwimmer->transform().anchoredPosition.x; }
  static float& Y() { return Game().ySwimmer->transform().anchoredPosition.y; }
  // Where the flood leaves him: in the sideways water, both swimmers on.
  static void Swim() {
    Game().isXwater = true;
    Game().xSwimmer->SetActive(true);
    Game().ySwimmer->SetActive(true);
  }
  // Into the vertical water at the foot of the wall.
  static void SwimUp() {
    Swim();
    X() = BridgeValleyGame::kXTurn;
    Game().StepFrame(kLevel, kFrame);
    ASSERT_TRUE(Game().isYwater);
  }
  static void Frames(int count, Vec3 reading) {
    for (int i = 0; i < count; ++i) Game().StepFrame(reading, kFrame);
  }

  playtest::Player player{{.seed = 1}, "valley"};
};

TEST_F(Valley, TheRainFallsTheWaterRisesAndHeJumpsInOnceOnly) {
  BridgeValleyGame& game = Game();
  game.ActiveRain("clouds");
  EXPECT_TRUE(game.rain->IsActive());
  EXPECT_EQ(game.rain->transform().anchoredPosition, Vec2(46, 638));
  EXPECT_FALSE(game.ropeArea->IsActive());
  for (const auto& part : {Any("Cloud1"), Any("Cloud2"), game.leftTree, game.rightTree})
    EXPECT_FALSE(part->GetComponent<Image>()->takesHits) << part->name();
  player.Wait(1.9f);
  EXPECT_FALSE(game.xWater->IsActive()) << "the rain falls for 2 s";
  player.Wait(0.2f);
  EXPECT_TRUE(game.xWater->IsActive());
  player.Wait(1.0f);
  EXPECT_FLOAT_EQ(game.xWater->transform().localPosition().y, -1050);
  EXPECT_FALSE(game.isXwater);
  player.Wait(0.5f);
  EXPECT_TRUE(game.isXwater);
  EXPECT_FALSE(game.rain->IsActive());
  EXPECT_FALSE(game.manObj->IsActive());
  EXPECT_TRUE(game.fallingWaterAni->IsActive());

  // Once it floods, a second call starts neither the rain, nor the rise, nor the jump.
  game.ActiveRain("again");
  EXPECT_FALSE(game.rain->IsActive());
  game.xWater->transform().anchoredPosition.y = -1000;
  player.Wait(4);
  EXPECT_FLOAT_EQ(game.xWater->transform().anchoredPosition.y, -1000);
}

TEST_F(Valley, EachPhaseSteersByItsOwnAxisFromAFifthOfGravity) {
  struct Case {
    float reading;
    float way;  // Of one swimming step.
  };
  const Case cases[] = {{0.2f, 1}, {0.19f, 0}, {-0.19f, 0}, {-0.2f, -1}, {0.9f, 1}};
  Swim();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reading);
    X() = 0;
    Game().StepFrame({c.reading, -1, 0}, kFrame);
    EXPECT_FLOAT_EQ(X(), c.way * Game().moveSpeed);
    EXPECT_FALSE(Game().isRight && Game().isLeft);
  }
  SwimUp();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reading);
    Y() = 0;
    // The sideways reading no longer steers.
    Game().StepFrame({0.9f, c.reading, 0}, kFrame);
    EXPECT_FLOAT_EQ(Y(), c.way * Game().moveSpeed);
    EXPECT_FLOAT_EQ(X(), BridgeValleyGame::kXTurn);
  }
}

TEST_F(Valley, TheWallTurnsHimUpTheBottomTurnsHimBackAndBothWatersCrossfade) {
  Swim();
  Game().moveSpeed = 100;
  X() = 530;
  Game().StepFrame({1, 0, 0}, kFrame);
  EXPECT_FLOAT_EQ(X(), 580) << "clamped at the wall";
  EXPECT_TRUE(Game().isXwater) << "the turn is tested before the stroke";
  Game().moveSpeed = 5;
  Game().StepFrame({0.5f, -0.5f, 0}, kFrame);
  EXPECT_TRUE(Game().isYwater);
  EXPECT_EQ(Game().dir, Vec3(0)) << "the reading is forgotten at the change";
  EXPECT_TRUE(Game().goalChecker->IsActive());
  // High enough that the upright phone, which sinks him, leaves him in the vertical water.
  Y() = 0;
  player.Wait(1.2f);
  ASSERT_TRUE(Game().isYwater);
  EXPECT_NEAR(Game().yWater->GetComponent<CanvasGroup>()->alpha, 1, 0.01f);
  EXPECT_NEAR(Game().xWater->GetComponent<CanvasGroup>()->alpha, 0, 0.01f);
  EXPECT_FALSE(Game().xWater->GetComponent<CanvasGroup>()->takesHits);

  // Sinking to the bottom of the wall puts him back in the sideways water.
  Y() = -1286;
  Game().StepFrame({0, -1, 0}, kFrame);
  EXPECT_FLOAT_EQ(Y(), -1291);
  Game().StepFrame({0, -1, 0}, kFrame);
  EXPECT_TRUE(Game().isXwater);
  EXPECT_FALSE(Game().goalChecker->IsActive());
}

TEST_F(Valley, TheAirIsCountedOnceFor14SAlongAnd16AndAHalfInAll) {
  Swim();
  Frames(60 * 13, kLevel);
  Game().StepFrame(kLevel, 0.89f);
  EXPECT_EQ(Outcome(), Ending::None) << "13.89 s";
  Game().StepFrame(kLevel, 0.12f);
  EXPECT_EQ(Outcome(), Ending::Fail);
  EXPECT_EQ(CurrentGame()->failID(), "NeedAir");
  EXPECT_TRUE(Game().gameover);

  // The same 14 s reached in the vertical water, which has its 16.5 s from the first stroke.
  playtest::Perform(player, "game 101");
  SwimUp();
  Game().StepFrame({1, 0, 0}, 14);
  EXPECT_EQ(Outcome(), Ending::None);
  const float y = Y();
  Game().StepFrame({0, 1, 0}, 2.5f);
  EXPECT_EQ(Outcome(), Ending::Fail);
  Game().StepFrame({0, 1, 0}, kFrame);
  EXPECT_FLOAT_EQ(Y(), y + Game().moveSpeed) << "the failing frame still swims, and none after it";
}

TEST_F(Valley, AtTheGoalTheClearWaitsForTheUprightPhone) {
  SwimUp();
  Y() = Game().goalChecker->transform().anchoredPosition.y - 3;
  Game().StepFrame({0, 1, 0}, kFrame);
  Game().StepFrame({0, 1, 0}, kFrame);
  ASSERT_TRUE(Game().isGoal);
  struct Case {
    Vec3 reading;
    bool clears;
  };
  for (const Case c : {Case{{0.26f, -0.9f, 0}, false}, Case{{-0.26f, -0.9f, 0}, false},
                       Case{{0, -0.79f, 0}, false}, Case{{0.25f, -0.8f, 0}, true}}) {
    Game().StepFrame(c.reading, kFrame);
    EXPECT_EQ(Game().isClear, c.clears) << c.reading.x << ", " << c.reading.y;
  }
  EXPECT_FALSE(Game().xWater->IsActive());
  EXPECT_FALSE(Game().yWater->IsActive());
  EXPECT_TRUE(Game().clearAnim->object().IsActive());
  Game().StepFrame(kLevel, 20);
  EXPECT_FALSE(Game().gameover) << "no lack of air after the clear";
  player.Wait(3);
  EXPECT_EQ(Outcome(), Ending::Clear);
}

TEST_F(Valley, ASwimmerWhoRanOutOfAirAtTheGoalIsNotClearedWhenThePhoneComesUpright) {
  SwimUp();
  Y() = Game().goalChecker->transform().anchoredPosition.y;
  Game().StepFrame({0, 1, 0}, kFrame);
  ASSERT_TRUE(Game().isGoal);
  Game().StepFrame({0.9f, 0, 0}, BridgeValleyGame::kYAir);
  ASSERT_EQ(Outcome(), Ending::Fail);
  Frames(30, kLevel);
  EXPECT_FALSE(Game().isClear);
  EXPECT_FALSE(Game().clearAnim->object().IsActive());
  EXPECT_TRUE(Game().yWater->IsActive());
}

TEST(TitleBridge, TheStageTakesTheTitleAndTheTopBarsPlateGoes) {
  playtest::Player player{{.seed = 1}, "valley"};
  playtest::Perform(player, "game 10101");
  const Ref<Label> title = CurrentGame()->GetTitleNumber();
  const auto& own = *Utility::FindGameObject(*Find("Game10101"), "Title")
                         ->GetComponent<BridgeValleyGame2>()
                         ->titleNumber;
  EXPECT_THAT(own.text, testing::StartsWith("LV."));
  EXPECT_EQ(own.text, title->text);
  EXPECT_FALSE(title->object().parent()->IsActive());
  EXPECT_TRUE(own.object().IsActiveInTree());
}

// What the player makes out: the clouds, the diver in whichever water can be seen, and the ring.
struct Seen {
  std::optional<Rect> cloud1, cloud2;
  std::optional<Rect> along, up, ring;
  std::optional<Rect> jumper;
};

std::optional<Rect> Box(std::string_view name, float least = 0.5f) {
  const playtest::Spot spot = playtest::FindShown(playtest::Target::Named(std::string(name)));
  if (!spot || spot.alpha < least) return std::nullopt;
  return spot.box;
}

Seen Look() {
  return {Box("Cloud1"), Box("Cloud2"), Box("XDiver"), Box("YDiver"), Box("Ring"), Box("Jumper")};
}

// His hands have reached the ring on its line.
bool Touches(const Seen& seen) {
  return seen.up && seen.ring && seen.up->max.y >= seen.ring->min.y;
}

// Shakes the phone once it sees the clouds; then, each step a quarter of a second and a
// little more after it sees what calls for it, lays the phone on its right side once he swims, on
// over to upside down once he is at the wall, and upright once he touches the ring.
bool PlaysLate(std::uint64_t seed, bool isIdle = false) {
  playtest::Player player({.seed = seed}, "late");
  playtest::Perform(player, "game 101");
  std::mt19937 random(static_cast<std::uint32_t>(seed));
  const auto pause = [&] { return std::uniform_int_distribution<int>(0, 20)(random); };
  LateSight<Seen> eyes;
  enum class Next { Clouds, Side, Over, Upright, Done } next = Next::Clouds;
  int wait = 0;
  for (int frame = 0; frame < 60 * 40 && Outcome() == Ending::None; ++frame) {
    const std::optional<Seen> seen = eyes.Watch(Look());
    player.Step();
    if (isIdle || !seen || --wait > 0) continue;
    Handset& phone = player.device().handset();
    switch (next) {
      case Next::Clouds:
        if (!seen->cloud1 || !seen->cloud2) break;
        phone.Shake();
        next = Next::Side;
        wait = pause();
        break;
      case Next::Side:
        if (!seen->along) break;
        phone.TurnTo({.roll = 90});
        next = Next::Over;
        wait = pause();
        break;
      case Next::Over:
        if (!seen->up) break;
        phone.TurnTo({.roll = 180});
        next = Next::Upright;
        wait = pause();
        break;
      case Next::Upright:
        if (!Touches(*seen)) break;
        phone.TurnTo({});
        next = Next::Done;
        break;
      case Next::Done:
        break;
    }
  }
  player.Wait(4);
  return Outcome() == Ending::Clear;
}

// Follows the last hint with the keys of the device bar: a held tilt key turns the phone
// 2.5 degrees a frame and lets go on a notch of 15, and each key is pressed half a second after
// the screen shows its cue. `early` presses the first tilt as he jumps, before he is in the water.
bool FollowsTheLastHint(std::uint64_t seed, bool early = false) {
  playtest::Player player({.seed = seed}, "hint");
  playtest::Perform(player, "game 101");
  std::mt19937 random(static_cast<std::uint32_t>(seed));
  Handset& phone = player.device().handset();
  LateSight<Seen> eyes;
  enum class Next { Shake, Side, Over, Upright, Done } next = Next::Shake;
  std::function<void()> press;
  int wait = 0;
  float left = 0;  // How far the held tilt key still turns.
  const auto react = [&](std::function<void()> key, Next then) {
    press = std::move(key);
    wait = 15 + std::uniform_int_distribution<int>(0, 6)(random);
    next = then;
  };
  for (int frame = 0; frame < 60 * 40 && Outcome() == Ending::None; ++frame) {
    const std::optional<Seen> seen = eyes.Watch(Look());
    if (left > 0) {
      phone.TurnBy({.roll = 2.5f});
      left -= 2.5f;
    }
    player.Step();
    if (press && --wait <= 0) std::exchange(press, nullptr)();
    if (!seen || press) continue;
    switch (next) {
      case Next::Shake:
        if (seen->cloud1 && seen->cloud2) react([&] { phone.Shake(); }, Next::Side);
        break;
      case Next::Side:
        if (early ? seen->jumper.has_value() : seen->along.has_value())
          react([&] { left = 90; }, Next::Over);
        break;
      case Next::Over:
        if (seen->up) react([&] { left = 90; }, Next::Upright);
        break;
      case Next::Upright:
        if (Touches(*seen)) react([&] { phone.TurnTo({}); }, Next::Done);
        break;
      case Next::Done:
        break;
    }
  }
  player.Wait(4);
  return Outcome() == Ending::Clear;
}

TEST(ValleyLate, APlayerWhoSeesLateWinsAndOneWhoDoesNothingNever) {
  EXPECT_EQ(WinsOfTwenty("game 101", [](std::uint64_t seed) { return PlaysLate(seed); }), 20);
  EXPECT_FALSE(PlaysLate(1, true));
}

TEST(ValleyLate, TheLastHintFollowedWithKeysAtAPersonsPaceWinsEvenWithTheFirstTiltEarly) {
  EXPECT_EQ(WinsOfTwenty("game 101 by the hint",
                         [](std::uint64_t seed) { return FollowsTheLastHint(seed); }),
            20);
  EXPECT_EQ(WinsOfTwenty("game 101 by the hint, tilted as he jumps",
                         [](std::uint64_t seed) { return FollowsTheLastHint(seed, true); }),
            20);
}

}  // namespace
}  // namespace ww
