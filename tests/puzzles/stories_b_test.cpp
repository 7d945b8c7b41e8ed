// The moon and the waves, the house on fire and the balloons: the checks that end each scene, the
// rules that only the hard moon and the hard fire follow, and that no scene ends twice.
#include <gmock/gmock.h>

#include "base/global.h"
#include "engine/animation/animator.h"
#include "minigames/puzzle/stories/balloons.h"
#include "minigames/puzzle/stories/fire.h"
#include "minigames/puzzle/stories/moon_waves.h"
#include "tests/kit/kit_fixture.h"

namespace ww {
namespace {

// Two fail areas on the left of the sea, two things to keep dry, two waves, the dark, the moon
// and the devil's button. The checker waits switched off, so that it starts under the game's id.
constexpr const char* kSea = R"(
  - {name: Rock, area: true, size: 300, at: [300, 600]}
  - {name: Cave, area: true, size: 300, at: [300, 1200]}
  - {name: Dry, area: true, size: 300, at: [1100, 600]}
  - {name: Blanket, box: white, size: 100, at: [1100, 1800]}
  - {name: Lamp, box: white, size: 100, at: [1100, 2000]}
  - {name: Wave1, box: white, size: 100, at: [200, 300], active: false}
  - {name: Wave2, box: white, size: 100, at: [400, 300], active: false}
  - {name: Dark, box: ink, size: 100, at: [1300, 300]}
  - {name: CatOK, box: white, size: 100, at: [1300, 500], active: false}
  - {name: CatNormal, box: white, size: 100, at: [1300, 700]}
  - {name: Moon, oval: white, size: 200, at: [720, 1800], components: [CircleCollider2D: {radius: 100}]}
  - {name: Mission, oval: coral, size: 200, at: [720, 900], components: [Button, CircleCollider2D: {radius: 100}]}
  - {name: Cloud, oval: white, size: 200, at: [200, 1800], components: [CircleCollider2D: {radius: 100}]}
  - name: Sea
    active: false
    components:
      - MoonWaveFailChecker:
          failAreas: [Rock, Cave]
          checkItems: [Blanket, Lamp]
          checkWaves: [Wave1, Wave2]
          Dark: Dark
          CatOK: CatOK
          CatNormal: CatNormal
          moon: Moon
          satan: Mission
)";

class StoryMoonSea : public KitFixture {
 protected:
  // The id goes to the build and to Global before Sea is switched on, because the checker behaves
  // differently in 15 and 10015.
  void Make(int gameId) {
    Build(kSea, gameId);
    Global.currentGameID = gameId;
    At("Sea")->SetActive(true);
    Step(2);
  }
  MoonWaveFailChecker& sea() const { return *At("Sea")->GetComponent<MoonWaveFailChecker>(); }
  // Moves an object straight to its place without a drag, so no drop event fires and each test
  // calls the check it means to try.
  void Put(std::string_view name, Vec2 at) const { At(name)->transform().SetPosition(at); }
};

TEST_F(StoryMoonSea, ItFailsOnlyOnceEveryItemLiesInAFailArea) {
  struct Case {
    Vec2 blanket, lamp;
    const char* outcome;
  };
  // The items need not share an area, but each must lie in one of the listed ones. The last row
  // puts the lamp on Dry, an area that the checker was not given.
  const Case cases[] = {
      {{300, 600}, {300, 1200}, "fail StillCold"},  // one in each
      {{300, 600}, {300, 600}, "fail StillCold"},   // both in one
      {{300, 600}, {1100, 2000}, ""},               // the lamp is still out
      {{300, 600}, {1100, 600}, ""},                // an area that is not a fail area
  };
  // Every row builds a new sea, since a reported fail would otherwise carry over into the next
  // one.
  for (const Case& c : cases) {
    Make(15);
    Put("Blanket", c.blanket);
    Put("Lamp", c.lamp);
    sea().CheckFail("anything");
    RunFor(0.3f);
    EXPECT_EQ(Outcome(), c.outcome) << c.lamp.x << "," << c.lamp.y;
  }
}

// The first check runs with one wave of two showing and must leave the dark in place, so it is the
// full set that lifts it, not any single wave.
TEST_F(StoryMoonSea, TheDarkLiftsWhenTheLastWaveShows) {
  Make(15);
  At("Wave1")->SetActive(true);
  sea().CheckMoon();
  EXPECT_TRUE(At("Dark")->IsActive());
  At("Wave2")->SetActive(true);
  sea().CheckMoon();
  EXPECT_FALSE(At("Dark")->IsActive());
}

TEST_F(StoryMoonSea, TheMoonAtTheDevilClearsOnlyOnceTheDarkIsLifted) {
  for (const bool isDark : {true, false}) {
    Make(10015);
    At("Dark")->SetActive(isDark);
    // The moon and the button are circles of radius 100. With their centres 100 apart they
    // overlap, as anything under 200 would.
    Put("Moon", {720, 1000});
    sea().CheckSatan();
    RunFor(0.8f);
    EXPECT_EQ(Outcome(), isDark ? "fail StillCold" : "clear");
    EXPECT_EQ(At("CatOK")->IsActive(), !isDark);
    EXPECT_EQ(At("CatNormal")->IsActive(), isDark);
  }
}

TEST_F(StoryMoonSea, AMoonThatTouchesNothingOrSomethingElseDoesNothing) {
  Make(10015);
  At("Dark")->SetActive(false);
  sea().CheckSatan();  // alone in the sky
  // The cloud's centre is 100 away, so the moon does touch a collider here, just not the devil's.
  // The empty error list shows that touching nothing is an ordinary case and not a fault.
  Put("Moon", {300, 1800});
  sea().CheckSatan();  // on the cloud
  RunFor(0.8f);
  EXPECT_EQ(Outcome(), "");
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  EXPECT_FALSE(At("CatOK")->IsActive());
}

// The first check fails because the dark is still there. The second meets every condition for a
// clear, and must change neither the outcome nor the cat.
TEST_F(StoryMoonSea, AFailedTryIsNotCheeredAfterwards) {
  Make(10015);
  Put("Moon", {720, 1000});
  sea().CheckSatan();
  At("Dark")->SetActive(false);
  sea().CheckSatan();
  RunFor(0.8f);
  EXPECT_EQ(Outcome(), "fail StillCold");
  EXPECT_FALSE(At("CatOK")->IsActive()) << "the cat is not shown rescued in a lost try";
}

TEST_F(StoryMoonSea, OnlyTheHardMoonTurnsTheDevilIntoTheBriefing) {
  for (const int gameId : {15, 10015}) {
    Make(gameId);
    Tap(At("Mission").get());
    Step(3);
    EXPECT_EQ(game().isMissionOn, gameId == 10015) << gameId;
  }
}

TEST_F(StoryMoonSea, WithoutAMoonTheCheckIsLoggedAndNothingHappens) {
  // The checker gets neither moon, devil nor cats here. That must end in a logged error and an
  // undecided game, not in a crash.
  Build(R"(
  - {name: Rock, area: true, size: 300, at: [300, 600]}
  - {name: Blanket, box: white, size: 100, at: [1100, 1800]}
  - {name: Wave1, box: white, size: 100, at: [200, 300]}
  - {name: Dark, box: ink, size: 100, at: [1300, 300]}
  - name: Sea
    active: false
    components:
      - MoonWaveFailChecker: {failAreas: Rock, checkItems: Blanket, checkWaves: Wave1, Dark: Dark}
)",
        10015);
  Global.currentGameID = 10015;
  At("Sea")->SetActive(true);
  Step(2);
  At("Sea")->GetComponent<MoonWaveFailChecker>()->CheckSatan();
  RunFor(0.5f);
  EXPECT_EQ(Outcome(), "");
  EXPECT_THAT(TakeErrors(), testing::Not(testing::IsEmpty()));
}

TEST_F(StoryMoonSea, TheSetterStartsFromItsMarkAndGlidesToItsGoal) {
  Build(R"(
  - {name: Mark, box: white, size: 50, at: [100, 100]}
  - {name: Goal, box: white, size: 50, at: [700, 900]}
  - name: Wave
    box: white
    size: 100
    at: [1200, 2000]
    components: [MoonWaveSetter: {copyPos: Mark}, MoveHelper: {moveTarget: self, toPos: Goal}]
)",
        15);
  At("Wave")->GetComponent<MoonWaveSetter>()->StartWaveMove();
  Step();
  const Vec2 first = PlaceOf("Wave");
  // The wave stands at x 1200 and the goal at 700, so a glide from its own place would still be
  // right of 700 after one step. Being left of it proves that it jumped to the mark first.
  EXPECT_LT(first.x, 700) << "it set out from the mark, not from where it was";
  EXPECT_LT(first.y, 900);
  RunFor(3);
  EXPECT_EQ(PlaceOf("Wave"), PlaceOf("Goal"));
}

// Three fires; each knows all three.
std::string Fires(int checkCount, const char* lastName, bool isGameEnd) {
  std::string fires;
  for (const std::string_view name :
       {std::string_view("Fire1"), std::string_view("Fire2"), std::string_view(lastName)}) {
    // The numbered places are filled in, while the scene's own braces, as in {alpha: 0.5}, stay as
    // they are.
    fires += Format(R"(
  - name: {0}
    box: coral
    size: 100
    clips:
      Start:
        0.2: {alpha: 0.5}
    components:
      - FireExtChecker:
          checkFires: [Fire1, Fire2, {1}]
          checkCount: {2}
          isGameEnd: {3}
          myFire: self
          burnHouseAniObj: BurnedHouseAni
      - EventTargetAction: {keyID: FireOff, onObjects: SmallFires}
)",
                    name, lastName, checkCount, isGameEnd && name == lastName ? "true" : "false");
  }
  return fires + R"(
  - {name: SmallFires, box: coral, size: 50, active: false}
  - name: BurnedHouseAni
    active: false
    components: [PlayAction]
    clips: {Start: {0.5: {call: Result}}}
)";
}

class StoryHouseFire : public KitFixture {
 protected:
  void Make(int gameId, int checkCount, const char* lastName, bool isGameEnd) {
    Build(Fires(checkCount, lastName, isGameEnd), gameId);
    Global.currentGameID = gameId;
  }
  // Puts a fire out by calling the script directly, without any spray.
  void Out(std::string_view name) { At(name)->GetComponent<FireExtChecker>()->TurnOff(); }
};

// With a checkCount of 2 the second of three fires already sets the house burning, and the third
// must not do it again.
TEST_F(StoryHouseFire, PuttingOutEnoughFiresByHandBurnsTheHouseOnce) {
  Make(27, 2, "Fire3", false);
  Out("Fire1");
  EXPECT_FALSE(At("Fire1")->IsActive());
  EXPECT_FALSE(At("BurnedHouseAni")->IsActive());
  EXPECT_FALSE(game().IsScreenBlocked());
  Out("Fire2");
  EXPECT_TRUE(At("BurnedHouseAni")->IsActive());
  EXPECT_TRUE(game().IsScreenBlocked());
  RunFor(0.3f);
  Out("Fire3");  // a late spray must not start the burning over
  // The burning clip has its last key at 0.5 seconds and has run for 0.3, so it stands near 0.6.
  // Had the late fire started it over, it would be back near 0.
  EXPECT_GT(At("BurnedHouseAni")->GetComponent<Animator>()->CurrentState().normalizedTime, 0.4f);
  RunFor(1);
  EXPECT_EQ(Outcome(), "fail AllBurned");
  EXPECT_FALSE(At("SmallFires")->IsActive()) << "only game 10027 lights the small fires";
}

// The ending fire goes out second, while Fire2 still burns, so it reports nothing. When Fire2
// follows, all are out, but Fire2 does not carry isGameEnd and the game stays undecided. Only the
// small fires light up.
TEST_F(StoryHouseFire, TheLastFlameReportsItselfOnlyOnceAllAreOut) {
  Make(10027, 0, "SmallFireArea1", true);
  Out("Fire1");
  Out("SmallFireArea1");
  RunFor(2);
  EXPECT_EQ(Outcome(), "") << "a fire is still burning";
  EXPECT_FALSE(At("BurnedHouseAni")->IsActive()) << "checkCount means nothing here";
  Out("Fire2");
  EXPECT_EQ(Outcome(), "") << "Fire2 is not the one that ends it";
  EXPECT_TRUE(At("SmallFires")->IsActive()) << "the last fire out lights the small ones";
}

// The same fires as above with the ending one put out last, which is the order that clears. After
// two of them the small fires are still off, as they wait for all three.
TEST_F(StoryHouseFire, TheEndingFireClearsAndPausesTheGame) {
  Make(10027, 0, "SmallFireArea1", true);
  Out("Fire1");
  Out("Fire2");
  EXPECT_FALSE(At("SmallFires")->IsActive());
  Out("SmallFireArea1");
  EXPECT_TRUE(game().isGamePause);
  EXPECT_TRUE(game().IsScreenBlocked());
  RunFor(2);
  EXPECT_EQ(Outcome(), "clear");
}

class StoryBalloons : public KitFixture {
 protected:
  void Make() {
    Build(R"(
  - {name: Red, box: coral, size: 100, at: [300, 1200]}
  - {name: Blue, box: white, size: 100, at: [600, 1200]}
  - {name: Man, box: white, size: 100, at: [300, 600]}
  - {name: SadMan, box: white, size: 100, at: [300, 600], active: false}
  - name: Check
    components: [BalloonPangGame: {checkObjs: [Red, Blue], normalMan: Man, sadMan: SadMan}]
)",
          59);
    Global.currentGameID = 59;
  }
  BalloonPangGame& check() const { return *At("Check")->GetComponent<BalloonPangGame>(); }
};

// The balloons are counted when the delay ends, not when it starts: Blue goes 1.5 seconds in and
// still decides the result. Red stays throughout, so losing one balloon is enough to fail.
TEST_F(StoryBalloons, TwoSecondsAfterTheFirstPopTheKeptBalloonsDecide) {
  for (const bool isBlueKept : {true, false}) {
    Make();
    check().StartDelayCheck();
    RunFor(1.5f);
    At("Blue")->SetActive(isBlueKept);
    check().StartDelayCheck();  // a later pop does not put the check off
    // This reaches 1.9 seconds after the first call, and the next run 2.1. Had the second call
    // restarted the delay, the result would not come before 3.5.
    RunFor(0.4f);
    EXPECT_EQ(Outcome(), "");
    RunFor(0.2f);
    EXPECT_EQ(Outcome(), isBlueKept ? "clear" : "fail PangOut");
    EXPECT_EQ(At("SadMan")->IsActive(), !isBlueKept);
    EXPECT_EQ(At("Man")->IsActive(), isBlueKept);
  }
}

TEST_F(StoryBalloons, ThereIsNoSecondCheck) {
  Make();
  At("Red")->SetActive(false);
  check().StartDelayCheck();
  RunFor(2.2f);
  ASSERT_EQ(Outcome(), "fail PangOut");
  // The two men are put back by hand, so a second check would be visible as the sad one coming on
  // again within the 2.5 seconds below.
  At("SadMan")->SetActive(false);
  At("Man")->SetActive(true);
  check().StartDelayCheck();
  RunFor(2.5f);
  EXPECT_FALSE(At("SadMan")->IsActive());
}

TEST_F(StoryBalloons, SetResultFailsAtOnceAndAPendingCheckDiesWithTheScript) {
  Make();
  // Both balloons are still there, so SetResult fails the game without counting them and without
  // the delay.
  check().SetResult();
  Step();
  EXPECT_EQ(Outcome(), "fail PangOut");

  Make();
  At("Red")->SetActive(false);
  check().StartDelayCheck();
  RunFor(1);
  // The script goes one second into its delay. The two seconds that follow run past the moment
  // when the check was due, and nothing may happen.
  At("Check")->Destroy();
  RunFor(2);
  EXPECT_EQ(Outcome(), "");
  EXPECT_FALSE(At("SadMan")->IsActive());
}

}  // namespace
}  // namespace ww
