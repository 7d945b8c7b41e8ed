// The weightlifter of games 72 and 10072, played through their own stages.
#include <gmock/gmock.h>

#include "base/utility.h"
#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "minigames/action/weights/weightlifting.h"
#include "stage/game_scene_manager.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

// Also those that are switched off, under the stage's root.
Ref<Object> Any(std::string_view root, std::string_view name) {
  const Ref<Object> found = Find(root);
  // With no such stage the result is null, and the search isn't tried on a missing root.
  return found ? Utility::FindGameObject(*found, name) : nullptr;
}

class Weights : public testing::Test {
 protected:
  void Do(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) playtest::Perform(player, line);
  }
  static Ending Outcome() { return CurrentGame()->ending(); }
  static WeightliftingGameObj& Side(std::string_view name) {
    return *Any("Game72", name)->GetComponent<WeightliftingGameObj>();
  }
  static float UpperWidth(const WeightliftingGameObj& side) {
    // The x scale of the first upper skin stands for how far the side is stretched; it runs from
    // upSkinMin.x to upSkinMax.x.
    return side.upSkinObjs.front()->transform().scale.x;
  }
  static float DecoAlpha(const WeightliftingGameObj& side) {
    return side.decoLineObjs.front()->First<Graphic>()->color.a;
  }
  // One drag step of the side, the pointer this far from its reference point.
  static void StepBy(WeightliftingGameObj& side, Vec2 offset) {
    // Stretch takes the finger's position, not a distance. As startPos itself moves with each
    // step, the offset is added to its present value, which keeps every step the same length.
    side.Stretch(Vec2(side.startPos) + offset);
  }
  static CustomH72Stage& Hard() { return *Find("Game10072")->GetComponent<CustomH72Stage>(); }
  // Holds both front plates, the left with finger 1, and slides the right onto the bar.
  void TakePair(int pair) {
    Do({fmt::format("press LeftPlate{}", pair), fmt::format("press RightPlate{} finger 2", pair),
        "move to 1000,1300 finger 2"});
  }

  playtest::Player player{{.seed = 1}, "weights"};
};

TEST_F(Weights, EachSideGrowsOnlyOutwardAndDownAndShrinksOnlyInwardAndUp) {
  struct Case {
    const char* side;
    Vec2 step;
    int change;  // +1 grows, -1 shrinks, 0 neither.
  };
  // The two arms are not mirror images: straight up leaves the left arm as it is but shrinks the
  // right one. Steps that mix a growing with a shrinking direction do nothing on either.
  const Case cases[] = {
      {"LeftArm", {-20, -20}, 1}, {"LeftArm", {-20, 0}, 1},  {"LeftArm", {20, 20}, -1},
      {"LeftArm", {0, 20}, 0},    {"LeftArm", {-20, 20}, 0}, {"LeftArm", {20, -20}, 0},
      {"RightArm", {20, -20}, 1}, {"RightArm", {20, 0}, 1},  {"RightArm", {-20, 20}, -1},
      {"RightArm", {0, 20}, -1},  {"RightArm", {20, 20}, 0}, {"RightArm", {-20, -20}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} by {},{}", c.side, c.step.x, c.step.y));
    Do({"game 72"});
    WeightliftingGameObj& side = Side(c.side);
    // Set by hand in place of the touch that would begin a drag, since each step is judged by the
    // finger's distance from it.
    side.startPos = Vec3(side.transform().position(), 0);
    // Half way first, so that a shrink has room.
    for (int i = 0; i < 7; ++i) StepBy(side, side.isLeftOn ? Vec2(-20, -20) : Vec2(20, -20));
    const float before = UpperWidth(side);
    const Vec3 from = side.startPos;
    StepBy(side, c.step);
    const float after = UpperWidth(side);
    const float target = c.change > 0 ? side.upSkinMax.x : side.upSkinMin.x;
    // A step covers a tenth of what is left to its goal, not a fixed amount: from 1 towards 2 it
    // would reach 1.1.
    EXPECT_NEAR(after - before, c.change == 0 ? 0 : (target - before) * 0.1f, 1e-4f);
    // The reference point follows a fifth of the way to the finger, whatever the step did.
    EXPECT_NEAR(side.startPos.x, from.x + c.step.x * 0.2f, 1e-3f);
    EXPECT_NEAR(side.startPos.y, from.y + c.step.y * 0.2f, 1e-3f);
    EXPECT_EQ(Outcome(), Ending::None);
  }
}

TEST_F(Weights, TheOutlinesKeepTheirOffsetAndTheDecorationShowsTheStretch) {
  Do({"game 72"});
  WeightliftingGameObj& side = Side("LeftArm");
  const Ref<Object> outline = side.upLineObjs.front(), lower = side.downLineObjs.front();
  EXPECT_EQ(UpperWidth(side), side.upSkinMin.x);
  EXPECT_NEAR(outline->transform().scale.x, side.upSkinMin.x + side.upLineOffset.x, 1e-5f);
  EXPECT_EQ(DecoAlpha(side), 0);
  side.startPos = Vec3(side.transform().position(), 0);
  // Ten steps leave 0.9^10, about 35 per cent, of the way, so the decoration should show about
  // 0.65 and the side is not yet full.
  for (int i = 0; i < 10; ++i) StepBy(side, {-30, -30});
  const float share = (UpperWidth(side) - side.upSkinMin.x) / (side.upSkinMax.x - side.upSkinMin.x);
  EXPECT_NEAR(share, 1 - std::pow(0.9f, 10), 1e-3f);
  EXPECT_NEAR(DecoAlpha(side), share, 1e-4f);
  EXPECT_NEAR(outline->transform().scale.x, UpperWidth(side) + side.upLineOffset.x, 1e-4f);
  EXPECT_NEAR(lower->transform().scale.x,
              side.downSkinObjs.front()->transform().scale.x + side.downLineOffset.x, 1e-4f);
  EXPECT_EQ(Outcome(), Ending::None);
}

TEST_F(Weights, AFullSideClearsAfterItsCountOfGrowStepsAndTheBlockedScreenStopsTheRest) {
  Do({"game 72"});
  WeightliftingGameObj& side = Side("RightArm");
  side.startPos = Vec3(side.transform().position(), 0);
  const float gap = glm::distance(side.upSkinMin, side.upSkinMax);
  // Every step leaves nine tenths of the gap, and the side counts as full below 0.02. The count is
  // the smallest n for which gap * 0.9^n gets there: a gap of 0.2 would need 21.85, so 22 steps.
  const int needed = static_cast<int>(std::ceil(std::log(0.02f / gap) / std::log(0.9f)));
  // One step fewer than needed must not win, so that the next one proves the exact count.
  for (int i = 0; i < needed - 1; ++i) StepBy(side, {30, -30});
  EXPECT_EQ(Outcome(), Ending::None);
  StepBy(side, {30, -30});
  EXPECT_EQ(Outcome(), Ending::Clear);
  EXPECT_TRUE(CurrentGame()->IsScreenBlocked());
  // The opacity reads the x scale alone, which is not quite at its end.
  EXPECT_NEAR(DecoAlpha(side), 1, 0.03f);
  const float width = UpperWidth(side);
  const Vec3 reference = side.startPos;
  // A shrinking step, which would change both the width and the reference point if it were still
  // taken.
  StepBy(side, {-30, 30});
  EXPECT_EQ(UpperWidth(side), width);
  EXPECT_EQ(side.startPos, reference);
}

TEST_F(Weights, EveryColourOfBarbellFailsWithTheRedText) {
  for (const char* dumbbell : {"Red", "Yellow", "Green"}) {
    SCOPED_TRACE(dumbbell);
    Do({"game 72", fmt::format("tap {}", dumbbell), "expect fail RedBabel"});
  }
}

TEST_F(Weights, PairsTakenWithTwoFingersShowTheirPicturesAndTheLastClearsWithFingersStillDown) {
  Do({"game 10072"});
  TakePair(0);
  Do({"expect shown Bar/Loaded0"});
  // Three pairs at the start, so two left plates remain once the first has gone onto the bar.
  EXPECT_EQ(Hard().leftBabel.size(), 2u);
  // Taking a pair clears both flags though both fingers are still down; a held finger does not
  // seize the next plate.
  EXPECT_FALSE(Hard().isLeft || Hard().isRight);
  // Both fingers must come off before the next pair rises, and the wait lets it arrive at the
  // front before it is pressed.
  Do({"release finger 2", "release", "wait 1.1"});
  TakePair(1);
  Do({"expect shown Bar/Loaded1", "release finger 2", "release", "wait 1.1"});
  TakePair(2);
  // Both fingers are still down after the last pair: there is no plate left to read.
  Do({"expect shown Bar/Loaded2", "move by -200,0 finger 2", "move by 0,100", "wait 0.5"});
  EXPECT_TRUE(Hard().leftBabel.empty());
  EXPECT_TRUE(Hard().rightBabel.empty());
  Do({"expect clear"});
  EXPECT_TRUE(Any("Game10072", "GoodPose")->IsActive());
}

TEST_F(Weights, TheNextPairWaitsInFullOnItsPegsUntilEveryFingerIsOffThenRisesToTheFront) {
  Do({"game 10072"});
  const Ref<Object> left = Any("Game10072", "LeftPlate1"), right = Any("Game10072", "RightPlate1");
  const float front = Any("Game10072", "LeftPlate0")->transform().position().y;
  // The resting height of the waiting pair, read before anything is taken; it must stay exactly
  // this while a finger is down.
  const float peg = left->transform().position().y;
  ASSERT_LT(peg, front - 200) << "the waiting pairs show below the front one";
  TakePair(0);
  // Finger 1 stays down, as a pinned one does.
  Do({"release finger 2", "wait 1.5"});
  for (const Ref<Object>& plate : {left, right}) {
    EXPECT_TRUE(plate->IsActive());
    EXPECT_EQ(plate->transform().position().y, peg);
    EXPECT_EQ(plate->First<Graphic>()->color.a, 1) << "no faded copy";
  }
  Do({"release", "wait 0.2"});
  // Caught in the middle of the rise, which shows that the plates travel and do not jump to the
  // front.
  EXPECT_GT(left->transform().position().y, peg) << "on its way up";
  EXPECT_TRUE(Hard().isWaitingForLift);
  Do({"wait 0.5"});
  // Exact equality: the rise ends at the very height of the first pair.
  EXPECT_EQ(left->transform().position().y, front);
  EXPECT_EQ(right->transform().position().y, front);
  EXPECT_FALSE(Hard().isWaitingForLift);
  TakePair(1);
  Do({"expect shown Bar/Loaded1"});
}

TEST_F(Weights, TheThirdAndLaterPairsShowTheThirdPicture) {
  Do({"game 10072"});
  CustomH72Stage& stage = Hard();
  // The count goes 0, 1, 2 and then stays at 2, so a fourth pair shows the last picture again and
  // does not read past the end of babelAnimation.
  for (int shown = 0; shown < 4; ++shown) {
    stage.PlayBabelAnimation(1);
    player.Step(2);
    EXPECT_EQ(stage.animCount, std::min(shown, 2));
    EXPECT_TRUE(stage.babelAnimation[std::min(shown, 2)]->IsActive());
  }
}

TEST_F(Weights, ALiftedFingerClearsItsFlagAndTheOtherSideAloneTipsTheLifterThatWay) {
  Do({"game 10072", "press LeftPlate0", "press RightPlate0 finger 2", "move by -40,0 finger 2"});
  EXPECT_TRUE(Hard().isLeft);
  EXPECT_TRUE(Hard().isRight);
  // Without a number the verb means finger 1, which holds the left plate; the right one stays held
  // and keeps its flag.
  Do({"release"});
  EXPECT_FALSE(Hard().isLeft);
  EXPECT_TRUE(Hard().isRight);
  // The right plate reaches the bar while the left flag is off, and that is what makes it a lone
  // plate and not a pair.
  Do({"move to 1000,1300 finger 2", "expect shown TipRight"});
  EXPECT_FALSE(Any("Game10072", "RightPlate0")->IsActive());
  // It lies on the bar's right end, not gone from under the finger.
  EXPECT_TRUE(Any("Game10072", "LoneRight0")->IsActive());
  EXPECT_FALSE(Any("Game10072", "LoneLeft0")->IsActive());
  EXPECT_TRUE(Any("Game10072", "BadPose")->IsActive());
  EXPECT_FALSE(Any("Game10072", "TipLeft")->IsActive());
  EXPECT_TRUE(Hard().game->IsAnimatorState());
  Do({"expect fail Dangerous"});
}

TEST_F(Weights, OneTouchHoldsAPlateOnlyWhereItBegan) {
  Do({"game 10072"});
  const Vec2 home = Any("Game10072", "LeftPlate0")->transform().position();
  // The touch begins beside the plates and crosses one on its way; the plate must neither move nor
  // set its flag.
  Do({"press 720,700", "move to LeftPlate0", "move by 300,0"});
  EXPECT_EQ(Any("Game10072", "LeftPlate0")->transform().position(), home);
  EXPECT_FALSE(Hard().isLeft);
  // After lifting, the same finger may take the plate, as this touch begins on it.
  Do({"release", "press LeftPlate0", "move by 60,40"});
  EXPECT_TRUE(Hard().isLeft);
  // It slides at its own height.
  EXPECT_NEAR(Any("Game10072", "LeftPlate0")->transform().position().x, home.x + 60, 2);
  EXPECT_EQ(Any("Game10072", "LeftPlate0")->transform().position().y, home.y);
}

}  // namespace
}  // namespace ww
