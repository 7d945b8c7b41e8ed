/*
 * Steers a figure named Cat with the buttons of the second pad and checks how it moves, what it
 * bumps into, how doors turn pages and how a guard reacts. A test calls Walkabout first, because
 * the pad has no figure to move until the stage exists and Cat has been found in it. Buttons are
 * then held by numbered fingers, and time runs on until the place, the pause or the ending can be
 * checked.
 */
#include "kit/pad/sneaking.h"
#include "kit/results/reporters.h"
#include "tests/kit/motion/motion_fixture.h"

namespace ww {
namespace {

class PadTest : public MotionFixture {
 protected:
  // A stage of a game with the second pad, which moves "Cat".
  void Walkabout(const std::string& children, int rows = kPadGame) {
    Stage(children, rows, kPadGame);
    game().padTarget = At("Cat");
    // The setter may sit on Cat or on a parent. A stage without one leaves the game's clear
    // targets as they were.
    if (const auto named = At("Cat")->GetComponentInParent<ClearTargetSetter>()) {
      game().clearTargets = named->GetClearTarget();
    }
  }
  void Hold(std::string_view button, int finger = 0) { Press(CentreOf(Find(button)), finger); }
  void HoldUntilPaused(std::string_view button) {
    Hold(button);
    // The limit of 100 frames keeps a door that is never reached from hanging the test, so a
    // caller that depends on the pause has to check it.
    for (int frame = 0; frame < 100 && !game().isGamePause; ++frame) Step();
    Release();
  }
};

TEST_F(PadTest, HeldButtonsAddUpAndTheFigureFacesItsWay) {
  Walkabout(R"({name: Cat, at: [700, 900], scale: 2, components: [PadLocationSetter: {
    isUseHorizontal: true, isLeftIsFlip: true, isUseVertical: true}]})");
  Hold("PadLeft", 0);
  EXPECT_EQ(Place("Cat").scale, Vec2(-2, 2));
  Hold("PadRight", 1);
  Step(5);
  // Left had the pad to itself before Right joined, which leaves the cat 8.5 to the left. With
  // both held the moves cancel out, and the cat keeps the way it last faced.
  EXPECT_EQ(Place("Cat").position(), Vec2(691.5f, 900));
  EXPECT_EQ(Place("Cat").scale, Vec2(-2, 2));
  Release(0);
  Hold("PadUp", 0);
  // With Left let go, Right turns the cat back to a positive x scale, while Up makes the y scale
  // negative. Flipping changes the sign and keeps the size of 2.
  EXPECT_EQ(Place("Cat").scale, Vec2(2, -2));
  // A finger that slides off its button still lets go of it.
  MoveTo({700, 1800}, 0);
  Release(0);
  Release(1);
  Step(5);
  // Up was let go within its step, so it went on a little.
  EXPECT_EQ(Place("Cat").position(), Vec2(725.5f, 951));
}

// A click of the mouse is as short as a press can be, and still moves the figure.
TEST_F(PadTest, ATapIsAStepThatAnotherPressEnds) {
  const auto tap = [&](std::string_view button) {
    Hold(button);
    Release();
  };
  const std::string cat = R"({name: Cat, at: [700, 900], size: 100})";
  Walkabout(cat);
  tap("PadRight");
  RunFor(1);
  const float step = Place("Cat").position().x - 700;

  Walkabout(cat);
  Hold("PadRight");
  RunFor(0.1f);
  Release();
  RunFor(1);
  EXPECT_NEAR(Place("Cat").position().x - 700, step, step / 5) << "a tap is 0.1 s of holding";

  Walkabout(cat);
  tap("PadRight");
  tap("PadLeft");
  RunFor(1);
  // Both would cancel out while the right one's step lasted.
  EXPECT_LT(Place("Cat").position().x - 700, -step / 2)
      << "the left tap ended the right one's step";
}

constexpr const char* kCorridor = R"(
  {name: Cat, at: [700, 900], size: 100,
   components: [BoxCollider2D, Rigidbody2D, TELLS(Wall), ContactChecker: {isEventLoop: {0}}]},
  {name: Wall, at: [900, 900], size: 50, components: [BoxCollider2D]},
  {name: Goal, at: [1200, 900], size: 50, components: [BoxCollider2D]})";

TEST_F(PadTest, TheFirstCollisionStopsThePadUnlessItLoops) {
  for (const bool loops : {false, true}) {
    Walkabout(Format(kCorridor, loops ? "true" : "false"), 4);
    Hold("PadRight");
    RunFor(1.5f);
    Release();
    EXPECT_EQ(Listen(), Heard{"Wall"});
    // Cat meets Wall on its way to Goal and reports it once in both rounds. Without the loop it
    // stops there, so Goal is not reached and the game stays undecided.
    EXPECT_EQ(game().ending(), loops ? Ending::Clear : Ending::None);
  }
}

// The pages are 1000 wide and lie side by side on Strip, so turning to Page1 shifts Strip by
// -1000. SlideAside has no collider, so Cat cannot touch it and the test sends it `Paging`
// directly.
constexpr const char* kPages = R"(
  {name: Strip, at: [720, 1280], components: [ClearTargetSetter: {checkObjects: [Cat, Slide0]}],
   children: [
    {name: Page0, size: 1000, children: [{name: Slide0, at: [450, 0], size: 50,
       components: [BoxCollider2D, MoveToPageAction: {nextPage: Page1}]}]},
    {name: Page1, at: [1000, 0], size: 1000, children: [{name: Slide1, active: false,
       components: [MoveToPageAction: {nextPage: Page0}]}]},
    {name: SlideAside, components: [MoveToPageAction: {nextPage: Page1}]},
    {name: Cat, at: [300, 0], size: 100,
     components: [BoxCollider2D, Rigidbody2D, ContactChecker: {isEventLoop: true}]}]})";

TEST_F(PadTest, ADoorTurnsThePageOneAtATimeEvenAfterAnInterruptedTry) {
  Walkabout(kPages, 10004);
  HoldUntilPaused("PadRight");
  ASSERT_TRUE(game().isGamePause);
  // Hiding the door in the middle of a turn must lift the pause. If the try left anything behind,
  // the next door could not start its own turn and pause the game again.
  At("Slide0")->SetActive(false);
  EXPECT_FALSE(game().isGamePause);
  At("SlideAside")->Send("Paging", At("Cat").get());
  EXPECT_TRUE(game().isGamePause);

  Walkabout(kPages, 10004);
  HoldUntilPaused("PadRight");
  // A second door is asked while the first turn still runs. It must be ignored, or Strip would
  // move on by more than one page and Page1 would miss the centre at (720, 1280).
  At("SlideAside")->Send("Paging", At("Cat").get());
  RunFor(2);
  EXPECT_EQ(Place("Page1").position(), Vec2(720, 1280));
  // Page1 begins at 1000 - 500 = 500 within Strip, so the cat stands 60 inside its left edge.
  EXPECT_EQ(Place("Cat").anchoredPosition, Vec2(560, 0));
  EXPECT_TRUE(!Shows("Slide0") && Shows("Slide1") && Shows("SlideAside"));
  EXPECT_FALSE(game().isGamePause);
  Hold("PadRight");
  EXPECT_EQ(Place("Cat").anchoredPosition.x, 565);
}

TEST_F(PadTest, AGuardLooksAboutNoticesTheCatAndLeavesHisPost) {
  Walkabout(R"({name: Cat, at: [400, 900], size: 100, components: [BoxCollider2D, Rigidbody2D]},
    {name: Guard, at: [700, 900], size: 100, clips: {Stop: {turn: 0}, ThiefBackSight: {turn: 9}},
     children: [{name: Cone}, {name: Near}, {name: Back}],
     components: [BoxCollider2D: {isTrigger: true},
                  CustomDelaySight: {sight: Cone, near: Near, back: Back}]})");
  const auto expectBack = [&](bool isBack) {
    EXPECT_EQ(The<CustomDelaySight>().GetIsBack(), isBack) << Time::Now();
    EXPECT_TRUE(Shows("Back") == isBack && Shows("Near") != isBack);
    EXPECT_EQ(Place("Cone").scale.x, isBack ? -1 : 1);
    EXPECT_EQ(Place("Guard").turn(), isBack ? 9 : 0);
  };
  RunFor(1.9f);
  expectBack(true);
  RunFor(0.2f);
  expectBack(false);
  Hold("PadRight");
  RunFor(0.5f);
  Release();
  // The guard turned at about 2 s, and it is now about 2.6 s, too early for his next turn. It is
  // the cat coming closer that makes him look back.
  expectBack(true);

  // His post is at x 700. Being 50 away still counts as being there, and 51 switches his collider
  // off.
  for (const float x : {750, 751}) {
    Place("Guard").anchoredPosition.x = x;
    RunFor(0.6f);
    EXPECT_EQ(At("Guard")->GetComponent<BoxCollider2D>()->IsEnabled(), x == 750);
  }
}

}  // namespace
}  // namespace ww
