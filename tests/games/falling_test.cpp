// The falling things, their spawner and the height limiter, on a bare stage of the game scene.
#include "base/utility.h"
#include "minigames/action/falling/avoid_falling.h"
#include "tests/stage/stage_fixture.h"

namespace ww {
namespace {

// Builds a bare stage around AvoidFallingGame from a text of fields, then checks when its rocks
// come, how far they fall and what a pause, a decided try or a hit does to them. Build comes first
// in each test, since the other helpers read the stage it stores; calling it again points them at
// a new one. Arrivals steps the engine until enough rocks have come, and finds them by watching
// the list of live clones grow.
class Falling : public StageFixture {
 protected:
  // A stage of `game` whose root has a spawner with these fields; `Rock` falls, and lands on the
  // line `End`.
  void Build(const std::string& spawner, const std::string& more = "", int gameId = 22,
             const std::string& rock = "moveTo: Down") {
    Enter(kPadGame);
    game().gameContent->SetActive(false);
    Global.currentGameID = game().gameID = gameId;
    // The numbered slots take the spawner's fields, further children and the rock's fields, in
    // that order. The list of fallings is added unless the spawner text names one itself, which is
    // how a test can pass an empty list. Text for `more` must keep the indentation of the
    // children.
    stage_ = game().gameContent =
        Spawn(Format(R"(
      stretch: true
      pivot: bottom-left
      components: [AvoidFallingGame: {posTL: TL, posBR: BR, endPos: End, {0}}]
      children:
        - {name: TL, at: [200, 2000]}
        - {name: BR, at: [1200, 2000]}
        - {name: End, at: [0, 500]}
        - name: Rock
          active: false
          size: 100
          clips: {Hello: {0.0: {scale: 1}}, Landed: {0.0: {scale: 2}}}
          components: [AvoidFallingItem: {aniControl: self, {2}}]
        {1})",
                     spawner.find("fallings") == std::string::npos ? spawner + ", fallings: [Rock]"
                                                                   : spawner,
                     more, rock),
              game().gameParent);
    game().StopTimer();
  }
  std::vector<Ref<Object>> Rocks() const {
    std::vector<Ref<Object>> rocks;
    for (const auto& child : stage_->Children()) {
      // The inactive template is called plain `Rock` and so is left out, as are clones that are
      // about to be destroyed but still hang on the stage.
      if (child->name() == "Rock(Clone)" && !child->IsAwaitingDestruction()) rocks.push_back(child);
    }
    return rocks;
  }
  // The times, from now, at which the first `count` rocks come.
  std::vector<float> Arrivals(int count) {
    std::vector<float> times;
    const float start = Time::Now();
    // Rocks already there are not counted. The 30 s cap ends the wait for a spawner that stays
    // silent, so fewer times than asked may come back, and callers check the size. Rocks that come
    // in one frame share a time.
    for (size_t seen = Rocks().size(); std::ssize(times) < count && Time::Now() - start < 30;) {
      Step();
      for (; seen < Rocks().size(); ++seen) times.push_back(Time::Now() - start);
    }
    return times;
  }
  AvoidFallingGame& spawner() const { return *stage_->GetComponent<AvoidFallingGame>(); }
  Ref<Object> At(std::string_view name) const { return Utility::FindGameObject(*stage_, name); }

  Ref<Object> stage_;
};

TEST_F(Falling, WaitsAndSpeedsAreMendedAndTheLineIsWhereThingsAppear) {
  Build("dropGapMin: 0, dropGapMax: 0, speedMin: 3, speedMax: 2");
  const std::vector<float> arrivals = Arrivals(3);
  ASSERT_EQ(arrivals.size(), 3);
  // Waits of 0 come out as one second each, hence rocks at 1, 2 and 3 s. The reversed speeds, 3 to
  // 2, come out as 3.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(arrivals[i], i + 1, 0.011f);
  for (const auto& rock : Rocks()) {
    EXPECT_EQ(rock->GetComponent<AvoidFallingItem>()->speed, 3);
    EXPECT_TRUE(rock->IsActive());
    const Vec2 at = rock->transform().localPosition();
    EXPECT_TRUE(at.x >= 200 && at.x <= 1200) << at.x;
  }
  // It has taken its first step of 3 units, in the frame in which it came.
  EXPECT_EQ(Rocks()[2]->transform().localPosition().y, 1997);
  // Ten more frames at 3 units take it from 1997 down to 1967.
  Step(10);
  EXPECT_EQ(Rocks()[2]->transform().localPosition().y, 1967);
}

TEST_F(Falling, ShrinkingWaitsTurnIntoARushOnlyPastTheForcedTime) {
  // In the first case the wait begun at 10 s is still 2 s, since 10 is not yet past the forced
  // time; the one begun at 12 is 0.05 s. The second case differs only in lacking isGenAccelation,
  // and keeps its 2 s throughout.
  struct Case {
    const char* fields;
    std::vector<float> arrivals;
  } cases[] = {
      {"dropGapMin: 2, dropGapMax: 2, isGenAccelation: true, forcedGameOverTime: 10",
       {2, 4, 6, 8, 10, 12, 12.05f, 12.1f}},
      {"dropGapMin: 2, dropGapMax: 2, forcedGameOverTime: 10", {2, 4, 6, 8, 10, 12, 14, 16}},
      // A drawn wait below the minimum and the shortening comes out as the minimum.
      {"dropGapMin: 0.5, dropGapMax: 0.55, isGenAccelation: true", {0.5f, 1, 1.5f, 2}},
  };
  for (const Case& c : cases) {
    // Rocks that do not move stay on the stage. One that left would shrink the list and hide a
    // later arrival from the count.
    Build(c.fields, "", 22, "moveTo: None");
    const std::vector<float> arrivals = Arrivals(std::ssize(c.arrivals));
    ASSERT_EQ(arrivals.size(), c.arrivals.size()) << c.fields;
    for (size_t i = 0; i < arrivals.size(); ++i) {
      EXPECT_NEAR(arrivals[i], c.arrivals[i], 0.011f) << c.fields << " at " << i;
    }
  }
}

TEST_F(Falling, APauseLetsWaitsPassWithoutSpawningOrCounting) {
  Build("dropGapMin: 1, dropGapMax: 1");
  game().SetGamePause(true);
  // Five waits of 1 s run out here, and not one leaves a rock behind.
  RunFor(5);
  EXPECT_TRUE(Rocks().empty());
  EXPECT_EQ(spawner().playTime, 0);
  game().SetGamePause(false);
  EXPECT_EQ(Arrivals(1).size(), 1);
  // Only the wait that brought the rock is counted, not the 5 s spent in the pause.
  EXPECT_EQ(spawner().playTime, 1);
}

TEST_F(Falling, AThingStopsOnTheEndLineAndPlaysItsEndOrGoes) {
  for (const bool hasEnd : {true, false}) {
    Build("dropGapMin: 1, speedMin: 30, speedMax: 30", "", 22,
          hasEnd ? "moveTo: Down, startAni: Hello, endAni: Landed" : "moveTo: Down");
    ASSERT_EQ(Arrivals(1).size(), 1);
    // The reference is taken while the rock still falls; it turns false once the rock is
    // destroyed, which the second case relies on.
    const Ref<Object> rock = Rocks()[0];
    RunFor(0.9f);  // 1500 units at 30 a frame take 50 frames.
    if (hasEnd) {
      ASSERT_TRUE(rock);
      EXPECT_EQ(rock->transform().position().y, 500);
      // Landed sets the scale to 2 and Hello to 1, so 2 shows that the end clip has played.
      EXPECT_EQ(rock->transform().scale, Vec2(2));
      RunFor(1);
      EXPECT_EQ(rock->transform().position().y, 500) << "it stays on the line";
    } else {
      EXPECT_FALSE(rock) << "it is gone";
    }
  }
}

TEST_F(Falling, AThingThatGoesNowhereStaysForGood) {
  Build("dropGapMin: 1", "", 22, "moveTo: None, endAni: Landed");
  ASSERT_EQ(Arrivals(1).size(), 1);
  const Vec2 at = Rocks()[0]->transform().position();
  RunFor(9.5f);
  // The first rock came at 1 s, so 9.5 s more reach 10.5 s and the tenth rock. The scale of 1
  // below shows that the end clip never played.
  ASSERT_EQ(Rocks().size(), 10);
  EXPECT_EQ(Rocks()[0]->transform().position(), at);
  EXPECT_EQ(Rocks()[0]->transform().scale, Vec2(1));
}

TEST_F(Falling, SwitchedOnAgainAThingGoesOnFromWhereItStands) {
  Build("dropGapMin: 30, speedMin: 5", "", 22);
  // The gap of 30 s keeps the spawner quiet for the whole test, so this is the only rock.
  spawner().CreateItem();
  const Ref<Object> rock = Rocks()[0];
  Step(10);
  rock->SetActive(false);
  rock->transform().SetLocalPosition({700, 1000});
  rock->SetActive(true);
  Step(2);
  // Two frames at 5 units bring it from 1000 to 990, counted from the new place.
  EXPECT_EQ(rock->transform().localPosition(), Vec2(700, 990));
}

// In a time game the decided try stops the spawner and leaves the things in mid-air; otherwise
// they only rest, as in any pause.
TEST_F(Falling, ADecidedTryFreezesEverything) {
  for (const bool isTimeGame : {true, false}) {
    Build(Format("dropGapMin: 0.5, speedMin: 5, isTimeGame: {0}", isTimeGame ? "true" : "false"));
    ASSERT_EQ(Arrivals(2).size(), 2);
    game().GameClear(false);
    Step();
    const Vec2 at = Rocks()[1]->transform().position();
    // Four waits of 0.5 s would fit in here, so a spawner still at work would show up in the
    // count.
    RunFor(2);
    EXPECT_EQ(Rocks().size(), 2) << isTimeGame;
    EXPECT_EQ(Rocks()[1]->transform().position(), at);
  }
}

TEST_F(Falling, AnEmptyListSpawnsNothing) {
  Build("dropGapMin: 1, fallings: []");
  RunFor(3);
  EXPECT_TRUE(Rocks().empty());
}

TEST_F(Falling, ThePusherCapsTheCatInGame22AndFloorsItElsewhere) {
  for (const int gameId : {22, 10022}) {
    Build("dropGapMin: 30", R"(
        - {name: Limit, at: [0, 800]}
        - {name: Cat, at: [300, 600], components: [AvoidCatPusher: {limitPos: Limit}]})",
          gameId);
    Step();
    // The limit is at 800. As a cap it leaves 600 alone and pulls 1000 down to 800; as a floor it
    // lifts 600 to 800 and leaves 1000 alone.
    EXPECT_EQ(At("Cat")->transform().position(), Vec2(300, gameId == 22 ? 600 : 800));
    At("Cat")->transform().SetPosition({400, 1000});
    Step();
    EXPECT_EQ(At("Cat")->transform().position(), Vec2(400, gameId == 22 ? 800 : 1000));
  }
}

TEST_F(Falling, TheSpawnerSetsThePadStep) {
  Build("dropGapMin: 30, padSpeed: 12", R"(
        - {name: Cat, at: [700, 900], size: 100,
           components: [BoxCollider2D, Rigidbody2D, ContactChecker: {isStartingTarget: true}]})");
  // The cat belongs to the stage just built, so the pad has to be told to move it before the
  // press.
  game().padTarget = At("Cat");
  Press(CentreOf(Find("PadRight").get()));
  Step(5);
  Release();
  // The press's own frame steps too.
  EXPECT_EQ(At("Cat")->transform().position().x, 700 + 12 * 6);
}

// Any thing that hits the cat blocks the screen and plays the cat's fall; only "Check" fails.
TEST_F(Falling, AHitPlaysTheFallAndOnlyACheckFails) {
  for (const char* name : {"Check", "Pebble"}) {
    Build("dropGapMin: 30, gameOverCat: Cat", Format(R"(
        - name: Cat
          at: [700, 700]
          size: 200
          clips: {Stop: {0.0: {turn: 0}}, Start: {0.0: {turn: 90}}}
          components: [BoxCollider2D, Rigidbody2D, ContactChecker]
        - {name: {0}, at: [700, 1000], size: 100, components: [BoxCollider2D]})",
                                                     name));
    RunFor(0.5f);
    EXPECT_EQ(game().ending(), Ending::None);
    // From 300 units above the cat, where it touched nothing, to 100, where boxes of 200 and 100
    // overlap.
    At(name)->transform().SetPosition({700, 800});
    RunFor(0.1f);
    EXPECT_TRUE(game().IsScreenBlocked()) << name;
    // The Start clip turns the cat by 90 and Stop by 0, so the angle tells which of them played.
    EXPECT_EQ(At("Cat")->transform().turn(), 90) << name;
    RunFor(1);
    EXPECT_EQ(game().ending(), name == std::string("Check") ? Ending::Fail : Ending::None);
    if (game().ending() == Ending::Fail) {
      EXPECT_EQ(game().failID(), "GoAway");
    }
  }
}

}  // namespace
}  // namespace ww
