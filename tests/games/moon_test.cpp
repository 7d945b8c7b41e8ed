// The moon boat of games 83 and 10083, played through their own stages.
#include "minigames/action/moon/moon.h"

#include <gmock/gmock.h>

#include "base/global.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "stage/game_scene_manager.h"
#include "tests/support/late_sight.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

constexpr const char* kClearSky[] = {"drag WhiteCloud by -650,40", "drag GreyCloud by -610,-220",
                                     "wait 0.5"};

// Of the running stage, on or off.
Ref<Object> In(std::string_view path) {
  return Find(fmt::format("Game{}", Global.currentGameID))->Child(path);
}

class MoonBoat : public testing::Test {
 protected:
  void Do(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) playtest::Perform(player, line);
  }
  void ClearSky() {
    for (const char* line : kClearSky) playtest::Perform(player, line);
  }
  static DistressCatGameMoon& Moon() { return *In("Moon")->GetComponent<DistressCatGameMoon>(); }
  static DistressCatGame& Night(int id) {
    return *Find(fmt::format("Game{}", id))->GetComponent<DistressCatGame>();
  }
  static std::string Picture() { return In("Moon")->GetComponent<Image>()->sprite.name(); }

  playtest::Player player{{.seed = 1}, "moon"};
};

// With n taps a level the moon shows picture 1 after n taps, picture 2 after 2n, and the 3n-th
// tap wears it away: the night goes black and the stage fails with TooDark.
TEST_F(MoonBoat, EachFewTapsWaneTheMoonAndPastTheLastPictureIsTooDark) {
  for (const int perLevel : {1, 2, 3}) {
    SCOPED_TRACE(perLevel);
    Do({"game 83"});
    ClearSky();
    Moon().nextLvCount = perLevel;
    const std::vector<std::string> pictures = {"Full", "Half", "Crescent"};
    for (int tap = 1; tap < 3 * perLevel; ++tap) {
      Do({"tap Moon"});
      EXPECT_EQ(Moon().moonLv, tap / perLevel);
      EXPECT_EQ(Moon().clickCount, tap % perLevel);
      EXPECT_EQ(Picture(), pictures[tap / perLevel]);
    }
    Do({"expect playing", "tap Moon"});
    EXPECT_FALSE(In("Moon")->IsActive());
    EXPECT_TRUE(In("Dark")->IsActive());
    Do({"expect fail TooDark"});
  }
}

// A release that carried the moon farther than clickDistance counts no tap, and whatever the
// release, the moon goes back to where it started.
TEST_F(MoonBoat, AMovedReleaseCountsNoTapAndTheMoonAlwaysGoesBack) {
  Do({"game 83"});
  ClearSky();
  const Vec2 start = In("Moon")->transform().position();
  EXPECT_EQ(Moon().startPos, start);
  Do({"drag Moon by 300,-200"});
  player.Step(2);
  EXPECT_EQ(Moon().clickCount, 0);
  EXPECT_EQ(Moon().moonLv, 0);
  EXPECT_EQ(In("Moon")->transform().position(), start);
  Do({"drag Moon by 30,0"});
  player.Step(2);
  EXPECT_EQ(Moon().moonLv, 1) << "a short slide is still a tap";
  EXPECT_EQ(In("Moon")->transform().position(), start);
}

// The clouds lock the moon while one of them touches it; the poll frees it once both are gone,
// and while the moon is held a cloud brought back over it cannot cut the drag off.
TEST_F(MoonBoat, TheCloudsLockTheMoonButNeverWhileItIsHeld) {
  Do({"game 83"});
  player.Wait(0.5f);
  EXPECT_TRUE(Moon().isLock);
  Do({"drag WhiteCloud by -650,40", "wait 0.5"});
  EXPECT_TRUE(Moon().isLock) << "the rain cloud still covers it";
  Do({"drag GreyCloud by -610,-220", "wait 0.5"});
  EXPECT_FALSE(Moon().isLock);

  const Vec2 moon = In("Moon")->transform().position();
  player.Press(moon + Vec2(60, -60), 1);
  player.Move(moon + Vec2(-200, -300), 0.2f, 1);
  Do({"drag WhiteCloud to 1020,1870 finger 2", "wait 0.6"});
  EXPECT_TRUE(Moon().isClicked);
  EXPECT_FALSE(Moon().isLock);
  player.Move(moon + Vec2(-300, -400), 0.2f, 1);
  EXPECT_NEAR(In("Moon")->transform().position().y, moon.y - 340, 1) << "it kept its hold";
  player.Release(1);
  player.Wait(0.5f);
  EXPECT_TRUE(Moon().isLock) << "back under the cloud it came to rest under";
  EXPECT_EQ(Moon().moonLv, 0);
}

// A press refused by the lock leaves no offset to follow: freed in mid-drag by the poll, the
// moon must not jump to the finger.
TEST_F(MoonBoat, ADragThatBeganOnALockedMoonDoesNotMoveIt) {
  Do({"game 83"});
  ClearSky();
  Moon().SetLock(true);
  const Vec2 moon = In("Moon")->transform().position();
  player.Press(moon, 1);
  Moon().SetLock(false);
  player.Move(moon + Vec2(-400, -500), 0.3f, 1);
  EXPECT_EQ(In("Moon")->transform().position(), moon);
  player.Release(1);
}

// Only the crescent is laid on the water; a round or half moon dropped there just goes back.
TEST_F(MoonBoat, OnlyTheCrescentFloatsOnTheOutline) {
  for (const int taps : {0, 1, 2}) {
    SCOPED_TRACE(taps);
    Do({"game 83"});
    ClearSky();
    for (int tap = 0; tap < taps; ++tap) Do({"tap Moon"});
    Do({"drag Moon to Outline", "wait 0.2"});
    EXPECT_EQ(In("MoonBoat")->IsActive(), taps == 2);
    if (taps == 2) Do({"wait 3.5", "expect clear"});
  }
}

// Rain over the tub sinks it: the screen is blocked, the game finished, the clouds gone and the
// poll stopped for good, even when the night component is switched off and on again.
TEST_F(MoonBoat, TheSunkTubEndsThePollForGood) {
  Do({"game 83"});
  DistressCatGame& night = Night(83);
  EXPECT_TRUE(night.IsPolling());
  night.SetEnabled(false);
  night.SetEnabled(true);
  EXPECT_TRUE(night.IsPolling()) << "a switch-on before the sinking polls again";
  Do({"drag GreyCloud to Boat", "wait 0.5"});
  EXPECT_TRUE(CurrentGame()->IsScreenBlocked());
  EXPECT_TRUE(CurrentGame()->IsGameFinished());
  EXPECT_FALSE(night.IsPolling());
  EXPECT_FALSE(In("WhiteCloud")->IsActive() || In("GreyCloud")->IsActive());
  EXPECT_TRUE(In("Rain")->IsActive() && In("BoatDown")->IsActive());
  EXPECT_FALSE(In("Boat")->IsActive());
  night.SetEnabled(false);
  night.SetEnabled(true);
  EXPECT_FALSE(night.IsPolling());
  Do({"wait 2.5", "expect fail BoatDown"});
}

// The hard night puts the top bar's home button away for its own, frees the moon whatever the
// clouds do, and takes no notice of TooDark: its sunrise is what ends it.
TEST_F(MoonBoat, TheHardNightHidesTheHomeButtonAndIgnoresTheCloudsAndTooDark) {
  Do({"game 10083"});
  EXPECT_FALSE(Find("TopUI")->Child("GoMain")->IsActive());
  EXPECT_TRUE(In("GoMain")->IsActive());
  Do({"drag WhiteCloud to Moon", "wait 0.5"});
  EXPECT_FALSE(Moon().isLock);
  Do({"drag WhiteCloud by -600,100", "tap Moon times 3"});
  player.Wait(1.3f);
  EXPECT_EQ(CurrentGame()->ending(), Ending::None) << "TooDark is not this stage's ending";
  Do({"wait 1.2", "expect fail SunRise"});
}

// The late player of the hard night: it sees where the tub was a quarter of a second ago and
// carries the home button there, before the countdown runs out.
bool CarriesTheCatHome(std::uint64_t seed) {
  playtest::Player player({.seed = seed}, "late");
  playtest::Perform(player, "game 10083");
  player.Wait(static_cast<float>(Random::Float(0, 3)));
  LateSight<Vec2> eyes;
  std::optional<Vec2> tub;
  while (!tub) {
    tub = eyes.Watch(In("Boat")->transform().position());
    player.Step();
  }
  player.Press(In("GoMain")->transform().position(), 1);
  player.Move(*tub, 0.4f, 1);
  player.Step(3);
  player.Release(1);
  player.Wait(3.5f);
  return CurrentGame()->ending() == Ending::Clear;
}

TEST(MoonBoatLate, TheLatePlayerTakesTheCatHomeAndTheIdleOneDoesNot) {
  EXPECT_GE(WinsOfTwenty("game 10083", CarriesTheCatHome), 16);
  playtest::Player idle({.seed = 3}, "idle");
  playtest::Perform(idle, "game 10083");
  idle.Wait(42);
  EXPECT_EQ(CurrentGame()->ending(), Ending::Fail);
}

}  // namespace
}  // namespace ww
