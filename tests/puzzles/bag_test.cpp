// The bag of games 77 and 10077, packed by dragging as a player does.
#include "minigames/puzzle/bag/bag.h"

#include "base/global.h"
#include "engine/animation/animator.h"
#include "engine/templates/templates.h"
#include "kit/drops/drop_targets.h"
#include "kit/touch/action_obj.h"
#include "tests/kit/kit_fixture.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Cells = std::vector<glm::ivec2>;

constexpr int kBag = 77, kHardBag = 10077;

// A 4 x 3 grid of 100-unit cells whose top left corner stands at (300, 1500). The sofa covers two
// cells side by side, the lamp and the cats one each; the sofa and the lamp must go in.
const char* const kRoom = R"(
  - name: Room
    stretch: true
    pivot: bottom-left
    active: false
    children:
      - name: Bag
        components:
          - HoldInvenSetter:
              prefCell: Cell
              cellXEA: 4
              cellYEA: 3
              cellW: 100
              cellH: 100
              root: Grid
              items: Floor
              invenItems: Packed
              carrier: Carrier
              catItem: Kitty
              catItem_2nd: Kitty2
              catImg: Peek
              catImg_2nd: Peek2
              coverClose: Cover
              clearCheckTarget: [Sofa, Lamp]
          - HoldInvenAniTrigger: {body: self}
      - name: Camper
        at: [1100, 1800]
        box: green
        size: 300
        components: [MatchAction, EventTargetAction: {keyID: Kitty2, onObjects: Ride}]
      - name: Carrier
        at: [1100, 1800]
        box: coral
        size: 200
        alpha: 1
        components:
          - ActionObj
          - HoldInvenCarrierDistanceChecker: {camper: Camper, targetDistance: 300}
      - name: Grid
        at: [300, 1500]
        size: [400, 300]
        pivot: top-left
        active: false
        children:
          - name: Cell
            area: true
            size: 100
            anchor: top-left
            active: false
            components: [HoldInvenCellSetter: {fitMark: Fit, blockMark: Block}]
            children: [{name: Fit, active: false}, {name: Block, active: false}]
      # Packed items stand under a parent of their own, which lies higher than the floor.
      - name: Packed
        at: [0, 200]
        size: [1440, 2000]
        pivot: bottom-left
      - name: Floor
        stretch: true
        pivot: bottom-left
        children:
          - name: Sofa
            at: [400, 800]
            box: gold
            size: [200, 100]
            hits: true
            components:
              - HoldInvenItemSetter: {body: Bag, coreBox: SofaCores, baseCore: SofaBase,
                                      isReturnPosition: true}
            children:
              - name: SofaCores
                children:
                  - {name: SofaBase, at: [-50, 0], components: [HoldInvenCoreSetter]}
                  - {name: SofaEnd, at: [50, 0], components: [HoldInvenCoreSetter: {offsetX: 1}]}
          - name: Lamp
            at: [900, 800]
            box: gold
            size: 100
            hits: true
            components:
              - HoldInvenItemSetter: {body: Bag, coreBox: LampCores, baseCore: LampBase,
                                      isReturnPosition: true}
            children:
              - {name: LampCores, children: [{name: LampBase, components: [HoldInvenCoreSetter]}]}
          - name: Kitty
            at: [400, 500]
            box: ink
            size: 100
            hits: true
            components:
              - HoldInvenItemSetter: {body: Bag, coreBox: KittyCores, baseCore: KittyBase,
                                      isReturnPosition: true}
            children:
              - {name: KittyCores, children: [{name: KittyBase, components: [HoldInvenCoreSetter]}]}
          - name: Kitty2
            at: [900, 500]
            box: ink
            size: 100
            hits: true
            components:
              - HoldInvenItemSetter: {body: Bag, coreBox: Kitty2Cores, baseCore: Kitty2Base,
                                      isReturnPosition: true}
              - MatchAction: {isMatchBreak: true}
            children:
              - {name: Kitty2Cores, children: [{name: Kitty2Base, components: [HoldInvenCoreSetter]}]}
          # A footprint left empty by mistake.
          - name: Scarf
            at: [1200, 250]
            box: gold
            size: 100
            hits: true
            components:
              - HoldInvenItemSetter: {body: Bag, coreBox: ScarfBox, baseCore: ScarfBase,
                                      isReturnPosition: true}
            children:
              - {name: ScarfBox, children: [{name: ScarfBase}]}
      - name: Cover
        start: Shut
        clips:
          Shut: {0.0: {hide: Opened}}
          Open: {0.0: {show: Opened}}
      - {name: Opened, active: false}
      - {name: Peek, active: false}
      - {name: Peek2, active: false}
      - {name: Ride, active: false}
)";

// Plays the room of kRoom through drags. Items are placed by their base core, and the tests then
// read the links on both sides, the item's linkedInvens and the cell's linkedItem.
class Bag : public KitFixture {
 protected:
  // A fresh stage that holds only the room, judged by the rows of that game.
  void Open(int gameId) {
    // The room is built switched off, so the game id is in place before the room comes on. The
    // normal and the hard game judge the same room differently.
    Build(kRoom, gameId);
    Global.currentGameID = gameId;
    At("Room")->SetActive(true);
    Step(2);
  }

  HoldInvenSetter& bag() const { return *At("Bag")->GetComponent<HoldInvenSetter>(); }
  HoldInvenItemSetter& item(std::string_view name) const {
    return *At(name)->GetComponent<HoldInvenItemSetter>();
  }
  Vec2 BaseOf(std::string_view name) const {
    // Read afresh at each call, so the same drag works for an item on the floor and for one
    // already in the bag. The sofa's base core lies 50 left of its middle, over the left of its
    // two cells.
    return item(name).GetBaseCore()->transform().position();
  }
  // World units with y upward, so rows count down from the grid's top edge at 1500: cell (0, 0)
  // has its centre at (350, 1450) and cell (3, 2) at (650, 1250).
  static Vec2 CellCentre(int x, int y) { return {350 + 100 * x, 1450 - 100 * y}; }
  // Taken by its base core, which the finger brings over that point.
  void DropAt(std::string_view name, Vec2 point) {
    Drag(BaseOf(name), point);
    Step();
  }
  void DropOn(std::string_view name, int x, int y) { DropAt(name, CellCentre(x, y)); }
  bool IsCarrierUsable() const { return At("Carrier")->GetComponent<ActionObj>()->IsEnabled(); }
  std::string Judged() {
    // A verdict takes a moment to become an outcome, so this waits before reading it. An empty
    // result means that nothing was decided in that time.
    RunFor(0.7f);
    return Outcome();
  }
};

TEST_F(Bag, LaysItsCellsFromTheGridsCornerRightwardAndDownward) {
  Open(kBag);
  ASSERT_EQ(bag().CellAt(3, 2)->object().parent(), At("Grid"));
  // Measured from the grid's top left corner, where y is negative below it. Cell (3, 2) is three
  // and a half cells to the right and two and a half down.
  EXPECT_EQ(bag().CellAt(0, 0)->transform().anchoredPosition, Vec2(50, -50));
  EXPECT_EQ(bag().CellAt(3, 2)->transform().anchoredPosition, Vec2(350, -250));
  EXPECT_EQ(bag().CellAt(2, 1)->idxX, 2);
  EXPECT_EQ(bag().CellAt(2, 1)->idxY, 1);
  // One step past the last column or row gives null and not a neighbouring cell.
  EXPECT_EQ(bag().CellAt(4, 0), nullptr);
  EXPECT_EQ(bag().CellAt(0, 3), nullptr);
  EXPECT_FALSE(At("Grid")->IsActive()) << "the grid shows only while something is held";
}

TEST_F(Bag, PacksAnItemOnlyWhereItsWholeFootprintIsInsideAndFree) {
  // The lamp goes in first at (1, 1); then the sofa, whose second core lies right of its base.
  const struct {
    glm::ivec2 base;
    Cells covered;
  } cases[] = {
      {{0, 0}, {{0, 0}, {1, 0}}},
      {{2, 2}, {{2, 2}, {3, 2}}},
      {{3, 0}, {}},  // its second core falls outside
      {{0, 1}, {}},  // its second core falls on the lamp
      {{1, 1}, {}},  // its base core falls on the lamp
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.base.x << ", " << test.base.y);
    // Each case needs a fresh room, since a sofa packed by the case before would cover cells of
    // its own.
    Open(kBag);
    DropOn("Lamp", 1, 1);
    // Stops here if the lamp is not in, because the cases it is meant to block would then prove
    // nothing.
    ASSERT_THAT(item("Lamp").linkedInvens, ElementsAre(glm::ivec2(1, 1)));
    const Vec2 home = At("Sofa")->transform().position();
    DropOn("Sofa", test.base.x, test.base.y);
    // Packing is all or nothing. At base (3, 0) the first cell is free, but the second core would
    // need column 4, so not even the first cell is taken.
    EXPECT_EQ(item("Sofa").linkedInvens, test.covered);
    for (const glm::ivec2 cell : test.covered) {
      EXPECT_EQ(bag().CellAt(cell.x, cell.y)->linkedItem, At("Sofa"));
    }
    // A packed sofa stands with its base core on its base cell; a refused one goes home.
    if (test.covered.empty()) {
      EXPECT_EQ(At("Sofa")->transform().position(), home);
      EXPECT_FALSE(item("Sofa").GetCoreBox()->IsActive());
    } else {
      EXPECT_EQ(BaseOf("Sofa"), CellCentre(test.base.x, test.base.y));
      EXPECT_TRUE(item("Sofa").GetCoreBox()->IsActive()) << "a packed item shows its footprint";
    }
    EXPECT_FALSE(At("Grid")->IsActive());
  }
}

TEST_F(Bag, LightsTheCellsWhereTheHeldItemWouldLand) {
  Open(kBag);
  DropOn("Lamp", 1, 1);
  // Lists the lit marks row by row from the top left, which fixes the order that the checks below
  // expect.
  const auto lit = [this] {
    std::vector<std::string> marks;
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 4; ++x) {
        const Object& cell = bag().CellAt(x, y)->object();
        if (cell.Child("Fit")->IsActive()) marks.push_back(fmt::format("fit {},{}", x, y));
        if (cell.Child("Block")->IsActive()) marks.push_back(fmt::format("block {},{}", x, y));
      }
    }
    return marks;
  };
  Press(BaseOf("Sofa"));
  // Off the centre by 20 each way, yet still inside cell (2, 2), so the item need not be held
  // exactly over a cell's middle.
  MoveTo(CellCentre(2, 2) + Vec2(20, 20));
  Step(2);
  EXPECT_THAT(lit(), ElementsAre("fit 2,2", "fit 3,2"));
  MoveTo(CellCentre(0, 1));
  Step(2);
  // Cell (0, 1) itself is free, but the footprint is judged as a whole, so both cells show the
  // block mark.
  EXPECT_THAT(lit(), ElementsAre("block 0,1", "block 1,1")) << "the lamp is in the way";
  MoveTo(CellCentre(3, 0));
  Step(2);
  // Just one mark shows, because the second core has no cell beneath it.
  EXPECT_THAT(lit(), ElementsAre("block 3,0")) << "the rest falls outside";
  MoveTo({400, 300});
  Step(2);
  EXPECT_THAT(lit(), IsEmpty());
  // Lets go while two cells are lit, to show that the release clears the marks as well as packing
  // the sofa.
  MoveTo(CellCentre(0, 0));
  Step(2);
  Release();
  Step();
  EXPECT_THAT(lit(), IsEmpty());
  EXPECT_TRUE(item("Sofa").IsLinked());
}

TEST_F(Bag, ABlockedScreenOnlyShowsTheGridForAMoment) {
  Open(kBag);
  game().ScreenBlock();
  // The blocker takes the touches, so the item's own handlers are called as the engine would.
  HoldInvenItemSetter& sofa = item("Sofa");
  const Vec2 home = At("Sofa")->transform().position();
  const PointerEvent at{.position = CellCentre(0, 0)};
  sofa.OnPress({.position = BaseOf("Sofa")});
  // The press is answered by showing the grid, but the item does not count as held, so the drag
  // that follows must not move it.
  EXPECT_TRUE(At("Grid")->IsActive());
  EXPECT_FALSE(sofa.IsClicked());
  sofa.OnDrag(at);
  sofa.OnRelease(at);
  EXPECT_FALSE(At("Grid")->IsActive());
  Step();
  EXPECT_EQ(At("Sofa")->transform().position(), home) << "it was not carried";
  // Even with its base core over a shown cell, a blocked drop packs nothing.
  At("Sofa")->transform().SetPosition(home + CellCentre(0, 0) - BaseOf("Sofa"));
  // The hidden grid could be reason enough to refuse a drop, so it is switched on by hand. With
  // the base core over a free cell too, the screen block is what is left to refuse it.
  At("Grid")->SetActive(true);
  sofa.OnEndDrag(at);
  EXPECT_FALSE(sofa.IsLinked());
}

TEST_F(Bag, TakingAPackedItemOutFreesItsCellsForAnother) {
  Open(kBag);
  DropOn("Sofa", 0, 0);
  DropAt("Sofa", {400, 300});
  EXPECT_FALSE(item("Sofa").IsLinked());
  EXPECT_FALSE(bag().CellAt(0, 0)->IsLinked());
  EXPECT_FALSE(bag().CellAt(1, 0)->IsLinked());
  // Cell (1, 0) was under the sofa's second core, so this shows that the whole footprint was freed
  // and not just the base cell.
  DropOn("Lamp", 1, 0);
  EXPECT_THAT(item("Lamp").linkedInvens, ElementsAre(glm::ivec2(1, 0)));
}

TEST_F(Bag, ACatClimbsIntoTheLastFreeCellOnlyWhileNothingIsHeldOrDecided) {
  Open(kBag);
  // Takes the bottom right cell, so that the climbing cat has to settle for the one before it, (2,
  // 2).
  DropOn("Lamp", 3, 2);
  Press(BaseOf("Sofa"));
  Step();
  EXPECT_FALSE(bag().ClimbIn(item("Kitty"))) << "the sofa is in the hand";
  MoveTo({400, 300});
  Release();
  Step(2);

  ASSERT_TRUE(bag().ClimbIn(item("Kitty")));
  EXPECT_THAT(item("Kitty").linkedInvens, ElementsAre(glm::ivec2(2, 2)));
  EXPECT_EQ(item("Kitty").transform().position(), CellCentre(2, 2));
  EXPECT_FALSE(IsCarrierUsable());
  EXPECT_FALSE(bag().ClimbIn(item("Kitty"))) << "it is in already";
  // The sofa would need (1, 2) and (2, 2), and the cat now sits in the second.
  DropOn("Sofa", 1, 2);
  EXPECT_FALSE(item("Sofa").IsLinked()) << "the cat holds a square of it";

  // The cat is taken out before the verdict. Otherwise the last refusal could simply mean that it
  // was in the bag already.
  DropAt("Kitty", {400, 300});
  EXPECT_FALSE(item("Kitty").IsLinked());
  bag().CheckCatLink();
  EXPECT_FALSE(bag().ClimbIn(item("Kitty"))) << "the verdict is given";
}

TEST_F(Bag, TheClimberTriesAtItsTimesAndCatsLiftedOutClimbBackIn) {
  Build(std::string(kRoom) +
            "  - {name: Climber, components: [HoldInvenCatClimber: {cat: Kitty, bag: Bag, "
            "firstAfter: 1, every: 2}]}\n",
        kBag);
  Global.currentGameID = kBag;
  At("Room")->SetActive(true);
  Step(2);
  // With firstAfter 1 and every 2, the climber tries at about 1 and 3 seconds. The checks fall at
  // about 0.8 and 1.2, then on both sides of 3, since lifting the cat out does not restart the
  // count.
  RunFor(0.8f);
  EXPECT_FALSE(item("Kitty").IsLinked());
  RunFor(0.4f);
  EXPECT_TRUE(item("Kitty").IsLinked());
  DropAt("Kitty", {400, 300});
  ASSERT_FALSE(item("Kitty").IsLinked());
  RunFor(1.0f);
  EXPECT_FALSE(item("Kitty").IsLinked());
  RunFor(1.2f);
  EXPECT_TRUE(item("Kitty").IsLinked());
}

TEST_F(Bag, TheCarrierCanBeMovedOnlyWhileTheBagIsEmpty) {
  Open(kBag);
  DropOn("Sofa", 0, 0);
  DropOn("Lamp", 3, 2);
  EXPECT_FALSE(IsCarrierUsable());
  DropAt("Sofa", {400, 300});
  // Emptying the bag of one item is not enough. The carrier comes back when the last one is out.
  EXPECT_FALSE(IsCarrierUsable()) << "the lamp is still in";
  DropAt("Lamp", {900, 300});
  EXPECT_TRUE(IsCarrierUsable());

  // An item without a footprint covers nothing, and so leaves the carrier free.
  DropOn("Scarf", 0, 0);
  // The scarf's base has no HoldInvenCoreSetter, so there is no core to link to a cell even though
  // the drop lands on a free one.
  EXPECT_FALSE(item("Scarf").IsLinked());
  EXPECT_FALSE(bag().CellAt(0, 0)->IsLinked());
  EXPECT_TRUE(IsCarrierUsable());

  // The hard game leaves it alone.
  Open(kHardBag);
  DropOn("Sofa", 0, 0);
  EXPECT_TRUE(IsCarrierUsable());
}

TEST_F(Bag, JudgesWhatWentIn) {
  const struct {
    std::vector<std::string> packed;  // Each into the next free column of the top row but one.
    std::string outcome;
    bool isOpened;
  } cases[] = {
      {{"Sofa", "Lamp"}, "clear", false}, {{"Sofa", "Lamp", "Kitty"}, "clear", false},
      {{}, "fail BagEmpty", false},       {{"Lamp"}, "fail BackOutCat", false},
      {{"Lamp", "Kitty2"}, "", true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::PrintToString(test.packed));
    Open(kBag);
    int column = 0;
    for (const std::string& name : test.packed) {
      DropOn(name, column, 1);
      ASSERT_TRUE(item(name).IsLinked());
      // The sofa is two columns wide, so Sofa, Lamp and Kitty go to columns 0, 2 and 3 and just
      // fill the row of four.
      column += name == "Sofa" ? 2 : 1;
    }
    bag().ClearCheck();
    EXPECT_EQ(Judged(), test.outcome);
    EXPECT_EQ(At("Opened")->IsActive(), test.isOpened);
    EXPECT_EQ(At("Peek2")->IsActive(), test.isOpened);
    EXPECT_FALSE(At("Peek")->IsActive());
  }
}

TEST_F(Bag, TheCoverOpensOnlyOnceForTwoCats) {
  Open(kBag);
  DropOn("Kitty", 0, 0);
  At("Bag")->Send("ClearCheck");
  Step(2);
  // True once the cover has been opened for a cat. It stays in force when the cover is shut again
  // below, which is why the second check does not open it.
  EXPECT_TRUE(bag().alreadyClose);
  EXPECT_THAT(OnAmong({"Opened", "Peek", "Peek2"}), ElementsAre("Opened", "Peek"));
  // The stage shuts the cover; the first cat, picked up, is no longer shown peeking, and the
  // second then shows without the cover opening again.
  At("Cover")->GetComponent<Animator>()->Play("Shut");
  DropAt("Kitty", {400, 300});
  EXPECT_FALSE(At("Peek")->IsActive());
  DropOn("Kitty2", 3, 2);
  At("Bag")->Send("ClearCheck");
  Step(2);
  // The Open clip would have shown Opened again, so its absence proves that the clip did not play
  // a second time.
  EXPECT_THAT(OnAmong({"Opened", "Peek", "Peek2"}), ElementsAre("Peek2"));
  EXPECT_EQ(Judged(), "");
}

TEST_F(Bag, TheHardGameCountsWhatIsLeftOnTheFloor) {
  Open(kHardBag);
  // Kept as a position relative to the parent. Packed lies 200 higher than Floor, so a lamp left
  // under the other parent would not match even if it looked right on the screen.
  const Vec2 home = At("Lamp")->transform().anchoredPosition;
  DropOn("Sofa", 0, 0);
  EXPECT_EQ(At("Sofa")->parent(), At("Packed"));
  // Refused on the sofa, the lamp is back where it stood on the floor.
  DropOn("Lamp", 1, 0);
  EXPECT_EQ(At("Lamp")->parent(), At("Floor"));
  EXPECT_EQ(At("Lamp")->transform().anchoredPosition, home);
  // Taken out of the bag and let go beside it, the sofa is back on the floor too.
  DropAt("Sofa", {1000, 300});
  EXPECT_EQ(At("Sofa")->parent(), At("Floor"));
  EXPECT_EQ(At("Sofa")->transform().position(), Vec2(400, 800));

  for (const char* name : {"Sofa", "Lamp", "Kitty"}) {
    SCOPED_TRACE(name);
    At("Bag")->Send("CheckItems");
    EXPECT_EQ(Judged(), "fail ");
    Open(kHardBag);
    for (const char* other : {"Sofa", "Lamp", "Kitty", "Kitty2", "Scarf"}) {
      if (other != std::string_view(name)) At(other)->SetActive(false);
    }
  }
  Open(kHardBag);
  // The scarf cannot be packed, so it would stay on the floor for good. Switched off, it no longer
  // counts as left behind.
  At("Scarf")->SetActive(false);
  // Fills the top row with the sofa on two cells, the lamp and the first cat. The second cat
  // therefore starts the next row.
  DropOn("Sofa", 0, 0);
  DropOn("Lamp", 2, 0);
  DropOn("Kitty", 3, 0);
  DropOn("Kitty2", 0, 1);
  At("Bag")->Send("CheckItems");
  EXPECT_EQ(Judged(), "clear");
}

TEST_F(Bag, APackedCatFailsTheCatCheck) {
  for (const char* cat : {"Kitty", "Kitty2", ""}) {
    SCOPED_TRACE(cat);
    Open(kHardBag);
    DropOn("Sofa", 0, 0);
    if (*cat) DropOn(cat, 3, 2);
    // This check looks for cats and not for what is missing: the lamp is still on the floor, and a
    // bag with just the sofa in it clears.
    At("Bag")->Send("CheckCatLink");
    EXPECT_EQ(Judged(), *cat ? "fail BackInCat" : "clear");
  }
}

TEST_F(Bag, TheCarrierMovedFarEnoughFadesAndOpensTheCamper) {
  // The carrier starts on the same spot as the camper, so the drag length is the distance between
  // them. At exactly the targetDistance of 300 it stays, and at 301 it goes.
  for (const float away : {300.0f, 301.0f}) {
    SCOPED_TRACE(away);
    Open(kBag);
    // Before, a cat let go on the camper is only taken home.
    DropAt("Kitty2", {1100, 1900});
    EXPECT_FALSE(At("Ride")->IsActive());

    Drag(Vec2(1100, 1800), Vec2(1100 - away, 1800));
    RunFor(1);
    const bool isGone = away > 300;
    EXPECT_EQ(At("Carrier")->IsActive(), !isGone);
    // The camper's MatchAction is off while the carrier is there, so the same drop of the cat does
    // nothing before and switches Ride on afterwards.
    EXPECT_EQ(At("Camper")->GetComponent<MatchAction>()->IsEnabled(), isGone);
    DropAt("Kitty2", {1100, 1900});
    EXPECT_EQ(At("Ride")->IsActive(), isGone);
  }
}

TEST_F(Bag, AFullBagCannotBeCarriedAway) {
  Open(kBag);
  DropOn("Lamp", 0, 0);
  // A drag of 600, twice the distance that would make the carrier fade. One packed lamp is enough
  // to hold it, and it does not even leave its place.
  Drag(Vec2(1100, 1800), Vec2(500, 1800));
  RunFor(1);
  EXPECT_TRUE(At("Carrier")->IsActive());
  EXPECT_EQ(At("Carrier")->transform().position(), Vec2(1100, 1800));
}

}  // namespace
}  // namespace ww
