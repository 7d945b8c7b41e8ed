// The cat-food fire of game 10007, played through its stage.
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "minigames/action/fire/cat_food.h"
#include "stage/game_scene_manager.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

class CatFoodFire : public testing::Test {
 protected:
  void SetUp() override {
    Do({"game 10007"});
    flame = Find("Flame");
  }

  void Do(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) playtest::Perform(player, line);
  }
  void Smother(int soil) {
    playtest::Perform(player, fmt::format("drag Soil{} to Firewood", soil));
  }

  static CatFoodGame& Game() { return *Find("Game10007")->GetComponent<CatFoodGame>(); }
  Vec2 FlameScale() const { return flame->transform().scale; }
  float FlameAlpha() const { return flame->GetComponent<CanvasGroup>()->alpha; }

  playtest::Player player{{.seed = 1}, "fire"};
  Ref<Object> flame;
};

// Each heap dips the flame fast, lets it flicker up and sinks it slowly to where it rests.
TEST_F(CatFoodFire, EachHeapShrinksTheFlameAStepAndTheThirdPutsItOut) {
  struct Step {
    float dip, peak, rest;
  };
  const Step steps[] = {{0.85f, 0.9f, 0.7f}, {0.55f, 0.6f, 0.4f}};
  for (int soil = 0; soil < 2; ++soil) {
    SCOPED_TRACE(soil);
    Smother(soil);
    float lowest = 1, peak = 0;
    for (int frame = 0; frame < 120 && Game().IsShrinking(); ++frame) {
      player.Step();
      const float now = FlameScale().x;
      if (now <= lowest + 0.001f && peak == 0)
        lowest = now;
      else
        peak = std::max(peak, now);
    }
    EXPECT_FALSE(Game().IsShrinking()) << "a step settles within two seconds";
    EXPECT_NEAR(lowest, steps[soil].dip, 0.01f);
    EXPECT_NEAR(peak, steps[soil].peak, 0.01f);
    EXPECT_EQ(FlameScale(), Vec2(steps[soil].rest));
    EXPECT_EQ(FlameAlpha(), 1);
  }
  Smother(2);
  player.Wait(2.5f);
  EXPECT_EQ(Game().fireCount(), 3);
  EXPECT_FALSE(flame->IsActive());
  EXPECT_EQ(FlameAlpha(), 0);
}

TEST_F(CatFoodFire, AHeapDroppedWhileTheFlameShrinksIsRefusedAndStays) {
  Smother(0);
  Smother(1);
  EXPECT_EQ(Game().fireCount(), 1);
  EXPECT_TRUE(Find("Soil1")->IsActive());
  player.Wait(2);
  EXPECT_EQ(FlameScale(), Vec2(0.7f)) << "the refused heap took no step of its own";
}

// Only a flame that is fading is hidden when the stage ends under it; any other stays as it was.
TEST_F(CatFoodFire, AnEndOfTheStageStopsTheShrinkWhereItStands) {
  Smother(0);
  player.Step(4);
  CurrentGame()->isGameFinished = true;
  player.Step();
  const Vec2 frozen = FlameScale();
  player.Wait(2);
  EXPECT_EQ(FlameScale(), frozen);
  EXPECT_GT(frozen.x, 0.7f);
  EXPECT_TRUE(flame->IsActive());
  EXPECT_FALSE(Game().IsShrinking());
}

TEST_F(CatFoodFire, AFadingFlameIsHiddenWhenTheStageEndsUnderIt) {
  for (int soil = 0; soil < 2; ++soil) {
    Smother(soil);
    player.Wait(2);
  }
  Smother(2);
  player.Wait(0.5f);
  ASSERT_LT(FlameAlpha(), 1) << "the last step fades by now";
  CurrentGame()->isGameFinished = true;
  player.Step(2);
  EXPECT_FALSE(flame->IsActive());
  EXPECT_EQ(FlameAlpha(), 0);
}

// A long blow asks for the smoke's clearing at every poll: it must run once, to its end, and give
// the screen back.
TEST_F(CatFoodFire, ALongBlowClearsTheSmokeOnceAndFreesTheScreen) {
  for (int soil = 0; soil < 3; ++soil) {
    Smother(soil);
    player.Wait(2.5f);
  }
  ASSERT_FALSE(flame->IsActive());
  const Ref<Object> heat = Find("Heat");
  Do({"blow 2"});
  EXPECT_FALSE(heat->IsActive());
  EXPECT_FALSE(CurrentGame()->IsScreenBlocked());
  Do({"expect playing", "blow 0.5"});
  EXPECT_FALSE(CurrentGame()->IsScreenBlocked()) << "once the smoke is gone a blow does nothing";
}

TEST_F(CatFoodFire, ASoilThatNamesNoHeapIsAClearError) {
  for (const char* index : {"3", "-1", "one", "1x", ""}) {
    SCOPED_TRACE(index);
    EXPECT_THROW(Game().FireDecrease(index), Error);
  }
  EXPECT_EQ(Game().fireCount(), 0);
}

}  // namespace
}  // namespace ww
