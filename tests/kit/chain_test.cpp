/*
 * Checks how components placed on stage objects pass events to each other: actions fired by key,
 * bridges that call a method on a target, animation events, keypads and linked objects. Each test
 * describes its objects in text for Build, sets something off, and then looks at which objects are
 * on or what reached Inbox. Notes and errors are read with TakeNotes and TakeErrors, which hand
 * over what has gathered since the last call.
 */
#include "kit/animation/play_action.h"
#include "kit/keys/keyed_actions.h"
#include "stage/inventory.h"
#include "tests/kit/kit_fixture.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Chain = KitFixture;

TEST_F(Chain, AnEndedObjectIsMovedButNoLongerSwitched) {
  Build(R"(
  - {name: Spent, components: [EventTargetAction: {isActionEnd: true, offObjects: self}]}
  - {name: Fresh, active: false}
  - name: Lever
    at: [100, 200]
    components:
      - EventTargetAction: {keyID: pull, onObjects: [Spent, Fresh], isRepoisionObjs: true,
                            repositionOffset: [5, 5], isGamePause: true})");
  // The first firing switches Spent off and ends it, so the second is refused.
  EXPECT_TRUE(FireFirstAction(*At("Spent")));
  EXPECT_FALSE(FireFirstAction(*At("Spent")));
  EXPECT_FALSE(FireKey(*At("Lever"), "push"));
  EXPECT_TRUE(FireKey(*At("Lever"), "pull"));
  // Spent stays off because it has ended, but it is still moved to the lever's place plus the
  // offset: (100, 200) + (5, 5) = (105, 205).
  EXPECT_THAT(OnAmong({"Spent", "Fresh"}), ElementsAre("Fresh"));
  EXPECT_EQ(PlaceOf("Spent"), Vec2(105, 205));
  EXPECT_TRUE(game().IsGamePause());
}

TEST_F(Chain, OnlyADropCrossesABridgeToATargetThatIsOff) {
  Build(R"(
  - name: Fish
    components: [ObjectAction: {keyID: Fish, target: Inbox, targetMethod: Note, methodValue: hi}])");
  const auto bridge = At("Fish")->GetComponent<ObjectAction>();
  // With the target off the plain action reports failure and sends nothing, while the matching
  // drop goes through. The single note below belongs to the drop.
  At("Inbox")->SetActive(false);
  EXPECT_FALSE(bridge->SetAction());
  EXPECT_TRUE(bridge->SetAction_Match(At("Fish")));
  EXPECT_THAT(TakeNotes(), ElementsAre("hi"));
}

TEST_F(Chain, ASwitchOnSendsAndStartsTheTimer) {
  Build(R"(
  - name: Flash
    components:
      - EventBlocker: {timer: 0.5}
      - OnAction: {target: Inbox, targetMethod: Note, methodValue: lit, isDontActionFirst: true})");
  // Flash is on from the start, and isDontActionFirst keeps that first time silent. The second
  // pass switches it on after the timer has put it out, and then one note arrives. Looking at 0.4
  // s and 0.6 s brackets the 0.5 s timer, which must start anew each time.
  for (const size_t sent : {0, 1}) {
    At("Flash")->SetActive(true);
    RunFor(0.4f);
    EXPECT_TRUE(At("Flash")->IsActive());
    RunFor(0.2f);
    EXPECT_FALSE(At("Flash")->IsActive());
    EXPECT_THAT(TakeNotes(), SizeIs(sent));
  }
}

TEST_F(Chain, NextFiresAllActionsAndEndNextOnlyTheFirst) {
  // {0} is the method that the clip calls after 0.1 s and {1} the way the object is collected.
  const std::string objects = R"(
  - {name: A, active: false}
  - {name: B, active: false}
  - name: Anim
    image: Props/fish
    clip: {0.1: {call: {0}}}
    components:
      - PlayAction: {isSelfEventLink: true}
      - EventTargetAction: {keyID: a, onObjects: A}
      - EventTargetAction: {keyID: b, onObjects: B}
      - InventoryAction: {inventoringStyle: {1}, invenThumb: Props/fish})";
  const struct {
    const char *call, *style;
    std::vector<std::string> on;
    // Next runs both keyed actions and leaves Anim on. EndNext stops after the first and switches
    // Anim off, unless the AnimationEnd style collects it into the inventory, where it stays on.
    bool isCollected;
  } cases[] = {{"Next", "None", {"A", "B", "Anim"}, false},
               {"EndNext", "None", {"A"}, false},
               {"EndNext", "AnimationEnd", {"A", "Anim"}, true}};
  for (const auto& test : cases) {
    Build(Format(objects, test.call, test.style));
    RunFor(0.2f);
    EXPECT_EQ(OnAmong({"A", "B", "Anim"}), test.on);
    EXPECT_EQ(game().invens.back()->name() == "Anim", test.isCollected);
  }
}

TEST_F(Chain, ParametersAreSetByTheirLookAndBadTextsOnlyLogged) {
  Build(R"(
  - name: Anim
    clip: {1: {turn: 9}}
    parameters: {flag: bool, count: int, share: float}
    components:
      - PlayAction
      - AnimationEvent: {targets: Inbox}
      - ScaleSetter: {target: self}
      - ChangeAnimAction: {animName: Start}
      - SetTextForAni)");
  const auto driver = At("Anim")->GetComponent<PlayAction>();
  // The text is split at the comma and its value decides the type: true becomes a bool, 3 an int
  // and 0.5 a float. std::get throws on another type, so the checks below cover the type as well
  // as the value.
  for (const char* text : {"flag,true", "count,3", "share,0.5"}) driver->SetParameter(text);
  EXPECT_TRUE(std::get<bool>(driver->GetParameter("flag").value()));
  EXPECT_EQ(std::get<int>(driver->GetParameter("count").value()), 3);
  EXPECT_EQ(std::get<float>(driver->GetParameter("share").value()), 0.5f);

  // Each text lacks a part or does not fit its method. The call must go on without throwing and
  // log exactly one error.
  const std::pair<const char*, const char*> bad[] = {
      {"SetParameter", "flag"}, {"SetScale", "big"}, {"SetTargetActive", "1"}, {"CheckEnd", ""},
      {"TargetDestroy", "-1"},  {"NextEvent", "0"},  {"LinkAni", "Start"}};
  for (const auto& [method, value] : bad) {
    SendValue(At("Anim"), method, value);
    EXPECT_THAT(TakeErrors(), SizeIs(1)) << method;
  }
}

TEST_F(Chain, PressesCycleTheStatesAndWaitForTheirEnd) {
  Build(R"(
  - name: Cat
    at: [400, 1000]
    size: 200
    clips: {a: {0.5: {call: Endpoint}}, b: {0.5: {call: Endpoint}}}
    components: [ActionObj, ChangeAnimAction: {animName: [a, b], isWaitingEndanim: true}])");
  for (const char* state : {"a", "b", "a"}) {
    Tap(At("Cat"));
    // The second tap comes while the state is still playing and must be ignored; otherwise the
    // first round would already end in b. After 0.6 s the Endpoint at 0.5 s has passed, and the
    // third round wraps back to a.
    Tap(At("Cat"));
    EXPECT_EQ(At("Cat")->GetComponent<Animator>()->CurrentState().name, state);
    RunFor(0.6f);
  }
}

TEST_F(Chain, ReportersWaitForAllTheirObjects) {
  Build(R"(
  - {name: Meat2}
  - {name: Salt, active: false}
  - name: Judge
    components:
      - CustomResultTrigger: {TargetObjects: [Meat2, Salt]}
      - ObjectCheckAction: {checkObjects: [Meat2, Meat2, Salt], targetKey: all, isResult: true}
      - EventTargetAction: {keyID: all, offObjects: self})",
        41);
  // Salt is off, so neither reporter may act yet, although Meat2 is there and is even listed
  // twice.
  SendValue(At("Judge"), "SetResult", "Bland");
  SendValue(At("Judge"), "Checking");
  EXPECT_EQ(Outcome(), "");
  EXPECT_TRUE(At("Judge")->IsActive());

  At("Salt")->SetActive(true);
  // With both objects on, the check fires the key "all", whose action switches Judge off. The
  // result sent afterwards still counts, so being off does not stop the report.
  SendValue(At("Judge"), "Checking");
  EXPECT_FALSE(At("Judge")->IsActive());
  SendValue(At("Judge"), "SetResult", "Bland");
  EXPECT_EQ(Outcome(), "fail Bland");
}

TEST_F(Chain, TheKeypadKeepsTheLastDigitsAndLocksAfterAWrongCode) {
  Build(R"(
  - {name: Alarm, active: false}
  - name: Pad
    text: ""
    components:
      - CheckedTextCollector: {printText: self, baseText: "123", failCountLimit: 2,
          target: Inbox, methodName: Note, methodValue: right,
          wrongTarget: Inbox, wrongMethodName: Note, wrongMethodValue: wrong,
          isFailEft: true, failEftObj: Alarm, failEftTime: 0.5})");
  const auto enter = [&](std::string_view digits) {
    for (const char digit : digits) SendValue(At("Pad"), "Input", {digit});
    SendValue(At("Pad"), "Enter");
  };
  // Too short, so this is the first wrong code. It locks the pad for 0.5 s, and the correct code
  // entered right after it is lost.
  enter("12");
  enter("123");
  RunFor(0.6f);
  EXPECT_THAT(TakeNotes(), IsEmpty());
  // The second wrong code reaches failCountLimit, and just then the wrong note is sent.
  enter("");
  RunFor(0.6f);
  // Only as many digits as the code has are kept, so 9123 becomes 123 and is right.
  enter("9123");
  EXPECT_THAT(TakeNotes(), ElementsAre("wrong", "right"));
}

TEST_F(Chain, ALinkedObjectObeysTheZoomAndSparesBlockedMembers) {
  Build(R"(
  - {name: A, components: [LinkedObj: {isClickedEnd: true}]}
  - {name: B, active: false, components: [LinkedObj]}
  - {name: C, components: [LinkedObj: {onObjects: [A, B], needZoomMax: 1.5}]})");
  // Clicking A switches it off and ends it. C needs a zoom of 1.5, so at scale 1 its click does
  // nothing.
  for (const char* member : {"A", "C"}) At(member)->Send("ClickedSelf");
  EXPECT_THAT(OnAmong({"A", "B", "C"}), ElementsAre("C"));
  game().gameContent->transform().scale = Vec2(2);
  // At scale 2 the click works: C goes off and B comes on, but A has ended and is left off.
  At("C")->Send("ClickedSelf");
  EXPECT_THAT(OnAmong({"A", "B", "C"}), ElementsAre("B"));
}

}  // namespace
}  // namespace ww
