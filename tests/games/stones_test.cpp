// The clear check of the river crossing: it reports the win once all its objects are on, and only
// while the try is still open.
#include "minigames/action/stones/stones.h"

#include <gmock/gmock.h>

#include "tests/kit/kit_fixture.h"

namespace ww {
namespace {

class EndCheck : public KitFixture {
 protected:
  void SetUp() override {
    Build(R"(
  - name: Checker
    components: [FlowStoneEndChecker: {checkObjects: [Ashore], onTarget: Hug}]
  - {name: Ashore, active: false}
  - {name: Hug, active: false})",
          17);
    RunFor(0.1f);
  }
  FlowStoneEndChecker& Checker() { return *At("Checker")->GetComponent<FlowStoneEndChecker>(); }
};

TEST_F(EndCheck, ReportsTheWinOnlyOnceEveryObjectIsOn) {
  Checker().Check();
  RunFor(1.5f);
  EXPECT_EQ(Outcome(), "");
  EXPECT_FALSE(At("Hug")->IsActive());
  At("Ashore")->SetActive(true);
  Checker().Check();
  RunFor(1.5f);
  EXPECT_EQ(Outcome(), "clear");
  EXPECT_TRUE(At("Hug")->IsActive());
}

// A check that comes after the try was decided, by a fall or an earlier check, changes nothing.
TEST_F(EndCheck, ALateCheckIsDropped) {
  game().GameOver(0, "CatFellInWater", false);
  At("Ashore")->SetActive(true);
  Checker().Check();
  RunFor(1.5f);
  EXPECT_EQ(Outcome(), "fail CatFellInWater");
  EXPECT_FALSE(At("Hug")->IsActive());
}

}  // namespace
}  // namespace ww
