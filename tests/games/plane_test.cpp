// The paper plane on a bare stage: the sheet is pressed at (700, 800), a swipe needs more than 100
// units sideways within half a second, and each side has four pictures, the last one shared.
#include <gmock/gmock.h>

#include "engine/core/world.h"
#include "minigames/action/plane/paper_plane.h"
#include "tests/kit/kit_fixture.h"
#include "tests/support/late_sight.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kSheet{700, 800};

class Plane : public KitFixture {
 protected:
  void SetUp() override {
    Build(R"(
  - name: Paper
    at: [700, 800]
    size: [400, 500]
    components:
      - CutomPaperFlight:
          needDistance: 100
          saftyTime: 0.3
          limitPosMin: 500
          limitPosMax: 1900
          LeftObjects: [L0, L1, L2, Whole]
          RightObjects: [R0, R1, R2, Whole]
          subleftObj: [LX0, LX1]
          subrightObj: [RX0, RX1]
      - MatchAction
    children:
      - {name: L0}
      - {name: L1, active: false}
      - {name: L2, active: false}
      - {name: R0}
      - {name: R1, active: false}
      - {name: R2, active: false}
      - {name: Whole, active: false}
      - {name: LX0}
      - {name: LX1}
      - {name: RX0}
      - {name: RX1}
  - name: Target
    box: green
    size: 300
    at: [700, 1600]
    components:
      - MatchAction
      - ObjectAction: {keyID: Paper, target: Inbox, targetMethod: Note, methodValue: Paper})");
  }

  CutomPaperFlight& paper() { return *At("Paper")->GetComponent<CutomPaperFlight>(); }
  std::pair<int, int> Counts() { return {paper().leftCount, paper().rightCount}; }
  std::vector<std::string> Shown() {
    return OnAmong({"L0", "L1", "L2", "R0", "R1", "R2", "Whole", "LX0", "LX1", "RX0", "RX1"});
  }

  // A quick swipe of `dx` units sideways from the sheet's middle, in five frames.
  void Swipe(float dx) {
    Drag(kSheet, kSheet + Vec2(dx, 0), 5);
    Step();
  }
  // Presses, holds still past the swipe window, and drags to `to` in 20 frames.
  void HoldAndDrag(Vec2 to) {
    Press(kSheet);
    RunFor(0.6f);
    for (int i = 1; i <= 20; ++i) MoveTo(glm::mix(kSheet, to, i / 20.0f));
  }
};

TEST_F(Plane, AQuickSwipeFoldsTheSideItComesFromOnlyPastTheNeededDistance) {
  struct Case {
    float dx;
    std::pair<int, int> counts;
  };
  // Moving right folds the left side over, and moving left the right side.
  for (const Case& c :
       {Case{100, {0, 0}}, Case{101, {1, 0}}, Case{-100, {0, 0}}, Case{-101, {0, 1}}}) {
    SCOPED_TRACE(c.dx);
    SetUp();
    Swipe(c.dx);
    EXPECT_EQ(Counts(), c.counts);
  }
}

TEST_F(Plane, EachSideFoldsTwiceAloneAndThenBothFoldTogetherOnce) {
  Swipe(200);
  Swipe(200);
  Swipe(200);  // The right side has not caught up.
  EXPECT_EQ(Counts(), std::pair(2, 0));
  EXPECT_THAT(Shown(), ElementsAre("L2", "R0", "RX0", "RX1"));
  Swipe(-200);
  Swipe(-200);
  EXPECT_THAT(Shown(), ElementsAre("L2", "R2"));
  Swipe(-200);
  EXPECT_EQ(Counts(), std::pair(3, 3));
  EXPECT_THAT(Shown(), ElementsAre("Whole"));
  Swipe(200);
  Swipe(-200);
  EXPECT_EQ(Counts(), std::pair(3, 3));
  EXPECT_THAT(Shown(), ElementsAre("Whole"));
}

TEST_F(Plane, AReleaseAfterTheWindowFoldsNothingAndTheDraggedPlaneComesBack) {
  HoldAndDrag(kSheet + Vec2(300, 200));
  EXPECT_EQ(PlaceOf("Paper"), kSheet + Vec2(300, 200));
  Release();
  Step();
  EXPECT_EQ(Counts(), std::pair(0, 0));
  EXPECT_EQ(PlaceOf("Paper"), kSheet);
}

TEST_F(Plane, WhileHeldThePlaneShrinksWithTheHeightAndEveryReleaseRestoresItsSize) {
  struct Case {
    float y;
    Vec2 scale;
  };
  // Twice the press height halves it; it never grows past 1 nor shrinks below 0.2.
  for (const Case& c : {Case{1600, Vec2(0.5f)}, Case{400, Vec2(1)}, Case{2500, Vec2(0.32f)},
                        Case{8000, Vec2(0.2f)}}) {
    SCOPED_TRACE(c.y);
    SetUp();
    HoldAndDrag({700, c.y});
    EXPECT_NEAR(At("Paper")->transform().scale.x, c.scale.x, 1e-4);
    EXPECT_NEAR(At("Paper")->transform().scale.y, c.scale.y, 1e-4);
    Release();
    EXPECT_EQ(At("Paper")->transform().scale, Vec2(1));
  }
}

// A desktop window reports a pointer below its bottom edge with a negative height.
TEST_F(Plane, APointerOnOrBelowTheBottomEdgeLeavesThePlaneAtFullSize) {
  for (const float y : {0.0f, -120.0f}) {
    SCOPED_TRACE(y);
    SetUp();
    HoldAndDrag({700, y});
    EXPECT_EQ(At("Paper")->transform().scale, Vec2(1));
  }
}

TEST_F(Plane, TheHeldPlaneStaysWithinItsHeightsAndIsHandedToTheTargetUnderTheFinger) {
  HoldAndDrag({700, 2400});
  EXPECT_EQ(At("Paper")->transform().anchoredPosition.y, 1900);
  MoveTo({700, 1600});
  Release();
  Step();
  EXPECT_THAT(TakeNotes(), ElementsAre("Paper"));
  HoldAndDrag({200, 1600});
  Release();
  Step();
  EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(Plane, ASecondPressWithinTheWindowMakesItRunOutSooner) {
  const auto framesTillDragable = [this] {
    int frames = 0;
    for (; !paper().dragable && frames < 100; ++frames) Step();
    return frames;
  };
  Press(kSheet);
  const int alone = framesTillDragable();
  Release();
  Step();
  Tap(kSheet);
  Step(5);
  Press(kSheet);
  const int twice = framesTillDragable();
  EXPECT_LT(twice, alone - 5);
}

// Game 50004 played by someone with a mouse who reacts a quarter of a second late: they look at
// which flaps of the sheet are folded and where the plane and the window are, as the screen showed
// them then, and swipe and drag at a person's pace.
struct PlaneSight {
  int left = 0, right = 0;
  bool hasPlane = false;
  Rect paper, window;
};

class LatePlaneFolder : public LateHand<PlaneSight> {
 public:
  using LateHand::LateHand;

  bool Plays() {
    playtest::Perform(player_, "game 50004");
    for (int turn = 0; turn < 30 && !IsDecided(); ++turn) {
      Rest(0.2f, 0.6f);
      const Seen then = Look();
      if (then.hasPlane) {
        Throw(then);
      } else {
        // Either flap will do until both are done twice; then one more swipe either way.
        Swipe(then, then.left < 2 || (then.right >= 2 && Uniform(0, 1) < 0.5f) ? 1 : -1);
      }
    }
    player_.Wait(1);
    return CurrentGame()->ending() == Ending::Clear;
  }

  // Does nothing for half a minute.
  bool WinsIdle() {
    playtest::Perform(player_, "game 50004");
    player_.Wait(30);
    return CurrentGame()->ending() == Ending::Clear;
  }

 private:
  using Seen = PlaneSight;

  static bool Shows(std::string_view name) {
    const Ref<Object> object = Find(name);
    return object && object->IsActiveInTree();
  }
  static int Folds(std::string_view side) {
    const std::string name(side);
    return Shows(name + "Edge") ? 2 : Shows(name + "Corner") ? 1 : Shows(name + "Flat") ? 0 : 2;
  }
  // Where something that has gone was seen last.
  Seen Screen() const override {
    Seen now{Folds("Left"), Folds("Right"), Shows("Plane")};
    const Seen last = Latest() ? *Latest() : Seen{};
    const Ref<Object> paper = Find("Paper"), window = Find("Window");
    now.paper = paper ? paper->transform().WorldBounds() : last.paper;
    now.window = window ? window->transform().WorldBounds() : last.window;
    return now;
  }
  static bool IsDecided() { return CurrentGame()->ending() != Ending::None; }

  Vec2 Inside(const Rect& box) {
    return {Uniform(box.min.x + 60, box.max.x - 60), Uniform(box.min.y + 80, box.max.y - 80)};
  }

  // A flick sideways of a hand's width, let go as the hand stops.
  void Swipe(const Seen& then, int direction) {
    player_.Press(Inside(then.paper));
    Glide(player_.FingerPosition(1) + Vec2(direction * Uniform(170, 320), Uniform(-40, 40)),
          Uniform(0.1f, 0.35f));
    player_.Release();
  }
  // Presses the plane, keeps still a moment, and drags it onto the window as it was seen.
  void Throw(const Seen& then) {
    player_.Press(Inside(then.paper));
    Rest(0.55f, 0.9f);
    Glide(Inside(then.window), Uniform(0.4f, 1));
    Rest(0.05f, 0.2f);
    player_.Release();
    Rest(0.5f, 0.8f);
  }
};

TEST(LatePlaneFolder, UsuallyFoldsAndLandsThePlaneAndDoingNothingNeverWins) {
  EXPECT_GE(
      WinsOfTwenty("game 50004", [](std::uint64_t seed) { return LatePlaneFolder(seed).Plays(); }),
      16);
  EXPECT_FALSE(LatePlaneFolder(1).WinsIdle());
}

}  // namespace
}  // namespace ww
