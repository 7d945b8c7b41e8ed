// The monkey's leaves and the monkey that will not be caught, on a bare stage of the game scene.
#include "minigames/action/monkey/monkey.h"

#include "base/utility.h"
#include "engine/ui/image.h"
#include "tests/stage/stage_fixture.h"

namespace ww {
namespace {

// Builds small stages from text inside the pad game and drives the monkey components directly, by
// stepping frames and calling their methods. The first fixture sets up a leaf spawner with a
// switched-off leaf as its template, and its tests follow leaves from spawn through fall to
// scatter. The second sets up a monkey between two corner marks and makes it leave and return. In
// both, the clips set telling scales, so a test reads from an object's scale which clip it is
// playing.
class Monkey : public StageFixture {
 protected:
  // A stage whose spawner drops `Leaf` in the area from TL to BR, to scatter at the line End.
  void Build(const std::string& spawner, const std::string& more = "") {
    Enter(kPadGame);
    // The pad game's own content is switched off and replaced by the stage below, which becomes
    // the game's content in its place.
    game().gameContent->SetActive(false);
    stage_ = game().gameContent = Spawn(Format(R"(
      stretch: true
      pivot: bottom-left
      children:
        - {name: TL, at: [200, 2000]}
        - {name: BR, at: [1200, 1600]}
        - {name: End, at: [0, 800]}
        - name: Leaves
          components: [MonkeyLeavesSetter: {posTL: TL, posBR: BR, itemRoot: Leaves, endPos: End,
                                             fallings: [Leaf], {0}}]
        - name: Leaf
          active: false
          size: 80
          image: Props/maple-leaf
          clips: {Hello: {0.0: {scale: 1}}, Gone: {0.0: {scale: 2}}}
          components:
            - MonkeyLeavesItemSetter: {aniControl: self, startAni: Hello, endAni: Gone,
                                       leafImgs: [Props/maple-leaf, Props/fallen-leaf]}
        {1})",
                                               spawner, more),
                                        game().gameParent);
    // The tests run for many seconds, 40 for the first one, so the game's own timer is stopped.
    game().StopTimer();
  }
  // Keeps the order of the children, which is why the tests can take back() as the newest leaf.
  // Leaves already due for destruction are left out, so the count holds just those still in play.
  std::vector<Ref<Object>> Leaves() const {
    std::vector<Ref<Object>> leaves;
    for (const auto& child : At("Leaves")->Children()) {
      if (child->name() == "Leaf(Clone)" && !child->IsAwaitingDestruction()) {
        leaves.push_back(child);
      }
    }
    return leaves;
  }
  MonkeyLeavesSetter& spawner() const { return *At("Leaves")->GetComponent<MonkeyLeavesSetter>(); }
  // Also finds objects that are switched off, such as the template leaf. Build must have run
  // first, since the search starts at the stage it made.
  Ref<Object> At(std::string_view name) const { return Utility::FindGameObject(*stage_, name); }

  Ref<Object> stage_;
};

TEST_F(Monkey, LeavesComeAtMendedWaitsAnywhereInTheAreaTurnedAndOfEitherKind) {
  // Zero gaps and a least speed above the greatest are given on purpose: the leaves must still
  // come 1 s apart and fall at 3.
  Build("dropGapMin: 0, dropGapMax: 0, speedMin: 3, speedMax: 2");
  const std::vector<Sprite>& kinds = At("Leaf")->GetComponent<MonkeyLeavesItemSetter>()->leafImgs;
  // With equal pictures the count by kind below could not tell them apart.
  ASSERT_FALSE(kinds[0] == kinds[1]);
  int ofKind[2] = {0, 0};
  std::set<float> turns;
  const float start = Time::Now();
  for (int i = 0; i < 40; ++i) {
    while (spawner().playTime == i && Time::Now() - start < 60) Step();
    ASSERT_EQ(spawner().playTime, i + 1);
    // Measured from the start and not from the leaf before, so small delays would add up: the last
    // leaf must come at 40 s, within 0.011 s.
    EXPECT_NEAR(Time::Now() - start, i + 1, 0.011f) << "a wait of 1 s at " << i;
    const Ref<Object> leaf = Leaves().back();
    EXPECT_EQ(leaf->GetComponent<MonkeyLeavesItemSetter>()->speed, 3);
    EXPECT_TRUE(leaf->IsActive());
    const Vec2 at = leaf->transform().anchoredPosition;
    EXPECT_TRUE(at.x >= 200 && at.x <= 1200) << at.x;
    // The 3 units of slack are the leaf's speed, for one that has already begun to fall when it is
    // looked at.
    EXPECT_TRUE(at.y >= 1600 - 3 && at.y <= 2000) << at.y;
    const Sprite& shown = leaf->GetComponent<Image>()->sprite;
    ASSERT_TRUE(shown == kinds[0] || shown == kinds[1]);
    // The comparison serves as the index: 0 for the first picture, 1 for the second.
    ++ofKind[shown == kinds[1]];
    turns.insert(leaf->transform().turn());
    EXPECT_EQ(leaf->transform().scale, Vec2(1));
  }
  EXPECT_GT(ofKind[0], 5);
  EXPECT_GT(ofKind[1], 5);
  EXPECT_GT(turns.size(), 20U);
  EXPECT_EQ(spawner().playTime, 40);
}

// Below the line a leaf may scatter in any frame, and it always has by 400 units below it.
TEST_F(Monkey, ALeafScattersWithinFourHundredUnitsBelowTheLine) {
  Build("dropGapMin: 30, speedMin: 10, speedMax: 10");
  std::vector<float> ends;
  for (int i = 0; i < 30; ++i) {
    spawner().CreateItem();
    // Taken straight after CreateItem, so it is the new leaf even if the spawner has added one of
    // its own in the meantime.
    const Ref<Object> leaf = Leaves().back();
    // Starts the leaf 100 above the line at 800 and so spares the fall from the spawn area.
    leaf->transform().anchoredPosition.y = 900;
    float last = 900;
    // The scale stays 1 while the leaf falls and turns 2 when Gone plays, which ends the loop. The
    // limit of 200 frames makes a leaf that never scatters fail the assert below.
    for (int frame = 0; frame < 200 && leaf->transform().scale == Vec2(1); ++frame) {
      // Noted before the step, so after the loop it holds the height from which the leaf
      // scattered.
      last = leaf->transform().anchoredPosition.y;
      Step();
    }
    ASSERT_EQ(leaf->transform().scale, Vec2(2)) << "it plays its end";
    EXPECT_EQ(leaf->transform().anchoredPosition.y, last) << "and stops there";
    EXPECT_GE(last, 800 - 400);
    EXPECT_LE(last, 800);
    ends.push_back(last);
    RunFor(1.05f);
    // The reference itself turns false once its object is destroyed.
    EXPECT_FALSE(leaf) << "a second later it is gone";
  }
  std::sort(ends.begin(), ends.end());
  EXPECT_LT(ends.front(), ends.back()) << "the end is drawn, not fixed";
}

TEST_F(Monkey, APauseHoldsLeavesAndSpawnsAndStopGenEndsTheFall) {
  Build("dropGapMin: 1, dropGapMax: 1, speedMin: 5, speedMax: 5");
  spawner().CreateItem();
  const Ref<Object> leaf = Leaves().back();
  leaf->transform().anchoredPosition.y = 1900;
  game().SetGamePause(true);
  RunFor(3.5f);
  EXPECT_EQ(Leaves().size(), 1);
  // The leaf made by hand is not counted here; playTime grows with those the spawner sends by
  // itself. In 3.5 s unpaused it would have sent some at a gap of 1 s.
  EXPECT_EQ(spawner().playTime, 0);
  EXPECT_EQ(leaf->transform().anchoredPosition.y, 1900);
  game().SetGamePause(false);
  RunFor(1);
  EXPECT_EQ(Leaves().size(), 2);
  EXPECT_EQ(spawner().playTime, 1);
  EXPECT_LT(leaf->transform().anchoredPosition.y, 1900);

  spawner().StopGen();
  const float y = leaf->transform().anchoredPosition.y;
  RunFor(3);
  EXPECT_EQ(Leaves().size(), 2) << "no more come";
  EXPECT_LT(leaf->transform().anchoredPosition.y, y) << "those out go on falling";

  At("Leaves")->SetActive(false);
  At("Leaves")->SetActive(true);
  RunFor(1.1f);
  // Generation starts again, but the count carries on from 1 to 2 and is not set back.
  EXPECT_EQ(spawner().playTime, 2) << "switched on again it starts afresh";
}

TEST_F(Monkey, ALeafWithoutAnEndOrASecondPictureIsRefused) {
  // Each set of fields lacks one thing: the first has two pictures but no endAni, the second has
  // endAni but a single picture.
  for (const char* fields : {"aniControl: self, leafImgs: [Props/maple-leaf, Props/fallen-leaf]",
                             "aniControl: self, endAni: Gone, leafImgs: [Props/maple-leaf]"}) {
    // The outer braces around {0} belong to the stage text, so the fields land inside the
    // component's own map.
    EXPECT_THROW(Spawn(Format(R"(
      image: Props/maple-leaf
      clips: {Gone: {0.0: {scale: 2}}}
      components: [MonkeyLeavesItemSetter: {{0}}])",
                              fields)),
                 Error)
        << fields;
  }
}

class CatchMonkey : public StageFixture {
 protected:
  // The corners come from the caller, and y grows upward, so topLeft has the larger y. MonkeyIn
  // holds scale 1 while MonkeyOut shrinks from 0.5 to 0 in a second, so the scale tells coming
  // from leaving.
  Ref<Object> Build(Vec2 topLeft, Vec2 botRight) {
    Enter(kPadGame);
    return Spawn(Format(R"(
      children:
        - {name: TL, at: [{0}, {1}]}
        - {name: BR, at: [{2}, {3}]}
        - name: Monkey
          size: 200
          clips: {MonkeyIn: {0.0: {scale: 1}, 0.5: {scale: 1}},
                  MonkeyOut: {0.0: {scale: 0.5}, 1.0: {scale: 0}}}
          components: [CatchMonkeyGame: {topLeft: TL, botRight: BR}])",
                        topLeft.x, topLeft.y, botRight.x, botRight.y),
                 game().gameParent);
  }
};

TEST_F(CatchMonkey, ItComesInWithinTheAreaAndLeavesAtEachTap) {
  const Ref<Object> root = Build({200, 1800}, {1200, 900});
  Step();
  const Ref<Object> monkey = Utility::FindGameObject(*root, "Monkey");
  auto& game = *monkey->GetComponent<CatchMonkeyGame>();
  std::set<float> xs;
  for (int i = 0; i < 10; ++i) {
    const Vec2 at = monkey->transform().position();
    EXPECT_TRUE(at.x >= 200 && at.x <= 1200 && at.y >= 900 && at.y <= 1800) << at.x << ", " << at.y;
    xs.insert(at.x);
    EXPECT_EQ(monkey->transform().scale, Vec2(1));
    game.ClickedMonkey();
    Step(20);
    EXPECT_LT(monkey->transform().scale.x, 0.5f);
    EXPECT_EQ(monkey->transform().position(), at) << "it stays until it comes back";
    game.ClickedMonkey();
    Step();
    // Had the first leave gone on, the scale would by now be well under 0.5; being back near it
    // shows the clip was started anew.
    EXPECT_NEAR(monkey->transform().scale.x, 0.5f, 0.02f) << "a second tap starts the leave again";
    // Called directly instead of waiting for the leaving clip to finish; it brings the monkey back
    // in at a newly drawn place.
    game.EndOut();
    Step();
  }
  // Ten visits must give more than five different x values, so the place is drawn anew and not
  // kept.
  EXPECT_GT(xs.size(), 5U);
}

// With both corners equal the range to draw from has no width or height, and the result must be
// exactly that point.
TEST_F(CatchMonkey, AnAreaOfOnePointAlwaysBringsItBackThere) {
  const Ref<Object> root = Build({640, 1200}, {640, 1200});
  const Ref<Object> monkey = Utility::FindGameObject(*root, "Monkey");
  for (int i = 0; i < 3; ++i) {
    monkey->GetComponent<CatchMonkeyGame>()->EndOut();
    Step();
    EXPECT_EQ(monkey->transform().position(), Vec2(640, 1200));
  }
}

}  // namespace
}  // namespace ww
