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

}  // namespace
}  // namespace ww
