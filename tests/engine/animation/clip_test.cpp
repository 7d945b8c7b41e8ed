#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "tests/engine/animation/animation_fixture.h"

namespace ww {
namespace {

using testing::HasSubstr;
using ClipTest = AnimationFixture;

TEST_F(ClipTest, MovesFromWhereItIsFoundAndWritesOnlyWhileItMoves) {
  Make(R"(
clip:
  2: {x: 300, over: 1, ease: linear}
  4: {x: 270.3, over: 0.5}
  5: {})");
  RunFor(0.5f);
  At() = {100, 7};
  RunFor(1);
  EXPECT_NEAR(At().x, 200, 0.01);
  RunFor(1);
  EXPECT_EQ(At(), Vec2(300, 7));
  At().x = 1;
  RunFor(0.5f);
  EXPECT_EQ(At().x, 1);
  RunFor(1);
  EXPECT_EQ(At().x, 270.3f);
  At().x = 2;
  RunFor(2);
  EXPECT_EQ(At().x, 2);
}

// At 0 there is no time before the key, so its `over` runs from the start, as a pose's does.
TEST_F(ClipTest, AKeyAtTheStartTakesItsOverFromThere) {
  Make(R"(
clip:
  0: {x: 300, over: 1, ease: linear}
  1: {y: 50, over: 0.5, ease: linear})");
  RunFor(0.5f);
  EXPECT_NEAR(At().x, 150, 0.01);
  RunFor(0.5f);
  EXPECT_EQ(At(), Vec2(300, 50));
  EXPECT_THAT(
      [&] { Spawn("clip: {0: {x: 300, over: 1}, 0.5: {x: 0}}"); },
      testing::ThrowsMessage<DataError>(HasSubstr("before the move begun at 0 has arrived")));
}

TEST_F(ClipTest, RelativeKeysContinueAbsoluteOnesAndArcsRise) {
  Make(R"(
at: [0, 50]
children: [{name: Ball, at: [10, 10]}]
clip:
  1: {x: 100, arc: 40, Ball: {by: [5, 0], ease: step}}
  2: {by: [60, 0], Ball.at: [35, 10]})");
  RunFor(0.5f);
  EXPECT_NEAR(At().x, 50, 0.01);
  EXPECT_NEAR(At().y, 90, 0.01);
  EXPECT_EQ(Part("Ball").anchoredPosition.x, 10);
  RunFor(1);
  EXPECT_NEAR(At().x, 130, 0.01);
  EXPECT_NEAR(Part("Ball").anchoredPosition.x, 25, 0.01);
  RunFor(1);
  EXPECT_EQ(At(), Vec2(160, 50));
}

TEST_F(ClipTest, TurnsTheShortWayFromAFoundAngleButSpinsWhenAsked) {
  const struct {
    int from, to, halfway;
  } kCases[] = {{-20, 0, 350}, {20, -40, 350}, {0, 270, 135}, {0, -360, 180}, {-20, 360, 170}};
  for (const auto& [from, to, halfway] : kCases) {
    Make(fmt::format("{{turn: {}, clip: {{1: {{turn: {}}}}}}}", from, to));
    RunFor(0.5f);
    EXPECT_NEAR(actor->transform().turn(), halfway, 0.01) << from << " to " << to;
  }
}

TEST_F(ClipTest, ScaleKeepsTheMirroringAndOneSizeKeepsTheShape) {
  Make(R"(
flip: true
size: [200, 100]
clip:
  1: {scale: 0, size: 0}
  2: {scale: 2, size: 60}
  3: {flip: false})");
  RunFor(2);
  EXPECT_EQ(actor->transform().scale, Vec2(-2, 2));
  EXPECT_EQ(actor->transform().size(), Vec2(60, 30));
  RunFor(1);
  EXPECT_EQ(actor->transform().scale, Vec2(2, 2));
}

TEST_F(ClipTest, AlphaFadesALoneGraphicOrTheWholeGroup) {
  Make(R"(
box: "#FFFFFF"
children: [{name: Lone, box: "#FFFFFF"}]
clip:
  1: {alpha: 0, ease: out-back, Lone: {alpha: 0.5, color: "#FF0000"}})");
  RunFor(0.8f);
  EXPECT_EQ(actor->GetComponent<CanvasGroup>()->alpha, 0) << "an overshoot is clamped";
  RunFor(0.2f);
  EXPECT_EQ(actor->GetComponent<Image>()->color.a, 1);
  EXPECT_EQ(actor->Child("Lone")->GetComponent<Image>()->color, (Color{1, 0, 0, 0.5f}));
  EXPECT_FALSE(actor->Child("Lone")->GetComponent<CanvasGroup>());
}

TEST_F(ClipTest, PosesSetPicturesInTheirPaintAndTextsInEveryLanguage) {
  Make(R"(
image: Props/fish
paint: {fur: "#102030"}
children:
  - {name: Line, active: false, text: {en: old, ko: old, ja: old, tw: old}}
clips:
  happy: {image: Props/bone, Line.text: {en: new, ko: 새, ja: 新, tw: 新}, show: Line})");
  animator->Play("happy");
  Step(3);
  const Sprite sprite = actor->GetComponent<Image>()->sprite;
  EXPECT_EQ(sprite.name(), "bone");
  EXPECT_EQ(sprite.paint().at("fur"), Color::Rgb(0x102030));
  const Ref<Label> line = actor->Child("Line")->GetComponent<Label>();
  EXPECT_EQ(line->text, "new");
  engine->SetLanguage("ko");
  Step();
  EXPECT_EQ(line->text, "새");
}

TEST_F(ClipTest, FieldsAreSetAtTheirTimeOrMoveWithOver) {
  Make(R"(
components: [CallLog]
clip:
  1: {self.CallLog.isOpen: true, CallLog.level: 10}
  3: {self: {CallLog: {level: 20, enabled: false}}, over: 1})");
  RunFor(0.9f);
  EXPECT_FALSE(log->isOpen);
  EXPECT_EQ(log->level, 0);
  RunFor(1.6f);
  EXPECT_TRUE(log->isOpen);
  EXPECT_NEAR(log->level, 15, 0.01);
  RunFor(0.5f);
  EXPECT_FALSE(log->IsEnabled());
}

// A lifted object goes back under a sibling from either side, and the others keep their order.
TEST_F(ClipTest, FrontLiftsAndBehindPutsBackUnderASibling) {
  Make(R"(
children: [{name: A}, {name: B}, {name: C}, {name: D}]
clip:
  1: {front: A}
  2: {A.behind: C}
  3: {D.behind: B})");
  const auto order = [&] {
    std::string names;
    for (const auto& child : actor->children()) names += child->name();
    return names;
  };
  RunFor(1.1f);
  EXPECT_EQ(order(), "BCDA");
  RunFor(1);
  EXPECT_EQ(order(), "BACD");
  RunFor(1);
  EXPECT_EQ(order(), "DBAC");
}

TEST_F(ClipTest, RelativeLoopsDoNotDriftAndRideOnOtherMoves) {
  Make(R"(
at: [0.1, 0.7]
start: sway
clips:
  sway: {loop: true, layer: idle, 0.37: {by: [33.3, 0], scaleBy: 1.1}}
  still: {layer: idle}
  walk: {1: {x: 500}})");
  RunFor(20);
  animator->Play("still");
  EXPECT_EQ(At(), Vec2(0.1f, 0.7f));
  EXPECT_EQ(actor->transform().scale, Vec2(1));

  animator->Play("sway");
  animator->Play("walk");
  RunFor(1.3f);
  EXPECT_GT(At().x, 510);
  At().x += 100;
  RunFor(0.5f);
  animator->Play("still");
  EXPECT_NEAR(At().x, 600, 0.01);
}

TEST_F(ClipTest, OnlyABaseLayerOneShotMovesAnObjectForGood) {
  Make(R"(
clips:
  push: {1: {by: [100, 0]}}
  jump: {0.5: {by: [0, 100]}, 1: {by: [0, 0]}}
  duck: {by: [0, -30]}
  rest: {})");
  for (const char* state : {"push", "jump", "jump", "duck", "duck", "rest"}) {
    animator->Play(state);
    RunFor(0.5f);
  }
  EXPECT_NEAR(At().x, 50, 0.01);
  EXPECT_EQ(At().y, 0);
  animator->Play("push");
  RunFor(2);
  actor->SetActive(false);
  EXPECT_NEAR(At().x, 150, 0.01);
}

TEST_F(ClipTest, SharedClipsPlayOnAnyObjectAndLeaveNothingBehind) {
  Provide("AnimController/Shared", R"(
clips:
  hop: {0.5: {by: [0, 90]}, 1: {by: [0, 0]}}
  bob: {loop: true, 1: {by: [8, 0]}, 2: {by: [0, 0]}})");
  Make(R"(
start: bob
children: [{name: Box, at: [0, 0.3]}]
clips:
  kick: {0: {play: [Box.hop, hop]}, 0.4: {play: Box.hop}})");
  animator->Play("kick");
  RunFor(0.9f);
  EXPECT_NEAR(Part("Box").anchoredPosition.y, 90.3, 0.01);
  RunFor(2.1f);
  EXPECT_EQ(Part("Box").anchoredPosition.y, 0.3f);
  EXPECT_NEAR(At().x, 8, 0.01) << "the loop goes on";

  PlayClip(*actor, "hop");
  RunFor(0.3f);
  At().y = 0;  // As when a dropped object is put back.
  RunFor(1);
  EXPECT_EQ(At().y, 0);
  PlayClip(*actor, "hop");
  RunFor(0.3f);
  actor->SetActive(false);
  EXPECT_EQ(At(), Vec2(0));
}

TEST_F(ClipTest, ClonesMoveTheirOwnPartsAndOutliveThem) {
  Make("{children: [{name: Arm}], clips: {wave: {1: {Arm.x: 10}, 2: {Arm.x: 20, hide: Arm}}}}");
  const Ref<Object> clone = Instantiate(*actor);
  PlayClip(*clone, "wave");
  RunFor(1);
  EXPECT_EQ(clone->Child("Arm")->transform().anchoredPosition.x, 10);
  EXPECT_EQ(Part("Arm").anchoredPosition.x, 0);
  clone->Child("Arm")->Destroy();
  RunFor(1);
  EXPECT_EQ(clone->GetComponent<Animator>()->CurrentState().normalizedTime, 1);
}

TEST_F(ClipTest, FaultsAreRefusedAtTheirLine) {
  const std::pair<const char*, const char*> kFaults[] = {
      {"sacle: 2", "no key \"sacle\""},
      {"x: 1, ease: quick", "\"quick\" is not one of"},
      {"at: 5", "at takes [x, y]"},
      {"Ghost.x: 1", "no object \"Ghost\""},
      {"hide: Twin", "could be"},
      {"self.CallLog.depth: 1", "no field \"depth\""},
      {"self.CallLog.isOpen: 3", "true or false"},
      {"Box.CallLog.level: 1, over: 1", "has no CallLog"},
      {"Box.Nothing.level: 1", "no class \"Nothing\""},
      {"call: Shout", "takes the call Shout"},
      {"call: Box.Note(a)", "takes the call Note"},
      {"Box.image: Sprites/None", "no picture"},
      {"Box.text: hi", "takes \"text\""},
      {"color: \"#FF0000\"", "takes \"color\""},
      {"play: Box.dance", "no state \"dance\""},
      {"sound: Kazoo", "no sound \"Kazoo\""},
      {"Box.behind: Ghost", "no object \"Ghost\""},
  };
  for (const auto& [key, message] : kFaults) {
    const std::string yaml = fmt::format(R"(components: [CallLog]
children: [{{name: Box, box: "#000000"}}, {{name: Twin}}, {{name: Twin}}]
clip:
  0: {{y: 0}}
  1: {{{}}})",
                                         key);
    EXPECT_THAT([&] { Spawn(yaml); },
                testing::ThrowsMessage<DataError>(AllOf(HasSubstr(":5: "), HasSubstr(message))));
  }
}

}  // namespace
}  // namespace ww
