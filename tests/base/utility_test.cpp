/*
 * Covers the helpers used throughout the game: resetting Global, dates, language codes, stage
 * templates, object searches, angles and text patterns. Most tests call a function and compare its
 * result. Those on templates and children also step the engine, because they check which objects
 * are still alive afterwards.
 */
#include "base/utility.h"

#include "base/global.h"
#include "engine/resources/resources.h"
#include "engine/templates/templates.h"
#include "tests/support/engine_fixture.h"

namespace ww {
namespace {

using namespace Utility;
using namespace std::chrono;
using testing::ElementsAre;
using testing::HasSubstr;

class UtilityTest : public EngineFixture {
 protected:
  UtilityTest() { ResetGlobal(); }
};

TEST_F(UtilityTest, ABootForgetsTheLastRun) {
  ResetGlobal(BuildFlags::Full());
  Global.selectedStageID = 9;
  EXPECT_TRUE(Global.isUseBroadcast);
  // The second reset starts from its own flags, so both the broadcast flag and the selected stage
  // return to their defaults.
  ResetGlobal({.isNochyTest = true});
  InitStrechSizes();
  EXPECT_FALSE(Global.isUseBroadcast);
  EXPECT_EQ(Global.selectedStageID, 0);
  EXPECT_EQ(Vec2(saftyTopH, saftyBotH), Vec2(150, 80));
}

TEST_F(UtilityTest, ReadsAndWritesDates) {
  const LocalTime moment = local_days(2021y / March / 4) + 5h + 6min + 7s;
  EXPECT_EQ(ReturnDate("2021-03-04 05:06:07"), moment);
  EXPECT_EQ(ReturnDate("2021-3-4 05:06:07"), moment);
  // Milliseconds are cut off; rounding would show the next second.
  EXPECT_EQ(DateText(moment + 999ms), "2021-03-04 05:06:07");
  // A date before 1970 lies before the clock's epoch and must survive the round trip too.
  EXPECT_EQ(DateText(ReturnDate("1950-12-31 23:59:59")), "1950-12-31 23:59:59");
}

TEST_F(UtilityTest, ABadDateIsLoggedAndReadsAsNever) {
  EXPECT_EQ(DateText(ReturnDate("")), kZeroDate);
  EXPECT_THAT(TakeErrors(), ElementsAre("DateTime empty error!!"));
  // An impossible day, a missing time, hour 24 and trailing text are each refused as a whole, with
  // no attempt to correct them.
  for (const char* text : {"soon", "2021-02-30 00:00:00", "2021-03-04", "2021-03-04 24:00:00",
                           "2021-03-04 05:06:07 pm"}) {
    EXPECT_EQ(DateText(ReturnDate(text)), kZeroDate);
    // Taking the errors empties the log, so each round sees the single message that quotes its own
    // text.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(text)));
  }
}

TEST_F(UtilityTest, MapsLanguageNames) {
  EXPECT_EQ(ReturnLanguageCode("ChineseTraditional"), "tw");
  EXPECT_EQ(ReturnLanguageCode("ChineseSimplified"), "zh");
  // A language without a code falls back to English, while the test setting below overrides even a
  // known one.
  EXPECT_EQ(ReturnLanguageCode("German"), "en");
  Global.testStartLanguage = "ja";
  EXPECT_EQ(ReturnLanguageCode("Korean"), "ja");
}

TEST_F(UtilityTest, LoadsTemplatesByFolder) {
  Service<Resources>().Provide("Prefabs/Game/Stages/Game777", Data::Map{{"name", "Stage"}});
  EXPECT_EQ(GetPrefabs_Game(777)->name(), "Stage");
  // The text form looks in another place than the number, where nothing was provided, and gives an
  // empty result.
  EXPECT_FALSE(GetPrefabs_Game("777"));
}

// A retry builds from the kept template; another stage frees it, but not what was built from it.
TEST_F(UtilityTest, OnlyTheLastStagesTemplateIsKept) {
  for (const int id : {777, 778}) {
    Service<Resources>().Provide(fmt::format("Prefabs/Game/Stages/Game{}", id),
                                 Data::Map{{"name", fmt::format("Stage{}", id)}});
  }
  const Ref<Object> first = GetPrefabs_Game(777);
  const Ref<Object> built = Instantiate(*first);
  // Asking for the same stage again returns the very same object, not a second load.
  EXPECT_EQ(GetPrefabs_Game(777), first);
  EXPECT_EQ(GetPrefabs_Game(778)->name(), "Stage778");
  // The old template is gone after this step, while the object built from it lives on as a
  // separate copy.
  Step();
  EXPECT_FALSE(first);
  ASSERT_TRUE(built);
  EXPECT_EQ(built->name(), "Stage777(Clone)");
  // Going back to a freed stage loads its template afresh.
  const Ref<Object> again = GetPrefabs_Game(777);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->name(), "Stage777");
}

TEST_F(UtilityTest, SearchesDepthFirstAndClearsChildren) {
  const Ref<Object> root = Object::Create("X");
  const Ref<Object> hidden = Object::Create("A", root.get());
  const Ref<Object> deep = Object::Create("X", hidden.get());
  Object::Create("X", root.get());
  hidden->SetActive(false);
  // The inactive branch comes first and is searched to its end, so the X inside it wins over the
  // one directly under the root. The root shares the name but is not a candidate.
  EXPECT_EQ(FindGameObject(*root, "X"), deep);

  ClearActiveChilds(*root);
  Step();
  // Only active children were removed; the inactive one stays until ClearChilds.
  EXPECT_THAT(root->Children(), ElementsAre(hidden));
  ClearChilds(*root);
  Step();
  EXPECT_FALSE(FindGameObject(*root, "X"));
}

TEST_F(UtilityTest, MeasuresAnglesFromTheRight) {
  // The angle is that of the way from the first point to the second: straight left is 180, and
  // straight down is -90.
  EXPECT_FLOAT_EQ(GetAngle({1, 1}, {0, 1}), 180);
  EXPECT_FLOAT_EQ(GetAngle({1, 1}, {1, 0}), -90);
}

TEST_F(UtilityTest, MatchesCharactersNotBytes) {
  // One match anywhere in the text is enough for true.
  EXPECT_TRUE(IsValidText("cat₩", "[₩!]"));
  // These two share a byte.
  EXPECT_FALSE(IsValidText("나", "[₩!]"));
}

}  // namespace
}  // namespace ww
