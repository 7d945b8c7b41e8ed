#include "tests/engine/animation/animation_fixture.h"

namespace ww {
namespace {

using AnimatorTest = AnimationFixture;

TEST_F(AnimatorTest, SwitchingOnStartsTheStartStateUnlessAnotherIsPlayed) {
  Make(R"(
active: false
components: [CallLog]
start: idle
clips:
  idle: {0: {x: 5, call: Note(i)}}
  run: {0: {call: Note(r)}, 1: {call: Note(late)}})");
  actor->SetActive(true);
  animator->Play("run");
  animator->Play("unknown");
  Step();
  EXPECT_EQ(Heard(), "r");
  EXPECT_EQ(At().x, 0);

  actor->SetActive(false);
  animator->Play("run");
  Step();
  actor->SetActive(true);
  RunFor(2);
  EXPECT_EQ(Heard(), "i") << "a play while it was off is forgotten";

  actor->SetActive(false);
  animator->Play("run");
  actor->SetActive(true);
  Step();
  EXPECT_EQ(Heard(), "r");
}

TEST_F(AnimatorTest, WhatAClipShowsIsPosedAndStartedInTheSameFrame) {
  Make(R"(
children:
  - {name: Gag, active: false, components: [CallLog], clip: {0: {x: 7, call: Hook}, 1: {x: 99}}}
clip: {0.5: {show: Gag}})");
  const Ref<CallLog> gag = actor->Child("Gag")->GetComponent<CallLog>();
  gag->hook = [&] { gag->Note(gag->hasStarted ? "started" : "early"); };
  RunFor(0.5f);
  EXPECT_EQ(Part("Gag").anchoredPosition.x, 7);
  EXPECT_EQ(gag->heard, "started");
}

TEST_F(AnimatorTest, CallsComeOnceAPassAlsoAcrossALongStep) {
  Make(R"(
components: [CallLog]
clip: {loop: true, 0: {call: Note(a)}, 0.05: {call: Note(b)}, 0.1: {call: Note(c)}})");
  Step(5);
  EXPECT_EQ(Heard(), "ab");
  Step();
  EXPECT_EQ(Heard(), "ca");
  animator->speed = 15;
  Step();
  EXPECT_EQ(Heard(), "bcabcab");
  EXPECT_NEAR(animator->CurrentState().normalizedTime, 3.5, 0.001);
}

TEST_F(AnimatorTest, CallsReachTheFirstOfEachClassAndSoundsTheApplication) {
  Make(R"(
components: [CallLog, CallLog]
children: [{name: Box, components: [CallLog]}]
clip: {0: {call: [NoteName(@Box), Box.Note(x)], sound: Meow}})");
  Service<ClipSounds>().play = [&](const std::string& name) { log->Note(name); };
  Step(3);
  EXPECT_EQ(Heard(), "BoxMeow");
  EXPECT_EQ(actor->GetComponents<CallLog>().at(1)->heard, "");
  EXPECT_EQ(actor->Child("Box")->GetComponent<CallLog>()->heard, "x");
}

TEST_F(AnimatorTest, AHandlerThatInterruptsEndsTheClipAfterItsOwnKey) {
  const std::function<void()> interruptions[] = {
      [&] { animator->Play("other"); },     [&] { animator->Play("Start"); },
      [&] { actor->SetActive(false); },     [&] { actor->Destroy(); },
      [&] { animator->SetEnabled(false); }, [&] { animator->SetController(nullptr); }};
  std::string heard;
  Service<ClipSounds>().play = [&](const std::string& name) { heard += name; };
  for (const auto& interrupt : interruptions) {
    Make(R"(
components: [CallLog]
start: Start
clips:
  Start: {1: {call: Hook, sound: Meow}, 2: {sound: Bark}}
  other: {})");
    log->hook = interrupt;
    animator->speed = 600;
    Step();
    EXPECT_EQ(std::exchange(heard, {}), "Meow");
    if (actor) actor->SetActive(false);
  }
}

TEST_F(AnimatorTest, AKeyThatHidesItsAnimatorCallsFirst) {
  Make("{components: [CallLog], clip: {1: {hide: self, call: Hook}}}");
  log->hook = [&] { log->Note(actor->IsActive() ? "on" : "off"); };
  RunFor(1);
  EXPECT_EQ(Heard(), "on");
  EXPECT_FALSE(actor->IsActive());
}

TEST_F(AnimatorTest, PlayingFromTheMiddleSetsThePoseButSkipsEarlierCalls) {
  Make(R"(
components: [CallLog]
clips:
  go:
    0: {x: 0, call: Note(a), CallLog.isOpen: true}
    1: {x: 10, call: Note(b)}
    2: {x: 20, call: Note(c)}
    next: done
  done: {call: Note(d)})");
  animator->Play("go", 0, 0.5f);
  Step();
  EXPECT_TRUE(log->isOpen);
  EXPECT_NEAR(At().x, 10, 0.1);
  RunFor(3);
  EXPECT_EQ(Heard(), "bcd");
  EXPECT_EQ(animator->CurrentState().name, "done");
}

TEST_F(AnimatorTest, DisablingFreezesButASwitchOffMeanwhileRestarts) {
  Make("clip: {0: {x: 0}, 1: {x: 60, ease: linear}}");
  Step(20);
  animator->SetEnabled(false);
  Step(20);
  animator->SetEnabled(true);
  Step(10);
  EXPECT_NEAR(At().x, 30, 0.01);

  animator->SetEnabled(false);
  actor->SetActive(false);
  actor->SetActive(true);
  animator->SetEnabled(true);
  Step();
  EXPECT_NEAR(At().x, 1, 0.01);
}

TEST_F(AnimatorTest, ControllersAreExtendedAndSwappedWithTheirLayers) {
  Provide("AnimController/Doll", R"(
start: [idle, calm]
clips: {idle: {x: 1}, calm: {layer: mood, y: 1}, glad: {layer: mood, y: 2}})");
  Provide("AnimController/Robot", "{start: idle, clips: {idle: {x: 9}}}");
  Make("{controller: AnimController/Doll, start: glad, clips: {mad: {layer: mood, y: 3}}}");
  Step();
  EXPECT_EQ(At(), Vec2(1, 2));
  actor->Send("Play", "mad");
  EXPECT_EQ(animator->CurrentState(0).name, "idle");
  EXPECT_EQ(animator->CurrentState(1).name, "mad");

  animator->SetController(LoadController("AnimController/Robot"));
  Step();
  EXPECT_EQ(At(), Vec2(9, 2));
  EXPECT_FALSE(LoadController("AnimController/Missing"));
}

TEST_F(AnimatorTest, ParametersKeepTheirTypesAndDriveTransitions) {
  Make(R"(
components: [CallLog]
start: idle
parameters: {isEnd: bool, count: {int: 1}, poke: trigger}
clips:
  idle: {call: Note(i)}
  talk: {loop: true, 0: {call: Note(t)}, length: 1}
  jump: {0: {call: Note(j)}, length: 1}
transitions:
  - {from: idle, to: talk, when: [count >= 2, not isEnd]}
  - {from: talk, to: idle, when: isEnd, atEnd: true}
  - {to: jump, when: poke}
  - {from: jump, to: idle})");
  RunFor(1);
  EXPECT_EQ(Heard(), "i");
  animator->SetFloat("count", 2);
  EXPECT_EQ(animator->GetParameter("count"), ParameterValue(2));
  EXPECT_EQ(animator->GetParameter("other"), std::nullopt);
  RunFor(0.5f);
  animator->SetBool("isEnd", true);
  RunFor(0.4f);
  EXPECT_EQ(animator->CurrentState().name, "talk");
  RunFor(0.3f);
  EXPECT_EQ(Heard(), "ti") << "the loop is left before it begins again";

  animator->SetTrigger("poke");
  RunFor(3);
  EXPECT_EQ(Heard(), "ji");
}

TEST_F(AnimatorTest, AFloatDrivesAStateBothWays) {
  Make(R"(
components: [CallLog]
parameters: {PlayTime: float}
clip:
  drivenBy: PlayTime
  0: {x: 0, CallLog.isOpen: false}
  1: {CallLog.isOpen: true, call: Note(a)}
  2: {x: 100, ease: linear})");
  for (const float position : {0.0f, 1.0f, 0.25f, 0.75f}) {
    animator->SetFloat("PlayTime", position);
    RunFor(1);
    EXPECT_EQ(At().x, 100 * position);
    EXPECT_EQ(log->isOpen, position > 0.5f);
  }
  EXPECT_EQ(Heard(), "aa");
}

TEST_F(AnimatorTest, StatesThatStartEachOtherForEverDoNotHangTheFrame) {
  Make("{start: a, clips: {a: {x: 1, next: b}, b: {x: 1, next: a}}}");
  Step(2);
  EXPECT_EQ(At().x, 1);
}

}  // namespace
}  // namespace ww
