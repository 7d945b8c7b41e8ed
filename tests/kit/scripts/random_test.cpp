#include <numeric>
#include <set>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "kit/animation/play_action.h"
#include "kit/results/typed_answers.h"
#include "kit/scripts/random_layouts.h"
#include "kit/scripts/random_openers.h"
#include "tests/kit/kit_fixture.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::UnorderedElementsAre;

using RandomScripts = KitFixture;

TEST_F(RandomScripts, MenAndDevilsNeverShareAPlace) {
  std::set<std::pair<float, float>> seen;
  for (int i = 0; i < 60; ++i) {
    stage = Spawn(R"(
components: [CustomRandomPosition: {TargetPosObj: [P0, P1, P2], manObj: [Man, Coat], devilObj: Imp}]
children: [{name: P$i, for: {i: 3}, at: [$(100 + 100 * i), 0]}, {name: Man}, {name: Coat}, {name: Imp}])");
    Step();
    EXPECT_EQ(PlaceOf("Man"), PlaceOf("Coat"));
    EXPECT_NE(PlaceOf("Man"), PlaceOf("Imp"));
    seen.emplace(PlaceOf("Man").x, PlaceOf("Imp").x);
  }
  EXPECT_THAT(seen, SizeIs(6));
  EXPECT_THAT(CustomRandomPosition::GetRandomInt(3, 5, 8), UnorderedElementsAre(5, 6, 7));
  EXPECT_THROW(CustomRandomPosition::GetRandomInt(4, 5, 8), Error);
}

TEST_F(RandomScripts, OnlyTheBlinkingDogShakesHandsAndOnlyAPlainOneIsCalledWrong) {
  Build(R"(
  - name: Pack
    components: [CustomFoundDog: {dogList: [D0, D1, D2, D3], ball: Ball, spottedSprite: Props/fish}]
    children:
      - {name: Ball}
      - name: D$i
        for: {i: 4}
        at: [$(200 + 300 * i), 900]
        image: Props/dog
        clips: {ShakeHand: {length: 1}}
        components: [Animator: {enabled: false}, ObjectAction: {enabled: false}])",
        108);
  const auto pack = At("Pack")->GetComponent<CustomFoundDog>();
  const std::string leashed = pack->GetLeashdogName(), blinking = pack->GetBlinkDogName();
  EXPECT_EQ(PlaceOf("Ball"), PlaceOf(leashed) + Vec2(0, -85));
  EXPECT_EQ(At(pack->GetSpottedDogName())->GetComponent<Image>()->sprite.name(), "fish");

  std::set<std::string> plain{"D0", "D1", "D2", "D3"};
  for (const std::string& dog : {leashed, pack->GetSpottedDogName(), blinking}) {
    EXPECT_EQ(plain.erase(dog), 1);
    At("Pack")->Send("PlayShakeHandAnimation", dog);
    At("Pack")->Send("ActiveWrongEffect", dog);
    EXPECT_EQ(At(dog)->GetComponent<Animator>()->IsEnabled(), dog == blinking);
    EXPECT_EQ(At(blinking)->GetComponent<Animator>()->IsPlaying("ShakeHand"), dog == blinking);
  }
  EXPECT_EQ(Outcome(), "");
  At("Pack")->Send("ActiveWrongEffect", *plain.begin());
  EXPECT_EQ(Outcome(), "fail NormalDog");
}

TEST_F(RandomScripts, AMachineServesOnlyWhileLitAndRefusesBadOrders) {
  Build(R"(
  - name: Shop
    components:
      - VenderSnakeSetter:
          {venderSet1: Set1, venderSet2: Set2, venderLeft: Left, venderRight: Right, nollaLeft: NollaLeft,
           nollaRight: NollaRight, canImgs: [Props/key, Props/bell, Props/dog, Props/fish]}
  - {name: Set1}
  - {name: Set2}
  - name: $side
    for: {side: [Left, Right]}
    clips: {VenderLight: {length: 1}, VenderOut: {length: 1}}
    children: [{name: OutMask, children: [{name: Can$side, image: ""}]}]
  - name: Nolla$side
    for: {side: [Left, Right]}
    active: $(side == 'Right')
    components: [PlayAction]
    clips: {Start: {0.1: {call: Inbox.Note($side)}}})");
  EXPECT_THAT(OnAmong({"Set1", "Set2"}), SizeIs(1));
  const auto shop = At("Shop");
  const auto can = At("CanRight")->GetComponent<Image>();
  SendValue(shop, "SelectDrinkStart", "left");
  SendValue(shop, "SelectDrink", "right,3");
  EXPECT_FALSE(can->sprite);

  SendValue(shop, "SelectDrinkStart", "right");
  for (const char* order : {"right", "right,x", "right,4", "right,-1"}) {
    SendValue(shop, "SelectDrink", order);
    EXPECT_THAT(TakeErrors(), SizeIs(1)) << order;
  }
  SendValue(shop, "SelectDrink", "right,3");
  SendValue(shop, "SelectDrink", "right,0");
  RunFor(0.3f);
  EXPECT_EQ(can->sprite.name(), "fish");
  EXPECT_EQ(can->transform().size(), Vec2(77, 112));
  EXPECT_THAT(TakeNotes(), ElementsAre("Right"));
  SendValue(shop, "SelectDrink", "left,2");
  EXPECT_EQ(At("CanLeft")->transform().size(), Vec2(79, 159));
}

TEST_F(RandomScripts, TheDoughnutReplacesItsOwnTwin) {
  Build(R"(
  - {name: Dog, components: [DogDonutGame: {donutAnis: [Win0, Win1], failAnis: [Fail0, Fail1]}]}
  - {name: Win$i, for: {i: 2}, active: false}
  - {name: Fail$i, for: {i: 2}})");
  At("Dog")->Send("RandomAnimation");
  EXPECT_THAT(OnAmong({"Win0", "Win1", "Fail0", "Fail1"}),
              testing::AnyOf(ElementsAre("Win0", "Fail1"), ElementsAre("Win1", "Fail0")));
}

constexpr const char* kChestnuts = R"(
  - name: Tree
    components:
      - CustomTutorial10:
          {chestNuts: [B0, B1, B2, B3, B4, B5], correct: Answer,
           chestnutSprites: [Props/key, Props/bell, Props/fish]}
  - {name: B$i, for: {i: 6}, image: ""}
  - {name: Answer, components: [InputField: {label: Typed}, InputChecker: {inputer: self}],
     children: [{name: Typed, text: ""}]})";

// What a player counts: a key is one nut, a bell two, a fish three.
int CountNuts(Object& tree) {
  int total = 0;
  for (int i = 0; i < 6; ++i) {
    const std::string sprite =
        FindNearest(tree, "B" + std::to_string(i)).at(0)->GetComponent<Image>()->sprite.name();
    total += sprite == "key" ? 1 : sprite == "bell" ? 2 : sprite == "fish" ? 3 : 100;
  }
  return total;
}

TEST_F(RandomScripts, TheCountedChestnutsAreTheAnswer) {
  Build(kChestnuts);
  const std::string counted = ToText(CountNuts(*stage));
  EXPECT_EQ(At("Answer")->GetComponent<InputField>()->text(), counted);
  At("Answer")->GetComponent<InputField>()->SetText(counted);
  At("Answer")->Send("CheckInput");
  EXPECT_EQ(Outcome(), "clear");

  std::set<int> totals;
  for (int i = 0; i < 100; ++i) {
    const auto tree = Spawn("children:\n" + std::string(kChestnuts));
    Step();
    const int total = CountNuts(*tree);
    EXPECT_EQ(FindNearest(*tree, "Answer").at(0)->GetComponent<InputChecker>()->correctState,
              ToText(total));
    totals.insert(total);
    tree->Destroy();
  }
  EXPECT_EQ(totals, (std::set<int>{11, 12, 13, 14}));
}

TEST_F(RandomScripts, TheTesterFindsTheOneSpotThatBlows) {
  std::set<float> spots;
  for (int i = 0; i < 30; ++i) {
    Build(R"(
  - name: Wall
    components:
      - Rigidbody2D
      - CustomTutorial5:
          {airconCollider: [S0, S1, S2], correctObj: Right, incorretObjs: [W0, W1, W2], anim: Fan,
           enterAnim: Blow, exitAnim: Rest}
    children:
      - {name: S$i, for: {i: 3}, at: [$(300 + 400 * i), 1500], size: 200,
         components: [CapsuleCollider2D: {isTrigger: true, enabled: false}]}
  - {name: W$i, for: {i: 3}, at: [$(300 + 400 * i), 1500]}
  - {name: Right, active: false}
  - {name: Fan, clips: {Blow: {length: 1}, Rest: {length: 1}}}
  - {name: Tester, tag: ActObj, at: [700, 300], size: 50, components: [CircleCollider2D]})");
    const float x = PlaceOf("Right").x;
    ASSERT_THAT(x, testing::AnyOf(300, 700, 1100));
    const int chosen = static_cast<int>(x - 300) / 400;
    spots.insert(x);
    for (int spot = 0; spot < 3; ++spot) {
      At("Tester")->transform().SetPosition({300 + 400 * spot, 1500});
      Step(2);
      EXPECT_EQ(At("Right")->IsActive(), spot >= chosen) << spot;
      EXPECT_EQ(OnAmong({"W0", "W1", "W2"}).size(), spot >= chosen ? 2 : 3);
      EXPECT_EQ(At("Fan")->GetComponent<Animator>()->IsPlaying("Blow"), spot == chosen);
    }
    // Leaving plays the other state, and the wrong object stays away.
    if (chosen == 2) {
      At("Tester")->transform().SetPosition({700, 300});
      Step(2);
      EXPECT_TRUE(At("Fan")->GetComponent<Animator>()->IsPlaying("Rest"));
      EXPECT_FALSE(At("W2")->IsActive());
    }
  }
  EXPECT_EQ(spots.size(), 3);
}

TEST_F(RandomScripts, OneWindowStaysAndOneDriverSucceeds) {
  std::set<std::string> windows, winners;
  for (int i = 0; i < 40; ++i) {
    stage = Spawn(R"(
components:
  - CustomTutorial7: {gamewindows: [G0, G1, G2], disCorrectObjects: [M0, M1, M2], correctObject: Cat}
  - CustomTutorial8: {playActions: [P0, P1, P2], succeedName: Yes, failedName: No}
children:
  - {name: G$i, for: {i: 3}}
  - {name: M$i, for: {i: 3}, at: [$(100 * i + 100), 50]}
  - {name: Cat}
  - {name: P$i, for: {i: 3}, clips: {Yes: {length: 1}, No: {length: 1}}, components: [PlayAction]})");
    Step();
    const std::vector<std::string> open = OnAmong({"G0", "G1", "G2"});
    ASSERT_THAT(open, SizeIs(1));
    EXPECT_EQ(PlaceOf("Cat"), PlaceOf("M" + open[0].substr(1)));
    windows.insert(open[0]);
    std::vector<std::string> yes;
    for (const char* driver : {"P0", "P1", "P2"}) {
      const std::string& state = At(driver)->GetComponent<PlayAction>()->playName;
      EXPECT_THAT(state, testing::AnyOf("Yes", "No"));
      if (state == "Yes") yes.push_back(driver);
    }
    ASSERT_THAT(yes, SizeIs(1));
    winners.insert(yes[0]);
    stage->Destroy();
    Step();
  }
  EXPECT_THAT(windows, SizeIs(3));
  EXPECT_THAT(winners, SizeIs(3));
}

TEST_F(RandomScripts, TheCheckerRefusesTemplatesThatCouldNotBePlayed) {
  const std::pair<const char*, const char*> kTraps[] = {
      {"CustomRandomPosition: {TargetPosObj: A}", "needs 2 entries"},
      {"CustomFoundDog: {dogList: [A, A], ball: A, spottedSprite: Props/dog}", "needs 3 entries"},
      {"CustomTutorial7: {gamewindows: [A, A], disCorrectObjects: A, correctObject: A}",
       "disCorrectObjects"},
      {"CustomTutorial5: {airconCollider: A, correctObj: A, incorretObjs: A}", "stored disabled"},
      {"CustomTutorial8: {playActions: A, succeedName: Yes, failedName: No}", "needs a clip Yes"},
  };
  for (const auto& [component, complaint] : kTraps) {
    const std::string yaml = fmt::format(
        "components: [{}]\nchildren: [{{name: A, components: [CapsuleCollider2D, PlayAction]}}]",
        component);
    EXPECT_THAT([&] { Spawn(yaml); }, testing::ThrowsMessage<std::exception>(HasSubstr(complaint)));
  }
  // Only the blinking dog's bridge may work.
  EXPECT_THAT(
      [&] {
        Spawn(R"(
components: [CustomFoundDog: {dogList: [D0, D1, D2], ball: D0, spottedSprite: Props/dog}]
children:
  - {name: D$i, for: {i: 3}, image: Props/dog, clips: {ShakeHand: {length: 1}},
     components: [Animator: {enabled: false}, ObjectAction: {enabled: $(i != 1)}]})");
      },
      testing::ThrowsMessage<std::exception>(HasSubstr("ObjectAction of D0 must be stored")));
  // The tester and the numbers that these look for must be in the template.
  for (const char* component :
       {"Rigidbody2D, CustomTutorial5: {airconCollider: A, correctObj: A, incorretObjs: A}",
        "SliceEffect: {target: A, lineRect: A, plugLine: A}"}) {
    const std::string yaml = fmt::format(
        "components: [{}]\nchildren: [{{name: A, components: [CapsuleCollider2D: {{enabled: "
        "false}}, Polyline: {{points: [[0, 0], [0, 0]]}}]}}]",
        component);
    EXPECT_THAT([&] { Spawn(yaml); },
                testing::ThrowsMessage<std::exception>(HasSubstr("needs an object tagged")));
  }
}

}  // namespace
}  // namespace ww
