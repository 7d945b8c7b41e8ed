// The time bomb's wires and clock, and the safe's dial, on small stages of their own.
#include "minigames/puzzle/bomb/bomb.h"

#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "kit/keys/keyed_actions.h"
#include "tests/kit/kit_fixture.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

// The letters are looked up in a fixed order, and their place in the name does not matter: "rb"
// gives Blue although r stands first, g wins over p in "pg", and p wins over r in "rp". The letter
// p stands for the wire called Back. A name with none of the four, such as "cat", gives an empty
// colour.
TEST(BoomClock, TheHintsNameTheirWireByTheFirstColourLetterInOrder) {
  const struct {
    const char* name;
    const char* color;
  } cases[] = {{"b", "Blue"},   {"g", "Green"}, {"p", "Back"}, {"r", "Red"}, {"rb", "Blue"},
               {"pg", "Green"}, {"rp", "Back"}, {"cat", ""},   {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(CutColorOf(c.name), c.color) << c.name;
}

// The turn works out as (limit - 0.5) / max * 360 and stops at 0: a limit of 5.5 out of 20 leaves
// 5 / 20 of a turn, 90 degrees, and 0.2 would fall below zero but rests at 0. A max of 0 must also
// give 0 instead of a division by zero.
TEST(BoomClock, TheNeedleRunsDownAFullTurnAndRestsUpForTheLastHalfSecond) {
  const struct {
    float limit, max, turn;
  } cases[] = {{20.5f, 20, 360}, {10.5f, 20, 180}, {5.5f, 20, 90}, {0.5f, 20, 0},
               {0.2f, 20, 0},    {0, 20, 0},       {3, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(BoomNeedleSetter::NeedleTurn(c.limit, c.max), c.turn) << c.limit;
  }
}

// Stage for the wire tests. The wires are cut by calling their action directly, so these tests
// cover what a cut switches on and off, not the dragging or tapping that leads to it.
class BombTest : public KitFixture {
 protected:
  // Three wires, each of which snips by the key "cut", and the two cages that show the hint.
  BoomClockGame& Make(const std::string& hint) {
    // The hint path is spliced in as the only entry of the hints list, so the game's draw has one
    // possible result. Each wire has a Snip object of its own that starts inactive; it shows that
    // the cut itself happened, apart from whether the bomb went off.
    Build(
        "  - name: Bomb\n"
        "    components:\n"
        "      - BoomClockGame: {hints: [" +
            hint +
            "], cutAniEvents: [WireBlue, WireRed, WireBack],\n"
            "                      prison: Prison, prisonHide: PrisonHide, boom: Boom}\n"
            "  - {name: WireBlue, box: blue, size: 150, at: [300, 600],\n"
            "     components: [EventTargetAction: {keyID: cut, onObjects: SnipBlue}]}\n"
            "  - {name: WireRed, box: coral, size: 150, at: [600, 600],\n"
            "     components: [EventTargetAction: {keyID: cut, onObjects: SnipRed}]}\n"
            "  - {name: WireBack, box: ink, size: 150, at: [900, 600],\n"
            "     components: [EventTargetAction: {keyID: cut, onObjects: SnipBack}]}\n"
            "  - {name: SnipBlue, active: false}\n"
            "  - {name: SnipRed, active: false}\n"
            "  - {name: SnipBack, active: false}\n"
            "  - {name: Prison, children: [{name: Peg, children: [{name: Hint, image: ''}]}]}\n"
            "  - {name: PrisonHide, active: false,\n"
            "     children: [{name: Peg, children: [{name: Hint, image: ''}]}]}\n"
            "  - {name: Boom, active: false}",
        6);
    return *At("Bomb")->GetComponent<BoomClockGame>();
  }
  void Cut(std::string_view wire) { At(wire)->GetComponent<EventTargetAction>()->SetAction("cut"); }
  // The names come back in the order of this list, not in the order they were switched on, and the
  // ElementsAre checks below depend on that.
  std::vector<std::string> Shown() const {
    return OnAmong({"SnipBlue", "SnipRed", "SnipBack", "Prison", "PrisonHide", "Boom"});
  }
};

// Before SetCutAni runs, even the wire of the hinted colour sets off Boom, and the open cage
// PrisonHide stays off.
TEST_F(BombTest, BothCagesShowTheDrawnHintAndEveryWireBlowsUpUntilArmed) {
  // Only the last part of the path counts as the hint's name. "Sprites" itself holds a p, which
  // wins over r, so reading the whole path would give Back and not Red.
  BoomClockGame& bomb = Make("Sprites/6/r");
  EXPECT_EQ(bomb.cutColor, "Red");
  for (const auto& cage : {"Prison", "PrisonHide"}) {
    EXPECT_EQ(At(cage)->Child("Peg/Hint")->GetComponent<Image>()->sprite.name(), "r") << cage;
  }
  Cut("WireRed");
  EXPECT_THAT(Shown(), testing::ElementsAre("SnipRed", "Prison", "Boom"));
}

TEST_F(BombTest, ArmedTheHintedWireOpensTheCageOnceAndTheOthersStillBlowUp) {
  BoomClockGame& bomb = Make("Sprites/6/p");
  bomb.SetCutAni();
  bomb.SetCutAni();  // Arming twice changes nothing more.
  Cut("WireBack");
  EXPECT_THAT(Shown(), testing::ElementsAre("SnipBack", "PrisonHide"));
  // The right wire's action is marked as ended once it is cut; a wire that is not the right one
  // stays unended, as the test with the colourless hint checks.
  EXPECT_TRUE(At("WireBack")->GetComponent<EventTargetAction>()->IsEnded());
  // The list must hold Prison exactly once. If the second arming added it again, there would be
  // two entries here and ElementsAre would fail.
  EXPECT_THAT(At("WireBack")->GetComponent<EventTargetAction>()->GetOffObjects(),
              testing::ElementsAre(At("Prison")));

  // Boom was still off in the check after the black wire, so its appearance now can come only from
  // this cut.
  Cut("WireBlue");
  EXPECT_THAT(Shown(), testing::Contains("Boom"));
}

// A hint whose name holds no colour letter leaves every wire as it was: none explodes, and
// arming does not make all of them the right one.
TEST_F(BombTest, AHintWithoutAColourArmsNoWire) {
  // The folder name has a p and an r in it, yet the colour stays empty, because "cat" alone is
  // searched.
  BoomClockGame& bomb = Make("Props/cat");
  EXPECT_EQ(bomb.cutColor, "");
  bomb.SetCutAni();
  Cut("WireRed");
  EXPECT_THAT(Shown(), testing::ElementsAre("SnipRed", "Prison"));
  EXPECT_FALSE(At("WireRed")->GetComponent<EventTargetAction>()->IsEnded());
}

TEST_F(BombTest, TheFrozenClockShowsTheTimeWhereItStoppedAndPausesTheStage) {
  Build(
      "  - {name: ClockBg, box: coral, size: 300, at: [720, 1200],\n"
      "     children: [{name: Face}, {name: Needle, box: ink, size: [20, 140],\n"
      "                components: [BoomNeedleSetter]}]}\n"
      "  - name: Clock\n"
      "    at: [720, 1200]\n"
      "    components:\n"
      "      - BoomClockSetter: {ClockBg: ClockBg, target: Inbox, methodName: Note,\n"
      "                          methodValue: stopped}\n"
      "    children: [{name: Frozen, active: false, children: [{name: Face},\n"
      "               {name: FrozenNeedle, box: ink, size: [20, 140]}]}]",
      6);
  // With 20 as the full time and 15.5 left, the needle stands at (15.5 - 0.5) / 20 * 360 = 270
  // degrees after one frame.
  game().data->Timer = 20;
  game().limitTime = 15.5f;
  Step();
  const Ref<Object> needle = At("Needle");
  EXPECT_FLOAT_EQ(needle->transform().turn(), 270);

  At("Clock")->GetComponent<BoomClockSetter>()->SetBoomClock();
  // A needle still following the time would go to (5.5 - 0.5) / 20 * 360 = 90 degrees. The frozen
  // one must keep the 270 it had when SetBoomClock ran, although frames go on.
  game().limitTime = 5.5f;
  Step(2);
  EXPECT_FLOAT_EQ(At("FrozenNeedle")->transform().turn(), 270);
  EXPECT_FALSE(needle->GetComponent<BoomNeedleSetter>()->IsEnabled());
  EXPECT_THAT(OnAmong({"ClockBg", "Frozen"}), testing::ElementsAre("Frozen"));
  EXPECT_TRUE(game().IsGamePause());
  // Stopping the clock also calls the method named in the component's settings: Inbox receives
  // Note with the value "stopped", once.
  EXPECT_THAT(TakeNotes(), testing::ElementsAre("stopped"));
}

// Stage for the safe's dial. Make leaves the finger pressed at angle 0, Turn drags it round the
// centre, and a test that wants the finger lifted calls Release itself.
class DialTest : public KitFixture {
 protected:
  // Must equal the place given to Dial in the stage text, since the finger circles this point. The
  // reach of 250 keeps the finger on the dial, which is 600 across.
  static constexpr Vec2 kCentre{720, 1200};
  static constexpr float kReach = 250;

  // A dial with a lamp for each required position; at the handle's end the cat comes out.
  DialogGame& Make(const std::string& positions, const std::string& directions, int lamps) {
    // The three lists are joined with commas, so two lamps give "Off0, Off1" and "On0, On1". The
    // count in lamps has to match the number of entries in positions and in directions.
    std::string off, on, lampObjects;
    for (int i = 0; i < lamps; ++i) {
      off += fmt::format("{}Off{}", i ? ", " : "", i);
      on += fmt::format("{}On{}", i ? ", " : "", i);
      // Doubled braces come out of the format as single ones, which the stage text needs. Lamp i
      // stands at x = 400 + 150 * i, and both its states share that place, with the lit one off at
      // first.
      lampObjects += fmt::format(
          "  - {{name: Off{0}, box: ink, size: 60, at: [{1}, 1800]}}\n"
          "  - {{name: On{0}, box: gold, size: 60, at: [{1}, 1800], active: false}}\n",
          i, 400 + 150 * i);
    }
    // The end of the game runs through two clips: the handle's Start clip calls EndHandleAni on
    // the dial after 0.2 seconds, and the cat, once active, calls Result after another 0.1. Face
    // takes no hits, so a press on it still reaches the dial beneath.
    Build(lampObjects +
              "  - name: Dial\n"
              "    oval: white\n"
              "    hits: true\n"
              "    size: 600\n"
              "    at: [720, 1200]\n"
              "    components:\n"
              "      - DialogGame: {dialog: self, dialogImg: Face, clearOnObj: Cat,\n"
              "                     handleAni: Handle, lightOff: [" +
              off + "], lightOn: [" + on + "],\n                     correctAngleIdx: [" +
              positions + "], correctDir: [" + directions +
              "]}\n"
              "    children: [{name: Face, box: cream, size: [40, 500], hits: false}]\n"
              "  - name: Handle\n"
              "    box: ink\n"
              "    size: [200, 60]\n"
              "    at: [720, 700]\n"
              "    clips: {Idle: {turn: 0}, Start: {0.2: {turn: -90, call: Dial.EndHandleAni}}}\n"
              "    start: Idle\n"
              "  - {name: Cat, box: gold, size: 80, at: [720, 400], active: false,\n"
              "     components: [PlayAction], clip: {0.1: {call: Result}}}",
          24);
    fingerAngle_ = 0;
    Press(Finger());
    return Dial();
  }
  DialogGame& Dial() const { return *At("Dial")->GetComponent<DialogGame>(); }
  Vec2 Finger() const {
    const float radians = fingerAngle_ * 3.14159265f / 180;
    return kCentre + kReach * Vec2(std::cos(radians), std::sin(radians));
  }
  // Turns the finger that far round the centre, counter-clockwise positive, in small steps of a
  // frame each, or in one frame when `isOneFrame`.
  void Turn(float degrees, bool isOneFrame = false) {
    // Six degrees is a third of a position's 18, so a slow turn spends at least one frame in every
    // position it passes. One single step of the full angle can jump over a position.
    const float step = isOneFrame ? degrees : (degrees > 0 ? 6.0f : -6.0f);
    // Steps are whole, so an angle that is no multiple of 6 runs on to the next one: Turn(99)
    // takes 17 steps and ends at 102 degrees, still in position 5, which spans 90 to 108. The 0.01
    // absorbs rounding in the sum, which could otherwise add a step.
    for (float done = 0; std::abs(done) < std::abs(degrees) - 0.01f; done += step) {
      fingerAngle_ += step;
      MoveTo(Finger());
    }
    Step();
  }
  std::vector<std::string> Lit() const {
    std::vector<std::string> lamps;
    for (size_t i = 0; i < Dial().lightOn.size(); ++i) lamps.push_back(fmt::format("On{}", i));
    return OnAmong(lamps);
  }

 private:
  float fingerAngle_ = 0;
};

// Positions rise counter-clockwise, 18 degrees each; 99 degrees is the middle of position 5.
TEST_F(DialTest, EachPositionReachedTheRequiredWayLightsALampAndTheLastOpensTheSafe) {
  // In the directions, false asks for a rising turn and true for a falling one: up to 5, down to
  // 2, up to 8.
  DialogGame& dial = Make("5, 2, 8", "false, true, false", 3);
  Turn(99);
  EXPECT_EQ(dial.Position(), 5);
  EXPECT_THAT(Lit(), testing::ElementsAre("On0"));
  // A lamp is a pair of objects, and lighting it switches its Off half away as the On half
  // appears.
  EXPECT_THAT(OnAmong({"Off0", "Off1"}), testing::ElementsAre("Off1"));
  Turn(-54);
  EXPECT_THAT(Lit(), testing::ElementsAre("On0", "On1"));
  Turn(108);
  Release();
  EXPECT_THAT(Lit(), testing::ElementsAre("On0", "On1", "On2"));
  // One second covers the handle's 0.2 and the cat's 0.1, after which the result is in.
  RunFor(1);
  EXPECT_EQ(Outcome(), "clear");
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(DialTest, OneClickTheWrongWayPutsEveryLampOutAndTheCodeCanBeStartedAgain) {
  DialogGame& dial = Make("5, 2, 8", "false, true, false", 3);
  Turn(99);
  Turn(18);  // On to 6, rising, where the next position wants falling.
  EXPECT_THAT(Lit(), testing::IsEmpty());
  EXPECT_EQ(dial.lightIndex, 0);
  EXPECT_THAT(OnAmong({"Off0", "Off1", "Off2"}), testing::ElementsAre("Off0", "Off1", "Off2"));
  // The detour below 5 is needed because the first position counts only when it is reached rising.
  Turn(-36);  // Down to 4, then up to 5 again.
  Turn(18);
  EXPECT_THAT(Lit(), testing::ElementsAre("On0"));
  EXPECT_EQ(Outcome(), "");
}

TEST_F(DialTest, APositionPassedWithinOneFrameIsNotReached) {
  DialogGame& dial = Make("5, 2, 8", "false, true, false", 3);
  Turn(81);  // Position 4.
  // One frame takes the dial from position 4 straight to 6. The dial sees only where it stands in
  // each frame, so the required 5 never comes up.
  Turn(36, true);
  EXPECT_EQ(dial.Position(), 6);
  EXPECT_THAT(Lit(), testing::IsEmpty());
}

// From 1 round past 0 to 18: the step between 0 and 19 counts neither way, so it does not put the
// first lamp out.
TEST_F(DialTest, TheStepBetweenNineteenAndZeroHasNoDirection) {
  DialogGame& dial = Make("1, 18", "false, true", 2);
  Turn(27);
  EXPECT_THAT(Lit(), testing::ElementsAre("On0"));
  // After 1 the code wants 18 by a falling turn. The dial goes 1, 0, 19; by the numbers alone, 0
  // to 19 would look like a rise and put the lamp out.
  Turn(-36);
  EXPECT_EQ(dial.Position(), 19);
  EXPECT_THAT(Lit(), testing::ElementsAre("On0"));
  Turn(-18);
  EXPECT_THAT(Lit(), testing::ElementsAre("On0", "On1"));
  EXPECT_TRUE(dial.IsSolved());
}

TEST_F(DialTest, ASolvedDialSwitchedOffAndOnStaysSolvedAndStill) {
  DialogGame& dial = Make("1, 18", "false, true", 2);
  Turn(27);
  Turn(-54);
  Release();
  ASSERT_TRUE(dial.IsSolved());
  RunFor(1);
  ASSERT_THAT(OnAmong({"Cat"}), testing::ElementsAre("Cat"));
  // With the cat put away by hand, a second opening would show, because it would switch the cat on
  // again.
  At("Cat")->SetActive(false);
  const float solvedAt = At("Face")->transform().turn();
  At("Dial")->SetActive(false);
  Step();
  At("Dial")->SetActive(true);
  Step();
  // This press and turn would move a dial that is still in play, so they check that switching the
  // object off and on does not bring the dial back to life.
  Press(Finger());
  Turn(60);
  Release();
  RunFor(1);
  // Neither does the dial follow the finger again, nor does the handle open a second time.
  EXPECT_FLOAT_EQ(At("Face")->transform().turn(), solvedAt);
  EXPECT_THAT(OnAmong({"Cat"}), testing::IsEmpty());
  EXPECT_EQ(dial.lightIndex, 2);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// The kitten's drawing is drawn at every start; the reader, which sees only the drawing on the
// cage, snips the wire of its colour and wins under every seed.
class DrawnBomb : public testing::TestWithParam<std::tuple<int, std::uint64_t>> {
 protected:
  playtest::Player player{{.seed = std::get<1>(GetParam())},
                          fmt::format("seed {}", std::get<1>(GetParam()))};
};

// The first parameter is the game's number and the second the seed, which the fixture hands to the
// player before the game starts.
TEST_P(DrawnBomb, TheReaderWins) {
  playtest::Perform(player, fmt::format("game {}", std::get<0>(GetParam())));
  playtest::Perform(player, "win");
  playtest::Perform(player, "expect clear");
}

// Two games times twenty seeds make 40 runs; the end of Range, 21, is left out.
INSTANTIATE_TEST_SUITE_P(Seeds, DrawnBomb,
                         testing::Combine(testing::Values(6, 10006),
                                          testing::Range<std::uint64_t>(1, 21)));

}  // namespace
}  // namespace ww
