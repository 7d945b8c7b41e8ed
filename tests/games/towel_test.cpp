// The towel of game 10086, on its own stage: strokes, drying, and the hand-over to the machines.
#include "minigames/action/towel/towel.h"

#include <gmock/gmock.h>

#include "base/utility.h"
#include "engine/core/world.h"
#include "stage/game_scene_manager.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

class Towel : public testing::Test {
 protected:
  void SetUp() override { playtest::Perform(player, "game 10086"); }
  static Ref<Object> Any(std::string_view name) {
    return Utility::FindGameObject(*Find("Game10086"), name);
  }
  static TowelGirlGameTowel& Cloth() { return *Any("Towel")->GetComponent<TowelGirlGameTowel>(); }
  static TowelGirlGameWater& Spot(std::string_view name) {
    return *Any(name)->GetComponent<TowelGirlGameWater>();
  }
  // Sweeps the finger `length` pixels to the right over `touched`, in steps of `step`.
  static void Sweep(const Object& touched, float length, float step = 10) {
    TowelGirlGameTowel& towel = Cloth();
    for (float done = 0; done < length; done += step)
      towel.Rub(towel.memoPos + Vec2(step, 0), touched);
  }

  playtest::Player player{{.seed = 1}, "towel"};
};

TEST_F(Towel, ALongRubGivesWholeStrokesOnlyAndDropsTheTravelBeyondEach) {
  Cloth().needDistance = 400;
  Sweep(*Any("Wet1"), 1000);
  // 1000 px make two strokes: each resets at 410, and what remains is short of a third.
  EXPECT_EQ(Spot("Wet1").eventCount, 2);
  EXPECT_NEAR(Cloth().moveDistance, 180, 1e-3);
  // A sound once past each 100 px: nine of them, and the last 100 still owed.
  EXPECT_NEAR(Cloth().nextSound, 100, 1e-3);
  // One jump of the finger plays one sound and keeps the rest owed.
  Cloth().Rub(Cloth().memoPos + Vec2(1000, 0), *Any("Wet1"));
  EXPECT_NEAR(Cloth().nextSound, 1000, 1e-3);
}

TEST_F(Towel, AStrokeOverSomethingElseIsUsedUpAndASpotListedTwiceCountsTwice) {
  TowelGirlGameTowel& towel = Cloth();
  Sweep(*Any("Mirror"), towel.needDistance + 10);
  EXPECT_EQ(towel.moveDistance, 0);
  EXPECT_EQ(Spot("Wet1").eventCount, 0);

  towel.checkTarget.push_back(Any("Wet2"));
  Spot("Wet2").targetCount = 5;
  Sweep(*Any("Wet2"), towel.needDistance + 10);
  EXPECT_EQ(Spot("Wet2").eventCount, 2);
}

TEST_F(Towel, SpotsDryAtTheirCountAndTheLastOneAloneHandsOverOnce) {
  Spot("Wet1").targetCount = 0;
  Sweep(*Any("Wet1"), Cloth().needDistance + 10);
  EXPECT_FALSE(Any("Wet1")->IsActive()) << "a count of 0 dries at the first stroke";
  // A spot switched off some other way counts as dry.
  Any("Wet2")->SetActive(false);
  Any("Wet3")->SetActive(false);
  EXPECT_FALSE(Any("DryerDry")->IsActive());
  for (int stroke = 0; stroke < Spot("Wet4").targetCount; ++stroke)
    Sweep(*Any("Wet4"), Cloth().needDistance + 10);
  EXPECT_FALSE(Any("Wet4")->IsActive());
  EXPECT_TRUE(Any("DryerDry")->IsActive());
  EXPECT_FALSE(Any("Dryer")->IsActive());
  EXPECT_EQ(CurrentGame()->ending(), Ending::None);
}

TEST_F(Towel, EachStrokeShrinksTheSpotAndTheCueShowsOnlyWhileTheTowelLiesOnAWetOne) {
  const Vec2 full = Any("Wet1")->transform().scale;
  Sweep(*Any("Wet1"), Cloth().needDistance + 10);
  EXPECT_LT(Any("Wet1")->transform().scale.x, full.x * 0.9f) << "the first stroke shows";
  EXPECT_GT(Any("Wet1")->transform().scale.x, full.x * 0.5f);

  const Ref<Object> cue = Any("Rub");
  EXPECT_FALSE(cue->IsActive());
  // Laid on a puddle, the towel is not moved at all: the cue says what to do with it.
  playtest::Perform(player, "drag Towel to Wet2");
  player.Step(10);
  EXPECT_TRUE(cue->IsActive());
  EXPECT_TRUE(Any("Wet2")->IsActive());
  playtest::Perform(player, "drag Towel to 720,1500");
  player.Step(10);
  EXPECT_FALSE(cue->IsActive());
}

TEST_F(Towel, TheTowelStaysWholeOnTheScreenWhereverItIsDropped) {
  for (const char* spot : {"720,5", "5,1200", "1435,1200", "720,2555"}) {
    SCOPED_TRACE(spot);
    playtest::Perform(player, fmt::format("drag Towel to {}", spot));
    player.Step(2);
    const Rect box = Any("Towel")->transform().WorldBounds();
    EXPECT_GE(box.min.x, -0.5f);
    EXPECT_GE(box.min.y, -0.5f);
    EXPECT_LE(box.max.x, 1440.5f);
    EXPECT_LE(box.max.y, 2560.5f);
  }
}

TEST_F(Towel, TheFanGoesBackToWhereItStood) {
  auto& game = *Any("Game")->GetComponent<TowelGirlGame>();
  const Vec2 start = game.fan->transform().anchoredPosition;
  game.fan->transform().anchoredPosition += Vec2(300, -200);
  game.SetFan();
  EXPECT_EQ(game.fan->transform().anchoredPosition, start);
}

}  // namespace
}  // namespace ww
