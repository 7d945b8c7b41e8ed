// The test paper and the cyclist: the steps that follow the stage's clock, the one ending each
// scene may have, the typed test word, and the earphone that snaps back unless pulled far enough.
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "kit/scripts/test_word.h"
#include "kit/timers/gauges.h"
#include "minigames/puzzle/stories/bicycle.h"
#include "minigames/puzzle/stories/test_paper.h"
#include "tests/kit/kit_fixture.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kMax = 30;

// A scene whose clock the test sets by hand: the stage's own counts nothing, since the fixture's
// game has no timer.
class Story : public KitFixture {
 protected:
  // The script's object starts off, so that its first update reads the limit set here.
  void Start(const std::string& children, const char* script) {
    Build(children);
    // The full time and the time left are set alike, so the script wakes with nothing elapsed.
    // Otherwise a step could play before the test has touched the clock.
    game().data->Timer = kMax;
    game().limitTime = kMax;
    At(script)->SetActive(true);
    Step(2);
  }
  // Sets the time left and then runs a quarter second, so that the script's update sees the new
  // value. The time left stays as set during that run.
  void TimeLeft(float seconds) {
    game().limitTime = seconds;
    RunFor(0.25f);
  }
};

// The Paper object carries both the script and the clips it plays. Each clip notes its own name on
// its first frame, so the notes list what was played and in what order. The Angry and Happy faces
// note themselves in the same way when they are switched on.
class Paper : public Story {
 protected:
  void SetUp() override {
    Start(R"(
  - name: Paper
    active: false
    clips:
      Stop: {0: {call: Inbox.Note(Stop)}}
      Step1: {0: {call: Inbox.Note(Step1)}}
      Step2: {0: {call: Inbox.Note(Step2)}}
      Step3: {0: {call: Inbox.Note(Step3)}}
      End: {0: {call: Inbox.Note(End)}}
    components:
      - TestPaperGame:
          {checkObjs: [Circle, Line], momOnj: Mom, angryOnj: Angry, happyOnj: Happy,
           testPaperAni: Paper, objMover: Steps}
  - {name: Circle, active: false}
  - {name: Line, active: false}
  - {name: Mom}
  - {name: Angry, active: false, clips: {Start: {0: {call: Inbox.Note(angry)}}}}
  - {name: Happy, active: false, clips: {Start: {0: {call: Inbox.Note(happy)}}}}
  - {name: Steps, components: [ObjectLimitTimeMover: {isSyncTime: true, targetPos: [0, 0]}]}
  - name: Field
    active: false
    components:
      - InputField: {label: Field/Text}
    children: [{name: Text, text: ""}]
  - {name: Sheet, image: Sprites/46/Sign}
  - name: Word
    components: [CustomH58: {testPaper: Sheet, inputer: Field, game: Paper}]
)",
          "Paper");
  }
  TestPaperGame& Script() const { return *At("Paper")->GetComponent<TestPaperGame>(); }
  CustomH58& Word() const { return *At("Word")->GetComponent<CustomH58>(); }
  // Shows the marks and then asks for the check by hand, because drawing a mark does not go
  // through any touch here.
  void Mark(std::initializer_list<const char*> marks) {
    for (const char* mark : marks) At(mark)->SetActive(true);
    Script().CheckObjects();
    Step(2);
  }
  std::vector<std::string> Faces() const { return OnAmong({"Mom", "Angry", "Happy"}); }
  // The field is shown and given two steps before the text is judged, since a word in a hidden
  // field does not count. Setting the text does not judge it; CheckAnswer does.
  void Type(const std::string& text) {
    At("Field")->SetActive(true);
    Step(2);
    At("Field")->GetComponent<InputField>()->SetText(text);
    Word().CheckAnswer();
    Step(2);
  }
};

// Step1 plays as soon as the time is below 30, Step2 below 20, Step3 below 10 and End at 0. The
// rows at 21, 15 and 1 show that a step is not repeated within its third, and the last row that
// time given back after the end plays nothing.
TEST_F(Paper, TheStepsFollowThirdsOfTheLimitAndEachPlaysOnce) {
  const struct {
    float left;
    std::vector<std::string> played;
  } table[] = {
      {30, {}},  // "Stop" played at the start.
      {29.9f, {"Step1"}}, {21, {}}, {19.9f, {"Step2"}}, {15, {}},
      {9.9f, {"Step3"}},  {1, {}},  {0, {"End"}},       {5, {}},
  };
  // Taking the notes also empties the list, so each row below sees only what its own change of the
  // clock played.
  EXPECT_THAT(TakeNotes(), ElementsAre("Stop"));
  for (const auto& row : table) {
    TimeLeft(row.left);
    EXPECT_EQ(TakeNotes(), row.played) << row.left << " s left";
  }
  EXPECT_EQ(Script().sequence, 4);
}

TEST_F(Paper, AFinishedPaperBringsTheHappyEndingOnlyWhileTimeIsLeft) {
  TimeLeft(0.5f);
  // The clock jumped from 30 to 0.5, and whatever steps that played are thrown away here so that
  // the later checks see the ending alone.
  TakeNotes();
  Mark({"Circle"});
  EXPECT_THAT(TakeNotes(), IsEmpty()) << "one mark is missing";
  Mark({"Line"});
  EXPECT_THAT(Faces(), ElementsAre("Happy"));
  EXPECT_THAT(TakeNotes(), ElementsAre("happy", "End"));
  EXPECT_TRUE(game().IsScreenBlocked());
  EXPECT_TRUE(game().isGamePause);
  // The mover component itself is gone, not merely paused, so she cannot walk on behind the
  // ending.
  EXPECT_FALSE(At("Steps")->GetComponent<ObjectLimitTimeMover>()) << "Mum's steps are stopped";
  // The clock running out afterwards must not play the late ending on top.
  TimeLeft(0);
  EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(Paper, AtNoTimeLeftAFinishedPaperChangesNothing) {
  // The clock runs out first and plays its own End. The finished marks then find the scene already
  // over, and Mum's plain face stays.
  TimeLeft(0);
  TakeNotes();
  Mark({"Circle", "Line"});
  EXPECT_THAT(Faces(), ElementsAre("Mom"));
  EXPECT_THAT(TakeNotes(), IsEmpty());
  EXPECT_FALSE(game().IsScreenBlocked());
}

TEST_F(Paper, AHalfDonePaperHandedInAngersMumAndNothingEndsItAgain) {
  At("Circle")->SetActive(true);
  Script().CheckResult("ignored");
  Step(2);
  EXPECT_THAT(Faces(), ElementsAre("Angry"));
  // "Stop" heads the list because nothing has taken the notes since the scene was built.
  EXPECT_THAT(TakeNotes(), ElementsAre("Stop", "angry", "End"));
  // Three ways to end the scene are tried after the angry ending: finishing the marks, the hard
  // clear and handing in again. None may change the face or play a clip.
  Mark({"Line"});
  Script().CustomHardClear();
  Script().CheckResult("");
  Step(2);
  EXPECT_THAT(Faces(), ElementsAre("Angry"));
  EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(Paper, TheTypedWordCountsInAnyCaseAndInsideASentence) {
  for (const char* typed : {"News", "news", "NEWS", "i read the nEWs today"}) {
    // A scene has one ending, so each word needs a scene of its own. Without this the first word's
    // happy face would stay up and later words would pass unjudged.
    SetUp();
    Type(typed);
    EXPECT_THAT(Faces(), ElementsAre("Happy")) << typed;
    EXPECT_TRUE(Word().GetIsResult());
    EXPECT_TRUE(At("Field")->GetComponent<InputField>()->IsFocused()) << "ready for more typing";
  }
}

TEST_F(Paper, AWrongWordAngersMumAndARightOneAfterIsTooLate) {
  // The empty text, a word cut short, one with a letter left out, and text outside ASCII, which
  // also has to pass through the comparison without matching.
  for (const char* typed : {"", "new", "nws", "ニュース"}) {
    SetUp();
    Type(typed);
    EXPECT_THAT(Faces(), ElementsAre("Angry")) << "'" << typed << "'";
    Type("news");
    EXPECT_THAT(Faces(), ElementsAre("Angry")) << "a second ending after '" << typed << "'";
  }
}

// Two separate guards are tried in turn. First the right word sits in a field that is off. Then
// Type shows the field, which leaves the blocked screen as the one thing that stops the judging.
TEST_F(Paper, TheWordIsNotJudgedWhileTheFieldIsHiddenOrTheScreenBlocked) {
  At("Field")->GetComponent<InputField>()->SetText("news");
  Word().CheckAnswer();
  game().ScreenBlock();
  Type("news");
  EXPECT_THAT(Faces(), ElementsAre("Mom"));
}

TEST_F(Paper, TheUncoveredFieldTakesTheKeyboardAndThePaperItsNewPicture) {
  // This scene gives the word script a replacement picture, which the shared one lacks. The paper
  // game still needs objects for its three faces, so Sheet stands in for each of them, and its
  // clips are empty because nothing here listens for them.
  Build(R"(
  - name: Field
    active: false
    components:
      - InputField: {label: Field/Text}
    children: [{name: Text, text: ""}]
  - {name: Sheet, image: Sprites/46/Sign}
  - name: Paper
    clips: {Stop: {}, Step1: {}, Step2: {}, Step3: {}, End: {}}
    components: [TestPaperGame: {momOnj: Sheet, angryOnj: Sheet, happyOnj: Sheet, testPaperAni: Paper}]
  - name: Word
    components:
      - CustomH58: {testPaper: Sheet, sprPaper: Sprites/46/Jar, inputer: Field, game: Paper}
)");
  RunFor(0.5f);
  EXPECT_EQ(At("Sheet")->GetComponent<Image>()->sprite.name(), "Sign");
  At("Field")->SetActive(true);
  Step(2);
  EXPECT_TRUE(At("Field")->GetComponent<InputField>()->IsFocused());
  EXPECT_EQ(At("Sheet")->GetComponent<Image>()->sprite.name(), "Jar");
}

class Bicycle : public Story {
 protected:
  // The earphone starts exactly at the ear. Its drag and its check share the key "pull", and the
  // end of that action calls CheckClear on the bike, so the drags below reach the script by the
  // same way as in play.
  void SetUp() override {
    Start(R"(
  - name: Bike
    active: false
    clips:
      Call1: {0: {call: Inbox.Note(Call1)}}
      Call2: {0: {call: Inbox.Note(Call2)}}
      Call3: {0: {call: Inbox.Note(Call3)}}
    components:
      - CarefullyBicycleGame:
          {earPhone: Phone, earPhonePos: Ear, clearDistance: 300, restoreOn: Again,
           scaler: Zoom, caller: Bike, normalGroup: Riding, goodGroup: Stopped}
  - {name: Ear, at: [700, 1200]}
  - name: Phone
    at: [700, 1200]
    box: ink
    size: [160, 160]
    components:
      - ActionObj: {}
      - EventTargetAction: {keyID: pull}
      - ObjectAction: {keyID: pull, target: Bike, targetMethod: CheckClear}
  - {name: Again, active: false}
  - {name: Zoom, scale: 1.5}
  - {name: Riding}
  - {name: Stopped, active: false, clips: {Start: {0: {call: Inbox.Note(stopped)}}}}
)",
          "Bike");
  }
  Vec2 Phone() const { return PlaceOf("Phone"); }
};

// Unlike the test paper, this scene has no clip for the start or for time running out. It is
// silent until the clock leaves its limit and silent again at 0.
TEST_F(Bicycle, TheVoiceCallsLouderByThirdsAndFallsSilentAtTimeOut) {
  const struct {
    float left;
    std::vector<std::string> played;
  } table[] = {
      {29.9f, {"Call1"}}, {25, {}}, {19.9f, {"Call2"}}, {9.9f, {"Call3"}}, {0, {}}, {5, {}},
  };
  EXPECT_THAT(TakeNotes(), IsEmpty()) << "nothing plays while the clock stands at its limit";
  for (const auto& row : table) {
    TimeLeft(row.left);
    EXPECT_EQ(TakeNotes(), row.played) << row.left << " s left";
  }
}

TEST_F(Bicycle, AShortPullSnapsBackAndALongOneStopsTheRider) {
  const Vec2 ear = PlaceOf("Ear");
  Drag(At("Phone"), ear + Vec2(200, 0));
  Step(2);
  EXPECT_EQ(Phone(), ear) << "200 is short of 300";
  EXPECT_THAT(OnAmong({"Again", "Riding", "Stopped"}), ElementsAre("Again", "Riding"));
  EXPECT_FALSE(game().IsScreenBlocked());

  // The pull is measured in a straight line: 250 each way comes to about 354, past 300, although
  // neither axis reaches 300 alone.
  Drag(At("Phone"), ear + Vec2(-250, 250));
  Step(2);
  EXPECT_EQ(Phone(), ear + Vec2(-250, 250)) << "it stays where it was dropped";
  EXPECT_THAT(OnAmong({"Riding", "Stopped"}), ElementsAre("Stopped"));
  EXPECT_EQ(At("Zoom")->transform().scale, Vec2(1));
  EXPECT_TRUE(game().IsScreenBlocked());
  EXPECT_TRUE(game().isGamePause);
  EXPECT_THAT(TakeNotes(), ElementsAre("stopped"));
  // Calls the check directly while the earphone still lies far enough away to pass it. Only the
  // ending that has already played holds it back.
  At("Bike")->GetComponent<CarefullyBicycleGame>()->CheckClear("");
  Step(2);
  EXPECT_THAT(TakeNotes(), IsEmpty()) << "the ending plays once";
  // Nine seconds lie in the last third, where Call3 would play if the rider were still being
  // called.
  TimeLeft(9);
  EXPECT_THAT(TakeNotes(), IsEmpty()) << "the voice stops calling once he has heard it";
}

TEST_F(Bicycle, WhileHeldTheEarphoneFollowsTheFinger) {
  const Vec2 ear = PlaceOf("Ear");
  Press(ear);
  // Five moves of 20 bring the finger 100 above the ear, well short of 300, so letting go sends
  // the earphone back.
  for (int i = 1; i <= 5; ++i) MoveTo(ear + Vec2(0, 20.0f * i));
  EXPECT_NEAR(Phone().y, ear.y + 100, 1);
  Release();
  Step(2);
  EXPECT_EQ(Phone(), ear);
}

}  // namespace
}  // namespace ww
