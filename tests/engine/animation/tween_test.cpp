/*
 * Drives tweens through engine time and compares the properties they move with values that can be
 * worked out by hand. One test calls the easing function directly; the others build an actor from
 * template text with Make, start tweens on it and let time pass with RunFor or Step.
 */
#include "engine/animation/tween.h"

#include "engine/ui/image.h"
#include "tests/engine/animation/animation_fixture.h"

namespace ww {
namespace {

using TweenTest = AnimationFixture;

TEST(EaseTest, EveryEaseButStepRunsFromZeroToOneWithoutAJump) {
  for (size_t i = 0; i < EnumNames(Ease{}).size(); ++i) {
    const auto ease = static_cast<Ease>(i);
    if (ease == Ease::Step) continue;
    for (int step = 0; step < 1000; ++step) {
      // A thousandth of the way may change the value by at most 0.02, so a slope above 20 counts
      // as a jump.
      ASSERT_NEAR(Eased(ease, step / 1000.0f), Eased(ease, (step + 1) / 1000.0f), 0.02)
          << EnumNames(ease)[i] << " at " << step;
    }
  }
}

TEST_F(TweenTest, CurvesAreEasesOrPointsAndMayOvershoot) {
  Make("name: Owner");
  const auto point = [](double t, double value) { return Data(Data::List{t, value}); };
  const auto curve =
      Read<AnimationCurve>(Data::List{point(0, 0), point(0.5, 1.5), point(1, 1)}, *actor);
  // Halfway between (0.5, 1.5) and (1, 1) a straight line gives 1.25; past the last point its
  // value holds.
  EXPECT_EQ(curve.Evaluate(0.75f), 1.25f);
  EXPECT_EQ(curve.Evaluate(2), 1);
  EXPECT_GT(Read<AnimationCurve>("out-back", *actor).Evaluate(0.7f), 1);
  EXPECT_THROW(Read<AnimationCurve>(Data::List{point(1, 0), point(0, 1)}, *actor), DataError);
}

TEST_F(TweenTest, WaitsThenMovesWhileOffAndCompletesOnce) {
  Make("{active: false, anchor: top}");
  int completions = 0;
  TweenLocalY(*actor, -1050.3f, 1).Eased(Ease::Linear).Delayed(1).OnComplete([&] {
    ++completions;
    TweenScale(*actor, Vec2(2), 0);
  });
  RunFor(0.5f);
  // The start is read when the delay ends, not before: at 1.5 s y is halfway from -50.3 to
  // -1050.3.
  actor->transform().SetLocalPosition({4, -50.3f});
  RunFor(1);
  EXPECT_NEAR(actor->transform().localPosition().y, -550.3, 0.01);
  RunFor(1);
  EXPECT_EQ(actor->transform().localPosition(), Vec2(4, -1050.3f));
  EXPECT_EQ(actor->transform().scale, Vec2(2));
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ARestartReplacesAndKeepsTheGoalOfAFrom) {
  Make(R"({box: "#FFFFFF/80"})");
  const Tween first = TweenAlpha(*actor, 0, 1).From().OnComplete([] { FAIL(); });
  const Tween other = TweenAnchoredX(*actor, 10, 2);
  EXPECT_EQ(actor->GetComponent<Image>()->color.a, 0);
  RunFor(0.2f);
  // Alpha is still short of 0.8 here, and taking that as the new goal would end the second run too
  // low.
  TweenAlpha(*actor, 0, 1).From();
  EXPECT_FALSE(first.IsRunning());
  RunFor(1);
  EXPECT_EQ(actor->GetComponent<Image>()->color.a, 0.8f);
  EXPECT_TRUE(other.IsRunning());
  actor->Destroy();
  Step(2);
  EXPECT_FALSE(other.IsRunning());
}

TEST_F(TweenTest, LoopsRestartAndYoyosComeBack) {
  Make("name: Ball");
  TweenAnchoredX(*actor, 100, 1).Eased(Ease::Linear).Loop();
  TweenAnchoredY(*actor, 100, 1).Eased(Ease::Linear).Yoyo(2);
  RunFor(1.25f);
  EXPECT_NEAR(At().x, 25, 0.01);
  EXPECT_NEAR(At().y, 75, 0.01);
  // At 3.5 s the loop is halfway through its fourth pass, at 50; the yoyo ended at 2 s, back at 0.
  RunFor(2.25f);
  StopTweens(*actor);
  Step(5);
  EXPECT_NEAR(At().x, 50, 0.01);
  EXPECT_EQ(At().y, 0);
}

}  // namespace
}  // namespace ww
