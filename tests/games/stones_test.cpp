// The river crossing of games 17 and 10017: the drift, the jump, the drop stone, the clear check
// and the fish that makes room.
#include "minigames/action/stones/stones.h"

#include <gmock/gmock.h>

#include <array>

#include "engine/animation/animator.h"
#include "engine/ui/graphic.h"
#include "kit/touch/action_obj.h"
#include "stage/game_scene_manager.h"
#include "tests/kit/kit_fixture.h"
#include "tests/support/late_sight.h"
#include "tools/playtest/player/screen.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

// Three stones in rows over a river, the first of them 100 units in half width, and a cat below.
constexpr std::string_view kRiver = R"(
  - {name: Left, at: [200, 0]}
  - {name: Right, at: [1200, 0]}
  - {name: Top, at: [0, 1500]}
  - {name: Water, at: [0, 300]}
  - name: StoneA
    at: [700, 800]
    size: [200, 100]
    children: [{name: Edge, at: [100, 0]}]
    clips: {Start: {length: 9}}
    components:
      - ActionObj: {isFixedObj: true}
      - FlowStone: {leftPos: Left, rightPos: Right, actionObjTarget: self, speed: 5, sinkAni: self}
  - name: StoneB
    at: [700, 1000]
    size: [200, 100]
    clips: {Start: {length: 9}}
    components:
      - ActionObj: {isFixedObj: true}
      - FlowStone: {leftPos: Left, rightPos: Right, actionObjTarget: self, speed: 5, sinkAni: self,
                    isPlay: true}
  - name: StoneC
    at: [700, 1200]
    size: [200, 100]
    clips: {Start: {length: 9}}
    components:
      - ActionObj: {isFixedObj: true}
      - FlowStone: {leftPos: Left, rightPos: Right, actionObjTarget: self, speed: 5, sinkAni: self,
                    isPlay: true}
  - name: Cat
    at: [700, 500]
    components:
      - FlowStone_JumpCat: {stones: [StoneA, StoneB, StoneC], stoneWChecker: Edge, jumpUpBase: Top,
          catObj: self, missCat: Fright, fallDownBase: Water, jumpCat: Up, waterCat: Wet,
          normalCat: Dry, jumpButton: Button, jumpedLayerDepths: [StoneA, StoneB, StoneC],
          changeDepthTarget: self, speed: 50}
    children:
      - {name: Up}
      - {name: Dry}
      - {name: Wet, active: false}
      - {name: Fright, clips: {Start: {length: 9}}}
  - {name: Button, box: white, size: 200, at: [1200, 200]})";

class River : public KitFixture {
 protected:
  void SetUp() override {
    Build(std::string(kRiver), 17);
    Step(2);
  }
  FlowStone& Stone(std::string_view name) { return *At(name)->GetComponent<FlowStone>(); }
  FlowStone_JumpCat& Cat() { return *At("Cat")->GetComponent<FlowStone_JumpCat>(); }
  bool IsSinking(std::string_view name) {
    return At(name)->GetComponent<Animator>()->IsPlaying("Start");
  }
  // Jumps and runs until the cat has come down, on a stone or in the water.
  void JumpAndLand() {
    Cat().Jump();
    RunFor(2);
  }
};

TEST_F(River, AStoneDriftsByItsSpeedEachFrameAndTurnsAtTheBounds) {
  const float x = PlaceOf("StoneA").x;
  Step(10);
  EXPECT_FLOAT_EQ(PlaceOf("StoneA").x, x + 50);
  Step(200);
  EXPECT_LE(PlaceOf("StoneA").x, 1200);
  EXPECT_EQ(Stone("StoneA").move, -1);
  EXPECT_FLOAT_EQ(PlaceOf("StoneA").y, 800);
}

// While the briefing is open the stones wait where the player sees them, and drift on after.
TEST_F(River, AStoneStandsWhileTheStageIsPaused) {
  const float x = PlaceOf("StoneA").x;
  CurrentGame()->isGamePause = true;
  Step(10);
  EXPECT_FLOAT_EQ(PlaceOf("StoneA").x, x);
  CurrentGame()->isGamePause = false;
  Step(2);
  EXPECT_FLOAT_EQ(PlaceOf("StoneA").x, x + 10);
}

// Held, it stands; let go, it comes back to where it was taken and drifts on the same way.
TEST_F(River, AReleasedStoneSpringsBackToWhereItWasTaken) {
  Step(4);
  const Vec2 taken = PlaceOf("StoneA");
  auto& touch = *At("StoneA")->GetComponent<ActionObj>();
  touch.isClicked = true;
  Step(10);
  EXPECT_EQ(PlaceOf("StoneA"), taken);
  At("StoneA")->transform().SetPosition(taken + Vec2(-90, 60));
  Step(3);
  touch.isClicked = false;
  Step(1);
  EXPECT_FLOAT_EQ(PlaceOf("StoneA").x, taken.x + 5);
  EXPECT_FLOAT_EQ(PlaceOf("StoneA").y, 800);
}

// A touch switched off while held never hears its release: it must not hold the stone for good.
TEST_F(River, AStoneWhoseTouchWasSwitchedOffUnderTheFingerDriftsOn) {
  auto& touch = *At("StoneA")->GetComponent<ActionObj>();
  touch.isClicked = true;
  Step(3);
  touch.SetEnabled(false);
  const float x = PlaceOf("StoneA").x;
  Step(4);
  EXPECT_FLOAT_EQ(PlaceOf("StoneA").x, x + 20);
}

// The landing tolerance is 2 x 0.8 x the half width, 160 here: a gap of exactly that misses.
TEST_F(River, TheCatLandsWithinTheToleranceAndMissesAtIt) {
  for (const float gap : {159.0f, 160.0f}) {
    SCOPED_TRACE(gap);
    Build(std::string(kRiver), 17);
    Step(2);
    Stone("StoneA").SetIsPlay();
    Step(1);
    At("Cat")->transform().SetPosition(PlaceOf("StoneA") + Vec2(gap, -300));
    EXPECT_FLOAT_EQ(Cat().stoneContactW, 160);
    JumpAndLand();
    const bool isMissed = gap >= 160;
    EXPECT_EQ(Cat().isFallWater, isMissed);
    EXPECT_EQ(At("Wet")->IsActive(), isMissed);
    EXPECT_EQ(At("Cat")->parent(), At("StoneA"));
    if (isMissed) {
      EXPECT_FLOAT_EQ(PlaceOf("Cat").y, 300);
      EXPECT_TRUE(Stone("StoneA").isStopFlow && Stone("StoneC").isStopFlow);
    }
  }
}

// The first two stones sink about three times in ten; the third always does, and ends the try.
TEST_F(River, TheThirdJumpAlwaysSinks) {
  int sunk = 0;
  constexpr int kTries = 200;
  for (int i = 0; i < kTries; ++i) {
    Cat().myIdx = -1;
    Cat().isJumping = false;
    Cat().Jump();
    sunk += Cat().isSinkStone;
  }
  EXPECT_GT(sunk, kTries * 2 / 10);
  EXPECT_LT(sunk, kTries * 4 / 10);

  Build(std::string(kRiver), 17);
  Step(2);
  Stone("StoneA").SetIsPlay();
  while (Cat().myIdx < 2) {
    JumpAndLand();
    if (Cat().isSinkStone) break;
    EXPECT_TRUE(At("Button")->GetComponent<Graphic>()->takesHits) << "safe: the button is back";
  }
  const std::string sunkStone = std::array{"StoneA", "StoneB", "StoneC"}[Cat().myIdx];
  EXPECT_TRUE(IsSinking(sunkStone));
  EXPECT_TRUE(At("Fright")->GetComponent<Animator>()->IsPlaying("Start"));
  EXPECT_FALSE(At("Button")->GetComponent<Graphic>()->takesHits);
  EXPECT_TRUE(Stone("StoneA").isStopFlow);
}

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

// The ray starts below the held stone, so its own collider is not among the hits: of two
// targets under it, the farther one takes the drop.
class Pieces : public KitFixture {};

TEST_F(Pieces, TheDropStoneTakesTheSecondNearestHit) {
  Build(R"(
  - {name: Left, at: [0, 0]}
  - {name: Right, at: [1400, 0]}
  - name: Drifter
    at: [300, 1500]
    clips: {Start: {length: 9}}
    components:
      - ActionObj
      - FlowStone: {leftPos: Left, rightPos: Right, actionObjTarget: self, speed: 2, sinkAni: self}
  - name: Spare
    at: [700, 1200]
    size: [100, 100]
    components:
      - ActionObj
      - BoxCollider2D: {size: [100, 100]}
      - CustomDropStone: {actionObj: self, flowStones: [Drifter], rayLength: 600, stoneObject: self}
  - {name: Near, at: [700, 1000], size: 80, components: [BoxCollider2D: {size: [80, 80]}, EventTargetAction: {keyID: near, onObjects: NearOn}]}
  - {name: Far, at: [700, 800], size: 80, components: [BoxCollider2D: {size: [80, 80]}, EventTargetAction: {keyID: far, onObjects: FarOn}]}
  - {name: NearOn, active: false}
  - {name: FarOn, active: false})",
        17);
  Step(2);
  auto& touch = *At("Spare")->GetComponent<ActionObj>();
  touch.isClicked = true;
  Step(2);
  const auto& drop = *At("Spare")->GetComponent<CustomDropStone>();
  ASSERT_TRUE(drop.hit);
  EXPECT_EQ(drop.hit->size(), 2u);
  touch.isClicked = false;
  Step(2);
  EXPECT_TRUE(At("FarOn")->IsActive());
  EXPECT_FALSE(At("NearOn")->IsActive());
  EXPECT_FALSE(At("Spare")->IsActive());
  EXPECT_TRUE(At("Drifter")->GetComponent<FlowStone>()->isStopFlow);
}

// The fish moves to its partner's side when they overlap, and back inside the screen at its edge.
TEST_F(Pieces, TheFishMakesRoomBesideItsPartner) {
  const struct {
    float fish, partner, expected;
  } cases[] = {
      {550, 500, 650},     // right of it, overlapping
      {450, 500, 350},     // left of it
      {700, 500, 700},     // apart: it stays
      {500, 500, 500},     // the same x: it stays
      {1340, 1320, 1170},  // no room on the right, half the screen from the anchor
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("fish {} partner {}", c.fish, c.partner));
    Build(R"(
  - {name: Fish, size: [100, 50], components: [FlowStonePartnerFish: {target: Partner}]}
  - {name: Partner, size: [200, 50]})",
          17);
    Step(1);
    At("Fish")->transform().anchoredPosition.x = c.fish - 720;
    At("Partner")->transform().anchoredPosition.x = c.partner - 720;
    At("Fish")->GetComponent<FlowStonePartnerFish>()->ResetPosition();
    EXPECT_FLOAT_EQ(At("Fish")->transform().anchoredPosition.x, c.expected - 720);
  }
}

// What someone who sees the screen a quarter of a second late watches: where the stones and the
// carp are, and whether the whirlpool still turns.
struct Seen {
  std::optional<Vec2> stoneA, stoneB, carp;
  bool isPlugged = false;
};

std::optional<Vec2> CentreOf(std::string_view name) {
  const Ref<Object> object = Find(std::string(name));
  if (!object || !object->IsActiveInTree()) return std::nullopt;
  return playtest::BoxOf(*object).centre();
}

Seen Look() {
  return {CentreOf("StoneA"), CentreOf("StoneB"), CentreOf("Carp"), !CentreOf("Whirl")};
}

bool IsDecided() { return CurrentGame()->ending() != Ending::None; }

// Where a thing seen at `then`, moving as it did between the two sights, will be after `frames`
// more frames counted from now.
float Ahead(const Vec2& before, const Vec2& then, int frames) {
  return then.x + (then.x - before.x) * static_cast<float>(LateSight<Seen>::kFrames + frames);
}

// Game 17: the front stone pressed, by eye, as it comes within reach of the cat's lane, and the
// button tapped with a second finger while it is held. Game 10017: the spare stone dragged to the
// whirl so that it lands as the front stone looks to be reaching the lane, then one tap. The lane
// is the cat's x, 720.
bool PlaysLate(int game, std::uint64_t seed, bool isIdle = false, int* sunkWins = nullptr) {
  playtest::Player player({.seed = seed}, "late");
  playtest::Perform(player, fmt::format("game {}", game));
  const Vec2 button = playtest::BoxOf(*Find("JumpButton")).centre();
  LateSight<Seen> eyes;
  std::optional<Seen> before;
  bool isHeld = false;
  bool isDropped = false;
  bool hasHopped = false;
  for (int frame = 0; frame < 60 * 40 && !IsDecided(); ++frame) {
    const std::optional<Seen> seen = eyes.Watch(Look());
    if (isIdle || !seen || !before) {
      before = seen;
      player.Step();
      continue;
    }
    const Seen then = *seen;
    const Seen last = *before;
    before = seen;
    if (game == 17 && !isHeld && then.stoneA && last.stoneA &&
        std::abs(Ahead(*last.stoneA, *then.stoneA, 0) - 720) < 80) {
      // Where the stone will be as the finger comes down on it.
      player.Press({Ahead(*last.stoneA, *then.stoneA, 0), then.stoneA->y});
      isHeld = true;
      player.Wait(0.3f);
      player.Tap(button, 2);
      hasHopped = true;
    } else if (game == 10017 && !isDropped && then.stoneA && last.stoneA &&
               std::abs(Ahead(*last.stoneA, *then.stoneA, 24) - 720) < 30) {
      const Vec2 spare = playtest::BoxOf(*Find("Spare")).centre();
      player.Press(spare);
      player.Move(playtest::BoxOf(*Find("Whirl")).centre(), 0.4f);
      player.Release();
      isDropped = true;
    } else if (game == 10017 && then.isPlugged && !hasHopped) {
      player.Wait(0.3f);
      player.Tap(button);
      hasHopped = true;
    }
    player.Step();
  }
  player.Wait(1.5f);
  player.ReleaseAll();
  const bool isWon = CurrentGame()->ending() == Ending::Clear;
  if (sunkWins && isWon && Find("Cat")->GetComponent<FlowStone_JumpCat>()->isSinkStone) {
    ++*sunkWins;
  }
  return isWon;
}

// Whatever the stone under a hop would have done, the cat that sets off for a held stone in 17,
// or for the still front stone in 10017, is taken before the landing can tell: the late player
// wins every seed, and one who does nothing never does.
TEST(StonesLate, APlayerWhoSeesLateWinsAndOneWhoDoesNothingNever) {
  for (const int game : {17, 10017}) {
    int sunkWins = 0;
    EXPECT_GE(
        WinsOfTwenty(fmt::format("game {}", game),
                     [&](std::uint64_t seed) { return PlaysLate(game, seed, false, &sunkWins); }),
        18);
    EXPECT_GT(sunkWins, 0) << game << ": some of those hops drew a stone that would have sunk";
    EXPECT_FALSE(PlaysLate(game, 1, true)) << game;
  }
}

// In game 17 one who hops on and on, each time the next stone looks to be coming under the cat,
// never reaches the far bank: once on the cracked third stone, it gives way.
TEST(StonesLate, HoppingOnToTheFarBankSinks) {
  int thirds = 0;
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    playtest::Player player({.seed = seed}, "greedy");
    playtest::Perform(player, "game 17");
    const Vec2 button = playtest::BoxOf(*Find("JumpButton")).centre();
    const auto& cat = *Find("Cat")->GetComponent<FlowStone_JumpCat>();
    LateSight<std::optional<Vec2>> eyes;
    std::optional<Vec2> before;
    float lastCatX = playtest::BoxOf(*Find("Cat")).centre().x;
    for (int frame = 0; frame < 60 * 30 && !IsDecided(); ++frame) {
      const int next = cat.myIdx + 1;
      const std::optional<std::optional<Vec2>> seen = eyes.Watch(
          next < 3 ? CentreOf(std::array{"StoneA", "StoneB", "StoneC"}[next]) : std::nullopt);
      const std::optional<Vec2> then = seen ? *seen : std::nullopt;
      // A cat riding the front stone drifts with it, so where it will be counts too.
      const float catX = playtest::BoxOf(*Find("Cat")).centre().x;
      const int flight = next == 0 ? 63 : 40;
      const float catAhead = catX + (catX - lastCatX) * static_cast<float>(flight);
      lastCatX = catX;
      if (then && before && !cat.isJumping &&
          std::abs(Ahead(*before, *then, flight) - catAhead) < 60) {
        player.Tap(button);
        eyes.Forget();
        before.reset();
      } else {
        before = then;
      }
      player.Step();
    }
    if (cat.myIdx < 2) continue;  // A loose stone sank first, or a hop missed.
    ++thirds;
    player.Wait(1.5f);
    EXPECT_EQ(CurrentGame()->ending(), Ending::Fail);
    EXPECT_TRUE(cat.isSinkStone && !cat.isFallWater) << "it went under on the cracked stone";
    EXPECT_LT(Find("StoneC")->transform().position().y, 1400) << "the cracked stone went down";
  }
  EXPECT_GT(thirds, 0);
}

}  // namespace
}  // namespace ww
