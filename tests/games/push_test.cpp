// The bookcase of game 10001 and the long nose of games 62 and 10062, on their own stages.
#include <gmock/gmock.h>

#include "base/utility.h"
#include "engine/core/world.h"
#include "engine/ui/slider.h"
#include "minigames/action/push/bookcase.h"
#include "minigames/action/push/long_nose.h"
#include "stage/game_scene_manager.h"
#include "tests/support/late_sight.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

Ref<Object> Any(std::string_view name) {
  for (const char* root : {"Game10001", "Game62", "Game10062"}) {
    if (const Ref<Object> found = Find(root)) return Utility::FindGameObject(*found, name);
  }
  return nullptr;
}
Ending Outcome() { return CurrentGame()->ending(); }

PointerEvent Moved(float x) { return {.movement = {x, 0}}; }

class Bookcase : public testing::Test {
 protected:
  void SetUp() override { playtest::Perform(player, "game 10001"); }
  static BookcaseGame& Case() { return *Any("Bookshelf")->GetComponent<BookcaseGame>(); }
  static float X() { return Case().transform().anchoredPosition.x; }
  // Takes the books off the shelves as their taps would, and lets a frame see it.
  void Empty() {
    for (const char* book : {"BookA", "BookB", "BookC"}) StopTakingHits(*Any(book));
    player.Step();
  }
  static void Push(float x) {
    Case().OnBeginDrag({});
    Case().OnDrag(Moved(x));
  }

  playtest::Player player{{.seed = 1}, "bookcase"};
};

TEST_F(Bookcase, ItStaysPutUntilEveryNeededObjectIsUsedUp) {
  StopTakingHits(*Any("BookA"));
  StopTakingHits(*Any("BookB"));
  player.Step();
  EXPECT_TRUE(Case().isBlocked);
  EXPECT_FALSE(Any("Light")->IsActive());
  Push(-500);
  EXPECT_EQ(X(), 0) << "a book still on the shelf holds it";

  Empty();
  EXPECT_FALSE(Case().isBlocked);
  EXPECT_TRUE(Any("Light")->IsActive());
  Push(-50);
  EXPECT_EQ(X(), -50);
}

TEST_F(Bookcase, WithoutWheelsEachShareOfTheLimitShedsOneThingAndBeyondItTopples) {
  Empty();
  struct Step {
    float move;
    int rightEffects, leftEffects;
    bool toppled;
  };
  // Limit 300 and three effects a side: thresholds at 100, 200 and 300, one effect a drag at most.
  const Step steps[] = {
      {-90, 0, 0, false},   // -90
      {-160, 1, 0, false},  // -250 is past two thresholds, but only one comes on
      {-40, 2, 0, false},   // -290
      {-10, 2, 0, false},   // exactly -300 is not beyond it
      {+520, 2, 1, false},  // +220 brings the first of the other side
      {+81, 2, 2, false},   // +301: the second comes on, and the end key fires
  };
  Case().OnBeginDrag({});
  for (const Step& step : steps) {
    Case().OnDrag(Moved(step.move));
    EXPECT_EQ(Case().rightEffectIndex, step.rightEffects) << "at x " << X();
    EXPECT_EQ(Case().leftEffectIndex, step.leftEffects) << "at x " << X();
  }
  EXPECT_TRUE(Any("ShedBook")->IsActive()) << "the first of the list that a push to the left fills";
  EXPECT_TRUE(Any("Bookcase")->IsActive()) << "beyond +300 EffectLeft topples it";
  player.Wait(3);
  EXPECT_EQ(Outcome(), Ending::Fail);
  EXPECT_EQ(CurrentGame()->failID(), "NoWheel");
}

TEST_F(Bookcase, WithEveryWheelItRollsTenfoldUpToItsLimitAndNeverSheds) {
  Empty();
  Any("WheelA")->SetActive(true);
  Push(-50);
  EXPECT_FALSE(Case().isWheelActive) << "one wheel is not enough";
  EXPECT_EQ(X(), -50);

  Any("WheelB")->SetActive(true);
  Push(50);
  EXPECT_TRUE(Case().isWheelActive);
  EXPECT_TRUE(Any("Rolling")->IsActive()) << "CatOn starts its roll";
  EXPECT_EQ(X(), 450);
  Case().OnDrag(Moved(100));
  EXPECT_EQ(X(), 1052);
  Case().OnDrag(Moved(-400));
  EXPECT_EQ(X(), -1052);
  EXPECT_EQ(Case().rightEffectIndex + Case().leftEffectIndex, 0);
  EXPECT_FALSE(Any("Bookcase")->IsActive());
}

TEST_F(Bookcase, APushWhileTheScreenIsBlockedIsIgnored) {
  Empty();
  CurrentGame()->ScreenBlock();
  Push(-400);
  EXPECT_EQ(X(), 0);
  EXPECT_FALSE(Any("Bookcase")->IsActive());
}

class Nose : public testing::Test {
 protected:
  void Enter(int game) { playtest::Perform(player, "game " + std::to_string(game)); }
  static Slider& Track() { return *Any("Nose")->GetComponent<Slider>(); }

  playtest::Player player{{.seed = 1}, "nose"};
};

TEST_F(Nose, OnlyTheVeryEndSwitchesTheTelevisionOnAndThePulledBackNoseStopsShort) {
  Enter(62);
  Track().SetValue(0.999f);
  EXPECT_FALSE(Any("TvOn")->IsActive());
  Track().SetValue(0);
  EXPECT_FLOAT_EQ(Track().value(), PinocioGame::kLeast);
  player.Wait(2);
  EXPECT_EQ(Outcome(), Ending::None);

  Track().SetValue(1);
  EXPECT_TRUE(Any("TvOn")->IsActive());
  EXPECT_FALSE(Any("TvOff")->IsActive());
  EXPECT_FALSE(Track().interactable) << "the slider takes no more input";
  EXPECT_TRUE(Any("Man")->IsActive()) << "only the hard game swaps the man";
  player.Wait(1.5f);
  EXPECT_EQ(Outcome(), Ending::Clear);
}

TEST_F(Nose, InTheHardGameTheEndSwapsTheManAndFailsThroughHisReplacement) {
  Enter(10062);
  Track().SetValue(1);
  EXPECT_FALSE(Any("Man")->IsActive());
  EXPECT_TRUE(Any("ManOver")->IsActive());
  // A second arrival at the end, by any way, does not swap him back or report again.
  Any("Man")->SetActive(true);
  Track().SetValue(0.5f);
  Track().SetValue(1);
  EXPECT_TRUE(Any("Man")->IsActive());
  player.Wait(3);
  EXPECT_EQ(Outcome(), Ending::Fail);
  EXPECT_EQ(CurrentGame()->failID(), "AllPoured");
}

TEST_F(Nose, TheDropOnlySwellsOncePlayHasBegun) {
  const auto dropScale = [] { return Any("Drop")->transform().scale.x; };
  playtest::Perform(player, "game 10062 briefing");
  const float atStart = dropScale();
  player.Wait(10);
  EXPECT_FLOAT_EQ(dropScale(), atStart) << "the briefing is still open";

  Enter(10062);
  player.Wait(10);
  EXPECT_GT(dropScale(), atStart + 0.4f);
  EXPECT_EQ(Outcome(), Ending::None);
}

struct RoofSight {
  Rect pot, tv, drop;
};

// Someone who looks the room over for a while, then carries the pot off Grandpa's head to the TV as
// both were seen a quarter of a second before, at a hand's pace.
class LatePotCarrier : public LateHand<RoofSight> {
 public:
  using LateHand::LateHand;

  bool Plays(bool isIdle = false) {
    playtest::Perform(player_, "game 10062");
    if (isIdle) {
      player_.Wait(38);
      return Outcome() == Ending::Clear;
    }
    Rest(2, 12);
    const RoofSight then = Look();
    player_.Press(Inside(then.pot));
    Glide(Inside(then.tv), Uniform(0.4f, 1.2f));
    Rest(0.1f, 0.3f);
    player_.Release();
    player_.Wait(3);
    return Outcome() == Ending::Clear;
  }

 private:
  static Rect BoundsOf(std::string_view name) {
    const Ref<Object> object = Any(name);
    return object && object->IsActiveInTree() ? object->transform().WorldBounds() : Rect{};
  }
  RoofSight Screen() const override { return {BoundsOf("Pot"), BoundsOf("Tv"), BoundsOf("Drop")}; }
  Vec2 Inside(const Rect& box) {
    const Vec2 margin = box.size() * 0.3f;
    return {Uniform(box.min.x + margin.x, box.max.x - margin.x),
            Uniform(box.min.y + margin.y, box.max.y - margin.y)};
  }
};

TEST(LatePotCarrier, UsuallyKeepsTofuDryAndDoingNothingLetsTheDropFall) {
  EXPECT_GE(
      WinsOfTwenty("game 10062", [](std::uint64_t seed) { return LatePotCarrier(seed).Plays(); }),
      16);
  LatePotCarrier idle(1);
  EXPECT_FALSE(idle.Plays(true));
  EXPECT_EQ(CurrentGame()->failID(), "TimeOut");
}

}  // namespace
}  // namespace ww
