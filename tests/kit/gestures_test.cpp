/*
 * Plays each gesture component on a stage built from a short text and checks what it reports. A
 * test builds the stage, drives it with presses, moves and simulated time, then looks at the notes
 * in the Inbox, at the places and states of objects, or at the game's own counters. Reading the
 * notes also empties them, so a count covers just what came since the reading before, and the
 * order of the checks matters. Build enters the scene afresh, which keeps the cases of a loop
 * apart.
 */
#include "engine/physics/colliders.h"
#include "kit/gestures/loose_items.h"
#include "kit/gestures/paging.h"
#include "kit/gestures/rubbing.h"
#include "kit/gestures/swipes.h"
#include "tests/kit/kit_fixture.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// BuildToy puts the toy at this very place, so a press here lands on it at whatever size it has.
constexpr Vec2 kMiddle{700, 1000};
constexpr const char* kNote = "target: Inbox, methodName: Note, methodValue: done";
constexpr const char* kTouchable = "ActionObj: {isFixedObj: true, clickKey: none}";

class Gestures : public KitFixture {
 protected:
  // "Toy" has the components, and notes the key "done".
  void BuildToy(const std::string& components, const std::string& others = "", int size = 800) {
    // The other objects come first in the list and the toy last. BuildToy("X", "", 200) gives a
    // toy of 200 with the components X and the two that pass "done" on to the Inbox.
    Build(
        Format("{3}\n  - {name: Toy, at: [700, 1000], image: Props/fish, size: {2}, "
               "components: [{0}, {1}]}",
               components, Noting("done"), size, others));
  }

  // From the middle, to and fro by `reach`, and left pressed.
  void Wag(int strokes, float reach) {
    Press(kMiddle);
    // Even strokes go out and odd ones come back, one move each. Wag(4, 100) therefore covers 400
    // and ends in the middle, while Wag(3, 100) ends 100 to the right of it.
    for (int i = 0; i < strokes; ++i) MoveTo(kMiddle + Vec2(i % 2 == 0 ? reach : 0, 0));
  }

  // Around the middle from twelve o'clock, clockwise.
  void Wind(int degrees) {
    Press(kMiddle + Vec2(0, 300));
    // Steps of 10 degrees stay far below half a turn, so it is plain at each move which way round
    // the finger goes. The last move is at the full angle only for multiples of 10.
    for (int done = 10; done <= std::abs(degrees); done += 10) {
      // The sign of `degrees` goes to the angle, and sine for x with cosine for y makes a positive
      // one run clockwise. At 90 the finger is at (300, 0), three o'clock; at -90 it is at (-300,
      // 0), nine o'clock.
      const float angle = std::copysign(done, degrees) * kRadiansPerDegree;
      MoveTo(kMiddle + 300.0f * Vec2(std::sin(angle), std::cos(angle)));
    }
    Release();
  }

  // Takes the notes out although it is const, so a second call straight after gives 0.
  size_t CountNotes() const { return TakeNotes().size(); }
};

TEST_F(Gestures, ASwipeNeedsItsDirectionAndLength) {
  // Offsets from the middle, with y upwards. A miss fails by length or by direction: (70, 70) is
  // about 99 long, just short of 100, and (99, 300) is long but moves only 99 sideways. The hits
  // (-80, 60) and (100, 0) measure exactly 100, so the limit itself counts.
  const struct {
    const char* direction;
    Vec2 miss, hit;
  } cases[] = {
      {"None", {70, 70}, {-80, 60}},
      {"Horizontal", {99, 300}, {100, 0}},
      {"Vertical", {300, 99}, {0, -100}},
      {"Left", {300, 0}, {-100, 200}},
      {"Right", {500, 0}, {100, 0}},
      {"Up", {0, -300}, {0, 100}},
      {"Down", {0, 300}, {0, -100}},
      {"DigLeftUp", {-99, 300}, {-100, 100}},
      {"DigLeftDown", {-300, -99}, {-100, -100}},
      {"DigRightUp", {-300, 300}, {100, 100}},
      {"DigRightDown", {300, 300}, {100, -100}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.direction);
    BuildToy(
        Format("SlideObj: {direction: {0}, needDistance: 100, targetKey: done, saftyTime: 1, "
               "isSlidedResult: true}",
               test.direction));
    Drag(kMiddle, kMiddle + test.miss);
    EXPECT_EQ(CountNotes(), 0);
    // The same swipe twice in a row: the second comes within the `saftyTime` of 1 second and must
    // send nothing.
    Drag(kMiddle, kMiddle + test.hit);
    Drag(kMiddle, kMiddle + test.hit);
    EXPECT_EQ(CountNotes(), 1) << "the second falls into the rest";
    // Neither the miss nor the swipe during the rest counts as a touch, so one result is left.
    EXPECT_EQ(game().touchCount, 1);
  }
}

// The swipe fires "done" at once, which gives the first note. The clip calls Next at 0.5 seconds,
// and running for 0.6 passes that point, so the second count sees one more note and not the first
// again.
TEST_F(Gestures, ASwipeWithADriverEndsAgainAtItsNext) {
  Build(R"(
  - name: Toy
    at: [700, 1000]
    size: 800
    clips: {Start: {0.5: {call: Next}}}
    components: [PlayAction: {keyID: done}, SlideObj: {needDistance: 100, targetKey: done}, )" +
        Noting("done") + "]");
  Drag(kMiddle, kMiddle + Vec2(200, 0));
  EXPECT_EQ(CountNotes(), 1);
  RunFor(0.6f);
  EXPECT_EQ(CountNotes(), 1);
}

// Two lengths matter here: the swipe needs 50, turning the page needs 200. A drag of 150 satisfies
// the first alone and a drag of 300 both.
TEST_F(Gestures, AStripPagesOnAfterASwipeThatWasTooShort) {
  BuildToy(std::string(kTouchable) + R"(, PagingAction: {pageSetter: Strip},
      SlideObj: {direction: Left, needDistance: 50, targetKey: done, pageSetter: Strip,
                 pagingTarget: Strip})",
           R"(
  - {name: Near, at: [0, 0]}
  - {name: Far, at: [1440, 0]}
  - name: Strip
    children: [{name: "Page$i", for: {i: 3}}]
    components:
      - PageSetter: {direction: Horizontal, ruleTopLeft: Near, ruleBottomRight: Far, initPage: 1,
                     reposPages: [Page0, Page1, Page2], needDistance: 200, pageSpeed: 10})");
  const auto handle = At("Toy")->GetComponent<PagingAction>();
  // Near and Far lie at 0 and 1440, and the shown page stands halfway between them, at 720.
  EXPECT_EQ(PlaceOf("Page1").x, 720);
  Drag(kMiddle, kMiddle - Vec2(150, 0));
  RunFor(0.3f);
  // The short drag has come to rest by now. Its notes are not read here, so the count of 0 further
  // down covers it as well.
  EXPECT_FALSE(handle->IsPaging());

  Drag(kMiddle, kMiddle - Vec2(300, 0));
  RunFor(0.3f);
  EXPECT_TRUE(handle->IsPaging());
  // The page is still gliding after 0.3 seconds. The note comes when the glide is over, not when
  // the finger is lifted.
  EXPECT_EQ(CountNotes(), 0);
  RunFor(1);
  EXPECT_EQ(PlaceOf("Page2").x, 720);
  EXPECT_EQ(CountNotes(), 1);

  // A focus glides back the same way, and tells no one.
  const auto strip = At("Strip")->GetComponent<PageSetter>();
  // One page gap to the right brings Page1 back to the middle. This glide makes the handle report
  // paging too, but sends no note at its end.
  strip->Focucing(&*At("Strip"), PlaceOf("Strip") + Vec2(strip->GetPageGap(), 0));
  EXPECT_TRUE(handle->IsPaging());
  RunFor(1);
  EXPECT_EQ(PlaceOf("Page1").x, 720);
  EXPECT_FALSE(handle->IsPaging());
  EXPECT_EQ(CountNotes(), 0);
}

// The film's x is 1000 times its PlayTime, so x tells directly how far the film has been scrubbed.
TEST_F(Gestures, ScrubbingGoesOnFromTheLastDragAndSurvivesTheScreensEdge) {
  BuildToy("SlideAnimation: {anim: Film, isReversed: true}", R"(
  - name: Film
    parameters: {PlayTime: float}
    clip: {drivenBy: PlayTime, 0: {x: 0}, 1: {x: 1000, ease: linear}})");
  Drag({400, 1000}, {800, 1000});
  EXPECT_NEAR(PlaceOf("Film").x, 500, 1);
  // This drag starts at 600, not where the last one ended, and lowers x by 250 from the 500
  // reached before. 200 is a quarter of the toy's width of 800, and `isReversed` makes a drag to
  // the right run the film backwards.
  Drag({600, 1000}, {800, 1000});
  EXPECT_NEAR(PlaceOf("Film").x, 250, 1);
  // The finger jumps to the screen's edge at x 0, and the film must stay where it was.
  Drag({600, 1000}, {0, 1000}, 1);
  EXPECT_NEAR(PlaceOf("Film").x, 250, 1);
}

TEST_F(Gestures, ALongPressNeedsTimeAndAStillFinger) {
  // The press must last 1 second within a range of 50. `whileHeld` and `atRelease` are the notes
  // expected before and after the finger is lifted; `isReleaseEvent` moves the note from the first
  // to the second.
  const struct {
    bool isReleaseEvent;
    float seconds, stray;
    size_t whileHeld, atRelease;
  } cases[] = {
      {false, 1.2f, 40, 1, 0}, {false, 0.8f, 0, 0, 0}, {false, 1.2f, 60, 0, 0},
      {true, 1.2f, 0, 0, 1},   {true, 0.8f, 0, 0, 0},
  };
  for (const auto& test : cases) {
    BuildToy(
        Format("{0}, LongPressAction: {triggerTime: 1, triggerRange: 50, eventKey: done, "
               "isReleaseEvent: {1}, isResult: true}",
               kTouchable, test.isReleaseEvent ? "true" : "false"));
    // Two strokes end in the middle again. With a stray of 60 the finger is thus back in range for
    // the whole wait, and still no note may come: having left once is enough.
    Wag(2, test.stray);
    RunFor(test.seconds);
    EXPECT_EQ(CountNotes(), test.whileHeld);
    Release();
    EXPECT_EQ(CountNotes(), test.atRelease);
    // One touch is counted in every row, even in those without a note. A long press that succeeds
    // adds one more through `isResult`.
    EXPECT_EQ(game().touchCount, 1 + test.whileHeld + test.atRelease);
  }
}

TEST_F(Gestures, OnlyQuickTapsKnockEvenAfterASwitchOff) {
  BuildToy(std::string(kTouchable) + ", KnockAction: {targetKeyID: done, isResultEnd: true}");
  // The switch off and on comes before the first tap, so all the counting below is done by a
  // component that has been restarted.
  At("Toy")->SetActive(false);
  At("Toy")->SetActive(true);
  // Two taps, 0.6 seconds apart and followed by a wait of 0.3, send nothing. The five after them
  // have no wait between them and send one note together.
  for (const float gap : {0.6f, 0.3f}) {
    Tap(kMiddle);
    RunFor(gap);
  }
  EXPECT_EQ(CountNotes(), 0);
  for (int i = 0; i < 5; ++i) Tap(kMiddle);
  EXPECT_EQ(CountNotes(), 1);
}

// The toy is 200 wide and reaches from 600 to 800, so the finger leaves it at 820 and is back on
// its edge at 800.
TEST_F(Gestures, AHoldRestartsAfterStrayingAndRestsInAPause) {
  BuildToy(
      "HoldEventAction: {targetTime: 1, targetKey: done, isEndHoldTarget: true, "
      "endHoldTargetKey: up}, " +
          Noting("up"),
      "", 200);
  Press(kMiddle);
  RunFor(0.8f);
  MoveTo(kMiddle + Vec2(120, 0));
  MoveTo(kMiddle + Vec2(100, 0));
  // 0.8 seconds before straying and 0.8 after make 1.6, more than the target of 1. That no note
  // has come shows that the time began anew.
  RunFor(0.8f);
  // With the 0.8 seconds already held, this second would complete the hold if time went on during
  // the pause.
  game().SetGamePause(true);
  RunFor(1);
  EXPECT_THAT(TakeNotes(), IsEmpty());
  game().SetGamePause(false);
  RunFor(2);
  Release();
  // "done" comes from the hold itself and "up" from the release after it, so the order is part of
  // the check.
  EXPECT_THAT(TakeNotes(), ElementsAre("done", "up"));
}

TEST_F(Gestures, ARubCountsTheWayOfOneDrag) {
  BuildToy(Format("RubAction: {needDistance: 450, {0}}", kNote));
  // Four strokes of 100 stay below 450, and a second drag of 400 does not add to the first. Eight
  // strokes cover 800 and give three notes, so the way is not cleared at 450: starting anew there
  // would leave room for one. The first pair alone names its type, and the braced ones take it
  // over.
  for (const auto& [strokes, notes] : {std::pair(4, 0), {4, 0}, {8, 3}}) {
    Wag(strokes, 100);
    Release();
    EXPECT_EQ(CountNotes(), notes);
  }
}

TEST_F(Gestures, AContactRubSendsOnceForEachStretchAndTellsWhatTouches) {
  BuildToy("ActionObj: {clickKey: none}, BoxCollider2D, Rigidbody2D",
           Format(R"(
  - name: Stain
    at: [1100, 1000]
    size: 300
    components:
      - BoxCollider2D: {isTrigger: true}
      - ContactColiderRubAction: {checkTarget: Toy, needDistance: 250, isCompleteReset: true,
                                          isContactedDirectSendMsg: true, {0}})",
                  kNote),
           100);
  // The toy's right edge gets to 850 at most and the stain begins at 950, so this rubbing touches
  // nothing and must not count.
  Wag(8, 100);
  EXPECT_EQ(CountNotes(), 0);
  // The first move brings the toy onto the stain and the other eight rub 800. A stretch of 250 is
  // full after three strokes, at 300, and `isCompleteReset` drops the 50 left over: two notes come
  // after six strokes, and the last two reach only 200. Carrying the rest over would give three.
  for (int i = 0; i < 9; ++i) MoveTo({1050 + i % 2 * 100, 1000});
  Release();
  EXPECT_EQ(CountNotes(), 2);
  At("Stain")->Send("ContactCheckName");
  EXPECT_THAT(TakeNotes(), ElementsAre("Toy"));
  EXPECT_FALSE(At("Stain")->GetComponent<BoxCollider2D>()->IsEnabled());
}

TEST_F(Gestures, ShakesAddUpUntilTheyAreEnough) {
  BuildToy("ShakeObject: {NeedshakeCount: 2, NeedStartDistance: 50}");
  const auto shake = [this](int strokes, float pause) {
    // A drag leaves the toy away from the middle, and the next press would then start at another
    // spot of it or miss it.
    At("Toy")->transform().SetPosition(kMiddle);
    Wag(strokes, 100);
    Release();
    RunFor(pause);
    return CountNotes();
  };
  EXPECT_EQ(shake(3, 1), 0);
  EXPECT_EQ(shake(2, 1), 1) << "one more turn makes four";
  // Once it has had enough, even six strokes send nothing until `init` is set again.
  EXPECT_EQ(shake(6, 1), 0);
  At("Toy")->GetComponent<ShakeObject>()->init = true;
  EXPECT_EQ(shake(5, 0.05f), 1) << "a fifth turn needs no pause";

  // The directions take in flat and steep slopes on both sides, and (0, -1), where a plain y / x
  // would divide by zero. The arguments go y first, as in std::atan2, and 0.005 radians is the
  // error allowed.
  for (const Vec2 way : {Vec2(3, 1), {-3, 1}, {-3, -1}, {1, 3}, {1, -3}, {-1, -3}, {0, -1}}) {
    EXPECT_NEAR(ShakeObject::Atan2(way.y, way.x), std::atan2(way.y, way.x), 0.005);
  }
}

// Both corners of the area are Home, so it shrinks to a single point and the toy has just one
// place to go back to.
TEST_F(Gestures, AShakerThatWasLetGoCanBeShakenAgain) {
  BuildToy(
      "ShakeObject: {NeedshakeCount: 2, NeedStartDistance: 60, isBindPos: true, "
      "topLeft: Home, botRight: Home, leapSpeed: 0.2}",
      "  - {name: Home, at: [700, 1000]}");
  // To and fro by 130 four times, a stroke taking a quarter of a second, as a hand waves a fan.
  const auto wave = [this] {
    Press(kMiddle);
    for (int stroke = 0; stroke < 4; ++stroke) {
      for (int frame = 1; frame <= 15; ++frame) {
        // An even stroke runs from about 8.7 up to 130, an odd one from about 121 down to 0, so
        // the turning points are not visited twice.
        const float out = 130.0f * (stroke % 2 == 0 ? frame : 15 - frame) / 15;
        MoveTo(kMiddle + Vec2(out, 0));
      }
    }
    // A fifth stroke in one jump, so that the toy is let go away from Home and has a way back to
    // make during the second that follows.
    MoveTo(kMiddle + Vec2(130, 0));
    Release();
    RunFor(1);
    return CountNotes();
  };
  EXPECT_EQ(wave(), 1);
  At("Toy")->GetComponent<ShakeObject>()->init = true;
  RunFor(0.1f);
  EXPECT_EQ(wave(), 1) << "held again, it is not pulled out of the hand";
}

// The two lines cross in the middle of the cake: Across covers x 300 to 1100 and Down y 600 to
// 1400, each 100 thick. All four cells start at the cake's own place, so every shift comes from a
// cut.
TEST_F(Gestures, ACutTakesTheLineThatHasBothItsEnds) {
  Build(R"(
  - name: Cake
    at: [700, 1000]
    children: [{name: "Cell$i", for: {i: 4}, box: gold}]
    components:
      - GridImage: {gridXCount: 2, gridYCount: 2, gridCutOffset: 20,
                    gridImages: [Cell0, Cell1, Cell2, Cell3]}
  - name: Across
    at: [700, 1000]
    size: [800, 100]
    components: [CutLineObj: {gridImg: Cake, gridIdxY: -1, cutDistance: 300, isEndedSleep: true}]
  - name: Down
    at: [700, 1000]
    size: [100, 800]
    components: [CutLineObj: {gridImg: Cake, gridIdxX: -1, decoObj: Crumbs}]
  - {name: Crumbs})");
  // Neither drag may cut. The first is exactly 300 long, no more than `cutDistance`; the second is
  // long enough but ends at (1050, 1200), outside both lines.
  Drag(kMiddle - Vec2(100, 0), kMiddle + Vec2(200, 0));
  Drag(kMiddle, kMiddle + Vec2(350, 200));
  EXPECT_EQ(PlaceOf("Cell0"), kMiddle);
  // Both drags end on Across. The second finds the line used up and must not push the halves
  // further apart, or the cells below would be off by more than 10 in y.
  for (int i = 0; i < 2; ++i) Drag(kMiddle, kMiddle + Vec2(350, 0));
  EXPECT_THAT(OnAmong({"Crumbs"}), IsEmpty());
  Drag(kMiddle, kMiddle + Vec2(0, 350));
  // Each cut moves the two sides apart by 20 in all, 10 to either side. Cell1 goes right and up,
  // Cell2 left and down.
  EXPECT_EQ(PlaceOf("Cell1"), kMiddle + Vec2(10, 10));
  EXPECT_EQ(PlaceOf("Cell2"), kMiddle - Vec2(10, 10));
  EXPECT_THAT(OnAmong({"Crumbs"}), ElementsAre("Crumbs"));
}

TEST_F(Gestures, APointerTriggersAtItsAngleAndSwingsBackTheShortWay) {
  BuildToy(
      "PointViewer: {viewer: Arm, viewTarget: Dot, triggerAngle: 270, triggerRange: 10, "
      "isRestoreAngle: true, callbackTarget: Inbox, methodName: Note, methodValue: done}",
      "  - {name: Arm, at: [700, 1000]}\n  - {name: Dot}");
  // Ends on the right, away from the trigger angle, so it sends nothing.
  Drag(kMiddle - Vec2(300, 0), kMiddle + Vec2(300, 0));
  EXPECT_EQ(CountNotes(), 0);
  Drag(kMiddle + Vec2(0, 300), kMiddle - Vec2(300, 0));
  EXPECT_EQ(CountNotes(), 1);
  Step(2);
  // The arm triggers around 270. Being past 280 two steps later, it is on its way up to 360, a way
  // of about 90 degrees, and not back down through 180. At the end the full turn reads as 0.
  EXPECT_GT(At("Arm")->transform().turn(), 280);
  RunFor(1);
  EXPECT_EQ(At("Arm")->transform().turn(), 0);
}

TEST_F(Gestures, AClockIsWoundToItsTime) {
  // A full turn is one hour, so 3:30 needs 3.5 * 360 = 1260 degrees: 1250 falls short and 1400 is
  // past it. From 12:45 to 1:15 is half an hour, 180 degrees. Winding back one turn leads to 11,
  // unless the clock refuses to go that way.
  const struct {
    const char* fields;
    int degrees;
    size_t notes;
  } cases[] = {
      {"targetHour: 3, targetMinute: 30", 1250, 0},
      {"targetHour: 3, targetMinute: 30", 1400, 1},
      {"initHour: 12, initMinute: 45, targetHour: 1, targetMinute: 15", 180, 1},
      {"targetHour: 11", -360, 1},
      {"targetHour: 11, isCanAntiClockWise: false", -360, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.fields);
    BuildToy(Format("ClockSlider: {hourRect: Hour, minuteRect: Minute, isEventEnd: true, {0}, {1}}",
                    test.fields, kNote),
             "  - {name: Hour}\n  - {name: Minute}");
    Wind(test.degrees);
    EXPECT_EQ(CountNotes(), test.notes);
  }
}

TEST_F(Gestures, AQuickDragIsAThrowAndASlowOneADrop) {
  BuildToy(
      "MatchAction, ThrowChecker: {safethrowingTime: 0.3, needThrowDistance: 300, "
      "onObjects: Flight, isUseOnlyOnce: true, isReturnPosition: true}",
      "  - {name: Flight, active: false}\n"
      "  - {name: Bin, at: [700, 1500], size: 200, components: [MatchAction, "
      "ObjectAction: {keyID: Toy, target: Inbox, targetMethod: Note, methodValue: Toy}]}",
      200);
  // Quick but only 200 long, below `needThrowDistance`, so it is no throw, and it does not reach
  // the bin either.
  Drag(kMiddle, {700, 1200}, 5);
  // This drag and the one of 10 below cover the same 500; the last argument makes this one slow.
  // It counts as dropped into the bin, which notes "Toy", and the toy returns to its place, ready
  // for the next drag.
  Drag(kMiddle, {700, 1500}, 40);
  EXPECT_THAT(TakeNotes(), ElementsAre("Toy"));
  EXPECT_EQ(PlaceOf("Toy"), kMiddle);
  Drag(kMiddle, {700, 1500}, 10);
  EXPECT_THAT(TakeNotes(), IsEmpty());
  EXPECT_THAT(OnAmong({"Toy", "Flight"}), ElementsAre("Flight"));
}

TEST_F(Gestures, MergingStopsAtTheLastPicture) {
  // Each row holds a name, an x and a starting level; the template makes one droplet from each.
  Build(R"(
  - name: $drop.0
    for: {drop: [[Pool, 200, 1], [Pool, 500, 1], [Drip, 800, 1], [Splash, 1100, 2]]}
    at: [$drop.1, 1000]
    image: Props/droplet
    components:
      - ActionObj: {isReturnPosition: true}
      - EventRelayAction: {target: self, targetMethod: LevelUp}
      - LevelUpObject: {level: $drop.2, itemImage: self, target: Inbox, methodName: Note,
                        levelSprites: [Props/droplet, Props/fish, Props/key],
                        levelSizes: [[200, 200], [220, 220], [240, 240]]})");
  // Two droplets are called Pool, so the one at x 200 is taken by its position in the stage and
  // not by name.
  const auto pool = stage->Child(0);
  for (const auto& [x, size] : {std::pair(500, 200), {800, 220}, {1100, 240}}) {
    // Checked before each merge, so the one note counted after the loop can only come from the
    // third, which reaches the last picture.
    EXPECT_EQ(CountNotes(), 0);
    Drag({x, 1000}, {200, 1000});
    EXPECT_EQ(pool->transform().size().x, size);
  }
  EXPECT_EQ(pool->GetComponent<LevelUpObject>()->GetLevel(), 3);
  EXPECT_EQ(CountNotes(), 1);
  EXPECT_THAT(OnAmong({"Drip", "Splash"}), IsEmpty());
}

TEST_F(Gestures, ThingsEndUpInTheirArea) {
  // The corners High and Low and the rectangle Pen describe the same area, x 100 to 300 and y 300
  // to 500. One check, 200 and 400 give or take 100, thus serves all the components; the extra 0.1
  // allows for rounding.
  const std::string pen = R"(
  - {name: High, at: [100, 500]}
  - {name: Low, at: [300, 300]}
  - {name: Pen, at: [200, 400], size: 200})";
  const std::string fence = "topLeft: High, botRight: Low, leapSpeed: 0.3";
  for (const std::string& components : {
           "ActionObj, ActionObj_BindPos: {" + fence + "}",
           "ShakeObject: {NeedshakeCount: 9, NeedStartDistance: 9, isBindPos: true, " + fence + "}",
           std::string("ActionObj, EndCollectSetter: {endRect: Pen}"),
           std::string("PointerBinding: {onRelease: TouchObject}, "
                       "AvoidObject: {areaTL: High, areaBR: Low, moveSpeed: 20}"),
       }) {
    SCOPED_TRACE(components);
    BuildToy(components, pen);
    Press(CentreOf(At("Toy")));
    MoveTo({900, 1200});
    RunFor(1);
    // Holds both for a toy that follows the finger and for one that stays at 1000 until the
    // release. Either way it must not leave for its area while the finger is down.
    EXPECT_GE(PlaceOf("Toy").y, 1000);
    Release();
    RunFor(1);
    EXPECT_NEAR(PlaceOf("Toy").x, 200, 100.1);
    EXPECT_NEAR(PlaceOf("Toy").y, 400, 100.1);
    // The text is found in ActionObj_BindPos and in `isBindPos`, the two that leap back into their
    // area. The others are done here.
    if (components.find("BindPos") == std::string::npos) continue;
    Press(CentreOf(At("Toy")));
    MoveTo({900, 1200});
    EXPECT_GE(PlaceOf("Toy").y, 1000) << "moved";
    RunFor(1);
    EXPECT_GE(PlaceOf("Toy").y, 1000) << "held again, it is not pulled from the finger";
    Release();
  }
}

// The toy is built with a size of 800, so both 90 and 200 must come from the change of picture.
TEST_F(Gestures, AHeldObjectShowsItsOtherPicture) {
  BuildToy(
      "ActionObj, ActionObj_SubImage: {pressedImage: Props/key, pressedImageSize: [90, 90], "
      "releasedImage: Props/fish, releasedImageSize: [200, 200]}");
  Press(kMiddle);
  RunFor(0.12f);
  EXPECT_EQ(At("Toy")->transform().size().x, 90);
  Release();
  RunFor(0.12f);
  EXPECT_EQ(At("Toy")->transform().size().x, 200);
}

TEST_F(Gestures, AStandInButtonWorksAndItsFigureIsTakenBack) {
  BuildToy("ActionObj: {isTopUIUnenable: true, clickKey: done}, PolygonCollider2D", R"(
  - {name: Bulb, size: 150, components: [Button]}
  - name: Swap
    components: [CustomUsedTopUIObject: {useUIObject: Bulb, usedUIName: Hint, siblingTarget: Toy}])",
           200);
  const auto toy = At("Toy"), replaced = Find("TopUI")->Child("Hint");
  EXPECT_FALSE(replaced->IsActive());
  Drag(kMiddle, {700, 2400});
  // After the drop far up, the toy hangs directly under the game's object and no longer under the
  // stage.
  EXPECT_EQ(toy->parent().get(), &game().object());
  // Drops whatever the drag has sent, so that the counts below start from nothing.
  TakeNotes();

  toy->GetComponent<PolygonCollider2D>()->SetEnabled(false);
  // Ten seconds and a little more bring the toy back to its place, but not its touch: a tap sends
  // nothing until Swap gets OnEnableActionObj.
  RunFor(10.1f);
  EXPECT_EQ(toy->transform().position(), kMiddle);
  Tap(kMiddle);
  EXPECT_EQ(CountNotes(), 0);
  At("Swap")->Send("OnEnableActionObj");
  Tap(kMiddle);
  EXPECT_EQ(CountNotes(), 1);

  Tap(replaced);
  EXPECT_TRUE(game().IsGamePause()) << "the hint is open";
}

}  // namespace
}  // namespace ww
