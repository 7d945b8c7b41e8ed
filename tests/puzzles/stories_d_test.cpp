// The park and vine scenes: the big wheel turned clockwise to its stop, the bear's topping held in
// place, the gifts, lights and proposals, and the man on the vine fed fruit across the crocodiles.
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "kit/animation/play_action.h"
#include "minigames/puzzle/stories/bear.h"
#include "minigames/puzzle/stories/big_wheel.h"
#include "minigames/puzzle/stories/crocodiles.h"
#include "stage/inventory.h"
#include "tests/kit/kit_fixture.h"

namespace ww {
namespace {

// Degrees from upright, -180 to 180.
float Tilt(float turn) {
  // WrapDegrees alone would give a wheel turned 30 clockwise as 330; this makes it -30, so the
  // expectations can be written as signed turns. Exactly 180 stays 180.
  const float wrapped = WrapDegrees(turn);
  return wrapped > 180 ? wrapped - 360 : wrapped;
}

// The grip's Run clip only shows the object Ran, so a test learns that the wheel has reached its
// end by asking whether Ran is active.
class BigWheel : public KitFixture {
 protected:
  // A wheel at that turn with two cabins, under a grip as large as itself.
  void Make(float turn) {
    // The text goes through fmt, so each literal brace is doubled and the single pair after turn
    // takes the argument.
    Build(fmt::format(R"(
  - name: Wheel
    box: wood
    size: [600, 600]
    at: [540, 900]
    turn: {}
    children:
      - {{name: Cabin1, box: coral, size: [120, 120], at: [0, 260]}}
      - {{name: Cabin2, box: coral, size: [120, 120], at: [0, -260]}}
  - name: Grip
    size: [700, 700]
    at: [540, 900]
    components: [PlayGroundBigWheel: {{parent: Wheel}}]
    clips: {{Run: {{0: {{show: Ran}}, length: 0.1}}}}
  - {{name: Ran, box: coral, size: [10, 10], active: false}}
)",
                      turn));
    RunFor(0.1f);
    // Toward measures from this point, so Make has to run before any press; until then the hub is
    // the origin.
    hub = PlaceOf("Wheel");
  }
  // A point 250 from the hub, in that direction.
  Vec2 Toward(float degrees) const {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    // Counter-clockwise from the right, so 90 is straight up and a falling angle is a clockwise
    // drag. At 250 from the hub the point stays on the grip, which reaches 350 each way.
    return hub + 250.0f * Vec2(std::cos(radians), std::sin(radians));
  }
  float Turn() const { return At("Wheel")->transform().worldTurn(); }

  Vec2 hub{0};
};

TEST_F(BigWheel, FollowsTheFingerClockwiseOnlyAndKeepsTheCabinsUpright) {
  Make(0);
  Press(Toward(90));
  MoveTo(Toward(60));
  EXPECT_NEAR(Tilt(Turn()), -30, 0.5f);
  MoveTo(Toward(120));  // Back past the press point: the wheel does not turn back.
  EXPECT_NEAR(Tilt(Turn()), -30, 0.5f);
  // The reference moved to 120 when the finger went back, so the drag is 80 - 120 = -40 and the
  // wheel stands at exactly that. Adding it to the -30 already made would give -70; measuring from
  // the press at 90 would give only -10.
  MoveTo(Toward(80));
  EXPECT_NEAR(Tilt(Turn()), -40, 0.5f) << "the turn counts from where the finger went back to";
  for (const char* cabin : {"Cabin1", "Cabin2"}) {
    // The cabins are children of the wheel, so to read near zero in the world they must be turned
    // back by the wheel's own 40 degrees.
    EXPECT_LT(std::abs(Tilt(At(cabin)->transform().worldTurn())), 1.0f) << cabin;
  }
  Release();
  EXPECT_FALSE(At("Ran")->IsActive());
}

TEST_F(BigWheel, StopsHalfRoundAndRunsAtTheNextDrag) {
  // Ten degrees short of the stop, going clockwise: the drag from 90 to 80 uses up just those ten
  // and lands on 180. Arriving there does not yet play Run.
  Make(190);
  Press(Toward(90));
  MoveTo(Toward(80));
  EXPECT_NEAR(Turn(), 180, 0.5f);
  EXPECT_FALSE(At("Ran")->IsActive());
  // Without the stop these further 40 degrees would bring the wheel to 140. The drag is spent on
  // starting Run instead.
  MoveTo(Toward(40));
  EXPECT_NEAR(Turn(), 180, 0.5f) << "it turns no further";
  EXPECT_TRUE(At("Ran")->IsActive());
}

TEST(BigWheelAngle, IsTheDirectionInDegrees) {
  EXPECT_NEAR(PlayGroundBigWheel::GetAngle({0, 0, 0}, {0, 5, 0}), 90, 1e-4);
  // The angle runs from the first point to the second: (0,0) less (1,1) is (-1,-1), which lies at
  // -135. With the arguments swapped it would be 45.
  EXPECT_NEAR(PlayGroundBigWheel::GetAngle({1, 1, 0}, {0, 0, 0}), -135, 1e-4);
}

// Bare is a cabin without an image, so index 2 names a child that exists but cannot be switched
// off, while the list of lights ends at index 1.
class ParkBear : public KitFixture {
 protected:
  void SetUp() override {
    Build(R"(
  - name: Cone
    box: wood
    size: [300, 300]
    at: [540, 900]
    children:
      - {name: Topping, box: coral, size: [160, 160], drag: stay}
  - name: Park
    components:
      - PlayGroundInBearGame:
          {topping: Topping, safeDistance: 300, resultOn: Off, bigWheel: Cabins,
           lights: [Light1, Light2], bear: Bear, bearBad: BearBad, bearWhat: What,
           weddingAni: Wedding}
  - {name: Off, box: coral, size: [10, 10], active: false}
  - name: Cabins
    children:
      - {name: Cabin1, box: coral, size: [140, 140], hits: true}
      - {name: Cabin2, box: coral, size: [140, 140], hits: true}
      - {name: Bare}
  - {name: Light1, box: coral, size: [140, 140], hits: true}
  - {name: Light2, box: coral, size: [140, 140], hits: true}
  - {name: Bear, image: Sprites/46/Sign}
  - {name: BearBad, box: coral, size: [10, 10]}
  - {name: What, active: false, children: [{name: Puzzled, image: Sprites/46/Pillar}]}
  - {name: Wedding, box: coral, size: [10, 10], active: false}
)",
          46);
    RunFor(0.1f);
  }
  PlayGroundInBearGame& Park() { return *At("Park")->GetComponent<PlayGroundInBearGame>(); }
  bool Hit(std::string_view name) { return At(name)->GetComponent<Image>()->takesHits; }
  // Measured from the topping's place on the cone, so zero means back in place and the length is
  // how far it has been pulled.
  Vec2 Anchored() { return At("Topping")->transform().anchoredPosition; }
};

TEST_F(ParkBear, AShortPullSnapsBackAtTheNextCheckAndALongOneShowsTheResultWhileHeld) {
  const Vec2 from = PlaceOf("Topping");
  Press(from);
  MoveTo(from + Vec2(150, 0));
  // One unit inside the safeDistance of 300, the longest whole pull that must still be undone.
  MoveTo(from + Vec2(299, 0));
  Release();
  // Letting go does not move it; the later check does. Were it already back here, the zero
  // expected below would say nothing about that check.
  ASSERT_NEAR(glm::length(Anchored()), 299, 1) << "a pull of 299 leaves it 299 from its place";
  RunFor(0.25f);
  EXPECT_EQ(Anchored(), Vec2(0));
  EXPECT_FALSE(At("Off")->IsActive());

  Press(from);
  MoveTo(from + Vec2(0, 200));
  // Twice the time that was enough for the snap back above, so the check has had its chance and
  // left the held topping alone.
  RunFor(0.5f);
  EXPECT_NE(Anchored(), Vec2(0)) << "held, it is not taken from the finger";
  // 320 is past the 300 limit, and the result has to appear before the release, not because of it.
  MoveTo(from + Vec2(0, 320));
  RunFor(0.25f);
  EXPECT_TRUE(At("Off")->IsActive()) << "off the cone while still held";
  Release();
  RunFor(0.5f);
  EXPECT_NEAR(glm::length(Anchored()), 320, 1) << "once off, it stays where it was left";
}

TEST_F(ParkBear, ACabinOrLightTappedStopsTakingHitsAndBadIndexesAreLoggedOnly) {
  // Indexes count from zero: "1" is Cabin2 and "0" is Light1. Different indexes are used so that
  // mixing up the two lists would show.
  Park().ClickDia("1");
  Park().ClickLight("0");
  EXPECT_TRUE(Hit("Cabin1"));
  EXPECT_FALSE(Hit("Cabin2"));
  EXPECT_FALSE(Hit("Light1"));
  EXPECT_TRUE(Hit("Light2"));
  // Empties the log first, so that the two errors counted in each pass are one from ClickDia and
  // one from ClickLight.
  TakeErrors();
  for (const char* bad : {"2", "3", "-1", "x", ""}) {
    Park().ClickDia(bad);
    Park().ClickLight(bad);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(2)) << '"' << bad << '"';
  }
  // Text such as "x" read as index 0 would have switched Cabin1 off.
  EXPECT_TRUE(Hit("Cabin1"));
  EXPECT_TRUE(Hit("Light2"));
}

TEST_F(ParkBear, TheFirstProposalPuzzlesTheBearAndTheSecondStartsTheWeddingOnce) {
  Park().Propose("Ring");
  // The bear is hidden by its alpha while its object stays active; only the second proposal
  // deactivates the object.
  EXPECT_EQ(At("Bear")->GetComponent<Image>()->color.a, 0);
  EXPECT_TRUE(At("Bear")->IsActive());
  // BearBad began as a plain box, so this sprite can only have come from Puzzled, the child of
  // What.
  EXPECT_EQ(At("BearBad")->GetComponent<Image>()->sprite.name(), "Pillar");
  EXPECT_TRUE(At("What")->IsActive());
  EXPECT_FALSE(At("Wedding")->IsActive());
  // The argument differs from the first one and the wedding still starts: what matters is that
  // this is the second proposal.
  Park().Propose("");
  EXPECT_FALSE(At("Bear")->IsActive());
  EXPECT_FALSE(At("What")->IsActive());
  EXPECT_TRUE(At("Wedding")->IsActive());
  Park().Propose("Ring");
  EXPECT_FALSE(At("What")->IsActive()) << "a third try does not bring the puzzled bear back";
  EXPECT_TRUE(At("Wedding")->IsActive());
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// A cell that shows an item, as the strip makes it.
class ParkGifts : public KitFixture {
 protected:
  // Each call builds a scene of its own, so finish with one cell before asking for the next.
  InvenListItem& Cell(const std::string& item) {
    Build(fmt::format(R"(
  - {{name: {0}, active: false, components: [InventoryAction: {{invenThumb: Sprites/46/Sign}}]}}
  - name: Cell
    components: [InvenListItem: {{list: List, globalParent: List, thumb: Thumb}}]
    children: [{{name: Thumb, image: Sprites/46/Sign}}]
  - {{name: List, components: [ScrollView: {{content: Cell}}]}}
  - {{name: Topping, box: coral, size: [160, 160], drag: stay}}
  - {{name: Park, components: [PlayGroundInBearGame: {{topping: Topping, safeDistance: 300, resultOn: Topping}}]}}
)",
                      item),
          46);
    InvenListItem& cell = *At("Cell")->GetComponent<InvenListItem>();
    // Init ties the cell to its item and must come first, since OnInventoryCombine is handed only
    // the cell and has to find the item through it.
    cell.Init(At(item)->GetComponent<InventoryAction>().get(), 46, item);
    At("Park")->GetComponent<PlayGroundInBearGame>()->OnInventoryCombine(&cell);
    return cell;
  }
};

TEST_F(ParkGifts, OnlyTheSecondBunchTakesTheLastFlowers) {
  // The recipe belongs to the item in the cell: any of the three flowers dropped on Flower2 makes
  // Flower3, but a cell holding Flower1_1 gains nothing from Flower1_2.
  const InvenListItem& bunch = Cell("Flower2");
  for (const char* flower : {"Flower1_1", "Flower1_2", "Flower1_3"}) {
    EXPECT_EQ(bunch.GetData()->CombinedWith(flower), "Flower3") << flower;
  }
  EXPECT_EQ(bunch.GetData()->CombinedWith("Flower2"), "");
  EXPECT_EQ(Cell("Flower1_1").GetData()->CombinedWith("Flower1_2"), "");
}

class Vine : public KitFixture {
 protected:
  void SetUp() override {
    // Every clip just switches on a marker object at time 0, so the Swung and Fell objects tell
    // which clip was played. The fruit clips are FruitFall1 on the left and FruitFall3 on the
    // right.
    Build(R"(
  - name: Jungle
    components:
      - CrocodileGame:
          {fruits: [FruitL, FruitR], crocodileAreas: [AreaL, AreaR], tarzanLeft: CatchL,
           tarzanRight: CatchR, tarzanAni: Tarzan, vine: Rope, cat: Cat, catAni: CatDown,
           vineArea: RopeArea}
  - name: Tarzan
    components: [PlayAction]
    parameters: {isLeftFruit: bool, isRightFruit: bool}
    clips: {TarzanSwingLeft: {0: {show: SwungLeft}, length: 0.1}, TarzanSwingRight: {0: {show: SwungRight}, length: 0.1}}
    children:
      - {name: Tarzan1}
      - {name: Tarzan3}
      - {name: Crocodile1}
      - {name: Crocodile2}
      - {name: CrocodileFaint1, active: false}
      - {name: CrocodileFaint2, active: false}
  - {name: FruitL, clips: {FruitFall1: {0: {show: FellL}, length: 0.1}}}
  - {name: FruitR, clips: {FruitFall3: {0: {show: FellR}, length: 0.1}}}
  - {name: CatchL, active: false, components: [PlayAction]}
  - {name: CatchR, active: false, components: [PlayAction]}
  - {name: Rope}
  - {name: RopeArea, size: [100, 100], at: [300, 300]}
  - {name: AreaL}
  - {name: AreaR}
  - {name: Cat}
  - {name: CatDown, active: false}
  - {name: SwungLeft, active: false}
  - {name: SwungRight, active: false}
  - {name: FellL, active: false}
  - {name: FellR, active: false}
)");
    RunFor(0.1f);
  }
  CrocodileGame& Jungle() { return *At("Jungle")->GetComponent<CrocodileGame>(); }
  bool Marked(std::string_view parameter) {
    const auto value = At("Tarzan")->GetComponent<Animator>()->GetParameter(parameter);
    // A parameter the animator does not have counts as unmarked.
    return value && ToNumber(*value) != 0;
  }
  // The names come back in the order of this list, and the ElementsAre expectations depend on it;
  // adding or moving a name here means changing them too.
  std::vector<std::string> Shown() {
    return OnAmong({"FruitL", "FruitR", "CatchL", "CatchR", "Tarzan1", "Crocodile1", "Crocodile2",
                    "CrocodileFaint1", "CrocodileFaint2", "AreaL", "AreaR", "Cat", "CatDown"});
  }
};

TEST_F(Vine, TheFruitOnHisOwnSideIsCaughtAtOnce) {
  Jungle().FruitClick("left");
  EXPECT_THAT(Shown(), testing::ElementsAre("FruitR", "CatchL", "Crocodile1", "Crocodile2", "AreaL",
                                            "AreaR", "Cat"));
  EXPECT_FALSE(At("Tarzan3")->IsActive());
  // He starts on the left, so no swing is needed and no mark is left for one to act on.
  EXPECT_FALSE(Marked("isLeftFruit"));
}

// The whole story: the far fruit tapped, the swing that catches it, the throw, the swing back
// with nothing marked, and the near fruit caught and thrown.
TEST_F(Vine, BothFruitsThrownKnockOutBothCrocodilesAndBringTheCatDown) {
  const Vec2 rope = At("RopeArea")->transform().anchoredPosition;
  Jungle().FruitClick("right");
  EXPECT_TRUE(Marked("isRightFruit"));
  RunFor(0.05f);
  EXPECT_TRUE(At("FellR")->IsActive()) << "it falls";
  EXPECT_TRUE(At("FruitR")->IsActive());

  Jungle().TarzanAni("right");
  RunFor(0.05f);
  EXPECT_TRUE(At("SwungRight")->IsActive());
  // The block, the shifted area and the hidden rope are set by hand to stand for a swing under
  // way, so that what OnSwingEnd restores can be told from what never changed.
  game().ScreenBlock();
  At("RopeArea")->transform().anchoredPosition = Vec2(0);
  At("Rope")->SetActive(false);
  Jungle().OnSwingEnd();
  EXPECT_TRUE(Jungle().isRight);
  EXPECT_FALSE(At("FruitR")->IsActive()) << "caught at the end of the swing";
  EXPECT_TRUE(game().IsScreenBlocked()) << "the throw is still to come";
  EXPECT_TRUE(At("Rope")->IsActive());
  EXPECT_EQ(At("RopeArea")->transform().anchoredPosition, rope);

  Jungle().OnThrowEnd();
  EXPECT_FALSE(game().IsScreenBlocked());
  // The mark must be gone by now, or the swing back would try to catch the same fruit again.
  EXPECT_FALSE(Marked("isRightFruit"));
  // Only the right side is settled: its crocodile has fainted and its area is off. The cat stays
  // up while Crocodile1 is awake.
  EXPECT_THAT(Shown(), testing::ElementsAre("FruitL", "Tarzan1", "Crocodile1", "CrocodileFaint2",
                                            "AreaL", "Cat"));

  // Blocked again by hand: with no mark set, OnSwingEnd itself must lift the block, as no throw
  // will follow to do it.
  game().ScreenBlock();
  Jungle().OnSwingEnd();
  EXPECT_FALSE(Jungle().isRight);
  EXPECT_FALSE(game().IsScreenBlocked()) << "nothing to catch: the player's turn again";

  Jungle().FruitClick("left");
  Jungle().OnThrowEnd();
  // Unlike after the first throw, Tarzan1 does not return and CatchL stays on, because the stage
  // is over.
  EXPECT_THAT(Shown(),
              testing::ElementsAre("CatchL", "CrocodileFaint1", "CrocodileFaint2", "CatDown"));
}

TEST_F(Vine, AfterTheStageHasEndedNoFruitOrThrowEndsItAgain) {
  Jungle().FruitClick("left");
  // One fruit is caught and the other marked when the stage ends, so both late calls below arrive
  // with work pending.
  Jungle().FruitClick("right");
  game().CustomResult(false);  // The fruit hit the cat.
  Jungle().OnSwingEnd();
  Jungle().OnThrowEnd();
  EXPECT_FALSE(At("CatDown")->IsActive());
  EXPECT_TRUE(At("Cat")->IsActive());
}

TEST_F(Vine, AnUnknownSwingIsLoggedAndDoesNothing) {
  TakeErrors();
  Jungle().TarzanAni("up");
  RunFor(0.05f);
  EXPECT_THAT(OnAmong({"SwungLeft", "SwungRight"}), testing::IsEmpty());
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
  // A valid side still swings afterwards, so the rejected one leaves nothing stuck.
  Jungle().TarzanAni("left");
  RunFor(0.05f);
  EXPECT_THAT(OnAmong({"SwungLeft", "SwungRight"}), testing::ElementsAre("SwungLeft"));
}

}  // namespace
}  // namespace ww
