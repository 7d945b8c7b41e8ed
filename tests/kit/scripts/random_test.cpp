#include <numeric>
#include <set>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "kit/results/typed_answers.h"
#include "kit/scripts/random_layouts.h"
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

TEST_F(RandomScripts, OnlyTheChosenSpotAnswersTheTesterAndStaysFound) {
  std::set<float> found;
  for (int run = 0; run < 12; ++run) {
    Build(R"(
  - name: Spots
    components:
      - Rigidbody2D
      - CustomTutorial5:
          {airconCollider: [Spot0, Spot1, Spot2], correctObj: Right,
           incorretObjs: [Wrong0, Wrong1, Wrong2], anim: Tester, enterAnim: Ring, exitAnim: Still}
    children:
      - {name: Spot$i, for: {i: 3}, at: [$(300 + 400 * i), 1500], size: 200,
         components: [CapsuleCollider2D: {isTrigger: true, enabled: false}]}
  - {name: Wrong$i, for: {i: 3}}
  - {name: Right, active: false}
  - name: Tester
    tag: ActObj
    at: [700, 500]
    components: [CircleCollider2D: {radius: 40, isTrigger: true}]
    clips: {Still: {length: 1}, Ring: {length: 1}})");
    Step();
    const Ref<Animator> chime = At("Tester")->GetComponent<Animator>();
    for (int spot = 0; spot < 3; ++spot) {
      At("Tester")->transform().SetPosition({300 + 400 * spot, 1500});
      Step(2);
      At("Tester")->transform().SetPosition({700, 500});
      Step(2);
    }
    EXPECT_THAT(OnAmong({"Wrong0", "Wrong1", "Wrong2"}), SizeIs(2));
    EXPECT_THAT(OnAmong({"Right"}), ElementsAre("Right"));
    EXPECT_TRUE(chime->IsPlaying("Still"));
    EXPECT_EQ(PlaceOf("Right").y, 1500);
    found.insert(PlaceOf("Right").x);
  }
  EXPECT_THAT(found, SizeIs(3));
}

// The total must reach the checker as well as the field, or the right count would fail.
TEST_F(RandomScripts, TheNutsInTheBurrsAddUpToTheAnswerThatIsChecked) {
  std::set<int> totals;
  for (int run = 0; run < 40; ++run) {
    Build(R"(
  - name: Nuts
    components:
      - CustomTutorial10:
          {chestnutSprites: [Props/chestnut, Props/peanuts, Props/coconut],
           chestNuts: [Burr0, Burr1, Burr2, Burr3, Burr4, Burr5], correct: Answer}
  - {name: Burr$i, for: {i: 6}, image: ""}
  - {name: Typed, components: [InputField: {label: Typed}], text: ""}
  - {name: Answer, components: [InputField: {label: Answer}, InputChecker: {inputer: Typed}], text: ""})",
          50010);
    Step();
    const std::map<std::string, int> worth{{"chestnut", 1}, {"peanuts", 2}, {"coconut", 3}};
    std::vector<int> nuts;
    for (int i = 0; i < 6; ++i) {
      nuts.push_back(worth.at(At(fmt::format("Burr{}", i))->GetComponent<Image>()->sprite.name()));
    }
    const int total = std::reduce(nuts.begin(), nuts.end());
    totals.insert(total);
    // One or three nuts come in fixed numbers: two singles and a triple, or three and two.
    const auto singles = std::ranges::count(nuts, 1), triples = std::ranges::count(nuts, 3);
    EXPECT_TRUE(singles == 2 ? triples >= 1 : singles == 3 && triples >= 2) << total;

    EXPECT_EQ(At("Answer")->GetComponent<InputChecker>()->correctState, ToText(total));
    At("Typed")->GetComponent<InputField>()->SetText(ToText(total + run % 2));
    At("Answer")->Send("CheckInput");
    RunFor(0.6f);
    EXPECT_EQ(Outcome(), run % 2 ? "fail " : "clear");
  }
  EXPECT_THAT(totals, ElementsAre(11, 12, 13, 14));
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
}

}  // namespace
}  // namespace ww
