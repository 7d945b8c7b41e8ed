// The man who walks at the gorge in game 10039, played through its own stage.
#include "minigames/action/walker/walker.h"

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "kit/animation/play_action.h"
#include "kit/touch/action_obj.h"
#include "stage/game_scene_manager.h"
#include "tests/support/late_sight.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

constexpr int kFps = 60;

class Walker : public testing::Test {
 protected:
  // Each test begins with him already walking. The table-driven tests call Enter again for every
  // row, so no row inherits the position, the laid tree or the pause of the row before.
  void SetUp() override { Enter(); }
  // He sets off a moment after the briefing.
  void Enter() {
    Do({"game 10039"});
    player.Wait(1.2f);
  }
  void Do(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) playtest::Perform(player, line);
  }
  // Found while he is on: a fall switches him off.
  static ManWalker& Man() { return *Find("Man")->GetComponent<ManWalker>(); }
  // X and Edge are both in anchored units measured from the middle of the ground, which is why the
  // edge is half the width: on a width of 2000 he falls at 1000.
  static float X() { return Man().man->transform().anchoredPosition.x; }
  static float Edge() { return Man().width * 0.5f; }
  // Stands him still at that x, so that only the test moves him.
  static void PutAt(float x) {
    // IsMove with an argument sets his walking and without one reads it. A test that wants him to
    // walk from the new spot must switch it on again after this call.
    Man().IsMove(false);
    Man().man->transform().anchoredPosition.x = x;
  }
  // The walker is passed in because the fall switches the man off and Man() could not find him by
  // then. Children 0 to 2 are pictures shown or hidden; child 3 stays and has its sprite swapped.
  static Ref<Object> FallPicture(const ManWalker& walker, int index) {
    return walker.ManFall->object().Child(ManWalker::kFallPictures)->Child(index);
  }

  playtest::Player player{{.seed = 1}, "walker"};
};

TEST_F(Walker, HeCoversTheWidthLessItsMarginInThirtySecondsAndHidesTheRetryButton) {
  // The speed is in units a second, derived from the stage's own width: a width of 1996 would give
  // (1996 - 196) / 30 = 60.
  EXPECT_FLOAT_EQ(Man().speedX, (Man().width - 196) / 30);
  EXPECT_GT(Man().width, 0);
  EXPECT_FALSE(CurrentGame()->GetResetIcon()->IsActive());
  ASSERT_TRUE(Man().IsMove());
  const float from = X();
  player.Wait(2);
  EXPECT_NEAR(X() - from, Man().speedX * 2, 1);
}

TEST_F(Walker, TheTreeIsLaidOnlyWithMoreThanItsReachLeftBeforeTheEdge) {
  struct Case {
    float beforeEdge;
    bool isLaid;
  };
  // The comparison is strict: with exactly 620 left the tree is still refused, and 621 is the
  // first whole distance that lays it.
  for (const Case c : {Case{620, false}, Case{619, false}, Case{621, true}}) {
    SCOPED_TRACE(c.beforeEdge);
    Enter();
    // Read after Enter and before the attempt, because a refused tree must be found exactly here
    // again.
    const Vec2 tree = Find("Tree")->transform().anchoredPosition;
    PutAt(Edge() - c.beforeEdge);
    // Taken before TreeAction, since the laid tree is placed relative to where he stood at that
    // moment and the crossing then carries him on.
    const Vec2 man = Man().man->transform().anchoredPosition;
    Man().TreeAction();
    EXPECT_EQ(Man().IsCrossing(), c.isLaid);
    EXPECT_EQ(CurrentGame()->isGamePause, c.isLaid);
    EXPECT_EQ(CurrentGame()->IsScreenBlocked(), c.isLaid);
    EXPECT_EQ(Find("Tree")->GetComponent<ActionObj>()->isFixedObj, c.isLaid);
    EXPECT_EQ(Find("Tree")->transform().anchoredPosition,
              c.isLaid ? man + ManWalker::kTreeOffset : tree);
    EXPECT_EQ(Man().tooLate->GetComponent<Animator>()->IsPlaying("Start"), !c.isLaid)
        << "a refused tree is explained";
  }
}

// One second down under the trunk, one second up beyond it; then the sight of the edge.
TEST_F(Walker, TheCrossingDipsUnderTheTreeAndEndsUnderTheCliffScene) {
  // Well back from the edge, so the tree is accepted. He is set walking again so that the next
  // check proves TreeAction itself stops the walk and the crossing takes over his movement.
  PutAt(-300);
  Man().IsMove(true);
  const Vec2 from = Man().man->transform().anchoredPosition;
  Man().TreeAction();
  EXPECT_FALSE(Man().IsMove());
  // Half of the first second covers half of that leg: 240 of 480 forward and 40 of 80 down.
  player.Step(kFps / 2);
  EXPECT_NEAR(X(), from.x + 240, 10);
  EXPECT_NEAR(Man().man->transform().anchoredPosition.y, from.y - 40, 2);
  // Stops at frame 59, one short of the turn, while he is still within 2 units of the lowest
  // point.
  player.Step(kFps / 2 - 1);
  EXPECT_NEAR(Man().man->transform().anchoredPosition.y, from.y - 80, 2);
  // From here on world positions are compared, because at the end he is moved under ManFall and
  // his anchored position would then be measured from another parent.
  const Vec2 world = Man().man->transform().position();
  // The last frame of the dip, sixty frames of climbing 360 forward and 80 up, and a few to spare
  // for the change of parent and the start of ShowCliff.
  player.Step(kFps + 4);
  EXPECT_FALSE(Man().IsCrossing());
  EXPECT_EQ(Man().man->parent().get(), &Man().ManFall->object());
  EXPECT_NEAR(Man().man->transform().position().x, world.x + 360, 2);
  EXPECT_NEAR(Man().man->transform().position().y, world.y + 80, 2);
  EXPECT_TRUE(Man().ManFall->GetComponent<Animator>()->IsPlaying("ShowCliff"));
  Do({"expect clear"});
}

// The drop sends a carried tree home at the frame's end; laid, it must stay across his way.
TEST_F(Walker, ATreeDroppedAheadStaysAcrossTheTrailWhileHeCrossesIt) {
  Do({"drag Tree to 700,1000"});
  // Shows that the drop really started the crossing; without it the unchanged position below would
  // say nothing about a laid tree.
  ASSERT_TRUE(Man().IsCrossing());
  const Vec2 laid = Find("Tree")->transform().anchoredPosition;
  player.Wait(1);
  EXPECT_EQ(Find("Tree")->transform().anchoredPosition, laid);
  // The tree's height is his own plus the offset, so this also relies on him walking at an
  // anchored height of about 0.
  EXPECT_NEAR(laid.y, ManWalker::kTreeOffset.y, 1) << "on the trail, not back in the grass";
}

TEST_F(Walker, ASecondTreeDoesNotStartTheCrossingAgain) {
  PutAt(-700);
  Man().TreeAction();
  player.Step(kFps / 2);
  const float halfway = X();
  // Rules out the other reason for a refusal. Were he too close to the edge by now, the second
  // tree would be turned down for lack of room and the test would not show that a running crossing
  // ignores it.
  ASSERT_LT(halfway + ManWalker::kLayReach, Edge()) << "he would still have room for one";
  Man().TreeAction();
  player.Step();
  EXPECT_GT(X(), halfway);
  // The tree stays at -220, where the first call put it. A second laying from halfway, at about
  // -460, would have moved it to about 20.
  EXPECT_NEAR(Find("Tree")->transform().anchoredPosition.x, -700 + 480, 0.01f);
}

TEST_F(Walker, AtTheEdgeHeFallsUnlessTheGameIsPaused) {
  PutAt(Edge() - 0.01f);
  // A step of zero seconds runs the edge check without moving him, so the position set by the test
  // is exactly the one that is judged.
  Man().Walk(0);
  EXPECT_TRUE(Man().man->IsActive()) << "short of the edge";
  CurrentGame()->SetGamePause(true);
  Man().IsMove(true);
  // At his speed a second takes him well over 10 units past the edge, so the fall is held off by
  // the pause and not by the distance.
  player.Step(kFps);
  EXPECT_GT(X(), Edge() + 10);
  EXPECT_TRUE(Man().man->IsActive()) << "paused, he walks on past it";
  CurrentGame()->SetGamePause(false);
  PutAt(Edge());
  // Kept as a reference before the fall, because the checks after it still need him when a lookup
  // by name no longer finds him.
  ManWalker& walker = Man();
  walker.IsMove(true);
  walker.Walk(0);
  EXPECT_FALSE(walker.man->IsActive());
  EXPECT_TRUE(CurrentGame()->IsScreenBlocked());
  Do({"expect fail ManFall"});
  EXPECT_FALSE(walker.IsMove()) << "the fall stops him";
}

TEST_F(Walker, WhatHeDidBeforeChoosesTheFallPicture) {
  struct Case {
    bool isGuard, isHide;
    bool plain, guarding, hiding;
  };
  // The plain picture needs both flags off, while guarding and hiding are independent: with both
  // set, two pictures show together. The sprite of child 3 depends on hiding alone.
  for (const Case c :
       {Case{false, false, true, false, false}, Case{true, false, false, true, false},
        Case{false, true, false, false, true}, Case{true, true, false, true, true}}) {
    SCOPED_TRACE(testing::Message() << c.isGuard << c.isHide);
    Enter();
    ManWalker& walker = Man();
    const Sprite before = FallPicture(walker, 3)->GetComponent<Image>()->sprite;
    // Switching these objects by hand stands in for the drags of the wind and the sun; the fall
    // reads their active state.
    walker.ManGuard->SetActive(c.isGuard);
    walker.ManHide->SetActive(c.isHide);
    PutAt(Edge());
    walker.IsMove(true);
    walker.Walk(0);
    EXPECT_EQ(FallPicture(walker, 0)->IsActive(), c.plain);
    EXPECT_EQ(FallPicture(walker, 1)->IsActive(), c.guarding);
    EXPECT_EQ(FallPicture(walker, 2)->IsActive(), c.hiding);
    EXPECT_EQ(FallPicture(walker, 3)->GetComponent<Image>()->sprite,
              c.isHide ? walker.SpriteManFall2 : before);
  }
}

TEST_F(Walker, TurnedBackHeWalksLeftPastAnyBoundAndChangeMoveStopsAndStartsHim) {
  PutAt(0);
  // PutAt left him standing, so this call must both turn him round and set him going: one second
  // later he is a second's walk to the left of 0.
  Man().WalkBackAction();
  player.Step(kFps);
  EXPECT_NEAR(X(), -Man().speedX, 1);
  Man().ChangeMove();
  player.Step(kFps);
  EXPECT_NEAR(X(), -Man().speedX, 1);
  // The second toggle keeps the direction he had; he goes on to the left instead of starting
  // afresh to the right.
  Man().ChangeMove();
  Man().man->transform().anchoredPosition.x = -5000;
  player.Step();
  EXPECT_LT(X(), -5000);
}

TEST_F(Walker, TheWindAndTheSunOnlyChangeHowHeFalls) {
  Do({"drag Wind to Man", "expect shown ManGuard", "drag Sun to Man", "expect shown ManHide",
      "expect playing"});
  EXPECT_TRUE(Man().IsMove());
}

// His walk goes on through any pause by itself; beside it the hold stands him still while a popup
// stops the countdown, so that the ground he covers and the seconds it shows keep step.
TEST_F(Walker, WhileAPopupPausesTheCountdownHeStandsStillAndWalksOnAfter) {
  struct Case {
    const char* what;
    std::vector<std::string_view> open, close;
  };
  const Case cases[] = {
      {"the hints", {"tap Hint"}, {"tap Panel/Close"}},
      {"the briefing again",
       {"tap Mission"},
       {"tap 1400,100", "wait 0.5", "tap 1400,100", "wait 0.5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Enter();
    ASSERT_TRUE(Man().IsMove());
    for (const std::string_view line : c.open) playtest::Perform(player, line);
    // Sampled after the popup has opened, so the ground covered while the taps were carried out
    // does not count against him.
    const float x = X(), left = CurrentGame()->limitTime;
    player.Wait(3);
    EXPECT_FLOAT_EQ(X(), x);
    EXPECT_FLOAT_EQ(CurrentGame()->limitTime, left);
    for (const std::string_view line : c.close) playtest::Perform(player, line);
    const float closedX = X(), closedLeft = CurrentGame()->limitTime;
    player.Wait(2);
    // Compared with the seconds the countdown really lost, not with the 2 waited. If both resume a
    // little late after the close, the distance still matches.
    EXPECT_NEAR(X() - closedX, Man().speedX * (closedLeft - CurrentGame()->limitTime), 1);
    // Without this the check above would also pass with both frozen, as 0 equals 0.
    EXPECT_GT(X(), closedX + Man().speedX);
  }
}

// A try that ends in tears must not leave them on the next one.
TEST_F(Walker, ATryAfterAFallStartsWithNollasOwnFace) {
  // Looks her up anew at each call, so that after the retry it reads the face now on the stage and
  // not one remembered from the lost try.
  const auto face = [] {
    return FindNearest(*Find("Nolla"), "Face")[0]->GetComponent<Image>()->sprite;
  };
  const Sprite fresh = face();
  // Longer than his thirty seconds of walking, so with no tree laid he is sure to have reached the
  // edge.
  player.Wait(40);
  Do({"expect fail ManFall"});
  ASSERT_NE(face(), fresh) << "she cries over the fall";
  Do({"tap Choices/Pay", "expect playing"});
  EXPECT_EQ(face(), fresh);
  EXPECT_TRUE(Man().man->IsActive());
}

// Sees the man a quarter of a second late, takes its time, and carries the tree to a spot a little
// ahead of where it saw him.
class LatePlanter : public LateHand<Vec2> {
 public:
  using LateHand::LateHand;

  bool Plays() {
    playtest::Perform(player_, "game 10039");
    Rest(0.5f, 5);
    const Vec2 tree = Find("Tree")->transform().position();
    player_.Press(tree);
    Rest(0.1f, 0.3f);
    const Vec2 seen = Look();
    // The place seen is already old and he walks on during the glide, so the lead of 250 to 450
    // has to make up for both. The tree is picked up before the look, which keeps that age short.
    Glide(seen + Vec2{Uniform(250, 450), Uniform(100, 300)}, Uniform(0.5f, 1.2f));
    Rest(0.1f, 0.3f);
    player_.Release();
    // Leaves time for the crossing and the cliff scene, since the ending is read right after.
    player_.Wait(12);
    return CurrentGame()->ending() == Ending::Clear;
  }

 protected:
  // What the hand gets to see late. It is a world position, the same space in which the tree is
  // pressed and carried.
  Vec2 Screen() const override { return Find("Man")->transform().position(); }
};

TEST(WalkerLatePlayer, UsuallyLaysTheTreeInTimeAndDoingNothingLoses) {
  EXPECT_GE(
      WinsOfTwenty("game 10039", [](std::uint64_t seed) { return LatePlanter(seed).Plays(); }), 16);
  playtest::Player idle({.seed = 3}, "idle");
  playtest::Perform(idle, "game 10039");
  // Past the thirty seconds of the walk with room for the briefing and the fall itself.
  idle.Wait(45);
  playtest::Perform(idle, "expect fail ManFall");
}

}  // namespace
}  // namespace ww
