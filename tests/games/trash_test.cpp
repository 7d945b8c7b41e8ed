// The trash toss: the swing, the leap and the drop, the bins' judgements, and the game played by
// someone who sees the screen a quarter of a second late.
#include <random>

#include "base/global.h"
#include "base/utility.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "kit/touch/action_obj.h"
#include "minigames/action/trash/trash_drop.h"
#include "tests/stage/stage_fixture.h"
#include "tests/support/late_sight.h"
#include "tools/playtest/readers/readers.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

// The aim hangs 500 below the arrow's pivot, so it swings on both sides of the cat's x.
constexpr const char* kStage = R"(
  - name: Game10098
    components:
      - TrashDropGame:
          blockObjs: AppleInOn
          arrowObj: Arrow
          arrowBgObj: ArrowBg
          clearObjs: [Done0, Done1]
          arrowAngleMax: 30
          arrowSpeed: 60
          jumpCat: Cat
          fallCat: Landing
          throwObj: Thrown
          arrowAim: Arrow/Aim
          trashes: [Bin0, Follower, Bin2, Fish]
          trashHoldCats: [Bin0/TrashHoldCat, Fish/TrashHoldCat]
          foodTrash: Fish
          cat: Cat
  - {name: AppleInOn, active: false}
  - {name: Done0, active: false}
  - {name: Done1, active: false}
  - {name: ArrowBg, image: Props/fish, at: [700, 2000]}
  - {name: Arrow, image: Props/fish, at: [700, 2000], children: [{name: Aim, at: [0, -500]}]}
  - {name: Cat, at: [700, 1400], size: 100}
  - {name: Landing, at: [0, 700]}
  - {name: Thrown, at: [750, 1450], children: [{image: Props/fish, size: 50}]}
  - for: {b: [[Bin0, 300, Props/bone, Paper], [Follower, 1100, Props/fly, Fly], [Bin2, 700, Props/red-apple, Clicked], [Fish, 1100, Props/fish, Food]]}
    name: $b.0
    image: $b.2
    size: [100, 140]
    at: [$b.1, 400]
    components: [ActionObj: {isFixedObj: true, clickKey: $b.3}]
    children:
      - {name: CapArea, children: [{name: Cap, active: false}]}
      - {name: TrashHoldCat, active: false})";

class TrashToss : public StageFixture {
 protected:
  // A bare stage of that game, holding the objects above, all of them named objects.
  void Build(int gameId) {
    Enter(kItemGame);
    Step(3);
    for (const auto& child : game().gameContent->Children()) child->SetActive(false);
    stage = Spawn(std::string("stretch: true\npivot: bottom-left\nchildren:") + kStage,
                  game().gameContent);
    Global.currentGameID = game().gameID = gameId;
    for (const auto& child : stage->Children()) game().clearTargets[child->name()] = child;
    game().StopTimer();
    Step(2);
  }
  Ref<Object> At(std::string_view path) const { return FindNearest(*stage, path).at(0); }
  Vec2 PlaceOf(std::string_view path) const { return At(path)->transform().position(); }
  static std::string Outcome() {
    if (game().ending() == Ending::None) return "";
    return game().ending() == Ending::Clear ? "clear" : "fail " + game().failID();
  }
  TrashDropGame& toss() const { return *At("Game10098")->GetComponent<TrashDropGame>(); }
  // The arrow's turn, from -180 to 180.
  float ArrowTurn() const {
    const float turn = At("Arrow")->transform().turn();
    return turn > 180 ? turn - 360 : turn;
  }
  void Show(std::string_view name, bool isOn = true) const { At(name)->SetActive(isOn); }
  // Turns the arrow so that the aim hangs at that x, and holds it there.
  void AimAt(float x) const {
    At("Arrow")->transform().SetTurn(0);
    At("Arrow/Aim")->transform().SetPosition({x, 1500});
  }

  Ref<Object> stage;
};

TEST_F(TrashToss, TheArrowSwingsByTheClockAndAPauseOnlyHoldsItStill) {
  Build(98);
  const float start = toss().startTime;
  // 60 degrees a second over +-30: from -30 to +30 in a second and back in the next.
  const auto expected = [&] {
    const float t = std::fmod((Time::Now() - start) * 60, 120.0f);
    return (t <= 60 ? t : 120 - t) - 30;
  };
  float lowest = 0, highest = 0;
  for (int frame = 0; frame < 150; ++frame) {
    Step();
    lowest = std::min(lowest, ArrowTurn());
    highest = std::max(highest, ArrowTurn());
  }
  EXPECT_NEAR(lowest, -30, 1.1f);
  EXPECT_NEAR(highest, 30, 1.1f);
  EXPECT_NEAR(ArrowTurn(), expected(), 1.1f);

  game().SetGamePause(true);
  const float held = ArrowTurn();
  RunFor(0.4f);
  EXPECT_EQ(ArrowTurn(), held);
  game().SetGamePause(false);
  Step();
  // Where the clock says, not where it stopped: 0.4 s on is 24 degrees away.
  EXPECT_NEAR(ArrowTurn(), expected(), 1.1f);
  EXPECT_GT(std::abs(ArrowTurn() - held), 20);
}

TEST_F(TrashToss, TheCatLeapsToTheAimInASecondAndDropsBesideItInAThird) {
  struct Case {
    float aimX, landingX;
  };
  // The cat starts at x 700: exactly there lands 20 to the left, anything right of it 10 right.
  for (const Case& c : {Case{700, 680}, Case{1000, 1010}, Case{400, 380}}) {
    SCOPED_TRACE(c.aimX);
    Build(98);
    toss().CheckOnBlockObjects("");  // Not all shown: the swing goes on.
    Show("AppleInOn");
    toss().CheckOnBlockObjects("");  // Holds the arrow where the test puts it.
    AimAt(c.aimX);
    Step();
    toss().ThrowObject();
    EXPECT_EQ(PlaceOf("Landing"), Vec2(c.landingX, 700));
    // Heads toward the aim: the picture's top is its front.
    const float expectedTurn =
        std::atan2(100.0f, c.aimX - 700) * 180 / std::numbers::pi_v<float> - 90;
    EXPECT_NEAR(At("Cat")->transform().turn(), WrapDegrees(expectedTurn), 0.01f);
    // The block stopped the routine, so nothing flies.
    RunFor(1.5f);
    EXPECT_EQ(PlaceOf("Cat"), Vec2(700, 1400));
    EXPECT_TRUE(At("Thrown")->IsActive());
  }
}

TEST_F(TrashToss, ALeapRunsItsSecondAndASecondThrowOnlyMovesTheLanding) {
  Build(98);
  // Straight down from the pivot: the aim is at (700, 1500).
  At("Arrow")->transform().SetTurn(0);
  toss().arrowAngleMax = 0;
  Step();
  const Vec2 aim = At("Arrow/Aim")->transform().position();
  ASSERT_NEAR(aim.x, 700, 0.01f);
  toss().ThrowObject();
  RunFor(0.5f);
  EXPECT_NEAR(PlaceOf("Cat").y, 1450, 2);  // Half way up.
  // The thrown object eases toward the aim faster than the cat, and is gone at the top.
  EXPECT_GT(PlaceOf("Thrown").y, 1480);
  At("Arrow/Aim")->transform().SetPosition({1000, 1500});
  toss().ThrowObject();
  EXPECT_EQ(PlaceOf("Landing"), Vec2(1010, 700));
  // The frame of the first throw still aimed, so the leap ends a frame past the second.
  RunFor(0.52f);
  EXPECT_FALSE(At("Thrown")->IsActive());
  EXPECT_TRUE(toss().isFall);
  // The leap went on to where the aim is now; the drop ends a third of a second later.
  RunFor(0.2f);
  EXPECT_GT(PlaceOf("Cat").y, 700);
  RunFor(0.2f);
  EXPECT_EQ(PlaceOf("Cat"), Vec2(1010, 700));
  EXPECT_TRUE(toss().fallAniRate >= 1);
}

TEST_F(TrashToss, AllClearObjectsClearAtOnceButTheHardGameWaitsForTheFoodBinLid) {
  struct Case {
    int gameId;
    bool isLidShut;
    const char* afterCheck;
    const char* afterLid;
  };
  for (const Case& c : {Case{98, false, "clear", "clear"}, Case{10098, false, "", "clear"},
                        Case{10098, true, "clear", "clear"}}) {
    SCOPED_TRACE(c.gameId);
    Build(c.gameId);
    Show("Done0");
    toss().CheckOnClearObjects("");
    EXPECT_FALSE(toss().isClear);
    toss().FoodTrashCapDown();
    Step(60);
    EXPECT_EQ(Outcome(), "");

    Show("Done1");
    Show("Fish/CapArea/Cap", c.isLidShut);
    toss().CheckOnClearObjects("");
    EXPECT_TRUE(toss().isClear);
    Step(60);
    EXPECT_EQ(Outcome(), c.afterCheck);
    Show("Fish/CapArea/Cap");
    toss().FoodTrashCapDown();
    Step(60);
    EXPECT_EQ(Outcome(), c.afterLid);
  }
}

TEST_F(TrashToss, TheCatGetsIntoAnOpenBinAndAShutOneIsAWrongAnswer) {
  Build(10098);
  toss().FishHoldIn("1");
  EXPECT_FALSE(At("Cat")->IsActive());
  EXPECT_TRUE(At("Fish/TrashHoldCat")->IsActive());
  EXPECT_FALSE(At("Bin0/TrashHoldCat")->IsActive());
  // Nonsense is refused, loudly, and changes nothing.
  for (const char* bad : {"", "x", "1,2", "7", "-1"}) toss().FishHoldIn(bad);
  EXPECT_EQ(TakeErrors().size(), 5);
  EXPECT_FALSE(At("Bin0/TrashHoldCat")->IsActive());

  Show("Bin0/CapArea/Cap");
  toss().FishHoldIn("0");
  EXPECT_FALSE(At("Bin0/TrashHoldCat")->IsActive());
  RunFor(1.2f);
  EXPECT_EQ(Outcome(), "fail WrongTrash");
}

TEST_F(TrashToss, AWrongAnswerIsIgnoredInTheEasyGame) {
  Build(98);
  Show("Bin0/CapArea/Cap");
  toss().FishHoldIn("0");
  toss().WrongTrash();
  RunFor(1.5f);
  EXPECT_EQ(Outcome(), "");
}

TEST_F(TrashToss, SwappedBinsTradePlacesAndKeysAndTheFollowerGoesWithTheFishBin) {
  Build(98);
  toss().ChangeTrashes("0,3");
  EXPECT_EQ(PlaceOf("Bin0"), Vec2(1100, 400));
  EXPECT_EQ(PlaceOf("Fish"), Vec2(300, 400));
  EXPECT_EQ(PlaceOf("Follower"), Vec2(300, 400));
  EXPECT_EQ(At("Follower")->GetComponent<ActionObj>()->clickKey, "Paper");
  EXPECT_EQ(At("Fish")->GetComponent<ActionObj>()->GetStartPos(), Vec2(300, 400));
  // Neither holds "Clicked": the thrown picture stays.
  const auto thrown = At("Thrown")->Child(0)->GetComponent<Image>();
  EXPECT_EQ(thrown->sprite.name(), "fish");

  toss().ChangeTrashes("2,0");
  EXPECT_EQ(PlaceOf("Bin2"), Vec2(1100, 400));
  EXPECT_EQ(PlaceOf("Bin0"), Vec2(700, 400));
  EXPECT_EQ(PlaceOf("Follower"), Vec2(300, 400));
  EXPECT_EQ(At("Bin0")->GetComponent<ActionObj>()->clickKey, "Clicked");
  EXPECT_EQ(thrown->sprite.name(), "bone");
  EXPECT_EQ(At("Thrown")->Child(0)->transform().size(), Vec2(100, 140));

  for (const char* bad : {"0", "0,", "a,b", "0,9"}) toss().ChangeTrashes(bad);
  EXPECT_EQ(TakeErrors().size(), 4);
  EXPECT_EQ(PlaceOf("Bin0"), Vec2(700, 400));
}

TEST_F(TrashToss, TheFollowerLendsItsPictureOnlyWhenItHoldsTheClickedKey) {
  Build(98);
  const auto thrown = At("Thrown")->Child(0)->GetComponent<Image>();
  toss().SetThrowObjFishBorn();
  EXPECT_EQ(thrown->sprite.name(), "fish");
  At("Follower")->GetComponent<ActionObj>()->clickKey = "Clicked";
  toss().SetThrowObjFishBorn();
  EXPECT_EQ(thrown->sprite.name(), "fly");
}

TEST_F(TrashToss, AtTheTimeOutTheCatGoesIntoTheFoodBinOnlyForTheAppleWithTheLidOpen) {
  struct Case {
    bool isApple, isLidShut, isIn;
  };
  for (const Case& c :
       {Case{false, false, false}, Case{true, true, false}, Case{true, false, true}}) {
    SCOPED_TRACE(c.isApple * 2 + c.isLidShut);
    Build(10098);
    Show("AppleInOn", c.isApple);
    Show("Fish/CapArea/Cap", c.isLidShut);
    EXPECT_EQ(toss().IsCatInTrash(), c.isIn);
    EXPECT_EQ(At("Fish/TrashHoldCat")->IsActive(), c.isIn);
    EXPECT_EQ(At("Cat")->IsActive(), !c.isIn);
  }
}

TEST_F(TrashToss, AllBlockersShownStopTheArrowAndLetItTakeHits) {
  Build(98);
  toss().CheckOnBlockObjects("");
  EXPECT_FALSE(At("Arrow")->GetComponent<Image>()->takesHits);
  Show("AppleInOn");
  toss().CheckOnBlockObjects("");
  EXPECT_TRUE(At("Arrow")->GetComponent<Image>()->takesHits);
  EXPECT_TRUE(At("ArrowBg")->GetComponent<Image>()->takesHits);
  const float held = ArrowTurn();
  RunFor(0.3f);
  EXPECT_EQ(ArrowTurn(), held);
}

// In game 98 a leap that ends anywhere over the food bin's body goes in, and no gap beside it
// also counts the same landing as a fall to the pavement.
TEST(TrashTossStage, TheWholeWidthOfTheFoodBinCatchesTheLeap) {
  playtest::Player player({.seed = 1}, "catch");
  for (const float x : {1025.0f, 1080.0f, 1140.0f, 1200.0f, 1255.0f}) {
    SCOPED_TRACE(x);
    playtest::Perform(player, "game 98");
    Find("Landing")->transform().SetPosition({x, 720});
    player.Wait(0.2f);
    for (const char* line :
         {"expect shown BoneIn", "expect hidden CatDown", "expect hidden FallCat"}) {
      EXPECT_NO_THROW(playtest::Perform(player, line)) << line;
    }
  }
}

// Waits a while drawn from the seed, so that the swing is met at another point each time, and
// then plays as the reader does: seeing the ring a quarter of a second late.
bool LatePlayerWins(int gameId, std::uint64_t seed) {
  playtest::Player player({.seed = seed}, "late");
  playtest::Perform(player, fmt::format("game {}", gameId));
  std::mt19937 draw(static_cast<unsigned>(seed));
  player.Wait(std::uniform_real_distribution<float>(0, 3)(draw));
  playtest::ReaderOf(gameId)(player);
  player.Wait(1);
  const auto game = CurrentGame();
  return game && game->ending() == Ending::Clear;
}

TEST(LateTrashTosser, UsuallySortsEverything) {
  for (const int gameId : {98, 10098}) {
    EXPECT_GE(WinsOfTwenty(fmt::format("game {}", gameId),
                           [&](std::uint64_t seed) { return LatePlayerWins(gameId, seed); }),
              16);
  }
}

TEST(LateTrashTosser, DoingNothingNeverWins) {
  for (const int gameId : {98, 10098}) {
    playtest::Player player({.seed = 1}, "idle");
    playtest::Perform(player, fmt::format("game {}", gameId));
    player.Wait(35);
    EXPECT_NE(CurrentGame()->ending(), Ending::Clear) << gameId;
  }
}

}  // namespace
}  // namespace ww
