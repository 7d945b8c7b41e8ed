#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "kit/scripts/crying_baby.h"
#include "kit/sensors/zoom.h"
#include "kit/timers/gauges.h"
#include "tests/kit/kit_fixture.h"

namespace ww {

// Stands in for the birthday cake.
class NotingCandles final : public Component, public BirthdayCandles {
 public:
  void ReturnOnFire(int count) override { object().Send("Note", ToText(count)); }
  void ResetCoroutine() override { object().Send("Note", std::string("reset")); }
};
WW_COMPONENT(NotingCandles);

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Sequences = KitFixture;

TEST_F(Sequences, PagesSlideThereAndBackAndIgnoreACallOnTheWay) {
  Build(R"(
  - {name: Rooms, components: [EscapeGame: {pages: [First, Second]}]}
  - {name: First}
  - {name: Second, at: [1440, 0]})");
  for (const float goal : {0.0f, 1440.0f}) {
    At("Rooms")->Send("SlidePage");
    Step(15);
    EXPECT_NEAR(PlaceOf("Second").x, 720, 50);
    At("Rooms")->Send("SlidePage");
    RunFor(1);
    EXPECT_EQ(PlaceOf("Second").x, goal);
    EXPECT_EQ(PlaceOf("First").x, goal - 1440);
  }
}

TEST_F(Sequences, TheFilmTakesOverBelowThreeQuarters) {
  Build(R"(
  - name: Film
    size: 900
    clips: {Start: {0.1: {call: Inbox.Note(action)}}}
    components: [ZoomAction: {zoomTarget: self, isUseScale: true}, FXMovieSetter: {checkTarget: self}])");
  Vec2& scale = At("Film")->transform().scale;
  scale = Vec2(0.76f);
  RunFor(1);
  EXPECT_EQ(scale.x, 0.76f);
  scale = Vec2(0.74f);
  RunFor(1);
  EXPECT_EQ(scale, Vec2(0.5f));
  EXPECT_THAT(TakeNotes(), ElementsAre("action"));
  EXPECT_FALSE(At("Film")->GetComponent<ZoomAction>()->IsEnabled());
  EXPECT_TRUE(game().IsScreenBlocked());
}

TEST_F(Sequences, TheFireEngineDrivesUpOnlyFromAScrolledPage) {
  for (const bool isScrolled : {false, true}) {
    Build(R"(
  - {name: Page}
  - {name: Home}
  - {name: $part, for: {part: [Man, A, B]}, clips: {Start: {0.0: {call: Inbox.Note($part)}}}}
  - name: Truck
    components:
      - MoveHelper: {moveTarget: Page, toPos: Home}
      - FireEngineAction: {pagingPanel: Page, fireFighter: Man, fires: [A, B]})");
    At("Page")->transform().anchoredPosition.x = isScrolled ? 600 : 0;
    At("Truck")->Send("SetResultAction");
    RunFor(isScrolled ? 1.55f : 0.75f);
    EXPECT_THAT(TakeNotes(), ElementsAre("Man", "A"));
    RunFor(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("B"));
    EXPECT_NEAR(PlaceOf("Page").x, 0, 5);
  }
}

TEST_F(Sequences, MomSteamsUnlessPausedAndTheSteamFollowsHerPoses) {
  Build(R"(
  - name: Mom
    children:
      - name: Steam
        at: [10, 20]
        components:
          - MomSteamEffect: {timeGap: 1, mom: Mom, momOff: Off, momAttackReady: Ready, momAttack: Action,
                             pcArea: Pc, attackEffect: Slap, screenAttackEffect: Flash}
        children: [{name: Puff$i, for: {i: 2}, active: false}]
  - {name: Fight, children: [{name: Ready}, {name: Action}]}
  - {name: Off, at: [500, 0]}
  - {name: Pc, children: [{children: [{name: Part, active: false}]}, {name: Whole, active: false}]}
  - {name: Slap}
  - {name: Flash, active: false})");
  const auto steam = At("Steam");
  for (const bool isPaused : {false, true}) {
    game().SetGamePause(isPaused);
    RunFor(1.2f);
    EXPECT_THAT(OnAmong({"Puff0", "Puff1"}), ElementsAre("Puff0"));
  }
  game().SetGamePause(false);
  RunFor(3);
  EXPECT_THAT(OnAmong({"Puff0", "Puff1"}), SizeIs(2));

  for (const char* pose : {"Off", "Dance"}) SendValue(steam, "SetPos", pose);
  EXPECT_EQ(PlaceOf("Steam"), Vec2(510, 20));
  for (const char* pose : {"Attack", "Off"}) SendValue(steam, "SetPos", pose);
  EXPECT_EQ(steam->parent(), At("Mom"));
  steam->Send("CheckPC");
  steam->Send("ToggleAttackEffect");
  EXPECT_THAT(OnAmong({"Fight", "Whole", "Slap", "Flash"}), ElementsAre("Flash"));
  At("Part")->SetActive(true);
  steam->Send("CheckPC");
  EXPECT_TRUE(At("Whole")->IsActive());
}

TEST_F(Sequences, MomComesOnlyAfterUnbrokenCrying) {
  Build(R"(
  - name: Cot
    children:
      - name: Baby
        at: [700, 1500]
        size: 300
        parameters: {isCry: bool, isMore: bool}
        clips: {Crying: {length: 1}, MoreCrying: {length: 1}}
        components:
          - CircleCollider2D: {isTrigger: true}
          - CustomObjectTriggerAction
          - BabyRaiderSetter: {coliderChecker: Feather, trigger: self, checkTimeGap: 0.1, cryTimeLimit: 2,
                               babyAndMom: Mom, babyArea: Cot}
  - name: Feather
    at: [700, 600]
    image: Props/key
    drag: stay
    components:
      - CircleCollider2D
      - Rigidbody2D
      - ContactColiderChecker: {checkTarget: Baby, target: Baby, methodName: CallbackContactCheck}
  - {name: Mom, active: false, components: [PlayAction], clips: {Start: {0.1: {call: Inbox.Note(hush)}}}})");
  const auto baby = At("Baby")->GetComponent<Animator>();
  Drag(At("Feather"), PlaceOf("Baby"));
  for (const char* state : {"Crying", "MoreCrying"}) {
    RunFor(0.7f);
    SendValue(At("Baby"), "Stage38PlayAnimation", "Baby");
    EXPECT_TRUE(baby->IsPlaying(state)) << state;
  }
  EXPECT_EQ(baby->GetParameter("isMore"), ParameterValue(true));
  Drag(At("Feather"), {700, 600});
  RunFor(0.2f);
  EXPECT_EQ(baby->GetParameter("isCry"), ParameterValue(false));

  Drag(At("Feather"), PlaceOf("Baby"));
  RunFor(1.5f);
  game().SetGamePause(true);
  RunFor(2);
  EXPECT_THAT(TakeNotes(), IsEmpty());
  game().SetGamePause(false);
  RunFor(0.8f);
  EXPECT_THAT(TakeNotes(), ElementsAre("hush"));
  EXPECT_THAT(OnAmong({"Cot", "Baby", "Mom"}), ElementsAre("Mom"));
}

TEST_F(Sequences, ClipCallsFadePulseAndReachTheCandles) {
  Build(R"(
  - {name: Ghost, image: Props/dog, color: ink, alpha: 0.8, scale: 2, components: [CustomObjectTriggerAction]})");
  const auto ghost = At("Ghost");
  ghost->Send("CanBlow");
  At("Inbox")->AddComponent<NotingCandles>();
  SendValue(ghost, "ReturnOnFire", "1");
  ghost->Send("CanBlow");
  EXPECT_THAT(TakeNotes(), ElementsAre("1", "reset"));

  for (const char* call : {"AvoidObjectAction", "RotateObjectAction", "ActiveFadeInObject"}) {
    ghost->Send(call);
  }
  EXPECT_EQ(ghost->GetComponent<CanvasGroup>()->alpha, 0);
  RunFor(1.5f);
  EXPECT_EQ(ghost->GetComponent<CanvasGroup>()->alpha, 0.8f);
  EXPECT_EQ(ghost->GetComponent<Graphic>()->color, Color());
  EXPECT_NEAR(ghost->transform().scale.x, 1.5f, 0.1f);
}

TEST_F(Sequences, TheTorchCatchesTheGhostForGood) {
  Build(R"(
  - {name: Dark, components: [ObjectLimitTimeMover: {limitTime: 9, targetPos: [0, 99]}]}
  - {name: Lit, active: false}
  - {name: Status, text: ""}
  - {name: Flag, text: "", components: [CustomCheckFlahLight: {checkOn: Status, checkOff: self}]}
  - name: Switch
    at: [700, 900]
    size: 200
    text: FlashOn
    onClick: OnOffFlashLight
    components: [CustomGhostLightGame: {text: self, LightOffGhost: Dark, LightOnGhost: Lit, mover: Dark}])");
  for (const bool isOn : {true, false}) {
    Tap(At("Switch"));
    RunFor(0.2f);
    EXPECT_EQ(device.isTorchOn(), isOn);
    EXPECT_EQ(At("Switch")->GetComponent<Label>()->text, isOn ? "FlashOff" : "FlashOn");
    EXPECT_EQ(At("Flag")->GetComponent<Label>()->text, isOn ? "True" : "False");
    EXPECT_THAT(OnAmong({"Dark", "Lit"}), ElementsAre("Lit"));
  }
  EXPECT_TRUE(At("Dark")->GetComponent<ObjectLimitTimeMover>()->isPause);
  Tap(At("Switch"));
  Build("");
  EXPECT_FALSE(device.isTorchOn()) << "the light goes with the scene";
}

}  // namespace
}  // namespace ww
