#include "tests/kit/kit_fixture.h"

namespace ww {
namespace {

using StayOnScreenTest = KitFixture;

// A remark put by an edge slides its balloon inward, yet keeps its tip under the balloon; one in
// the middle stays where it was put.
TEST_F(StayOnScreenTest, ABalloonByAnEdgeSlidesInwardOverItsTip) {
  const struct {
    float x, tip, left, right;
  } kCases[] = {
      {720, 0.5f, 420, 1020},   // Well inside.
      {150, 0.5f, 24, 624},     // Past the left edge.
      {1300, 0.2f, 816, 1416},  // Past the right edge.
      {10, 0.5f, -80, 520},     // So near that the tip holds it back.
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.x);
    Build(fmt::format(R"(
  - name: Word
    use: Ui/Remark
    at: [{}, 900]
    active: true
    with: {{text: Hello, width: 600, tip: {}, seconds: 9}}
)",
                      test.x, test.tip));
    RunFor(1);
    const Rect box = At("Word/Balloon")->transform().WorldBounds();
    EXPECT_NEAR(box.min.x, test.left, 0.5f);
    EXPECT_NEAR(box.max.x, test.right, 0.5f);
  }
}

}  // namespace
}  // namespace ww
