/*
 * Checks the hearts that appear over cats in the home, from how many there are to what a rubbed
 * one pays. The first two tests call plain functions with tables of inputs; the others run the
 * scene. Those prepare the save with Own and EditSave, call Enter, and then drive the heart
 * through Rub or raw presses. A round of hearts is stored in the DearCats table, so leaving and
 * entering again shows what survives a visit. The save must be changed before the step that is
 * meant to read it.
 */
#include "base/dates.h"
#include "base/utility.h"
#include "data/box_manager.h"
#include "data/save/save_file.h"
#include "data/sql/database.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "home/cats/heart.h"
#include "home/cats/home_cat.h"
#include "home/home_scene_manager.h"
#include "home/zoom/pinch.h"
#include "tests/home/home_fixture.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(HeartCount, OneUnderSixCatsThenOneForEachFive) {
  // The first pair is spelled out so that the list's type can be deduced; the bare braces then
  // convert to it. From five cats up the count is a whole division, 14 / 5 = 2 and 15 / 5 = 3,
  // while one to four cats still get one heart.
  for (const auto& [cats, hearts] :
       {std::pair(0, 0), {1, 1}, {5, 1}, {6, 1}, {9, 1}, {10, 2}, {14, 2}, {15, 3}}) {
    EXPECT_EQ(HeartCount(cats), hearts) << cats;
  }
}

TEST(DearExpOf, TakesTheFirstRowAboveTheRoll) {
  // The last number of a row is a running upper bound that the roll must stay below, and the
  // middle one is the exp. A roll of 49 is below 50 and gives 2, while 50 falls through to the
  // next row and gives 3.
  const std::vector<CatDearRate> rates = {{1, 2, 50}, {2, 3, 80}, {3, 5, 95}, {4, 10, 100}};
  for (const auto& [roll, exp] : {std::pair(0, 2), {49, 2}, {50, 3}, {94, 5}, {99, 10}}) {
    EXPECT_EQ(DearExpOf(rates, roll), exp) << roll;
  }
  // A roll that no row lies above pays nothing.
  EXPECT_EQ(DearExpOf({{1, 2, 50}}, 50), 0);
}

class Hearts : public HomeFixture {
 protected:
  explicit Hearts(const BuildFlags& flags = BuildFlags::Full()) : HomeFixture(flags) {}

  void Own(std::initializer_list<const char*> ids) {
    for (const char* id : ids) box().SetNewCats_Home(id);
  }

  // The home is gone after this, so the home member must not be used again until Enter has
  // refreshed it.
  void Leave() {
    LoadScene("MainScene");
    RunFor(0.2f);
  }

  // The order follows the object tree and not the round, so a caller with several hearts should
  // compare without order.
  std::vector<std::string> HeartsOver() const {
    std::vector<std::string> cats;
    for (const auto& heart : home->catRoot->GetComponentsInChildren<CatHeartSetter>()) {
      cats.push_back(heart->base_cat->name());
    }
    return cats;
  }

  // The cat itself must exist. The result is empty when no heart hangs over it, which tests use as
  // a check.
  Ref<CatHeartSetter> HeartOver(std::string_view id) const {
    const Ref<Object> cat = Utility::FindGameObject(*home->catRoot, id);
    return cat->GetComponentInChildren<CatHeartSetter>();
  }

  // Zigzags over the cat's heart for that distance, without letting go unless told. The first
  // step only begins the drag.
  void Rub(std::string_view id, float distance, bool lift = true) {
    // The pointer starts 60 left of the middle and swings between 60 left and 60 right. A distance
    // of 300 becomes steps of 120, 120 and 60, of which the heart counts 180, as the first step
    // goes into starting the drag.
    constexpr float kAcross = 120;
    const Vec2 middle = CentreOf(&HeartOver(id)->object());
    Vec2 at = middle - Vec2(kAcross / 2, 0);
    Press(at);
    for (float left = distance; left > 0;) {
      const float step = std::min(kAcross, left);
      at.x += at.x < middle.x ? step : -step;
      MoveTo(at);
      left -= step;
    }
    if (lift) Release();
  }

  int DearLv(std::string_view id) { return box().GetNewCats(id)->DearLv; }
  int DearExp(std::string_view id) { return box().GetNewCats(id)->DearExp; }
};

TEST_F(Hearts, ARoundIsKeptAndComesBackWithoutTheRubbedHeartUntilItEnds) {
  // Ten cats are the fewest that give two hearts, so one can be used up while the other stays.
  Own({"Cheese", "Socks", "Pebble", "Patches", "Bandit", "Bruno", "Mochi", "Cocoa", "Berry",
       "Toast"});
  Enter();
  const std::vector<std::string> round = home->durivAdas();
  const std::string end = home->nextDearTime();
  ASSERT_EQ(round.size(), 2u);
  EXPECT_THAT(HeartsOver(), UnorderedElementsAre(round[0], round[1]));
  // A round lasts five minutes, and entering has already taken a little of it.
  EXPECT_NEAR(std::chrono::duration<double>(Utility::ReturnDate(end) - Now()).count(), 299, 1);

  box().SetDearCats_Used(round[0]);
  Leave();
  // Two minutes away leave the round running, so its end time must come back unchanged.
  RunFor(120);
  Enter();
  EXPECT_EQ(home->nextDearTime(), end);
  EXPECT_THAT(HeartsOver(), ElementsAre(round[1]));

  Leave();
  // With the 120 s before, this makes 301 s and passes the end of the 300 s round.
  RunFor(181);
  Enter();
  EXPECT_NE(home->nextDearTime(), end);
  EXPECT_EQ(HeartsOver().size(), 2u);
}

TEST_F(Hearts, ARestoreTakesACatOnceAndAFirstRowDueNowOpensANewRound) {
  Own({"Cheese", "Socks"});
  // Cut to whole seconds and three minutes ahead, so the stored round is still running on entry.
  const std::string later =
      DateText(std::chrono::floor<std::chrono::seconds>(Now()) + std::chrono::minutes(3));
  for (const std::string& sql :
       {fmt::format("INSERT INTO DearCats (idx, CatID, DearTime, UsedDear) VALUES (0, 'Socks', "
                    "'{0}', 1), (1, 'Cheese', '{0}', 1), (2, 'Socks', '{0}', 1)",
                    later)}) {
    EditSave(sql);
  }
  Enter();
  EXPECT_THAT(home->durivAdas(), ElementsAre("Socks", "Cheese"));
  EXPECT_THAT(HeartsOver(), UnorderedElementsAre("Socks", "Cheese"));

  Leave();
  const std::string now = DateText(std::chrono::floor<std::chrono::seconds>(Now()));
  // The time is cut down to the second, so it has already come when the home reads it. Two cats
  // then give a new round of one heart.
  EditSave(fmt::format("UPDATE DearCats SET DearTime = '{}'", now));
  Enter();
  EXPECT_NE(home->nextDearTime(), now);
  EXPECT_EQ(home->durivAdas().size(), 1u);
}

TEST_F(Hearts, RubbingPastTheDistanceBurstsOnceAndPaysTheCat) {
  Own({"Toast"});
  Enter();
  const Ref<CatHeartSetter> heart = HeartOver("Toast");
  ASSERT_TRUE(heart);
  const float need = heart->needDistance;

  // The extra 120 is the first step, which is not counted, so the distance stops at exactly the
  // needed value.
  Rub("Toast", need + 120, false);
  ASSERT_EQ(heart->moveDistance(), need);
  EXPECT_FALSE(heart->pang->IsActive()) << "exactly the distance is not enough";
  EXPECT_FLOAT_EQ(heart->guageImg->fillAmount, 1);
  MoveTo(CentreOf(&heart->object()) + Vec2(0, 20));
  EXPECT_TRUE(heart->pang->IsActive());
  EXPECT_FALSE(heart->guage->IsActive());
  Release();
  const int exp = DearExp("Toast");
  EXPECT_THAT(exp, testing::AnyOf(2, 3, 5, 10));
  // The running total equals the exp of one payment, which shows that the burst paid once.
  EXPECT_EQ(box().GetUserAction(UserActionID::DearExps), exp);
  EXPECT_EQ(box().GetDearCatsList().at(0).UsedDear, 0);
  RunFor(1.5f);
  EXPECT_FALSE(heart);
}

TEST_F(Hearts, ADragOverTheHeartAboveTheCatRubsItAndLeavesTheViewWhereItIs) {
  Own({"Toast"});
  Enter();
  const Ref<CatHeartSetter> heart = HeartOver("Toast");
  ASSERT_TRUE(heart);
  const Ref<Object> content = home->mapList->GetComponent<PinchableScrollRect>()->content;
  const Vec2 view = content->transform().anchoredPosition;
  // The picture floats above the cat's head, outside the cat's own rectangle.
  const Vec2 picture = CentreOf(&*Utility::FindGameObject(*heart->normal, "Picture"));
  // Guards the premise: if the picture lay inside the rectangle, the drag would prove nothing
  // about hits outside it.
  ASSERT_FALSE(heart->transform().WorldBounds().Contains(picture));
  Press(picture);
  // The first move starts the drag and the other five cover 200 each, well past the 500 checked
  // below.
  for (int step = 1; step <= 6; ++step) MoveTo(picture + Vec2(step % 2 ? 100 : -100, 0));
  EXPECT_GT(heart->moveDistance(), 500);
  EXPECT_TRUE(heart->guage->IsActive());
  EXPECT_EQ(content->transform().anchoredPosition, view);
  Release();
}

TEST_F(Hearts, AGaugeLetGoEarlyShrinksBackAndTheNextDragStartsFromNothing) {
  Own({"Toast"});
  Enter();
  const Ref<CatHeartSetter> heart = HeartOver("Toast");
  Rub("Toast", 800, false);
  const float rubbed = heart->moveDistance();
  Release();
  EXPECT_FALSE(heart->normal->IsActive());
  RunFor(0.07f);
  // Shortly after release a tenth is gone, so the gauge shrinks over time and does not drop to
  // nothing at once.
  EXPECT_NEAR(heart->moveDistance(), rubbed * 0.9f, 0.01f);
  RunFor(2.5f);
  EXPECT_EQ(heart->moveDistance(), 0);
  EXPECT_TRUE(heart->normal->IsActive());
  EXPECT_FALSE(heart->guage->IsActive());

  // Were the earlier 680 kept, adding need - 320 would pass the limit and burst the heart.
  Rub("Toast", heart->needDistance - 200, false);
  EXPECT_FALSE(heart->pang->IsActive());
  Release();
}

TEST_F(Hearts, AHeartOverACatWithNothingToShowIsNotSeenOrTouched) {
  Own({"Leo"});
  // With its first slot cleared Leo has no action to show. The heart is still created, but it is
  // transparent and lets touches through.
  EditSave("UPDATE NewCats SET Color1 = 0 WHERE CatID = 'Leo'");
  Enter();
  const Ref<CatHeartSetter> heart = HeartOver("Leo");
  ASSERT_TRUE(heart);
  const Ref<CanvasGroup> group = heart->GetComponent<CanvasGroup>();
  EXPECT_EQ(group->alpha, 0);
  EXPECT_FALSE(group->takesHits);
}

class ShortHearts : public Hearts {
 protected:
  // Static because it runs to build the base's argument, before the object exists.
  static BuildFlags Flags() {
    BuildFlags flags = BuildFlags::Full();
    flags.isDearTimeTest = true;
    return flags;
  }
  ShortHearts() : Hearts(Flags()) {}
};

// A level won by one heart sets the limit for the next heart of the same visit.
TEST_F(ShortHearts, RoundsLastTenSecondsAndEachHeartMeetsTheLimitOfTheLevelNow) {
  Own({"Toast"});
  // The smallest pay is 2, so 19 becomes at least 21, which is enough for level 2.
  EditSave("UPDATE NewCats SET DearLv = 1, DearExp = 19 WHERE CatID = 'Toast'");
  Enter();
  EXPECT_NEAR(
      std::chrono::duration<double>(Utility::ReturnDate(home->nextDearTime()) - Now()).count(), 9,
      1);
  Rub("Toast", HeartOver("Toast")->needDistance + 200);
  EXPECT_EQ(DearLv("Toast"), 2);

  RunFor(11);
  ASSERT_TRUE(HeartOver("Toast")) << "a new round";
  // More than level 1 needs. If the old limit still held, this heart would raise the level; even
  // the largest pay, 30 + 10 = 40, must stay short of level 2's limit.
  EditSave("UPDATE NewCats SET DearExp = 30 WHERE CatID = 'Toast'");
  Rub("Toast", HeartOver("Toast")->needDistance + 200);
  EXPECT_EQ(DearLv("Toast"), 2);
  EXPECT_GT(DearExp("Toast"), 30);
}

}  // namespace
}  // namespace ww
