// The water sharing of games 43 and 10043, played through their own stages.
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "minigames/action/water/share_water.h"
#include "stage/game_scene_manager.h"
#include "tests/support/late_sight.h"
#include "tools/playtest/player/screen.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

class Water : public testing::Test {
 protected:
  void Do(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) playtest::Perform(player, line);
  }
  void Enter(int game) {
    // Stage() builds the root's name from this number, so one fixture serves both games; it must
    // be set before any Part, Label or Resize.
    id_ = game;
    Do({fmt::format("game {}", game)});
  }
  Ref<Object> Stage() const { return Find(fmt::format("Game{}", id_)); }
  Ref<Object> Part(std::string_view path) const { return Stage()->Child(path); }
  ShareWaterGame& Game() const { return *Stage()->GetComponent<ShareWaterGame>(); }
  // The class is written ww::Label because this method has the same name and hides it inside the
  // fixture.
  std::string Label(int cup) const {
    return Part(fmt::format("Amount{}/Text", cup))->GetComponent<ww::Label>()->text;
  }
  // A cup's scale is its amount: scale 1 is a full cup of 175ml.
  void Resize(int cup, float scale) const {
    Part(fmt::format("Cup{}", cup))->transform().scale = Vec2(scale);
  }

  playtest::Player player{{.seed = 1}, "water"};

 private:
  int id_ = 0;
};

TEST(WaterAmounts, ALabelIsTheNumberBeforeMlAndACupHoldsAtMost175) {
  EXPECT_EQ(ShareWaterGame::GetFloatFromLiter("275ml"), 275);
  EXPECT_EQ(ShareWaterGame::GetFloatFromLiter("0ml"), 0);
  EXPECT_EQ(ShareWaterGame::GetFloatFromLiter("12.5ml"), 12.5f);
  // Text without a leading number counts as 0 instead of raising an error.
  EXPECT_EQ(ShareWaterGame::GetFloatFromLiter("ml"), 0);
  EXPECT_EQ(ShareWaterGame::GetFloatFromLiter("lots"), 0);
  // The lower bound is 100 and the upper 175; what lies between passes unchanged.
  EXPECT_EQ(ShareWaterGame::GetCupScale(60), 100);
  EXPECT_EQ(ShareWaterGame::GetCupScale(160), 160);
  EXPECT_EQ(ShareWaterGame::GetCupScale(400), 175);
}

// Each drop pours the dragged cup into the other: the fixed amounts of the normal game, and the
// fuller boy is happy while the other two stamp.
TEST(WaterPours, EachOfTheSixPoursOfTheNormalGameRelabelsTwoCups) {
  struct Case {
    int from, into;
    const char* labels;
    int happy;
  };
  // The cups start at 100, 150 and 175. A pour adds the dragged cup to the other and empties it,
  // so each row sums to 425: cup 1 into cup 0 gives 100 + 150 = 250.
  for (const Case c : {Case{1, 0, "250ml 0ml 175ml", 0}, Case{2, 0, "275ml 150ml 0ml", 0},
                       Case{0, 1, "0ml 250ml 175ml", 1}, Case{2, 1, "100ml 325ml 0ml", 1},
                       Case{0, 2, "0ml 150ml 275ml", 2}, Case{1, 2, "100ml 0ml 325ml", 2}}) {
    SCOPED_TRACE(fmt::format("cup {} into cup {}", c.from, c.into));
    // A fresh player for each pour, because each one ends the game and the next must begin from
    // the starting amounts.
    playtest::Player player({.seed = 1}, "water");
    playtest::Perform(player, "game 43");
    playtest::Perform(player, fmt::format("drag Cup{} to Cup{}", c.from, c.into));
    playtest::Perform(player, "wait 1.3");
    const Ref<Object> stage = Find("Game43");
    std::string labels;
    for (int cup = 0; cup < 3; ++cup) {
      if (cup > 0) labels += ' ';
      labels += stage->Child(fmt::format("Amount{}/Text", cup))->GetComponent<Label>()->text;
      EXPECT_EQ(stage->Child(fmt::format("Boys/Boy{0}/Happy{0}", cup))->IsActive(), cup == c.happy);
    }
    EXPECT_EQ(labels, c.labels);
    // Every pour loses, whichever boy it makes happy.
    playtest::Perform(player, "expect fail ITooBad");
  }
}

// The labels round 0.98 up to a full cup, but a pour counts what the size holds.
TEST_F(Water, ANearlyFullCupIsLabelled175ButPours172) {
  Enter(10043);
  // 0.98 * 175 is 171.5. The label already shows the full 175, while the pour takes the rounded
  // 172, so cup 1 comes to 150 + 172 = 322.
  Resize(0, 0.98f);
  player.Step();
  EXPECT_EQ(Label(0), "175ml");
  // The message counts cups from 1 and names the receiving cup first: "2,1" pours cup 0 into cup
  // 1. The pour is carried out in the next step.
  Game().SetCupToPour("2,1");
  player.Step();
  EXPECT_EQ(Label(1), "322ml");
  EXPECT_EQ(Label(0), "0ml");
  // A size that would read as 175 before the pour; the label must keep the poured sum instead.
  Resize(1, 1);
  player.Step();
  EXPECT_EQ(Label(1), "322ml") << "the labels no longer follow the sizes";
}

TEST_F(Water, OnlyAPourOfMoreThan100OverflowsAndTheFullestBoyIsHappy) {
  struct Case {
    const char* pour;
    int into;
    bool isOver;
    int happy;
  };
  // The amount poured decides, not the sum in the cup. "2,1" pours exactly 100, which does not
  // overflow; "1,3" pours 175, which does. The happy boy has 250 in the first case and 275 in the
  // second.
  for (const Case c : {Case{"2,1", 1, false, 1}, Case{"1,3", 0, true, 0}}) {
    SCOPED_TRACE(c.pour);
    Enter(10043);
    Game().SetCupToPour(c.pour);
    player.Step();
    const Ref<Object> pour = Part(fmt::format("Pour{}", c.into));
    EXPECT_EQ(pour->Child(1)->IsActive(), c.isOver);
    EXPECT_TRUE(pour->GetComponent<Animator>()->IsPlaying(c.isOver ? "PourOver" : "Pour"));
    for (int boy = 0; boy < 3; ++boy) {
      EXPECT_EQ(Part(fmt::format("Boys/Boy{}/Happy{}", boy, boy))->IsActive(), boy == c.happy);
      // The angry pictures are numbered one higher than their boy, so Boy0 has BoyAngry1.
      EXPECT_EQ(Part(fmt::format("Boys/Boy{0}/BoyAngry{1}", boy, boy + 1))->IsActive(),
                boy != c.happy);
    }
    Do({"expect fail ITooBad"});
  }
}

TEST_F(Water, OfTwoFullestCupsTheFirstMakesItsBoyHappy) {
  Enter(10043);
  // Cup 0 now holds 175, as cup 2 does from the start, and the lower index wins the tie.
  Resize(0, 1);
  player.Step();
  Game().SetBoys();
  EXPECT_TRUE(Part("Boys/Boy0/Happy0")->IsActive());
  EXPECT_TRUE(Part("Boys/Boy2/BoyAngry3")->IsActive());
}

// The zoom's key comes before its own cup has grown, so the cup it names is not looked at.
TEST_F(Water, TheCupThatIsCheckedIsLeftOutOfTheCheck) {
  Enter(10043);
  Resize(0, 1);
  // Cup 0 is left out, and cup 1 with its 150 is not full, so the check fails although two cups
  // are.
  Game().CheckCups("0");
  EXPECT_FALSE(Game().IsMaxRate());
  Do({"expect playing"});
  // With cup 1 left out the other two are full, and the game is won without cup 1 having reached
  // its size. Unlike the pour's message, this one counts from 0.
  Game().CheckCups("1");
  EXPECT_TRUE(Game().IsMaxRate());
  Do({"expect clear", "wait 1.2"});
  for (int boy = 0; boy < 3; ++boy) {
    EXPECT_TRUE(Part(fmt::format("Drink{}", boy))->IsActive());
    EXPECT_FALSE(Part(fmt::format("Cup{}", boy))->IsActive());
  }
}

TEST_F(Water, ABoyDrinksOnlyOnceTheCupsAreFull) {
  Enter(10043);
  // Before CheckCups has found the cups full the call does nothing.
  Game().BoyDrink("1,1");
  EXPECT_FALSE(Part("Drink1")->IsActive());
  Resize(0, 1), Resize(1, 1);
  Game().CheckCups("2");
  // The first number is the cup that goes and the second the boy who drinks, both counted from 0:
  // Cup1 and Boy2 disappear and Drink2 shows.
  Game().BoyDrink("1,2");
  EXPECT_TRUE(Part("Drink2")->IsActive());
  EXPECT_FALSE(Part("Boys/Boy2")->IsActive());
  EXPECT_FALSE(Part("Cup1")->IsActive());
}

TEST_F(Water, ATiltDuringTheBriefingSpillsNothingUntilItIsClosed) {
  // The phone is held upside down while the briefing is open and is not turned again. Closing the
  // briefing is what lets the standing tilt take effect.
  Do({"game 43 briefing", "tilt left 180", "wait 1"});
  EXPECT_FALSE(Find("Game43")->Child("Soaked0")->IsActive());
  EXPECT_EQ(Find("Game43")->Child("Amount2/Text")->GetComponent<ww::Label>()->text, "175ml");
  Do({"tap QuizPop/Next", "wait 1", "expect shown Soaked0", "expect clear"});
}

TEST_F(Water, APourThatNamesNoTwoCupsIsRefusedAndChangesNothing) {
  // In turn: one cup alone, the same cup twice, numbers below and above 1 to 3, no numbers, and
  // one too many.
  for (const char* msg : {"1", "1,1", "0,2", "4,1", "a,b", "1,2,3"}) {
    SCOPED_TRACE(msg);
    Enter(10043);
    Game().SetCupToPour(msg);
    // The message is only stored by the call; the error comes from the step that would have
    // poured.
    EXPECT_THROW(player.Step(), Error);
    // Still set, so the labels go on following the sizes as if no pour had been asked for.
    EXPECT_TRUE(Game().isTextUpdate);
    EXPECT_EQ(Label(0), "100ml");
    Do({"expect playing"});
  }
}

// Someone who sees the cups a quarter of a second late, and pinches out on whichever looked
// smaller than the biggest, a notch at a time.

using Sizes = std::array<Rect, 3>;

Sizes LookAtCups() {
  Sizes cups;
  for (int i = 0; i < 3; ++i) {
    // A cup that can't be found keeps an empty box, which the size test in PopsTheCupsUpLate
    // skips.
    if (const Ref<Object> cup = Find(fmt::format("Cup{}", i))) cups[i] = playtest::BoxOf(*cup);
  }
  return cups;
}

bool PopsTheCupsUpLate(std::uint64_t seed, bool isIdle = false) {
  playtest::Player player({.seed = seed}, "late");
  playtest::Perform(player, "game 10043");
  LateSight<Sizes> eyes;
  // At most 25 seconds of frames, and the loop leaves as soon as the game has an ending.
  for (int frame = 0; frame < 60 * 25 && CurrentGame()->ending() == Ending::None; ++frame) {
    const std::optional<Sizes> seen = eyes.Watch(LookAtCups());
    player.Step();
    // Nothing is seen until the first picture is old enough. The idle player skips here as well,
    // after the step, so time runs for him just the same.
    if (isIdle || !seen) continue;
    // A pinch goes on until the fingers have rested a while; only then is the next one begun.
    const Sizes& then = *seen;
    const float widest =
        std::ranges::max(then, {}, [](const Rect& r) { return r.size().x; }).size().x;
    if (player.device().handset().IsPinching()) continue;
    for (const Rect& cup : then) {
      // The 2 per cent of slack counts nearly equal cups as equal: beside a cup 200 wide, one of
      // 195 is pinched and one of 197 is left alone.
      if (cup.size().x > 0 && cup.size().x < widest * 0.98f) {
        player.device().handset().Pinch(cup.centre(), 3);
        // One pinch at a time; the next cup is chosen from a later look.
        break;
      }
    }
  }
  player.Wait(3);
  return CurrentGame()->ending() == Ending::Clear;
}

// A sideways tilt spills nothing yet, but shows where it is going: the cups lean to the low side
// and the level's bubble runs to the high one, and both come back upright.
TEST_F(Water, ASidewaysTiltLeansTheCupsAndMovesTheBubbleWithoutSpilling) {
  Enter(43);
  const Ref<Object> dot = Part("Level/Dot");
  const float restX = dot->transform().localPosition().x;
  struct Case {
    const char* tilt;
    float turnSign, slideSign;
  };
  // The two signs turn both directions into one check. Tilted right, the cups turn by a negative
  // angle and the bubble goes left; tilted left, both are positive.
  for (const Case c : {Case{"tilt right 60", -1, -1}, Case{"tilt left 90", 1, 1}}) {
    SCOPED_TRACE(c.tilt);
    Do({c.tilt, "wait 0.5"});
    const float turn = Part("Cup1")->transform().turn();
    // An angle just below upright can read as nearly 360, so 350 is taken as -10 before the sign
    // is applied.
    EXPECT_GT((turn > 180 ? turn - 360 : turn) * c.turnSign, 5);
    EXPECT_GT((dot->transform().localPosition().x - restX) * c.slideSign, 40);
    EXPECT_TRUE(Part("Cup1")->IsActive());
    EXPECT_EQ(Label(1), "150ml");
  }
  Do({"tilt upright", "wait 0.2"});
  // Compared exactly: upright must bring cups and bubble fully back, with no remainder left over.
  EXPECT_EQ(Part("Cup1")->transform().turn(), 0);
  EXPECT_EQ(dot->transform().localPosition().x, restX);
  Do({"expect playing"});
}

TEST(WaterLate, APlayerWhoSeesLateUsuallyPopsTheCupsUpInTimeAndOneWhoDoesNothingNever) {
  EXPECT_GE(WinsOfTwenty("game 10043", [](std::uint64_t seed) { return PopsTheCupsUpLate(seed); }),
            16);
  EXPECT_FALSE(PopsTheCupsUpLate(1, true));
}

}  // namespace
}  // namespace ww
