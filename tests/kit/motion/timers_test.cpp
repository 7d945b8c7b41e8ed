/*
 * Runs timers, gauges and triggers for chosen stretches of time and checks what is shown and
 * reported shortly before and after a limit. The stretches leave a margin on both sides of the
 * moment under test, so changing a start time or a gap in a scene means working them out again.
 * Pauses and switched-off objects are put in between to show which clocks stop and which go on.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/timers/gauges.h"
#include "tests/kit/motion/motion_fixture.h"

namespace ww {
namespace {

using TimersTest = MotionFixture;

TEST_F(TimersTest, ATimeLineIsWalkedFromItsGreaterEndThroughAPauseAndReportsAtZero) {
  for (const char* line : {"[Raw, Done, Burnt]", "[Burnt, Done, Raw]"}) {
    Stage(Format(R"({name: Pan, components: [ObjectTimer: {startTime: 4, timeLines: {0}}]},
      {name: Raw, components: [ObjectTimerItem: {time: 3}]},
      {name: Done, active: false, components: [TELLS(ding), ObjectTimerItem: {time: 2, keyID: ding}]},
      {name: Burnt, active: false, components: [ObjectTimerItem: {time: 1}]})",
                 line),
          7);
    game().SetGamePause(true);
    RunFor(1.5f);
    // Of the 4 s, 2.5 are left although the game is paused, so this timer does not stop for a
    // pause. That is past the 3 of Raw and short of the 2 of Done, whichever way the list is
    // written.
    EXPECT_TRUE(!Shows("Raw") && Shows("Done") && !Shows("Burnt")) << line;
    At("Pan")->SetActive(false);
    RunFor(5);
    At("Pan")->SetActive(true);
    // The 5 s with Pan switched off did not count. These 2 s bring the time run to 3.5, leaving
    // 0.5.
    RunFor(2);
    EXPECT_TRUE(!Shows("Done") && Shows("Burnt")) << line;
    EXPECT_EQ(game().ending(), Ending::None);
    RunFor(0.7f);
    EXPECT_EQ(game().failID(), "MeatBurnt");
    EXPECT_EQ(Listen(), Heard{"ding"});
  }
}

TEST_F(TimersTest, ARefreshedTimerCountsAfreshAndASleepingItemComesOnOnce) {
  Stage(
      R"({name: Pan, components: [ObjectTimer: {startTime: 2, timeLines: Bell, isAwakeRefresh: true}]},
    {name: Bell, active: false,
     components: [TELLS(ding), ObjectTimerItem: {time: 1, keyID: ding, isEndedSleep: true}]})");
  RunFor(0.8f);
  At("Pan")->SetActive(false);
  At("Pan")->SetActive(true);
  RunFor(0.8f);
  // Without a fresh start 1.6 s would have run and 0.4 would be left, past the bell's 1. Since the
  // timer began again, 1.2 are left and the bell is silent.
  EXPECT_EQ(Listen(), Heard{});
  RunFor(2);
  EXPECT_EQ(Listen(), Heard{"ding"});
}

constexpr const char* kGauge = R"({name: Plug, at: [300, 300], active: false},
  {name: Bar, at: [0, 900], components: [TELLS(late), ObjectLimitTimeMover: {
    targetPos: [800, 900], targetScale: 0, refreshGap: 0.25, targetKey: late, stopOnObject: Plug,
    isTimerResult: true, failState: wrong, limitTime: 4}]})";

TEST_F(TimersTest, AGaugeShowsItsTimeRestsInAPauseAndReportsItsState) {
  Stage(kGauge, 16);
  RunFor(2.1f);
  game().SetGamePause(true);
  RunFor(5);
  // The bar moves in jumps of 0.25 s. After 2.1 s it shows the state at 2.0, half of its 4 s, so x
  // is 400 and not 420. The 5 s of pause moved it no further.
  EXPECT_EQ(Place("Bar").position(), Vec2(400, 900));
  EXPECT_EQ(Place("Bar").scale, Vec2(0.5f));
  game().SetGamePause(false);
  RunFor(2.2f);
  EXPECT_EQ(Listen(), Heard{"late"});
  EXPECT_EQ(game().failID(), "IKnew");

  Stage(kGauge, 16);
  At("Plug")->SetActive(true);
  RunFor(5);
  EXPECT_EQ(Listen(), Heard{});
  EXPECT_EQ(game().ending(), Ending::None);
}

TEST_F(TimersTest, ASyncedGaugeAndATriggerFireWhenTheCountdownStepsPastZero) {
  Enter(kPadGame);
  const auto clocks = Spawn(R"(children: [{name: A, active: false}, {name: B, active: false},
    {name: Bar, components: [EventTargetAction: {keyID: late, onObjects: A},
      ObjectLimitTimeMover: {isSyncTime: true, targetPos: [1000, 0], targetKey: late}]},
    {components: [EventTargetAction: {keyID: late, onObjects: B}, TimeTrigger: {targetKey: late}]}])",
                            game().gameContent);
  // Takes the countdown off its even steps, so that it passes zero without ever being exactly
  // zero. A check for equality with zero would miss the end.
  game().limitTime -= 0.005f;
  RunFor(9.5f);
  EXPECT_NEAR(clocks->Child("Bar")->transform().anchoredPosition.x, 860, 20) << "a second behind";
  EXPECT_FALSE(Find("A") || Find("B"));
  RunFor(0.7f);
  EXPECT_TRUE(Find("A") && Find("B"));
}

TEST_F(TimersTest, ATriggerFiresAtTheFirstPollWhereNothingCountsDown) {
  Stage("{components: [TELLS(late), TimeTrigger: {targetKey: late}]}");
  RunFor(0.05f);
  EXPECT_EQ(Listen(), Heard{});
  RunFor(0.1f);
  EXPECT_EQ(Listen(), Heard{"late"});
  RunFor(1);
  EXPECT_EQ(Listen(), Heard{});
}

TEST_F(TimersTest, TheFirstTurnRefillsASandglassAndLaterOnesSwapItsHalves) {
  Stage(R"({name: Glass, at: [720, 900], size: 300, onClick: ReverseTime,
    components: [SandglassTimer: {startTime: 10, timeTxt: Seconds, isCustomResult: true},
                 SandglassSetter: {timer: self, sandUp: Up, sandDown: Down}],
    children: [{name: Seconds, text: ""}, {name: Up, box: gold}, {name: Down, box: gold}]})");
  RunFor(3.6f);
  // The first turn starts a full 10 s. Had it swapped the halves, 3.6 s would be left here and the
  // label could not show 7 after another 3.1.
  Tap(At("Glass"));
  RunFor(3.1f);
  EXPECT_EQ(At("Seconds")->GetComponent<Label>()->text, "7");
  Tap(At("Glass"));
  game().SetGamePause(true);
  RunFor(4);
  // At the second turn 7 s were left and 3 had run, and these change places: 3 of 10 above and 7
  // of 10 below. The pause holds them there, and the glass runs out between 2.4 and 3.1 s after
  // it.
  EXPECT_FLOAT_EQ(At("Up")->GetComponent<Image>()->fillAmount, 0.3f);
  EXPECT_FLOAT_EQ(At("Down")->GetComponent<Image>()->fillAmount, 0.7f);
  game().SetGamePause(false);
  RunFor(2.4f);
  EXPECT_EQ(game().ending(), Ending::None);
  RunFor(0.7f);
  EXPECT_EQ(game().ending(), Ending::Fail);
}

TEST_F(TimersTest, GroupsAreSwitchedInTurnOnceThrough) {
  Stage(R"({name: Red, active: false}, {name: Green, active: false},
    {components: [TimingOnOffobject: {changeTime: 1,
      ChangeObjects: [{OnObjects: Red}, {OnObjects: Green, OffObject: Red}]}]})");
  RunFor(1.9f);
  EXPECT_TRUE(Shows("Red") && !Shows("Green"));
  RunFor(1.5f);
  // At 3.4 s a third change would have been due. Red staying off shows that the list is not begun
  // again.
  EXPECT_TRUE(!Shows("Red") && Shows("Green"));
}

}  // namespace
}  // namespace ww
