#include "tests/kit/kit_fixture.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ShorthandTest = KitFixture;

TEST_F(ShorthandTest, AThingThatIsTappedAndDraggedTellsTheTwoApart) {
  Build(R"(
  - {name: Box, at: [400, 900], size: 300, drop: {Ball: {show: Dropped}}}
  - {name: Ball, at: [1000, 900], size: 200, drag: back, tap: {show: Tapped}}
  - {name: Dropped, active: false}
  - {name: Tapped, active: false}
  )");
  Drag(PlaceOf("Ball"), PlaceOf("Box"));
  RunFor(1);
  EXPECT_THAT(OnAmong({"Dropped", "Tapped"}), ElementsAre("Dropped"));
  EXPECT_EQ(PlaceOf("Ball"), Vec2(1000, 900));
  Tap(PlaceOf("Ball"));
  EXPECT_THAT(OnAmong({"Tapped"}), ElementsAre("Tapped"));
}

TEST_F(ShorthandTest, AGagBlocksWhileItPlaysAndAnEndingReports) {
  Build(R"(
  - name: Bush
    at: [400, 900]
    size: 300
    tap: [{needs: Rustled, run: BirdAni}, {unless: Rustled, run: Rustle}]
  - {name: Rustled, active: false}
  - {name: Rustle, gag: {0.0: {front: Bush}, 1.0: {show: Rustled}}}
  - {name: BirdAni, ending: {length: 0.5}}
  )",
        1);
  Tap(PlaceOf("Bush"));
  RunFor(0.5f);
  EXPECT_TRUE(game().IsScreenBlocked());
  EXPECT_EQ(At("Bush")->parent()->Children().back(), At("Bush"));
  RunFor(0.6f);
  EXPECT_THAT(Outcome(), IsEmpty());
  Tap(PlaceOf("Bush"));
  RunFor(0.6f);
  EXPECT_EQ(Outcome(), "fail BirdSit");
}

// Written beside a shorthand, a keyed action of its own adds to that one's; one that would change
// what the shorthand made it do is refused, and `new: true` adds another.
TEST_F(ShorthandTest, AKeyedActionBesideATapAddsToItOrIsNew) {
  Build(R"(
  - name: Bell
    at: [400, 900]
    size: 300
    tap: {show: Rang}
    components:
      - EventTargetAction: {isScreenBlock: true}
      - EventTargetAction: {new: true, keyID: knock, onObjects: Knocked}
      - KnockAction: {knockLimit: 2, targetKeyID: knock}
  - {name: Rang, active: false}
  - {name: Knocked, active: false}
  )");
  Tap(PlaceOf("Bell"));
  RunFor(0.1f);
  EXPECT_THAT(OnAmong({"Rang", "Knocked"}), ElementsAre("Rang"));
  EXPECT_TRUE(game().IsScreenBlocked());

  EXPECT_THAT(
      [&] {
        Spawn(R"(
name: Bell
tap: {show: Rang}
components: [EventTargetAction: {keyID: knock}])");
      },
      testing::ThrowsMessage<DataError>(
          testing::AllOf(testing::HasSubstr(":4: "), testing::HasSubstr("would change the keyID"),
                         testing::HasSubstr("\"Bell\""), testing::HasSubstr("new: true"))));
}

}  // namespace
}  // namespace ww
